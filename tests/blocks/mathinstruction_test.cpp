// The formula evaluator of the mathematical instruction: the string stack,
// infix to postfix, evaluation with truncated intermediate results, the
// limits, and malformed lists, which give a result and one log line.
#include <gtest/gtest.h>

#include <QtGlobal>

#include "blockdiagramfixture.h"
#include "blocks/analogblocks.h"
#include "blocks/stringstack.h"

namespace {

QStringList Tokens(const char* pszSpaced) {
    return QString::fromLatin1(pszSpaced).split(u' ', Qt::SkipEmptyParts);
}

// The list up to its first empty entry.
QStringList Used(const QStringList& list) {
    QStringList out;
    for (const QString& token : list) {
        if (token.isEmpty()) break;
        out.append(token);
    }
    return out;
}

// Counts the warnings logged while it lives.
class WarningCounter {
public:
    WarningCounter() {
        s_nWarnings = 0;
        m_previous = qInstallMessageHandler(&Handler);
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int Count() const { return s_nWarnings; }

private:
    static void Handler(QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtWarningMsg) ++s_nWarnings;
    }
    static inline int s_nWarnings = 0;
    QtMessageHandler m_previous = nullptr;
};

TEST(StringStack, RefusesThe21stEntryAndAnswersEmptyWhenEmpty) {
    CStringStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Top(), QString());
    EXPECT_EQ(stack.FirstError(), QStringLiteral("Empty Stack"));
    for (int i = 0; i < 20; ++i) stack.Push(QString::number(i));
    EXPECT_TRUE(stack.IsFull());
    stack.Push(QStringLiteral("21st"));
    EXPECT_EQ(stack.Count(), 20);
    EXPECT_EQ(stack.Top(), QStringLiteral("19"));
    EXPECT_EQ(stack.PopValue(), QStringLiteral("19"));
    stack.Pop();
    EXPECT_EQ(stack.Top(), QStringLiteral("17"));
    CStringStack full;
    for (int i = 0; i < 21; ++i) full.Push(QStringLiteral("x"));
    EXPECT_EQ(full.FirstError(), QStringLiteral("Full Stack"));
    CStringStack empty;
    empty.Pop();
    EXPECT_EQ(empty.PopValue(), QString());
    EXPECT_EQ(empty.FirstError(), QStringLiteral("Empty Stack"));
}

class Evaluator : public BlockDiagramFixture {
protected:
    Evaluator() : block(Block<CBlockAMATH>(815)) {}

    QStringList Postfix(const char* pszInfix) {
        CStringStack stack;
        QStringList postfix(20);
        block.ConvertToPostfix(Tokens(pszInfix), postfix, stack);
        return Used(postfix);
    }
    int Evaluate(const char* pszInfix) {
        CStringStack stack;
        QStringList postfix(20);
        block.ConvertToPostfix(Tokens(pszInfix), postfix, stack);
        block.EvaluatePostfix(postfix, stack);
        return block.m_nActual;
    }

    CBlockAMATH& block;
};

TEST_F(Evaluator, ConvertsToPostfixLeftToRightWithPrecedence) {
    EXPECT_EQ(Postfix("10 - 4 - 3 - 1"), Tokens("10 4 - 3 - 1 -"));
    EXPECT_EQ(Postfix("1 + 2 * 3 - 4"), Tokens("1 2 3 * + 4 -"));
    EXPECT_EQ(Postfix("( 1 + 2 ) * 3 - 0"), Tokens("1 2 + 3 * 0 -"));
    EXPECT_EQ(Postfix("1 - ( ( 2 * 3 ) / 4 )"), Tokens("1 2 3 * 4 / -"));
    EXPECT_EQ(Postfix("-5 - -6"), Tokens("-5 -6 -"));
}

TEST_F(Evaluator, EvaluatesWithTruncatedIntermediateResults) {
    struct Case {
        const char* pszInfix;
        int nExpected;
    };
    const Case cases[] = {
        {"10 - 4 - 3 - 1", 2},
        {"1 + 2 * 3 - 4", 3},
        {"( 1 + 2 ) * 3 - 0", 9},
        {"7 / 2 * 2 + 0", 6},  // 7 / 2 continues as 3
        {"-7 / 2 * 2 + 0", -6},
        {"-5 - -6", 1},  // "-5" is an operand, not the operator
        {"5 / 0 + 1 + 1", 32767},
        {"0 / 5 + 1 + 1", 2},
        {"300 * 300 + 0 + 0", 32767},
        {"-300 * 300 + 0 + 0", -32768},            // the instruction's lower limit is -32768
        {"32767 * 32767 * 32767 * 32767", 32767},  // far beyond 32 bits: saturates
        {"1 - 2 * 3 / 4", 0},                      // 6 / 4 continues as 1
    };
    for (const Case& c : cases) EXPECT_EQ(Evaluate(c.pszInfix), c.nExpected) << c.pszInfix;
}

TEST_F(Evaluator, DivisionByZeroEndsTheEvaluationWithoutALogLine) {
    WarningCounter warnings;
    EXPECT_EQ(Evaluate("1 + 2 / 0 * 5"), 32767);
    EXPECT_EQ(warnings.Count(), 0);
}

TEST_F(Evaluator, MalformedListsGiveAResultAndOneLogLine) {
    struct Case {
        const char* pszPostfix;
        int nExpected;
    };
    // The postfix lists go straight to the evaluation.
    const Case cases[] = {
        {"1 +", 1},      // the missing left operand reads 0
        {"+ -", 0},      // nothing to take at all
        {"1 2 3 +", 5},  // an operand left over
        {"1 2 + (", 0},  // an unmatched parenthesis left as an operand
    };
    for (const Case& c : cases) {
        WarningCounter warnings;
        CStringStack stack;
        block.EvaluatePostfix(Tokens(c.pszPostfix), stack);
        EXPECT_EQ(block.m_nActual, c.nExpected) << c.pszPostfix;
        EXPECT_EQ(warnings.Count(), 1) << c.pszPostfix;
    }
    // More than 20 operands: the 21st is dropped, the sum of the others stands.
    QStringList many;
    for (int i = 0; i < 21; ++i) many.append(QStringLiteral("1"));
    for (int i = 0; i < 20; ++i) many.append(QStringLiteral("+"));
    WarningCounter warnings;
    CStringStack stack;
    block.EvaluatePostfix(many, stack);
    EXPECT_EQ(block.m_nActual, 20);
    EXPECT_EQ(warnings.Count(), 1);
}

TEST_F(Evaluator, WellFormedFormulasLogNothing) {
    WarningCounter warnings;
    EXPECT_EQ(Evaluate("( 1 + 2 ) * 3 - 0"), 9);
    EXPECT_EQ(warnings.Count(), 0);
}

TEST_F(Evaluator, TheBlockBracketsByItsPriorities) {
    // V1 o1 ((V2 o2 V3) o3 V4) with priorities 3, 2, 1 (3 counts as none).
    block.m_nPar9 = 100;
    block.m_nPar14 = 2;
    block.m_nPar19 = 3;
    block.m_nPar21 = 4;
    block.m_nPar8 = 1;   // -
    block.m_nPar13 = 2;  // *
    block.m_nPar18 = 0;  // +
    block.m_nPar10 = 3;
    block.m_nPar15 = 2;
    block.m_nPar20 = 1;
    block.EvaluateFormula();
    EXPECT_EQ(block.m_nActual, 100 - (2 * 3 + 4));
    // Without brackets: 100 - 2 * 3 + 4.
    block.m_nPar15 = 0;
    block.m_nPar20 = 0;
    block.EvaluateFormula();
    EXPECT_EQ(block.m_nActual, 100 - 6 + 4);
    // (V1 o1 V2) o2 (V3 o3 V4) with division truncating each group.
    block.m_nPar9 = 7;
    block.m_nPar8 = 3;  // /
    block.m_nPar14 = 2;
    block.m_nPar13 = 2;  // *
    block.m_nPar19 = 9;
    block.m_nPar18 = 3;  // /
    block.m_nPar21 = 4;
    block.m_nPar10 = 2;
    block.m_nPar15 = 0;
    block.m_nPar20 = 1;
    block.EvaluateFormula();
    EXPECT_EQ(block.m_nActual, (7 / 2) * (9 / 4));
}

}  // namespace

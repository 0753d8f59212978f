// The formula of the mathematical instruction block: V1 op1 V2 op2 V3 op3 V4
// with the brackets its priorities give, converted to postfix order and
// evaluated through one string stack. Operands and intermediate results travel
// as decimal text, so every intermediate result is truncated toward zero.
#include <QDebug>
#include <algorithm>
#include <cstdint>

#include "blocks/analogblocks.h"
#include "blocks/stringstack.h"

namespace {

bool IsOperator(const QString& token) {
    return token == QLatin1String("+") || token == QLatin1String("-") || token == QLatin1String("*") ||
           token == QLatin1String("/");
}

int Priority(const QString& token) {
    return token == QLatin1String("*") || token == QLatin1String("/") ? 2 : 1;
}

// Leading white space, an optional sign and the digits that follow; no digits
// give 0. Values beyond the 32-bit range saturate.
int ReadInteger(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i].isSpace()) ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) bNegative = text[i++] == u'-';
    int64_t nValue = 0;
    for (; i < text.size() && text[i] >= u'0' && text[i] <= u'9'; ++i)
        nValue = std::min<int64_t>(nValue * 10 + (text[i].unicode() - u'0'), int64_t(INT32_MAX) + 1);
    if (bNegative) nValue = -nValue;
    return int(std::clamp<int64_t>(nValue, INT32_MIN, INT32_MAX));
}

// Writes a token at position n of a list that ends at its first empty entry.
void PutToken(QStringList& list, qsizetype n, const QString& token) {
    if (n < list.size())
        list[n] = token;
    else
        list.append(token);
}

}  // namespace

void CBlockAnalog::EvaluateFormula() {
    CStringStack stack;
    QStringList infix(16);
    QString strFormula;
    BuildFormulaText(strFormula, infix);
    QStringList postfix(20);
    ConvertToPostfix(infix, postfix, stack);
    EvaluatePostfix(postfix, stack);
}

void CBlockAnalog::ConvertToPostfix(const QStringList& infix, QStringList& postfix,
                                    CStringStack& stack) const {
    qsizetype nOut = 0;
    for (const QString& token : infix) {
        if (token.isEmpty()) break;
        if (token == QLatin1String("(")) {
            stack.Push(token);
        } else if (token == QLatin1String(")")) {
            while (!stack.IsEmpty()) {
                const QString top = stack.PopValue();
                if (top == QLatin1String("(")) break;
                PutToken(postfix, nOut++, top);
            }
        } else if (IsOperator(token)) {
            // Equal priorities leave the stack first: they evaluate from left to right.
            while (!stack.IsEmpty() && stack.Top() != QLatin1String("(") &&
                   Priority(stack.Top()) >= Priority(token))
                PutToken(postfix, nOut++, stack.PopValue());
            stack.Push(token);
        } else {
            PutToken(postfix, nOut++, token);
        }
    }
    while (!stack.IsEmpty()) PutToken(postfix, nOut++, stack.PopValue());
}

void CBlockAnalog::EvaluatePostfix(const QStringList& postfix, CStringStack& stack) {
    for (const QString& token : postfix) {
        if (token.isEmpty()) break;
        if (!IsOperator(token)) {
            stack.Push(token);
            continue;
        }
        const int b = ReadInteger(stack.PopValue());
        const int a = ReadInteger(stack.PopValue());
        const float fa = float(a);
        const float fb = float(b);
        float fResult = 0;
        switch (token[0].unicode()) {
            case u'+':
                fResult = fa + fb;
                break;
            case u'-':
                fResult = fa - fb;
                break;
            case u'*':
                fResult = fa * fb;
                break;
            default:
                if (b == 0) {
                    m_nActual = 32767;
                    return;
                }
                fResult = fa / fb;
                break;
        }
        stack.Push(QString::asprintf("%f", double(fResult)));
    }
    m_nActual = std::clamp(ReadInteger(stack.PopValue()), -32768, 32767);
    // A malformed list (an operator without two operands, more than 20 entries,
    // operands left over) is answered with what the stack gave and reported
    // once in the log; a scan never stops for a message box.
    QString strFault = stack.FirstError();
    if (strFault.isEmpty() && !stack.IsEmpty()) strFault = QStringLiteral("operands left over");
    if (!strFault.isEmpty())
        qWarning().noquote() << QStringLiteral("Mathematical instruction B%1: malformed formula (%2)")
                                    .arg(m_nNumber - 9000)
                                    .arg(strFault);
}

// The page pattern: block names, the 256-name rule, the value group, the
// reference lists and the data exchange with the framework's messages.
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include "pages/basicfunpar.h"
#include "pages/parampagedata.h"
#include "pagesfixture.h"

namespace {

TEST(PagePattern, NamesLoseEveryCharacterFrom128) {
    const std::pair<QString, QString> rows[] = {
        {QStringLiteral("MOTOR"), QStringLiteral("MOTOR")},
        {QStringLiteral("Caf\u00e9"), QStringLiteral("Caf")},
        {QStringLiteral("\u00e9A\u00e9B\u00e9"), QStringLiteral("AB")},  // every occurrence
        {QStringLiteral("\u6cf5P1\u6cf5"), QStringLiteral("P1")},
        {QStringLiteral("a\u007fb"), QStringLiteral("a\u007fb")},  // 127 stays
        {QStringLiteral("\u0080"), QString()},
    };
    for (const auto& [strIn, strOut] : rows) EXPECT_EQ(FilterBlockName(strIn), strOut) << strIn.toStdString();
}

TEST(PagePattern, TheNameEditFollowsThe256NameRule) {
    TestApplication();
    RegisterBlockLibrary();
    CDorvaDoc doc(nullptr);
    for (int i = 0; i < 256; ++i) {
        CBlockObj* p = doc.AddObject(CreateBlockByType(300, nullptr));
        p->m_strName = QStringLiteral("N%1").arg(i);
    }
    CBasicFunParData page;
    EXPECT_FALSE(page.IsNameEditEnabled(doc)) << "an unnamed block cannot get a 257th name";
    page.m_strName = QStringLiteral("N3");
    EXPECT_TRUE(page.IsNameEditEnabled(doc));
    doc.m_listObjects.pop_back();
    page.m_strName.clear();
    EXPECT_TRUE(page.IsNameEditEnabled(doc)) << "255 names leave room for one";
}

TEST(PagePattern, TheValueGroupReachesFrom20AboveTo30BelowThePageBottom) {
    const ValueGroupGeometry g = ComputeValueGroup(QRect(0, 0, 300, 200), 30);
    EXPECT_EQ(g.rcGroup, QRect(QPoint(0, 180), QPoint(299, 229)));
    EXPECT_EQ(g.rcValue, QRect(QPoint(15, 205), QPoint(239, 222)));
    const ValueGroupGeometry tall = ComputeValueGroup(QRect(0, 0, 300, 200), 50);
    EXPECT_EQ(tall.rcGroup.top(), 160);
    EXPECT_EQ(tall.rcGroup.bottom() + 1, 250);
}

TEST(PagePattern, AReferenceSelectsTheEntryOfItsWholeNumber) {
    TestApplication();
    RegisterBlockLibrary();
    CDorvaDoc doc(nullptr);
    CBlockObj b1(803, 2);
    b1.m_nNumber = 9001;
    const QStringList entries = {QStringLiteral("B10[CMP]"), QStringLiteral("B11[CMP]"),
                                 QStringLiteral("B1[CMP]")};
    EXPECT_EQ(ReferenceList::IndexOfBlock(entries, &b1), 2) << "B1 among B10 and B11";
    EXPECT_EQ(ReferenceList::IndexOfBlock(entries, nullptr), -1);
    b1.m_nNumber = 9002;
    EXPECT_EQ(ReferenceList::IndexOfBlock(entries, &b1), -1);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(QStringLiteral("B12[AND]")), 9012);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(QStringLiteral("I3")), -1);
}

// A page with one member of each kind the exchange knows.
class ValuePage : public CParamPageData {
public:
    ValuePage() : CParamPageData(1) {}
    const char* ClassName() const override { return "ValuePage"; }
    void DoDataExchange(CDataExchange& dx) override {
        ExchangeName(dx, m_strName);
        DDX_Text(dx, 10, nInt);
        DDV_MinMaxInt(dx, nInt, -5, 5);
        DDX_TextUnsigned(dx, 11, nUnsigned);
        DDX_Text(dx, 12, dNumber);
        DDX_CBIndex(dx, 13, nIndex);
    }
    int nInt = 0;
    int nUnsigned = 0;
    double dNumber = 0;
    int nIndex = 0;
};

TEST(PagePattern, TheExchangeRefusesWithTheFrameworkMessagesAndNamesTheControl) {
    struct Row {
        int nControl;
        QString strText;
        QString strMessage;
    };
    const Row rows[] = {
        {10, QStringLiteral("x"), QStringLiteral("Please enter an integer.")},
        {10, QStringLiteral("9"), QStringLiteral("Please enter an integer between -5 and 5.")},
        {11, QStringLiteral("-1"), QStringLiteral("Please enter a positive integer.")},
        {12, QStringLiteral("1.2.3"), QStringLiteral("Please enter a number.")},
        {1266, QStringLiteral("NINECHARS"), QStringLiteral("Please enter no more than 8 characters.")},
    };
    for (const Row& r : rows) {
        ValuePage page;
        CControlTable c;
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        EXPECT_EQ(c.Limit(1266), 8) << "the name is limited while typed";
        c.SetText(r.nControl, r.strText);
        ScriptedUiServices ui;
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        EXPECT_TRUE(save.Failed());
        EXPECT_EQ(save.FailedControl(), r.nControl);
        ASSERT_EQ(ui.messages.size(), 1u) << r.strText.toStdString();
        EXPECT_EQ(ui.messages[0].strText, r.strMessage);
    }
}

TEST(PagePattern, AListIndexOutsideItsListShowsNoEntryAndIsKept) {
    ValuePage page;
    page.nIndex = 7;
    CControlTable c;
    c.SetEntries(13, {QStringLiteral("a"), QStringLiteral("b")});
    CDataExchange load(c, false);
    page.DoDataExchange(load);
    EXPECT_EQ(c.GetCurSel(13), -1);
    CDataExchange save(c, true);
    page.DoDataExchange(save);
    EXPECT_EQ(page.nIndex, 7);
    c.SetCurSel(13, 1);
    CDataExchange pick(c, true);
    page.DoDataExchange(pick);
    EXPECT_EQ(page.nIndex, 1) << "the user's pick is taken";
}

// Types the text one character at a time, as a keyboard of any layout does.
void TypeText(QWidget* pWidget, const QString& strText) {
    for (const QChar c : strText) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pWidget, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(pWidget, &release);
    }
}

TEST(PagePattern, TypedAndPastedNonAsciiLettersLeaveTheNameEdit) {
    TestApplication();
    CBasicFunPar page({});
    page.OnInitDialog();
    auto* pEdit = qobject_cast<QLineEdit*>(page.Control(1266));
    ASSERT_TRUE(pEdit);
    page.show();
    pEdit->setFocus();
    TypeText(pEdit, QStringLiteral("A\u00e9B"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("AB"));
    EXPECT_TRUE(page.Data().IsModified());
    QApplication::clipboard()->setText(QStringLiteral("\u00fcC\u00fcD"));  // a paste with repeats
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("ABCD"));
    QTest::keyClicks(pEdit, QStringLiteral("EFGHIJ"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("ABCDEFGH")) << "eight characters at most";
    ASSERT_TRUE(page.UpdateData(true));
    EXPECT_EQ(page.Page().m_strName, QStringLiteral("ABCDEFGH"));
}

}  // namespace

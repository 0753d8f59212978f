// The quadratic equation, mask, math error, max/min and memory pages as
// windows in their sheet: each type opens its page editing and simulating,
// the mask edit takes only hexadecimal digits by every way in, "Setting"
// and the bit mask dialog, and the clamps of the value edits while typing.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "pages/allpropertysheet.h"
#include "pages/bitmaskdlg.h"
#include "pages/blockfamilymapping.h"
#include "pages/mask.h"
#include "pages/maxmin.h"
#include "pages/pagefactory.h"
#include "pages/quad.h"
#include "pagesfixture.h"
#include "sheettestsupport.h"
#include "toolkit/hexedit.h"
#include "toolkit/integeredit.h"
#include "toolkit/numericedit.h"

namespace {

class WordMathSheetTest : public BlockSheetTest {
protected:
    // The sheet shown and active, with the focus in the control.
    static void Focus(CAllPropertySheet& sheet, QWidget* pControl) {
        sheet.show();
        QApplication::setActiveWindow(&sheet);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        pControl->setFocus();
        ASSERT_TRUE(pControl->hasFocus());
    }
    template <class T>
    static T* Control(CAllPropertySheet& sheet, int nId) {
        return qobject_cast<T*>(dynamic_cast<CParamPage&>(*sheet.TypePageWidget()).Control(nId));
    }
    static bool Visible(CAllPropertySheet& sheet, int nId) {
        QWidget* p = dynamic_cast<CParamPage&>(*sheet.TypePageWidget()).Control(nId);
        return p && p->isVisibleTo(sheet.TypePageWidget());
    }
};

TEST_F(WordMathSheetTest, EveryTypeOpensItsPageEditingAndSimulating) {
    const std::tuple<int, const char*, bool> rows[] = {
        {879, "CQUAD", true},     {838, "CMask", true},   {840, "CMask", true},   {843, "CMask", true},
        {823, "CMathErr", false}, {821, "CMaxMin", true}, {834, "CMaxMin", true}, {846, "CMaxMin", true},
        {854, "CMaxMin", false},  {862, "CMaxMin", true}, {863, "CMaxMin", true}, {847, "CMEM", false}};
    Add(801);
    for (const auto& [nType, pszClass, bLive] : rows) {
        CBlockObj* pBlock = Add(nType);
        for (const bool bSimulating : {false, true}) {
            SCOPED_TRACE(nType);
            auto pSheet = Open(*pBlock, bSimulating);
            ASSERT_TRUE(pSheet->TypePageWidget());
            EXPECT_STREQ(pSheet->TypePageWidget()->Data().ClassName(), pszClass);
            EXPECT_EQ(pSheet->TypePageWidget()->Data().m_nType, nType);
            const auto groups = pSheet->TypePageWidget()->findChildren<QGroupBox*>(QStringLiteral("109"));
            EXPECT_EQ(groups.size(), bSimulating && bLive ? 1 : 0);
            if (bSimulating && bLive) {
                pSheet->ShowCurrentValue(QStringLiteral("-17"));
                EXPECT_EQ(pSheet->TypePageWidget()->ValueLabel()->text(), QStringLiteral("-17"));
            }
        }
    }
}

TEST_F(WordMathSheetTest, OnlyTheQuadraticPageIgnoresThe256NameRule) {
    for (int i = 0; i < 256; ++i) Add(801)->m_strName = QStringLiteral("H%1").arg(i);
    ASSERT_EQ(doc.CountNamedBlocks(), 256);
    for (const auto& [nType, bEnabled] : {std::pair{879, true}, std::pair{838, false}, std::pair{821, false},
                                          std::pair{823, false}, std::pair{847, false}}) {
        CBlockObj* pBlock = Add(nType);
        auto pSheet = Open(*pBlock);
        EXPECT_EQ(Control<QLineEdit>(*pSheet, 1266)->isEnabled(), bEnabled) << nType;
    }
}

// ---- Mask

TEST_F(WordMathSheetTest, TheMaskEditTakesOnlyHexadecimalDigits) {
    CBlockObj* pMask = Add(838);
    auto pSheet = Open(*pMask);
    auto* pEdit = Control<CHexEdit>(*pSheet, 1289);
    ASSERT_TRUE(pEdit);
    EXPECT_EQ(pEdit->text(), QStringLiteral("0000"));
    auto& page = dynamic_cast<CMask&>(*pSheet->TypePageWidget()).Page();
    Focus(*pSheet, pEdit);
    pEdit->clear();
    QTest::keyClicks(pEdit, QStringLiteral("1a"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("1A"));
    EXPECT_EQ(page.m_nMask, 26);
    EXPECT_TRUE(page.IsModified());

    QTest::keyClick(pEdit, Qt::Key_G);
    QTest::keyClick(pEdit, Qt::Key_Space);
    QTest::keyClick(pEdit, Qt::Key_Plus, Qt::KeypadModifier);
    QApplication::clipboard()->setText(QStringLiteral("77"));
    QTest::keyClick(pEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(pEdit->text(), QStringLiteral("1A")) << "G, Space, keypad plus and Ctrl+V change nothing";

    // A paste by the context menu's way keeps the digits only.
    pEdit->clear();
    QApplication::clipboard()->setText(QStringLiteral("G1"));
    pEdit->OnPaste();
    EXPECT_EQ(pEdit->text(), QStringLiteral("1"));
    EXPECT_EQ(page.m_nMask, 1);

    pEdit->setText(QStringLiteral("1a"));
    ASSERT_TRUE(pSheet->TypePageWidget()->UpdateData(true));
    pSheet->TypePageWidget()->OnOK();
    EXPECT_EQ(page.m_nMask, 26);
}

TEST_F(WordMathSheetTest, SettingOpensTheBitMaskDialogOverTheText) {
    CBlockObj* pMask = Add(839);
    pMask->m_nPar9 = 0x8001;
    auto pSheet = Open(*pMask);
    auto& page = dynamic_cast<CMask&>(*pSheet->TypePageWidget());
    std::vector<int> shownBits;
    page.m_pfnRunBitMask = [&](const QString& strMask) -> std::optional<QString> {
        CBitMaskDlg dlg(&page);
        dlg.m_data.m_strMask = strMask;
        dlg.OnInitDialog();
        for (int k = 0; k < 16; ++k)
            if (dlg.BitBox(k)->isChecked()) shownBits.push_back(k);
        for (int k = 0; k < 16; ++k) dlg.BitBox(k)->setChecked(k == 4);
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        return dlg.m_data.m_strMask;
    };
    Control<QPushButton>(*pSheet, 1183)->click();
    EXPECT_EQ(shownBits, (std::vector<int>{0, 15}));
    EXPECT_EQ(Control<QLineEdit>(*pSheet, 1289)->text(), QStringLiteral("0010"));
    EXPECT_EQ(page.Page().m_nMask, 16);
}

TEST(BitMaskDialog, CancelKeepsTheText) {
    TestApplication();
    CBitMaskDlg dlg;
    dlg.m_data.m_strMask = QStringLiteral("00ff");
    dlg.show();
    for (int k = 0; k < 16; ++k) EXPECT_EQ(dlg.BitBox(k)->isChecked(), k < 8) << k;
    EXPECT_EQ(dlg.BitBox(16), nullptr);
    dlg.BitBox(15)->setChecked(true);
    dlg.reject();
    EXPECT_EQ(dlg.m_data.m_strMask, QStringLiteral("00ff"));
}

TEST_F(WordMathSheetTest, TheNotMaskPageShowsNameAndProtectionOnly) {
    Add(801);
    CBlockObj* pNot = Add(840);
    auto pSheet = Open(*pNot);
    for (int nId : {1007, 1289, 1183, 1546, 1330}) EXPECT_FALSE(Visible(*pSheet, nId)) << nId;
    EXPECT_EQ(Control<QComboBox>(*pSheet, 104), nullptr) << "no reference list";
    EXPECT_TRUE(Visible(*pSheet, 1266));
    EXPECT_TRUE(Visible(*pSheet, 1269));

    CBlockObj* pAnd = Add(838);
    auto pAndSheet = Open(*pAnd);
    Control<QPushButton>(*pAndSheet, 1546)->click();
    EXPECT_TRUE(Visible(*pAndSheet, 104));
    EXPECT_FALSE(Visible(*pAndSheet, 1289));
}

// ---- Quadratic equation

TEST_F(WordMathSheetTest, TheAmplificationIsClampedWhileTypedAndStepsByHundredths) {
    CBlockObj* pQuad = Add(879);
    auto pSheet = Open(*pQuad);
    auto* pEdit = Control<CNumericEdit>(*pSheet, 1289);
    ASSERT_TRUE(pEdit);
    Focus(*pSheet, pEdit);
    for (const auto& [pszTyped, pszShown] : {std::pair{"12345", "10000"}, std::pair{"-20000", "-10000"}}) {
        pEdit->selectAll();
        QTest::keyClicks(pEdit, QString::fromLatin1(pszTyped));
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(pszShown)) << pszTyped;
    }
    pEdit->SetText(QStringLiteral("1.5"));
    pSheet->TypePageWidget()
        ->findChild<QWidget*>(QStringLiteral("1290"))
        ->findChild<QToolButton*>(QStringLiteral("up"))
        ->click();
    EXPECT_EQ(pEdit->text(), QStringLiteral("1.51"));
    pSheet->TypePageWidget()
        ->findChild<QWidget*>(QStringLiteral("1290"))
        ->findChild<QToolButton*>(QStringLiteral("down"))
        ->click();
    EXPECT_EQ(pEdit->text(), QStringLiteral("1.5"));
}

// ---- Max/min

TEST_F(WordMathSheetTest, TheValueEditClampsToTheTypeRangeWhileTyped) {
    struct Row {
        int nType;
        const char* pszTyped;
        const char* pszShown;
    };
    const Row rows[] = {{821, "5", "3"},
                        {834, "20", "15"},
                        {846, "40000", "32767"},
                        {854, "16", "15"},
                        {862, "-40000", "-32767"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        CBlockObj* pBlock = Add(r.nType);
        auto pSheet = Open(*pBlock);
        auto* pEdit = Control<CIntegerEdit>(*pSheet, 1289);
        ASSERT_TRUE(pEdit);
        Focus(*pSheet, pEdit);
        pEdit->selectAll();
        QTest::keyClicks(pEdit, QString::fromLatin1(r.pszTyped));
        EXPECT_EQ(pEdit->text(), QString::fromLatin1(r.pszShown));
    }
    // Clearing a rotation count gives 1 at once.
    CBlockObj* pRol = Add(835);
    auto pSheet = Open(*pRol);
    auto* pEdit = Control<CIntegerEdit>(*pSheet, 1289);
    Focus(*pSheet, pEdit);
    pEdit->selectAll();
    QTest::keyClick(pEdit, Qt::Key_Delete);
    EXPECT_EQ(pEdit->text(), QStringLiteral("1"));
}

TEST_F(WordMathSheetTest, AStoredValueIsShownUnclampedAndTheLayoutFollowsTheType) {
    CBlockObj* pRol = Add(834);
    pRol->m_nPar9 = 20;
    auto pSheet = Open(*pRol);
    EXPECT_EQ(Control<QLineEdit>(*pSheet, 1289)->text(), QStringLiteral("20"));
    EXPECT_FALSE(Visible(*pSheet, 1008));
    EXPECT_FALSE(Visible(*pSheet, 1276));
    EXPECT_FALSE(Visible(*pSheet, 1303));
    EXPECT_EQ(Control<QCheckBox>(*pSheet, 1269)->geometry(), Control<QCheckBox>(*pSheet, 1276)->geometry());
    EXPECT_EQ(Control<QGroupBox>(*pSheet, 1007)->title(), QStringLiteral("Number of bit(s) of Rotation"));

    CBlockObj* pMaxMin = Add(821);
    auto pMaxSheet = Open(*pMaxMin);
    for (int nId : {1303, 1304, 1305, 1306, 1008, 1276, 1269}) EXPECT_TRUE(Visible(*pMaxSheet, nId)) << nId;
    EXPECT_EQ(Control<QGroupBox>(*pMaxSheet, 1007)->title(), QStringLiteral("Mode"));
    EXPECT_NE(Control<QCheckBox>(*pMaxSheet, 1269)->geometry(),
              Control<QCheckBox>(*pMaxSheet, 1276)->geometry());
}

}  // namespace

// The quadratic equation, mask, math error, max/min and memory pages and the
// bit mask dialog without their widgets: what each page opens with, what it
// refuses when its values are read back, and what OK leaves in its members.
#include <gtest/gtest.h>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/amplification.h"
#include "pages/bitmaskdlgdata.h"
#include "pages/dataexchange.h"
#include "pages/maskdata.h"
#include "pages/matherrdata.h"
#include "pages/maxmindata.h"
#include "pages/memdata.h"
#include "pages/quaddata.h"
#include "view/viewtestsupport.h"

namespace {

const QString kHyphens35(35, QLatin1Char('-'));
const QString kHyphens33(33, QLatin1Char('-'));
const QString kHyphens51(51, QLatin1Char('-'));

class WordMathPageTest : public ::testing::Test {
protected:
    WordMathPageTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }
    // Puts the block at the end of the object list.
    void MoveToEnd(CBlockObj* pBlock) {
        auto objects = doc.m_listObjects.TakeAll();
        auto it =
            std::find_if(objects.begin(), objects.end(), [&](const auto& p) { return p.get() == pBlock; });
        std::rotate(it, std::next(it), objects.end());
        doc.m_listObjects.Assign(std::move(objects));
    }
    // Blocks up to B12 so that B10 to B12 exist.
    void AddCounters(int nCount) {
        for (int i = 0; i < nCount; ++i) Add(800);
    }

    // The page as the sheet shows it: the template's lists, the framework's
    // exchange into the controls, then the page's initialisation.
    void Open(CParamFrameData& page, int nOwn) {
        page.m_context.pDoc = &doc;
        page.m_nBlockNumber = nOwn;
        page.m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { tabChain = chain; };
        if (auto* p = dynamic_cast<CQuadData*>(&page)) p->FillTemplateLists(c);
        if (auto* p = dynamic_cast<CMEMData*>(&page)) p->FillTemplateLists(c);
        CDataExchange load(c, false, &ui);
        page.DoDataExchange(load);
        page.OnInitDialog(c, texts);
    }
    // OK of the modal sheet: the exchange back, then the page's OK.
    bool Ok(CParamFrameData& page) {
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        nFailedControl = save.FailedControl();
        if (save.Failed()) return false;
        page.OnOK(c);
        return true;
    }
    QString LastMessage() const { return ui.messages.empty() ? QString() : ui.messages.back().strText; }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    ScriptedUiServices ui;
    std::vector<int> tabChain;
    int nFailedControl = -1;
};

// ---- Bit mask dialog

TEST(BitMaskDlg, TextsCheckTheirBits) {
    struct Row {
        const char* pszText;
        uint16_t wBits;
    };
    const Row rows[] = {
        {"00FF", 0x00FF}, {"8001", 0x8001},  {"0000", 0},
        {"", 0},          {"12345", 0x2345},  // more than four digits: the low 16 bits
        {"ab", 0x00AB},                       // lower-case digits read as capitals
        {"0G1", 0},                           // a character that is no digit: no box checked
        {"1 2", 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszText);
        CControlTable c;
        CBitMaskDlgData dlg;
        dlg.m_strMask = QString::fromLatin1(r.pszText);
        dlg.OnInitDialog(c);
        for (int k = 0; k < 16; ++k) EXPECT_EQ(c.GetCheck(1215 + k), (r.wBits >> k) & 1) << "Bit " << k;
    }
}

TEST(BitMaskDlg, BoxesGiveFourCapitalDigits) {
    const std::pair<std::vector<int>, const char*> rows[] = {{{15}, "8000"},
                                                             {{}, "0000"},
                                                             {{0, 1, 2, 3, 4, 5, 6, 7}, "00FF"},
                                                             {{4}, "0010"},
                                                             {{1, 3, 10, 11}, "0C0A"}};
    for (const auto& [bits, pszText] : rows) {
        CControlTable c;
        CBitMaskDlgData dlg;
        dlg.m_strMask = QStringLiteral("FFFF");
        dlg.OnInitDialog(c);
        for (int k = 0; k < 16; ++k) c.SetCheck(1215 + k, 0);
        for (int k : bits) c.SetCheck(1215 + k, 1);
        dlg.OnOK(c);
        EXPECT_EQ(dlg.m_strMask, QString::fromLatin1(pszText));
    }
}

// ---- Quadratic equation

TEST_F(WordMathPageTest, QuadraticAZeroIsRefusedOnOkNotOnOpening) {
    CQuadData page;
    page.m_nA = 0;
    Open(page, Add(879)->m_nNumber);
    EXPECT_TRUE(ui.messages.empty()) << "a stored A = 0 opens without a message";
    EXPECT_EQ(c.GetText(1291), QStringLiteral("0"));
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter a integer except 0"));
    EXPECT_EQ(ui.messages.back().icon, MsgIcon::exclamation);
    EXPECT_EQ(nFailedControl, 1291);
    c.SetText(1291, QStringLiteral("-3"));
    EXPECT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nA, -3);

    // The string table's text of 641 when it has one.
    texts.pfnLoadString = [](int nId) { return nId == 641 ? QStringLiteral("A <> 0") : QString(); };
    ScriptedUiServices ui2;
    c.SetText(1291, QStringLiteral("0"));
    CDataExchange save(c, true, &ui2, texts);
    page.DoDataExchange(save);
    ASSERT_EQ(ui2.messages.size(), 1u);
    EXPECT_EQ(ui2.messages[0].strText, QStringLiteral("A <> 0"));
}

TEST_F(WordMathPageTest, QuadraticCoefficientsOutsideTheirRangeAndTheDirection) {
    CQuadData page;
    Open(page, Add(879)->m_nNumber);
    EXPECT_EQ(c.GetEntries(1277), (QStringList{QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(c.GetCurSel(1277), 0);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("0"));
    EXPECT_EQ(c.Find(1294).nSpinMin, -32767);
    EXPECT_EQ(c.Find(1294).nSpinMax, 32767);
    EXPECT_EQ(c.Find(1290).nSpinMax, 10000);

    c.SetText(1293, QStringLiteral("40000"));
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter an integer between -32767 and 32767."));
    EXPECT_EQ(nFailedControl, 1293);

    c.SetText(1293, QStringLiteral("-32767"));
    c.SetText(1295, QStringLiteral("32767"));
    c.SetText(1289, QStringLiteral("-1.25"));
    c.SetCurSel(1277, 1);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nB, -32767);
    EXPECT_EQ(page.m_nC, 32767);
    EXPECT_DOUBLE_EQ(page.m_dAmplification, -1.25);
    EXPECT_EQ(page.m_nDirection, 1);

    c.SetText(1289, QString());
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter a number."));
}

TEST(QuadraticPage, AmplificationClampsWhileFocusedAndStepsByHundredths) {
    const std::tuple<const char*, bool, std::optional<double>> rows[] = {
        {"12345", true, 10000.0},         {"-20000", true, -10000.0},     {"10000", true, std::nullopt},
        {"-9999.99", true, std::nullopt}, {"12345", false, std::nullopt}, {"", true, std::nullopt}};
    for (const auto& [pszText, bFocused, expected] : rows)
        EXPECT_EQ(Amplification::ClampWhileFocused(QString::fromLatin1(pszText), bFocused), expected)
            << pszText;
    EXPECT_EQ(Amplification::Text(Amplification::Step(QStringLiteral("1.5"), 1)), QStringLiteral("1.51"));
    EXPECT_EQ(Amplification::Text(Amplification::Step(QStringLiteral("0"), -1)), QStringLiteral("-0.01"));
    EXPECT_EQ(Amplification::Text(Amplification::Step(QStringLiteral("0.01"), -1)), QStringLiteral("0"));
    EXPECT_EQ(Amplification::Text(10000.0), QStringLiteral("10000"));
}

TEST_F(WordMathPageTest, QuadraticTips) {
    CQuadData page;
    Open(page, Add(879)->m_nNumber);
    EXPECT_EQ(page.RequestedTipText(1289, c, texts), QStringLiteral("Number between -10000.00 and 10000.00"));
    std::vector<int> numberTips;
    for (const PageTip& tip : page.Tips())
        if (!tip.bRequested) {
            numberTips.push_back(tip.nControl);
            EXPECT_EQ(NumberTipText(texts, tip.nMin, tip.nMax),
                      QStringLiteral("Number between -32767 and 32767"));
        }
    EXPECT_EQ(numberTips, (std::vector<int>{1291, 1293, 1295}));
}

// ---- Mask

TEST_F(WordMathPageTest, MaskTextsOfStoredValues) {
    const std::tuple<int, const char*, int> rows[] = {
        {0, "0000", 0}, {255, "00FF", 255}, {-1, "FFFF", 65535}, {0x12345, "2345", 0x2345}, {26, "001A", 26}};
    for (const auto& [nStored, pszText, nValue] : rows) {
        SCOPED_TRACE(nStored);
        CMaskData page;
        page.m_nType = 838;
        page.m_strMask = CMaskData::MaskText(nStored);
        page.m_nMask = nStored;
        Open(page, Add(838)->m_nNumber);
        EXPECT_EQ(c.GetText(1289), QString::fromLatin1(pszText));
        EXPECT_EQ(c.Limit(1289), 4);
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_nMask, nValue) << "the 16 bits of the text";
    }
}

TEST_F(WordMathPageTest, MaskValueComesFromTheHexadecimalDigitsOnly) {
    CMaskData page;
    page.m_nType = 839;
    const std::pair<const char*, int> rows[] = {{"1a", 26}, {"1A", 26}, {"", 0},   {"FFFF", 65535},
                                                {"G1", 1},  {" 8", 8},  {"+F", 15}};
    for (const auto& [pszText, nValue] : rows) {
        page.OnMaskUpdate(QString::fromLatin1(pszText));
        EXPECT_EQ(page.m_nMask, nValue) << pszText;
    }
}

TEST_F(WordMathPageTest, AShortMaskTextIsPaddedWithZeros) {
    CMaskData page;
    page.m_nType = 841;
    page.m_strMask = QStringLiteral("1A");
    Open(page, Add(841)->m_nNumber);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("001A"));
    EXPECT_EQ(page.m_nMask, 26);
}

TEST_F(WordMathPageTest, MaskSettingRunsTheBitMaskDialogOverTheText) {
    CMaskData page;
    page.m_nType = 838;
    page.m_strMask = QStringLiteral("8001");
    Open(page, Add(838)->m_nNumber);
    QString strShown;
    page.OnSetting(c, [&](const QString& strMask) -> std::optional<QString> {
        CControlTable boxes;
        CBitMaskDlgData dlg;
        dlg.m_strMask = strMask;
        dlg.OnInitDialog(boxes);
        EXPECT_EQ(boxes.GetCheck(1215), 1);
        EXPECT_EQ(boxes.GetCheck(1230), 1);
        for (int k = 0; k < 16; ++k) boxes.SetCheck(1215 + k, k == 4);
        dlg.OnOK(boxes);
        return dlg.m_strMask;
    });
    EXPECT_EQ(c.GetText(1289), QStringLiteral("0010"));
    EXPECT_EQ(page.m_nMask, 16);
    EXPECT_TRUE(page.IsModified());

    page.OnSetting(c, [](const QString&) { return std::nullopt; });
    EXPECT_EQ(c.GetText(1289), QStringLiteral("0010")) << "Cancel changes nothing";
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMask, 16);
}

TEST_F(WordMathPageTest, AReferencedMaskIsStoredAsZero) {
    CBlockObj* pMask = Add(838);
    CBlockObj* pSource = Add(800);
    CMaskData page;
    page.m_nType = 838;
    page.m_strMask = QStringLiteral("00FF");
    page.MaskRef().bAvailable = 1;
    Open(page, pMask->m_nNumber);
    EXPECT_TRUE(c.IsControlEnabled(1546));
    EXPECT_FALSE(c.IsControlVisible(104));
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1289, 1183, 1546}));
    page.OnReference(c, 0);
    for (int nId : {1289, 1183, 1330}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_TRUE(c.IsControlVisible(104));
    EXPECT_EQ(page.MaskRef().pRefBlock, pSource);
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 104, 1546}));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMask, 0);
    EXPECT_EQ(page.MaskRef().bOn, 1);

    // Off again: the edit comes back with its text, and OK stores the mask.
    page.OnReference(c, 0);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("00FF"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMask, 255);
    EXPECT_EQ(page.MaskRef().pRefBlock, nullptr);
    EXPECT_EQ(page.MaskRef().nIndex, -1);
}

TEST_F(WordMathPageTest, TheNotMaskPageHasOnlyNameAndProtection) {
    Add(800);
    CMaskData page;
    page.m_nType = 840;
    page.m_strMask = CMaskData::MaskText(-1);
    page.m_nMask = -1;
    page.MaskRef().bAvailable = 1;
    Open(page, Add(840)->m_nNumber);
    for (int nId : {1007, 1289, 1183, 1546, 1330}) EXPECT_FALSE(c.IsControlVisible(nId)) << nId;
    EXPECT_TRUE(c.GetEntries(104).isEmpty()) << "no reference list";
    EXPECT_TRUE(page.Tips().empty());
    EXPECT_TRUE(page.HasCurrentValueGroup());
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nMask, 65535) << "the hidden edit's text, low 16 bits";
}

TEST_F(WordMathPageTest, MaskTip) {
    CMaskData page;
    page.m_nType = 843;
    ASSERT_EQ(page.Tips().size(), 1u);
    EXPECT_TRUE(page.Tips()[0].bRequested);
    EXPECT_EQ(page.RequestedTipText(1289, c, texts), QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
}

// ---- Math error

TEST_F(WordMathPageTest, MathErrorListsMathBlocksInDocumentOrder) {
    g_mapBlockTypeNames[815] = QStringLiteral("[Mathematic instruction]");
    AddCounters(3);
    CBlockObj* pB3 = Add(815);
    AddCounters(8);
    CBlockObj* pB12 = Add(815);
    ASSERT_EQ(pB3->m_nNumber, 9003);
    ASSERT_EQ(pB12->m_nNumber, 9012);
    CMathErrData page;
    Open(page, Add(823)->m_nNumber);
    EXPECT_EQ(c.GetEntries(1294), (QStringList{kHyphens35, QStringLiteral("B3[Mathematic instruction]"),
                                               QStringLiteral("B12[Mathematic instruction]")}));
    EXPECT_EQ(c.GetCurSel(1294), 0);
    EXPECT_EQ(c.GetCheck(1291), 1) << "a new block detects a zero division";

    c.SetCurSel(1294, 2);
    page.OnBlockSelChange(c);
    EXPECT_EQ(page.WatchRef().pRefBlock, pB12);
    EXPECT_TRUE(page.IsModified());
    c.SetCheck(1291, 0);
    c.SetCheck(1292, 1);
    page.OnErrorKind(1292);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.WatchRef().bOn, 1);
    EXPECT_EQ(page.m_nListIndex, 0);
    EXPECT_EQ(page.m_nErrorKind, 1);

    c.SetCurSel(1294, 0);
    page.OnBlockSelChange(c);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.WatchRef().pRefBlock, nullptr);
    EXPECT_EQ(page.WatchRef().bOn, 0);
    EXPECT_EQ(page.WatchRef().nIndex, -1);
    EXPECT_EQ(page.m_nListIndex, 0);
}

TEST_F(WordMathPageTest, MathErrorSelectsTheWatchedBlockByItsWholeNumber) {
    Add(800);
    CBlockObj* pB1 = Add(815);
    AddCounters(8);
    Add(815);  // B10
    MoveToEnd(pB1);
    CMathErrData page;
    page.WatchRef().pRefBlock = pB1;
    page.WatchRef().bOn = 1;
    page.m_nListIndex = 7;
    Open(page, Add(823)->m_nNumber);
    ASSERT_EQ(c.GetEntries(1294).size(), 3);
    EXPECT_EQ(c.GetCurSel(1294), 2);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(c.GetText(1294)), pB1->m_nNumber);
}

TEST_F(WordMathPageTest, MathErrorErrorKindComesFromTheClickedButton) {
    CMathErrData page;
    page.m_nErrorKind = 2;
    Open(page, Add(823)->m_nNumber);
    EXPECT_EQ(c.GetCheck(1293), 1);
    page.OnErrorKind(1291);
    EXPECT_EQ(page.m_nErrorKind, 0);
    page.OnErrorKind(1293);
    EXPECT_EQ(page.m_nErrorKind, 2);
}

TEST_F(WordMathPageTest, MathErrorNamesHoldEightCharacters) {
    CMathErrData page;
    page.m_strName = QStringLiteral("NINECHARS");
    Open(page, Add(823)->m_nNumber);
    EXPECT_EQ(c.GetText(1266), QStringLiteral("NINECHARS")) << "shown whole";
    EXPECT_EQ(c.Limit(1266), 8);
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter no more than 8 characters."));
    c.SetText(1266, QStringLiteral("EIGHTCHR"));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_strName, QStringLiteral("EIGHTCHR"));
}

TEST_F(WordMathPageTest, MathErrorWithoutADocumentHasOnlyTheHyphenEntry) {
    CMathErrData page;
    page.m_context.pDoc = nullptr;
    page.OnInitDialog(c, texts);
    EXPECT_EQ(c.GetEntries(1294), QStringList{kHyphens35});
}

// ---- Max/min

TEST_F(WordMathPageTest, MaxMinParametersByType) {
    struct Row {
        int nType;
        const char* pszCaption;
        int nMin, nMax;
        const char* pszTip;
        bool bMaxMinLayout;
    };
    const Row rows[] = {
        {821, "Mode", 0, 3, "Number between 0 and 3", true},
        {834, "Number of bit(s) of Rotation", 1, 15, "Number between 1 and 15", false},
        {835, "Number of bit(s) of Rotation", 1, 15, "Number between 1 and 15", false},
        {836, "Number of bit(s) of Shift", 1, 15, "Number between 1 and 15", false},
        {837, "Number of bit(s) of Shift", 1, 15, "Number between 1 and 15", false},
        {846, "Base", 1, 32767, "Number between 1 and 32767", false},
        {854, "Bit Position:", 0, 15, "Number between 0 and 15", false},
        {862, "Base", -32767, 32767, "Number between -32767 and 32767 and <> 0", false},
        {863, "Base", -32767, 32767, "Number between -32767 and 32767", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        c = CControlTable();
        c.SetText(1007, QStringLiteral("Mode"));
        c.MoveControl(1276, QRect(12, 216, 150, 22));
        c.MoveControl(1269, QRect(180, 216, 170, 22));
        CMaxMinData page;
        page.m_nType = r.nType;
        Open(page, Add(r.nType)->m_nNumber);
        EXPECT_EQ(c.GetText(1007), QString::fromLatin1(r.pszCaption));
        EXPECT_EQ(c.Find(1290).nSpinMin, r.nMin);
        EXPECT_EQ(c.Find(1290).nSpinMax, r.nMax);
        EXPECT_EQ(page.RequestedTipText(1289, c, texts), QString::fromLatin1(r.pszTip));
        for (int nId : {1303, 1304, 1305, 1306, 1008, 1276})
            EXPECT_EQ(c.IsControlVisible(nId), r.bMaxMinLayout) << nId;
        EXPECT_EQ(c.ControlRect(1269), r.bMaxMinLayout ? QRect(180, 216, 170, 22) : QRect(12, 216, 150, 22))
            << "protection takes retentivity's place";
        EXPECT_TRUE(c.IsControlVisible(1546));
        EXPECT_EQ(page.HasCurrentValueGroup(), r.nType != 854);

        // The clamp at each bound while the edit has the focus, not otherwise.
        EXPECT_EQ(page.ClampValueText(QString::number(r.nMin - 1), true), QString::number(r.nMin));
        EXPECT_EQ(page.ClampValueText(QString::number(r.nMax + 1), true), QString::number(r.nMax));
        EXPECT_EQ(page.ClampValueText(QString::number(r.nMin), true), std::nullopt);
        EXPECT_EQ(page.ClampValueText(QString::number(r.nMax), true), std::nullopt);
        EXPECT_EQ(page.ClampValueText(QString::number(r.nMax + 1), false), std::nullopt);
        // An empty edit reads as 0.
        EXPECT_EQ(page.ClampValueText(QString(), true),
                  r.nMin > 0 ? std::optional<QString>(QString::number(r.nMin)) : std::nullopt);
        const MaxMinParam& p = page.Param();
        EXPECT_EQ(p.bSigned, r.nMin < 0);
    }
    EXPECT_EQ(CMaxMinData::ParamOf(846).nWholeDigits, 5);
    EXPECT_EQ(CMaxMinData::ParamOf(821).nWholeDigits, 1);
    EXPECT_EQ(CMaxMinData::ParamOf(834).nWholeDigits, 2);
}

TEST_F(WordMathPageTest, ModuloAndRemainderRefuseABaseOfZeroOnReadBack) {
    for (const int nType : {862, 863}) {
        SCOPED_TRACE(nType);
        ui.messages.clear();
        CMaxMinData page;
        page.m_nType = nType;
        page.m_nValue = 0;  // from a damaged file
        Open(page, Add(nType)->m_nNumber);
        EXPECT_TRUE(ui.messages.empty()) << "opens without a message";
        EXPECT_EQ(c.GetText(1289), QStringLiteral("0"));
        EXPECT_FALSE(Ok(page));
        EXPECT_EQ(LastMessage(), QStringLiteral("Base number cannot be zero!"));
        EXPECT_EQ(ui.messages.back().icon, MsgIcon::exclamation);
        EXPECT_EQ(nFailedControl, 1289);
        c.SetText(1289, QStringLiteral("-7"));
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_nValue, -7);
    }
    // Other types take 0.
    CMaxMinData page;
    page.m_nType = 854;
    Open(page, Add(854)->m_nNumber);
    EXPECT_TRUE(Ok(page));
    c.SetText(1289, QStringLiteral("x"));
    EXPECT_FALSE(Ok(page));
    EXPECT_EQ(LastMessage(), QStringLiteral("Please enter an integer."));
}

TEST_F(WordMathPageTest, MaxMinReferencedValuesOnOk) {
    const std::pair<int, int> rows[] = {{821, 0}, {834, 1},  {836, 1}, {846, 1},
                                        {854, 0}, {862, 10}, {863, 10}};
    for (const auto& [nType, nValue] : rows) {
        SCOPED_TRACE(nType);
        c = CControlTable();
        CBlockObj* pSource = Add(800);
        CMaxMinData page;
        page.m_nType = nType;
        page.m_nValue = 0;  // a base of 0 in the hidden edit does not refuse a reference
        page.ValueRef() = {0, 1, 1, pSource};
        Open(page, Add(nType)->m_nNumber);
        EXPECT_TRUE(c.IsControlVisible(104));
        EXPECT_FALSE(c.IsControlVisible(1289));
        EXPECT_FALSE(c.IsControlVisible(1290));
        EXPECT_EQ(tabChain, (std::vector<int>{1266, 104, 1546}));
        ASSERT_TRUE(Ok(page));
        EXPECT_EQ(page.m_nValue, nValue);
        EXPECT_EQ(page.ValueRef().bOn, 1);
        EXPECT_EQ(page.ValueRef().pRefBlock, pSource);
    }
}

TEST_F(WordMathPageTest, AStoredValueOutsideTheRangeStaysUnlessEdited) {
    CMaxMinData page;
    page.m_nType = 834;
    page.m_nValue = 20;
    Open(page, Add(834)->m_nNumber);
    EXPECT_EQ(c.GetText(1289), QStringLiteral("20"));
    EXPECT_EQ(tabChain, (std::vector<int>{1266, 1289, 1290, 1546}));
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nValue, 20);
    EXPECT_EQ(page.ValueRef().bOn, 0);
    EXPECT_EQ(page.ValueRef().nIndex, -1);
}

// ---- Memory block

TEST_F(WordMathPageTest, ANewMemoryBlockListsValueBlocksButNotItselfOrBasicLogic) {
    Add(300);                      // basic logic
    CBlockObj* pHours = Add(801);  // a block whose values a memory block reads
    CBlockObj* pMem = Add(847);
    ASSERT_TRUE(pHours->m_byCapability & CapabilityMask::kValueSource);
    CMEMData page;
    Open(page, pMem->m_nNumber);
    QStringList expected{kHyphens51};
    doc.FillValueBlockCombo(pMem->m_nNumber, &expected);
    EXPECT_EQ(c.GetEntries(1331), expected);
    for (const QString& strEntry : c.GetEntries(1331)) {
        EXPECT_NE(ReferenceList::EntryBlockNumber(strEntry), pMem->m_nNumber);
        EXPECT_NE(ReferenceList::EntryBlockNumber(strEntry), 9000) << "no basic logic";
    }
    EXPECT_EQ(c.GetCurSel(1331), 0);
    EXPECT_EQ(c.GetEntries(1320), QStringList{kHyphens33});
    EXPECT_EQ(c.GetCurSel(1320), 0);
    EXPECT_EQ(c.GetCurSel(1319), 0);
    EXPECT_EQ(c.GetText(1319), QStringLiteral("Function Block"));

    // A source: its stored value names in the order of its layout row, the first selected.
    c.SetCurSel(1331, ReferenceList::IndexOfBlock(c.GetEntries(1331), pHours));
    page.OnBlockSelChange(c);
    EXPECT_EQ(page.SourceRef().pRefBlock, pHours);
    EXPECT_EQ(page.SourceRef().bOn, 1) << "the flag follows the source";
    EXPECT_EQ(c.GetEntries(1320), CMEMData::StoredValueNames(801));
    EXPECT_EQ(c.GetEntries(1320).size(), 4);
    EXPECT_TRUE(CMEMData::StoredValueNames(300).isEmpty()) << "a type without stored values";
    EXPECT_TRUE(CMEMData::StoredValueNames(12345).isEmpty()) << "a type without a layout row";
    EXPECT_EQ(c.GetCurSel(1320), 0);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nBlockIndex, c.GetCurSel(1331));
    EXPECT_EQ(page.m_nValueIndex, 0);
    EXPECT_EQ(page.SourceRef().bOn, 1);

    // Back to the hyphen entry: no source, flag 0, the 51-hyphen value entry.
    c.SetCurSel(1331, 0);
    page.OnBlockSelChange(c);
    EXPECT_EQ(page.SourceRef().pRefBlock, nullptr);
    EXPECT_EQ(page.SourceRef().bOn, 0);
    EXPECT_EQ(c.GetEntries(1320), QStringList{kHyphens51});
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nBlockIndex, 0);
    EXPECT_EQ(page.SourceRef().bOn, 0);
}

TEST_F(WordMathPageTest, AMemoryBlockOpensOnItsSourceAndValueIndex) {
    Add(800);
    CBlockObj* pB1 = Add(801);
    AddCounters(8);
    CBlockObj* pB10 = Add(801);
    ASSERT_EQ(pB1->m_nNumber, 9001);
    ASSERT_EQ(pB10->m_nNumber, 9010);
    MoveToEnd(pB1);
    CMEMData page;
    page.SourceRef() = {0, 1, 1, pB1};
    page.m_nValueIndex = 2;
    page.m_nBlockIndex = 1;
    Open(page, Add(847)->m_nNumber);
    EXPECT_EQ(ReferenceList::EntryBlockNumber(c.GetText(1331)), pB1->m_nNumber);
    EXPECT_EQ(c.GetCurSel(1320), 2);
    EXPECT_EQ(c.GetText(1320), CMEMData::StoredValueNames(801)[2]);
    ASSERT_TRUE(Ok(page));
    EXPECT_EQ(page.m_nValueIndex, 2);
    EXPECT_EQ(page.m_nBlockIndex, c.GetCurSel(1331));

    // A value index beyond the list selects none and is kept.
    c = CControlTable();
    CMEMData beyond;
    beyond.SourceRef() = {0, 1, 1, pB1};
    beyond.m_nValueIndex = 9;
    Open(beyond, Add(847)->m_nNumber);
    EXPECT_EQ(c.GetCurSel(1320), -1);
    ASSERT_TRUE(Ok(beyond));
    EXPECT_EQ(beyond.m_nValueIndex, 9);
}

}  // namespace

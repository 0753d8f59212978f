// The message-text pages of both series without widgets: the placement of
// new fields, the set switch and clearing, special symbols, OK, the older
// page's one-field lines, and the block mapping with its priorities.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "blocks/msgtextblock.h"
#include "image/msgtextrecord.h"
#include "image/msgtextrecordtables.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "pages/applyrecord.h"
#include "pages/blockparamapplier.h"
#include "pages/messagetextsdata.h"
#include "pages/messagetextsnewdata.h"
#include "pages/msgtextfieldplacement.h"
#include "pages/msgtextinsertdialogs.h"
#include "pages/msgtextmapping.h"
#include "pages/msgtextsettingdata.h"
#include "pagesfixture.h"
#include "platform/archive.h"

namespace {

using namespace MsgTextControl;

// Dialogs that answer with what the test put in.
class FakeInsertDialogs : public IMsgTextInsertDialogs {
public:
    std::optional<int> ChooseOperand(bool) override { return nOperand; }
    std::optional<int> ChooseIoStatusName(int, std::array<QString, CWidget::kTextCells>& names) override {
        seenNames = names;
        if (nOperand) names[size_t(1 * CWidget::kTextColumns + 4)] = QStringLiteral("!");
        return nOperand;
    }
    std::optional<Graphic> ChooseGraphic(int nKind) override {
        kinds.push_back(nKind);
        return graphic;
    }
    std::optional<ScaleTime> ChooseScaleTime() override { return scaleTime; }
    std::optional<int> ChooseGraph() override { return nPicture; }

    std::optional<int> nOperand;
    std::optional<Graphic> graphic;
    std::optional<ScaleTime> scaleTime;
    std::optional<int> nPicture;
    std::array<QString, CWidget::kTextCells> seenNames;
    std::vector<int> kinds;
};

// A block that has actual values (bar graphs, scopes and scale times show them).
int ActualValueType() {
    for (const BlockParamLayoutRow& row : BlockParamLayoutTable::Rows())
        if (row.nCells[0] >= 800 && row.nCells[24] > 0) return row.nCells[0];
    return 0;
}

// A sheet holding a message-text page; the user script runs between the
// exchange into the controls and the exchange back.
class MsgSheet : public IBlockSheet {
public:
    using User = std::function<bool(MsgSheet& sheet)>;
    MsgSheet(const CDorvaDoc& doc, User user) : m_user(std::move(user)) {
        if (doc.IsNewerSeries())
            m_pPage = std::make_unique<CMessageTextsNewData>();
        else
            m_pPage = std::make_unique<CMessageTextsData>();
        m_pPage->m_context = {&doc, false};
        grid.SetClientSize(QSize(600, 200));
    }
    QString& CommentText() override { return m_strComment; }
    CParamPageData* TypePage() override { return m_pPage.get(); }
    SimulationPageData* SimulationPage() override { return nullptr; }
    void SetBlockNumber(int) override {}
    bool DoModal() override {
        CDataExchange load(controls, false);
        m_pPage->DoDataExchange(load);
        m_pPage->Attach(&grid, &controls, &ui, &dialogs);
        if (auto* p = dynamic_cast<CMessageTextsNewData*>(m_pPage.get())) p->OnInitDialog();
        if (auto* p = dynamic_cast<CMessageTextsData*>(m_pPage.get())) p->OnInitDialog();
        if (!m_user || !m_user(*this)) return false;
        CDataExchange save(controls, true, &ui);
        m_pPage->DoDataExchange(save);
        if (save.Failed()) return false;
        m_pPage->OnOK();
        return true;
    }
    CMessageTextsNewData& New() { return dynamic_cast<CMessageTextsNewData&>(*m_pPage); }
    CMessageTextsData& Old() { return dynamic_cast<CMessageTextsData&>(*m_pPage); }

    CControlTable controls;
    ScriptedUiServices ui;
    FakeInsertDialogs dialogs;
    CGridCore grid;

private:
    QString m_strComment;
    std::unique_ptr<CMsgTextPageData> m_pPage;
    User m_user;
};

class MsgTextTest : public BridgeTest, public IApplyParamsHost {
protected:
    MsgTextTest() { doc.m_hardware.wHardwareType = 0x5188; }

    // ---- IBlockPropertiesHost and IApplyParamsHost
    CDorvaDoc& Doc() override { return doc; }
    bool IsSimulating() const override { return false; }
    void UpdateLineEndNumbers(int n) override { BridgeTest::UpdateLineEndNumbers(n); }
    void RemoveBlockWidgets(const CBlockObj& block) override { BridgeTest::RemoveBlockWidgets(block); }
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int, const QString&) override {
        msgSheets.push_back(std::make_unique<MsgSheet>(doc, msgUser));
        return std::make_unique<Ref>(*msgSheets.back());
    }
    CBlockObj* CurrentBlock() const override { return nullptr; }
    void SetCurrentBlock(CBlockObj*) override {}
    MsgPriorityTable& MsgPriorities() override { return priorities; }
    bool RenumberOpenSheet(int, int) override { return false; }
    void RebuildInputBar(CBlockObj&) override {}
    void RebuildOutputBar(CBlockObj&) override {}
    void ShowMessageTextsDisplay() override {}
    void RecreateMessageTextsDisplay() override {}
    void InvalidateView() override {}

    class Ref : public IBlockSheet {
    public:
        explicit Ref(MsgSheet& s) : m_s(s) {}
        QString& CommentText() override { return m_s.CommentText(); }
        CParamPageData* TypePage() override { return m_s.TypePage(); }
        SimulationPageData* SimulationPage() override { return nullptr; }
        void SetBlockNumber(int n) override { m_s.SetBlockNumber(n); }
        bool DoModal() override { return m_s.DoModal(); }

    private:
        MsgSheet& m_s;
    };

    CBlockMSGTEXT* AddText(int nPriority) {
        auto* p =
            dynamic_cast<CBlockMSGTEXT*>(Add(810, QPoint(100 + 60 * int(doc.m_listObjects.size()), 100)));
        p->m_nPar16 = nPriority;
        priorities.Mark(nPriority);
        return p;
    }
    static QByteArray Archived(CBlockObj& block) {
        CArchive out;
        out.WriteObject(&block);
        return QByteArray(reinterpret_cast<const char*>(out.Buffer().data()), int(out.Buffer().size()));
    }
    // Opens the block's sheet with the script; the page stays for the test to look at.
    MsgSheet& Open(CBlockObj& block, MsgSheet::User script) {
        msgUser = std::move(script);
        bridge.OpenBlockProperties(block);
        return *msgSheets.back();
    }
    // The page of an own text, opened and kept open (the script ends it with Cancel).
    MsgSheet& OpenedPage(CBlockMSGTEXT& block) {
        return Open(block, [](MsgSheet&) { return false; });
    }

    MsgPriorityTable priorities;
    MsgSheet::User msgUser;
    std::vector<std::unique_ptr<MsgSheet>> msgSheets;
};

// ---- Placement

struct PlaceCase {
    const char* pszWhat;
    int nLine, nColumn;
    int nKind;  // WidgetKind or 0 for an AI operand (4 columns)
    int nWidth;
    bool bFits;
};

class PlacementTest : public MsgTextTest {
protected:
    void SetUp() override {
        pText = AddText(0);
        pValued = Add(ActualValueType(), QPoint(400, 300));
        ASSERT_NE(pValued, nullptr);
        pValued->m_byCapability |= CapabilityMask::kActualValue;
        pSheet = &OpenedPage(*pText);
        page = &pSheet->New();
    }
    bool Place(int nLine, int nColumn, int nKind, int nWidth) {
        pSheet->grid.MoveFocusTo(nLine, nColumn);
        switch (nKind) {
            case WIDGET_BAR_GRAPH:
            case WIDGET_SCOPE:
            case WIDGET_POINTER:
                return page->InsertGraphicField(pValued->m_nNumber, 0, nWidth, nKind);
            case WIDGET_GRAPH:
                return page->InsertGraphField(3);
            case WIDGET_IO_STATUS_NAME:
                return page->InsertIoStatusNameField(9);
            default:
                return page->InsertOperandField(4010);
        }
    }
    void PutChinese(int nLine, int nColumn) {
        CGridCore& grid = pSheet->grid;
        grid.SetCellText(nLine, nColumn, QString(QChar(0x4E2D)));
        grid.SetCellState(nLine, nColumn, GCS_WIDE_LEFT);
        grid.SetCellState(nLine, nColumn + 1, GCS_WIDE_RIGHT);
    }

    CBlockMSGTEXT* pText = nullptr;
    CBlockObj* pValued = nullptr;
    MsgSheet* pSheet = nullptr;
    CMessageTextsNewData* page = nullptr;
};

TEST_F(PlacementTest, EachKindFitsOrIsRefusedByTheRule) {
    const PlaceCase cases[] = {
        {"an AI of 4 columns at column 21 ends on 24", 1, 21, 0, 4, true},
        {"at column 22 it would pass column 24", 1, 22, 0, 4, false},
        {"a scope at line 2 covers lines 2 to 4", 2, 1, WIDGET_SCOPE, 12, true},
        {"a scope at line 3", 3, 13, WIDGET_SCOPE, 12, false},
        {"a pointer at line 3", 3, 13, WIDGET_POINTER, 12, false},
        {"a graph at line 2", 2, 13, WIDGET_GRAPH, 12, false},
        {"a graph at line 1", 1, 13, WIDGET_GRAPH, 12, true},
        {"a bar graph of 12 at column 13", 1, 13, WIDGET_BAR_GRAPH, 12, true},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        for (auto& list : pSheet->grid.LineWidgets()) list.clear();
        const size_t nMessages = pSheet->ui.messages.size();
        EXPECT_EQ(Place(c.nLine, c.nColumn, c.nKind, c.nWidth), c.bFits);
        EXPECT_EQ(pSheet->ui.messages.size(), nMessages + (c.bFits ? 0 : 1));
    }
    EXPECT_EQ(pSheet->ui.messages.back().strText,
              QStringLiteral("Can't insert the selected Object at this position B%1 [Message Texts]")
                  .arg(pText->m_nNumber - 9000));
    EXPECT_EQ(pSheet->ui.messages.back().icon, MsgIcon::exclamation);
}

TEST_F(PlacementTest, OverlapCountsFromHalfARowAndATouchDoesNot) {
    ASSERT_TRUE(Place(1, 1, 0, 4));
    EXPECT_TRUE(Place(1, 5, 0, 4)) << "touching the right edge";
    EXPECT_FALSE(Place(1, 3, 0, 4)) << "starting inside another field";
    CWidget& upper = *pSheet->grid.LineWidgets()[0][0];
    const int nRow = pSheet->grid.RowHeightAt(1);
    upper.m_rect.bottom += nRow / 2 - 1;
    EXPECT_TRUE(Place(2, 1, 0, 4)) << "less than half a row shared";
    for (auto& list : pSheet->grid.LineWidgets()) list.clear();
    ASSERT_TRUE(Place(1, 1, 0, 4));
    pSheet->grid.LineWidgets()[0][0]->m_rect.bottom += nRow / 2;
    EXPECT_FALSE(Place(2, 1, 0, 4)) << "half a row shared";
}

TEST_F(PlacementTest, AGraphNeedsItsColumnsFreeOnAllFourLines) {
    ASSERT_TRUE(Place(4, 5, 0, 4));
    EXPECT_FALSE(Place(1, 1, WIDGET_GRAPH, 12));
    EXPECT_TRUE(Place(1, 13, WIDGET_GRAPH, 12));
    const CWidget& graph = *pSheet->grid.SelectedWidget();
    EXPECT_EQ(graph.m_nNumber, -1);
    EXPECT_EQ(graph.m_nParamIndex, -1);
    EXPECT_EQ(graph.m_nOption, 3);
    EXPECT_EQ(graph.m_pBlock, nullptr);
}

TEST_F(PlacementTest, AWideCharacterIsTakenWholeOrNotCut) {
    PutChinese(1, 10);
    EXPECT_FALSE(Place(1, 7, 0, 4)) << "ending on the left half (column 10)";
    EXPECT_FALSE(Place(1, 11, 0, 4)) << "starting on the right half (column 11)";
    EXPECT_TRUE(Place(1, 8, 0, 4)) << "covering both halves";
    CGridCore& grid = pSheet->grid;
    EXPECT_TRUE(grid.GetCellText(1, 10).isEmpty());
    EXPECT_EQ(grid.GetCellState(1, 10) & GCS_WIDE_LEFT, 0u);
    EXPECT_EQ(grid.GetCellState(1, 11) & GCS_WIDE_RIGHT, 0u);
}

TEST_F(PlacementTest, BarGraphsTestTheHalvesOnTheirLineScopesOnEveryCoveredLine) {
    PutChinese(1, 10);
    EXPECT_FALSE(Place(1, 7, WIDGET_BAR_GRAPH, 4));
    EXPECT_TRUE(Place(1, 8, WIDGET_BAR_GRAPH, 4));
    PutChinese(4, 12);
    EXPECT_FALSE(Place(2, 1, WIDGET_SCOPE, 12)) << "line 4 of the scope ends on a left half";
    pSheet->grid.SetCellText(3, 5, QStringLiteral("x"));
    pSheet->grid.SetCellState(4, 12, 0);
    EXPECT_TRUE(Place(2, 1, WIDGET_SCOPE, 12));
    EXPECT_EQ(pSheet->grid.GetCellText(3, 5), QStringLiteral("x")) << "lower lines keep their characters";
}

TEST_F(PlacementTest, ThreeIoStatusNamesFillALine) {
    ASSERT_TRUE(Place(2, 1, WIDGET_IO_STATUS_NAME, 8));
    ASSERT_TRUE(Place(2, 9, WIDGET_IO_STATUS_NAME, 8));
    ASSERT_TRUE(Place(2, 17, WIDGET_IO_STATUS_NAME, 8));
    for (int c = 1; c <= 24; ++c) EXPECT_FALSE(Place(2, c, WIDGET_IO_STATUS_NAME, 8)) << c;
}

TEST_F(PlacementTest, LimitsCountTheShownSetAndComeAfterTheActualValueTest) {
    pSheet->dialogs.graphic = IMsgTextInsertDialogs::Graphic{pValued->m_nNumber, 0, 0, 100, 2};
    for (int i = 0; i < 8; ++i) {
        pSheet->grid.MoveFocusTo(1 + i / 3, 1 + 8 * (i % 3));
        page->OnInsertGraphic(WIDGET_BAR_GRAPH);
    }
    int nBars = 0;
    for (auto& list : pSheet->grid.LineWidgets()) nBars += int(list.size());
    ASSERT_EQ(nBars, 8);
    pSheet->grid.MoveFocusTo(4, 20);
    page->OnInsertGraphic(WIDGET_BAR_GRAPH);
    EXPECT_EQ(pSheet->ui.messages.back().strText,
              QStringLiteral("Maximun 8 bar graphs can be used in one message text."));
    EXPECT_EQ(pSheet->dialogs.kinds.size(), 8u) << "no dialog for the ninth";

    const CWidget& bar = *pSheet->grid.LineWidgets()[0][0];
    EXPECT_EQ(bar.m_nMaximum, 100);
    EXPECT_EQ(bar.m_nOption, 2);
    EXPECT_EQ(bar.m_nWidth, 2);

    // The test for a block with an actual value comes first.
    pValued->m_byCapability &= uint8_t(~CapabilityMask::kActualValue);
    for (const auto& p : doc.m_listObjects) p->m_byCapability &= uint8_t(~CapabilityMask::kActualValue);
    page->OnInsertGraphic(WIDGET_BAR_GRAPH);
    EXPECT_EQ(pSheet->ui.messages.back().strText,
              QStringLiteral("No block contains actual value in the circuit program"));
    EXPECT_EQ(pSheet->ui.messages.back().icon, MsgIcon::stop);
    page->OnInsertScaleTime();
    EXPECT_EQ(pSheet->ui.messages.back().strText,
              QStringLiteral("No block contains actual value in the circuit program"));
}

TEST_F(PlacementTest, AThirdScopeIsRefusedWithItsLimit) {
    pSheet->dialogs.graphic = IMsgTextInsertDialogs::Graphic{pValued->m_nNumber, 0, 0, 100, 5};
    pSheet->grid.MoveFocusTo(1, 1);
    page->OnInsertGraphic(WIDGET_SCOPE);
    pSheet->grid.MoveFocusTo(1, 13);
    page->OnInsertGraphic(WIDGET_SCOPE);
    page->OnInsertGraphic(WIDGET_SCOPE);
    EXPECT_EQ(pSheet->ui.messages.back().strText,
              QStringLiteral("Maximun 2 scopes can be used in one message text."));
    EXPECT_EQ(pSheet->ui.messages.back().icon, MsgIcon::information);
}

TEST_F(PlacementTest, AnAiOfALadderDiagramCarriesItsOperand) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    ASSERT_TRUE(Place(3, 2, 0, 4));
    const CWidget& field = *pSheet->grid.SelectedWidget();
    EXPECT_EQ(field.m_pBlock, nullptr);
    EXPECT_EQ(field.m_nNumber, 4010);
    EXPECT_EQ(field.m_nParamIndex, 131);
    EXPECT_EQ(field.m_nWidth, 4);
    EXPECT_EQ(field.m_nKind, 0);
    EXPECT_EQ(field.m_bSelected, 1);
}

TEST_F(PlacementTest, AnIoStatusNameTakesTheDialogsTexts) {
    pSheet->dialogs.nOperand = 9;
    pSheet->grid.MoveFocusTo(1, 1);
    page->OnInsertIoStatusName();
    EXPECT_EQ(pSheet->dialogs.seenNames[size_t(1 * CWidget::kTextColumns + 3)], QStringLiteral("F"));
    EXPECT_EQ(pSheet->dialogs.seenNames[size_t(2 * CWidget::kTextColumns + 3)], QStringLiteral(" "));
    const CWidget& field = *pSheet->grid.SelectedWidget();
    EXPECT_EQ(field.m_nKind, WIDGET_IO_STATUS_NAME);
    EXPECT_EQ(field.TextCell(1, 4), QStringLiteral("!"));
    EXPECT_EQ(field.TextCell(2, 1), QStringLiteral("O"));
    EXPECT_EQ(field.m_nNumber, 9);
}

TEST_F(PlacementTest, AParameterOfWidth8FitsAtColumn17NotAt18) {
    pSheet->controls.SetCurSel(kOwnValues, 0);  // "Current Time", 8 columns
    pSheet->grid.MoveFocusTo(1, 18);
    EXPECT_FALSE(page->OnInsertParameter());
    pSheet->grid.MoveFocusTo(1, 17);
    EXPECT_TRUE(page->OnInsertParameter());
    const CWidget& field = *pSheet->grid.SelectedWidget();
    EXPECT_EQ(field.m_nParamIndex, 34);
    EXPECT_EQ(field.m_pBlock, pText);
    EXPECT_EQ(field.m_nWidth, 8);
}

TEST(MsgTextNames, EightParameterNamesAreShortened) {
    EXPECT_EQ(MsgTextFieldPlacement::ShortenedName(19, QStringLiteral("long")),
              QStringLiteral("Maintenance..."));
    EXPECT_EQ(MsgTextFieldPlacement::ShortenedName(77, QStringLiteral("long")), QStringLiteral("Time Z"));
    EXPECT_EQ(MsgTextFieldPlacement::ShortenedName(20, QStringLiteral("kept")), QStringLiteral("kept"));
}

// ---- Newer page

TEST_F(MsgTextTest, PrioritiesOfOtherTextsAreNotOffered) {
    AddText(0);
    AddText(1);
    CBlockMSGTEXT* pOwn = AddText(3);
    AddText(5);
    MsgSheet& sheet = Open(*pOwn, [](MsgSheet& s) {
        EXPECT_EQ(s.controls.GetEntries(kPriority).join(QLatin1Char(',')),
                  QStringLiteral("2,3,4,6,7,8,9,10,11,12,13,14,15"));
        EXPECT_EQ(s.controls.GetText(kPriority), QStringLiteral("3"));
        s.controls.SetCurSel(kPriority, 2);
        return true;
    });
    EXPECT_EQ(sheet.New().m_nPriority, 4);
    EXPECT_EQ(pOwn->m_nPar16, 4);
    EXPECT_FALSE(priorities.IsUsed(3));
    EXPECT_TRUE(priorities.IsUsed(4));
}

TEST_F(MsgTextTest, SwitchingSetsKeepsTextsFieldsAndTickers) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_bSet2Enabled = 1;
    pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(2, 3))] = QStringLiteral("z");
    MsgSheet& s = OpenedPage(*pText);
    CMessageTextsNewData& page = s.New();
    s.grid.SetCellText(1, 1, QStringLiteral("a"));
    s.grid.MoveFocusTo(2, 1);
    ASSERT_TRUE(page.InsertOperandField(4010));
    s.controls.SetCheck(kLineByLine, 1);
    s.controls.SetCheck(kCharByChar, 0);
    s.controls.SetCheck(kLine3, 1);

    page.OnSelectCharacterSet(1);
    EXPECT_EQ(page.m_nSettings[0], 1);
    EXPECT_EQ(s.grid.GetFocusCell(), (CCellID{1, 1}));
    EXPECT_EQ(s.grid.GetCellText(2, 3), QStringLiteral("z"));
    EXPECT_TRUE(s.grid.GetCellText(1, 1).isEmpty());
    EXPECT_TRUE(s.grid.LineWidgets()[1].empty());
    EXPECT_EQ(s.controls.GetCheck(kCharByChar), 1);
    EXPECT_EQ(s.controls.GetCheck(kLine3), 0);
    EXPECT_TRUE(page.IsModified());

    page.OnSelectCharacterSet(0);
    EXPECT_EQ(s.grid.GetCellText(1, 1), QStringLiteral("a"));
    ASSERT_EQ(s.grid.LineWidgets()[1].size(), 1u);
    EXPECT_EQ(s.grid.LineWidgets()[1][0]->m_nNumber, 4010);
    EXPECT_EQ(s.controls.GetCheck(kLineByLine), 1);
    EXPECT_EQ(s.controls.GetCheck(kLine3), 1);
    EXPECT_EQ(page.m_nSettings[3], 1);
    EXPECT_EQ(page.m_nSettings[9], 1);
}

TEST_F(MsgTextTest, ClearingSetOneWhileShownShowsSetTwo) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_bSet2Enabled = 1;
    pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("b");
    MsgSheet& s = OpenedPage(*pText);
    CMessageTextsNewData& page = s.New();
    s.grid.SetCellText(1, 2, QStringLiteral("a"));

    s.controls.SetCheck(kEnable1, 0);
    s.ui.answers.push_back(MsgAnswer::no);
    page.OnEnableCharacterSet(0);
    EXPECT_EQ(s.controls.GetCheck(kEnable1), 1) << "No keeps the set";
    EXPECT_EQ(s.grid.GetCellText(1, 2), QStringLiteral("a"));
    EXPECT_EQ(s.ui.messages.back().strText,
              QStringLiteral("The contents for this character set will be deleted.\nAre you sure?"));

    s.controls.SetCheck(kEnable1, 0);
    page.OnEnableCharacterSet(0);
    EXPECT_EQ(page.m_nSettings[0], 1);
    EXPECT_EQ(s.controls.GetCheck(kSet2), 1);
    EXPECT_FALSE(s.controls.IsControlEnabled(kSet1));
    EXPECT_EQ(s.grid.GetCellText(1, 1), QStringLiteral("b"));
    EXPECT_TRUE(page.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 2))].isEmpty());

    // Set 1 is now the only other set: unchecking set 2 is undone without a question.
    const size_t nMessages = s.ui.messages.size();
    s.controls.SetCheck(kEnable2, 0);
    page.OnEnableCharacterSet(1);
    EXPECT_EQ(s.controls.GetCheck(kEnable2), 1);
    EXPECT_EQ(s.ui.messages.size(), nMessages);
}

TEST_F(MsgTextTest, ClearingTheHiddenSetKeepsTheShownEdits) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_bSet2Enabled = 1;
    pText->m_nCurrentSet = 1;
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("a");
    MsgSheet& s = OpenedPage(*pText);
    CMessageTextsNewData& page = s.New();
    s.grid.SetCellText(3, 3, QStringLiteral("typed"));
    s.controls.SetCheck(kEnable1, 0);
    page.OnEnableCharacterSet(0);
    EXPECT_EQ(s.grid.GetCellText(3, 3), QStringLiteral("typed"));
    EXPECT_TRUE(page.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))].isEmpty());
    EXPECT_EQ(page.m_nSettings[0], 1);
}

TEST_F(MsgTextTest, SpecialSymbolsGoIntoFreeCellsOnly) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 5))] = QString(QChar(0x4E2D));
    MsgSheet& s = OpenedPage(*pText);
    CMessageTextsNewData& page = s.New();
    EXPECT_NE(s.grid.GetCellState(2, 5) & GCS_WIDE_LEFT, 0u) << "the loaded character is marked";
    EXPECT_NE(s.grid.GetCellState(2, 6) & GCS_WIDE_RIGHT, 0u);
    const QString strPlusMinus(QChar(0x00B1));
    s.grid.MoveFocusTo(2, 7);
    EXPECT_TRUE(page.InsertSpecialCharacter(strPlusMinus));
    EXPECT_EQ(s.grid.GetCellText(2, 7), strPlusMinus);
    EXPECT_EQ(s.grid.GetFocusCell(), (CCellID{2, 7}));
    for (int c : {5, 6}) {
        s.grid.MoveFocusTo(2, c);
        EXPECT_FALSE(page.InsertSpecialCharacter(strPlusMinus)) << c;
    }
    s.grid.MoveFocusTo(3, 1);
    ASSERT_TRUE(page.InsertOperandField(4010));
    s.grid.MoveFocusTo(3, 4);
    EXPECT_FALSE(page.InsertSpecialCharacter(strPlusMinus)) << "covered by a field";
}

TEST_F(MsgTextTest, OkDropsUnplacedFieldsAndKeepsTheHeaders) {
    CBlockMSGTEXT* pText = AddText(0);
    MsgSheet& s = Open(*pText, [](MsgSheet& sheet) {
        sheet.grid.MoveFocusTo(1, 1);
        EXPECT_TRUE(sheet.New().InsertOperandField(4010));
        sheet.grid.MoveFocusTo(2, 1);
        EXPECT_TRUE(sheet.New().InsertOperandField(4011));
        sheet.grid.LineWidgets()[1][0]->m_nColumn = 0;
        sheet.grid.SetCellText(0, 0, QStringLiteral("X"));
        sheet.grid.SetCellText(4, 24, QStringLiteral("e"));
        return true;
    });
    (void)s;
    ASSERT_EQ(pText->m_arrFields1[0].size(), 1u);
    EXPECT_TRUE(pText->m_arrFields1[1].empty());
    EXPECT_EQ(pText->FieldAt(0, 0)->m_bSelected, 0);
    EXPECT_EQ(pText->m_strCells1[0], QStringLiteral("W")) << "header cell as it was";
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(4, 24))], QStringLiteral("e"));
}

TEST_F(MsgTextTest, DamagedTextsOpenAsLoaded) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 2))] = QStringLiteral("ab");
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 24))] = QString(QChar(0x4E2D));
    auto pOut = std::make_unique<CWidget>();
    pOut->m_nLine = 2;
    pOut->m_nColumn = 20;
    pOut->m_nWidth = 8;
    pOut->m_nKind = 0;
    pOut->m_rect = {1, 2, 3, 4};
    pText->AddField(1, std::move(pOut));
    Open(*pText, [](MsgSheet& s) {
        EXPECT_EQ(s.grid.GetCellText(1, 2), QStringLiteral("ab"));
        EXPECT_NE(s.grid.GetCellState(3, 24) & GCS_WIDE_LEFT, 0u);
        EXPECT_EQ(s.grid.LineWidgets()[1].size(), 1u);
        return true;
    });
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 2))], QStringLiteral("ab"));
    ASSERT_EQ(pText->m_arrFields1[1].size(), 1u);
    EXPECT_EQ(pText->FieldAt(1, 0)->m_rect, (DiagramRect{1, 2, 3, 4}));
}

// ---- Mapping of row 27

TEST_F(MsgTextTest, OkUnchangedKeepsTheArchivedBytesAndTakesOneSnapshot) {
    CBlockMSGTEXT* pText = AddText(2);
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("h");
    pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(4, 24))] = QString(QChar(0x4E2D));
    pText->m_bSet2Enabled = 1;
    pText->m_bTickerLine[5] = 1;
    auto pField = std::make_unique<CWidget>();
    pField->m_nLine = 2;
    pField->m_nColumn = 3;
    pField->m_nWidth = 4;
    pField->m_nKind = 0;
    pField->m_nNumber = 4010;
    pField->m_nParamIndex = 131;
    pText->AddField(5, std::move(pField));
    // The first OK fits the fields' rectangles to the page's grid; a second one changes nothing.
    Open(*pText, [](MsgSheet&) { return true; });
    const QByteArray before = Archived(*pText);
    const int nSnapshots = Snapshots();
    Open(*pText, [](MsgSheet&) { return true; });
    EXPECT_EQ(Archived(*pText), before);
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
    Open(*pText, [](MsgSheet&) { return false; });
    EXPECT_EQ(Snapshots(), nSnapshots + 1) << "Cancel takes none";
}

TEST_F(MsgTextTest, APriorityMovedFromThreeToFiveFreesThreeAndTakesFive) {
    CBlockMSGTEXT* pText = AddText(3);
    Open(*pText, [](MsgSheet& s) {
        s.controls.SetCurSel(kPriority, int(s.controls.GetEntries(kPriority).indexOf(QStringLiteral("5"))));
        return true;
    });
    EXPECT_EQ(pText->m_nPar16, 5);
    EXPECT_FALSE(priorities.IsUsed(3));
    EXPECT_TRUE(priorities.IsUsed(5));
}

TEST_F(MsgTextTest, APriorityOutsideTheTableSelectsNoneAndIsKept) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_nPar16 = 20;
    MsgSheet& s = Open(*pText, [](MsgSheet& sheet) {
        EXPECT_EQ(sheet.controls.GetCurSel(kPriority), -1);
        return true;
    });
    (void)s;
    EXPECT_EQ(pText->m_nPar16, 20);
    EXPECT_TRUE(priorities.IsUsed(0)) << "nothing freed";
}

TEST_F(MsgTextTest, CellsOutsideTheEditedRectangleKeepTheirBlockValues) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 0))] = QStringLiteral("H");
    pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(0, 7))] = QStringLiteral("K");
    Open(*pText, [pText](MsgSheet& s) {
        // Something else writes the block's header cells while the page is open.
        pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(0, 1))] = QStringLiteral("N");
        s.New().m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 0))] = QStringLiteral("?");
        s.grid.SetCellText(2, 2, QStringLiteral("m"));
        return true;
    });
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 0))], QStringLiteral("H"));
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(0, 1))], QStringLiteral("N"));
    EXPECT_EQ(pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(0, 7))], QStringLiteral("K"));
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 2))], QStringLiteral("m"));
}

TEST_F(MsgTextTest, TheFourteenSettingsGoBothWays) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_bSet2Enabled = 1;
    pText->m_nTickerMode2 = 1;
    pText->m_bShowDetails = 1;
    Open(*pText, [](MsgSheet& s) {
        EXPECT_EQ(s.New().m_nSettings[4], 1);
        EXPECT_EQ(s.controls.GetCheck(kDetails), 1);
        s.controls.SetCheck(kLine4, 1);
        s.controls.SetCheck(MsgTextControl::kAcknowledge, 1);
        return true;
    });
    EXPECT_EQ(pText->m_bTickerLine[6], 1) << "line 4 of set 1";
    EXPECT_EQ(pText->m_nTickerMode2, 1);
    EXPECT_EQ(pText->m_nPar17, 1);
}

TEST_F(MsgTextTest, ApplyInSimulationCarriesTheGridAndEveryFieldOfBothSets) {
    CBlockMSGTEXT* pText = AddText(0);
    pText->m_bSet2Enabled = 1;
    MsgSheet sheet(doc, [](MsgSheet& s) {
        s.grid.SetCellText(2, 2, QStringLiteral("p"));
        s.grid.MoveFocusTo(1, 1);
        EXPECT_TRUE(s.New().InsertGraphField(4));
        s.New().OnSelectCharacterSet(1);
        s.grid.MoveFocusTo(3, 1);
        EXPECT_TRUE(s.New().InsertOperandField(4010));
        return false;  // the sheet stays open: Apply reads the page as it is
    });
    families.Find(*pText)->pMapping->Fill(*pText, sheet, doc, true);
    sheet.DoModal();
    sheet.New().m_nPriority = 6;
    const ApplyOutcome outcome =
        ApplyRecord::Build({sheet, 810, pText->m_nNumber, doc, families.Find(*pText)->pMapping.get()});
    ASSERT_FALSE(outcome.bRefused);
    CBlockParamApplier(*this).Apply(810, outcome.record);
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, 2))], QStringLiteral("p"));
    ASSERT_EQ(pText->m_arrFields1[0].size(), 1u);
    EXPECT_EQ(pText->FieldAt(0, 0)->m_nKind, WIDGET_GRAPH) << "a field without a block goes too";
    ASSERT_EQ(pText->m_arrFields2[2].size(), 1u);
    EXPECT_EQ(pText->FieldAt(6, 0)->m_nNumber, 4010);
    EXPECT_EQ(pText->m_nCurrentSet, 1);
    EXPECT_EQ(pText->m_nPar16, 6);
    EXPECT_TRUE(priorities.IsUsed(6));
    EXPECT_FALSE(priorities.IsUsed(0));
}

// ---- Older page

class OlderPageTest : public MsgTextTest {
protected:
    void SetUp() override {
        doc.m_hardware.wHardwareType = 0x4188;
        pText = AddText(0);
        pTimer = Add(401, QPoint(400, 300));
        ASSERT_NE(pTimer, nullptr);
    }
    // Chooses a block parameter of the given width in the lists.
    bool ChooseWidth(MsgSheet& s, int nWidth) {
        CMessageTextsData& page = s.Old();
        const QStringList blocks = s.controls.GetEntries(kBlockList);
        for (int b = 0; b < blocks.size(); ++b) {
            s.controls.SetCurSel(kBlockList, b);
            page.OnSelectBlock();
            const CBlockObj* pBlock = page.m_pChosenBlock;
            if (!pBlock) continue;
            const auto params = BlockParamLayoutTable::ParameterList(pBlock->m_nType, false);
            for (size_t p = 0; p < params.size(); ++p)
                if (ParamWidthTable::WidthOf(params[p]) == nWidth) {
                    s.controls.SetCurSel(kParameterList, int(p));
                    page.OnSelectParameter(kParameterList);
                    return true;
                }
        }
        return false;
    }
    CBlockMSGTEXT* pText = nullptr;
    CBlockObj* pTimer = nullptr;
};

TEST_F(OlderPageTest, ALineHoldsOneFieldAndFieldsEndOnColumn12) {
    MsgSheet& s = OpenedPage(*pText);
    CMessageTextsData& page = s.Old();
    EXPECT_EQ(s.grid.GetColumnCount(), 13);
    s.controls.SetCurSel(kOwnValues, 0);  // 8 columns
    s.grid.MoveFocusTo(1, 6);
    EXPECT_FALSE(page.OnInsertParameter());
    s.grid.MoveFocusTo(1, 5);
    EXPECT_TRUE(page.OnInsertParameter());
    s.grid.MoveFocusTo(1, 1);
    s.controls.SetCurSel(kOwnValues, 0);
    EXPECT_FALSE(page.OnInsertParameter()) << "a second field on the line";
    EXPECT_EQ(s.ui.messages.back().strText,
              QStringLiteral("Can't insert the selected Object at this position B%1 [Message Texts]")
                  .arg(pText->m_nNumber - 9000));
}

TEST_F(OlderPageTest, OkWritesThirteenColumnsAndBlockFieldsOnly) {
    pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 20))] = QStringLiteral("x");
    auto pLoose = std::make_unique<CWidget>();
    pLoose->m_nLine = 3;
    pLoose->m_nColumn = 1;
    pLoose->m_nWidth = 4;
    pText->AddField(2, std::move(pLoose));
    Open(*pText, [this](MsgSheet& s) {
        EXPECT_TRUE(s.grid.LineWidgets()[2].empty()) << "fields without a block are left out";
        EXPECT_TRUE(ChooseWidth(
            s, ParamWidthTable::WidthOf(BlockParamLayoutTable::ParameterList(pTimer->m_nType, false)[0])));
        s.grid.MoveFocusTo(2, 1);
        EXPECT_TRUE(s.Old().OnInsertParameter());
        s.grid.SetCellText(4, 12, QStringLiteral("q"));
        return true;
    });
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(4, 12))], QStringLiteral("q"));
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 20))], QStringLiteral("x"));
    EXPECT_EQ(pText->m_strCells1[0], QStringLiteral("W"));
    ASSERT_EQ(pText->m_arrFields1[1].size(), 1u);
    EXPECT_EQ(pText->FieldAt(1, 0)->m_pBlock, pTimer);
    EXPECT_TRUE(pText->m_arrFields1[2].empty());
}

// ---- End to end

TEST_F(MsgTextTest, ATextWithAWideCharacterANameAndABarKeepsThemThroughSaveReopenAndTheDevice) {
    doc.m_nCharSet1 = 0;
    CBlockMSGTEXT* pText = AddText(1);
    CBlockObj* pInput = Add(600, QPoint(20, 300));
    CBlockObj* pValued = Add(ActualValueType(), QPoint(400, 300));
    pValued->m_byCapability |= CapabilityMask::kActualValue;
    Open(*pText, [&](MsgSheet& s) {
        CGridCore& grid = s.grid;
        grid.SetCellText(1, 3, QString(QChar(0x4E2D)));
        grid.SetCellState(1, 3, GCS_WIDE_LEFT);
        grid.SetCellState(1, 4, GCS_WIDE_RIGHT);
        grid.SetCellText(1, 1, QStringLiteral("T"));
        s.dialogs.nOperand = pInput->m_nNumber;
        grid.MoveFocusTo(2, 1);
        s.New().OnInsertIoStatusName();
        s.dialogs.graphic = IMsgTextInsertDialogs::Graphic{pValued->m_nNumber, 0, -5, 50, 4};
        grid.MoveFocusTo(3, 5);
        s.New().OnInsertGraphic(WIDGET_BAR_GRAPH);
        return true;
    });
    ASSERT_EQ(pText->m_arrFields1[1].size(), 1u);
    ASSERT_EQ(pText->m_arrFields1[2].size(), 1u);
    EXPECT_EQ(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 3))], QString(QChar(0x4E2D)));
    EXPECT_TRUE(pText->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 4))].isEmpty());

    std::array<uint8_t, MsgTextLayout::kRecordBytes> before{};
    WriteMsgTextRecord(*pText, doc, before);

    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("texts.vfb"));
    QString strError;
    ASSERT_TRUE(doc.WriteProjectFile(strPath, &strError)) << strError.toStdString();
    CDorvaDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(strPath));
    auto* pBack = dynamic_cast<CBlockMSGTEXT*>(reopened.FindObjectByNumber(pText->m_nNumber));
    ASSERT_NE(pBack, nullptr);
    EXPECT_EQ(pBack->m_strCells1, pText->m_strCells1);
    EXPECT_EQ(pBack->m_nPar16, 1);
    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(pBack->FieldArray(i).size(), pText->FieldArray(i).size()) << i;
        for (size_t j = 0; j < pText->FieldArray(i).size(); ++j) {
            const CWidget& a = *pText->FieldAt(i, j);
            const CWidget& b = *pBack->FieldAt(i, j);
            EXPECT_EQ(b.m_nKind, a.m_nKind);
            EXPECT_EQ(b.m_nColumn, a.m_nColumn);
            EXPECT_EQ(b.m_nWidth, a.m_nWidth);
            EXPECT_EQ(b.m_nNumber, a.m_nNumber);
            EXPECT_EQ(b.m_strText, a.m_strText);
            EXPECT_EQ(b.m_nMinimum, a.m_nMinimum);
            EXPECT_EQ(b.m_nOption, a.m_nOption);
        }
    }
    std::array<uint8_t, MsgTextLayout::kRecordBytes> after{};
    WriteMsgTextRecord(*pBack, reopened, after);
    EXPECT_EQ(after, before);
}

// ---- Settings dialog

TEST(MsgTextSettings, TheLineTimeFollowsTheCharacterTime) {
    EXPECT_EQ(CMsgTextSettingData::LineTimeFor(250), 2000);
    EXPECT_EQ(CMsgTextSettingData::LineTimeFor(50), 1000);
    EXPECT_EQ(CMsgTextSettingData::LineTimeFor(1000), 10000);
    EXPECT_EQ(CMsgTextSettingData::LineTimeFor(10099), 100000);
    EXPECT_EQ(CMsgTextSettingData::LineTimeFor(12000), 100000);
}

TEST(MsgTextSettings, TheSpinStepsOntoMultiplesOf100) {
    EXPECT_EQ(CMsgTextSettingData::SpinStep(250, 1, 250), 300);
    EXPECT_EQ(CMsgTextSettingData::SpinStep(250, -1, 250), 100);
    EXPECT_EQ(CMsgTextSettingData::SpinStep(300, 1, 300), 400);
    EXPECT_EQ(CMsgTextSettingData::SpinStep(10000, 1, 10000), 10000);
    EXPECT_EQ(CMsgTextSettingData::SpinStep(100, 1, 50), 100) << "below 100 the up arrow stays";
}

TEST(MsgTextSettings, TheCommandIsEnabledForANewerDiagramOutsideSimulation) {
    struct Row {
        bool bView;
        uint16_t wHardware;
        bool bSimulating;
        bool bEnabled;
    };
    for (const Row& r :
         {Row{true, 0x5188, false, true}, Row{true, 0x5187, false, false}, Row{true, 0x4188, false, false},
          Row{false, 0x5188, false, false}, Row{true, 0x5188, true, false}, Row{true, 0x6001, false, true}})
        EXPECT_EQ(CMsgTextSettingData::IsCommandEnabled(r.bView, r.wHardware, r.bSimulating), r.bEnabled)
            << std::hex << r.wHardware;
}

class MsgTextSettingsTest : public MsgTextTest {
protected:
    // Opens the dialog over the document's settings; the script edits the controls, then OK runs
    // until it passes or the script gives up.
    bool Run(const std::function<void(CControlTable& c)>& edit, int nTries = 1) {
        return RunMsgTextSettings(doc, [&](CMsgTextSettingData& data) {
            CDataExchange load(controls, false);
            data.DoDataExchange(load);
            data.OnInitDialog(controls);
            data.OnCharTimeChanged(controls);
            edit(controls);
            for (int i = 0; i < nTries; ++i)
                if (data.OnOK(controls, &ui)) return true;
            return false;
        });
    }
    void SetUp() override {
        controls.SetEntries(CMsgTextSettingData::kLanguage1, CMsgTextSettingData::LanguageNames());
        controls.SetEntries(CMsgTextSettingData::kLanguage2, CMsgTextSettingData::LanguageNames());
        controls.SetEntries(CMsgTextSettingData::kFilter, CMsgTextSettingData::FilterNames());
        pText = AddText(0);
        for (auto* pCells : {&pText->m_strCells1, &pText->m_strCells2}) {
            (*pCells)[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("a");
            (*pCells)[size_t(CBlockMSGTEXT::CellIndex(2, 24))] = QString(QChar(0x4E2D));
            (*pCells)[size_t(CBlockMSGTEXT::CellIndex(4, 7))] = QString(QChar(0x00E9));
        }
        auto pField = std::make_unique<CWidget>();
        pField->m_nLine = 1;
        pField->m_nColumn = 5;
        pField->m_nWidth = 4;
        pText->AddField(4, std::move(pField));
    }
    int Wide(const std::array<QString, CBlockMSGTEXT::kGridCells>& cells) const {
        int n = 0;
        for (const QString& str : cells) n += !str.isEmpty() && str[0].unicode() >= 0x80 ? 1 : 0;
        return n;
    }

    CControlTable controls;
    ScriptedUiServices ui;
    CBlockMSGTEXT* pText = nullptr;
};

TEST_F(MsgTextSettingsTest, OpeningShowsTheLineTimeOfTheDocument) {
    doc.m_nTickerCharMs = 1000;
    Run([](CControlTable& c) {
        EXPECT_EQ(c.GetText(CMsgTextSettingData::kLineTime), QStringLiteral("10000"));
        EXPECT_EQ(c.GetText(CMsgTextSettingData::kDescription1),
                  QStringLiteral("SC:Simplified Chinese, English"));
    });
}

TEST_F(MsgTextSettingsTest, CharacterTimesOffTheGridAreRefused) {
    const int nSnapshots = Snapshots();
    EXPECT_FALSE(Run([](CControlTable& c) {
        c.SetText(CMsgTextSettingData::kCharTime, QStringLiteral("250"));
        CMsgTextSettingData dummy({});
        dummy.OnCharTimeChanged(c);
        EXPECT_EQ(c.GetText(CMsgTextSettingData::kLineTime), QStringLiteral("2000"));
    }));
    EXPECT_EQ(ui.messages.back().icon, MsgIcon::exclamation);
    EXPECT_FALSE(Run([](CControlTable& c) {
        c.SetText(CMsgTextSettingData::kCharTime, QStringLiteral("50"));
        CMsgTextSettingData dummy({});
        dummy.OnCharTimeChanged(c);
    }));
    EXPECT_EQ(ui.messages.back().strText, QStringLiteral("Please enter an integer between 100 and 10000."));
    EXPECT_FALSE(
        Run([](CControlTable& c) { c.SetText(CMsgTextSettingData::kScopeTime, QStringLiteral("4")); }));
    EXPECT_EQ(ui.messages.back().strText, QStringLiteral("Please enter an integer between 5 and 50000."));
    EXPECT_EQ(doc.m_nTickerCharMs, 1000);
    EXPECT_EQ(Snapshots(), nSnapshots);
}

TEST_F(MsgTextSettingsTest, AChangedLanguagePurgesItsSetAfterYesOnly) {
    const int nSnapshots = Snapshots();
    // The exchange fails first: nothing is asked and nothing purged.
    EXPECT_FALSE(Run([](CControlTable& c) {
        c.SetCurSel(CMsgTextSettingData::kLanguage2, 2);
        c.SetText(CMsgTextSettingData::kScopeTime, QStringLiteral("1"));
    }));
    EXPECT_EQ(Wide(pText->m_strCells2), 2);
    EXPECT_EQ(ui.messages.size(), 1u);

    ui.answers.push_back(MsgAnswer::no);
    EXPECT_FALSE(Run([](CControlTable& c) { c.SetCurSel(CMsgTextSettingData::kLanguage2, 2); }));
    EXPECT_EQ(ui.messages.back().strText,
              QStringLiteral("Some message contents will be removed.\nDo you want to continue?"));
    EXPECT_EQ(Wide(pText->m_strCells2), 2);
    EXPECT_EQ(doc.m_nCharSet2, 0);
    EXPECT_EQ(Snapshots(), nSnapshots);

    EXPECT_TRUE(Run([](CControlTable& c) { c.SetCurSel(CMsgTextSettingData::kLanguage2, 2); }));
    EXPECT_EQ(Wide(pText->m_strCells2), 0);
    EXPECT_EQ(Wide(pText->m_strCells1), 2) << "set 1 untouched";
    EXPECT_EQ(pText->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))], QStringLiteral("a"));
    EXPECT_EQ(pText->m_arrFields2[0].size(), 1u);
    EXPECT_EQ(doc.m_nCharSet2, 2);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Snapshots(), nSnapshots + 1);
}

TEST_F(MsgTextSettingsTest, TheDefaultSetOrFilterAsksNothing) {
    const size_t nMessages = ui.messages.size();
    EXPECT_TRUE(Run([](CControlTable& c) {
        c.SetCheck(CMsgTextSettingData::kDefault1, 0);
        c.SetCheck(CMsgTextSettingData::kDefault2, 1);
        c.SetCurSel(CMsgTextSettingData::kFilter, 3);
    }));
    EXPECT_EQ(ui.messages.size(), nMessages);
    EXPECT_EQ(doc.m_nLanguage, 1);
    EXPECT_EQ(doc.m_nAnalogFilter, 3);
    EXPECT_EQ(Wide(pText->m_strCells1), 2);
}

}  // namespace

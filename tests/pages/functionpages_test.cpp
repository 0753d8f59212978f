// The timer, astronomical clock, average value and Boolean function pages
// with their family rows: OK unchanged and Cancel through the bridge, the
// timers' reference flags, the Boolean truth table, the average value's
// limits, the places of the astronomical clock, and Apply in simulation.
#include "pages/astrolocations.h"
#include "pages/applyrecord.h"
#include "pages/astroclockdata.h"
#include "pages/avgvaldata.h"
#include "pages/blockparamapplier.h"
#include "pages/booleandata.h"
#include "pages/multiswitchpagedata.h"
#include "pages/singletimepagedata.h"
#include "pages/stairwaypagedata.h"
#include "pages/twotimepagedata.h"
#include "pagesfixture.h"

namespace {

// A user-defined entry and eleven built-in places ahead of the user's own.
std::vector<AstroLocation> FixedPlaces() {
    std::vector<AstroLocation> places{{QStringLiteral("User-defined")},
                                      {QStringLiteral("Germany - Berlin"), 0, 13, 24, 41, 0, 52, 31, 24, 1}};
    for (int i = 2; i < CAstroClockData::kFixedPlaces; ++i)
        places.push_back({QStringLiteral("Place %1").arg(i), 1, i, 0, 0, 1, i, 0, 0, i});
    return places;
}

// The page of a type as the sheet makes it: its class by the sheet's table.
std::unique_ptr<CParamFrameData> MakePage(int nType, std::vector<AstroLocation>* pPlaces) {
    const QByteArray strClass = SheetTable::TypePageClass(nType, true);
    std::unique_ptr<CParamFrameData> pPage;
    if (strClass == "CSpecialFunPar") pPage = std::make_unique<CSpecialFunParData>();
    if (strClass == "CSpecialFunPar2") pPage = std::make_unique<CSpecialFunPar2Data>();
    if (strClass == "CSpecialPar3") pPage = std::make_unique<CSpecialPar3Data>();
    if (strClass == "CSpecialPar4") pPage = std::make_unique<CSpecialPar4Data>();
    if (strClass == "CAVGVAL") pPage = std::make_unique<CAVGVALData>();
    if (strClass == "CBoolean") pPage = std::make_unique<CBooleanData>();
    if (strClass == "CAstroClock") {
        auto pAstro = std::make_unique<CAstroClockData>();
        pAstro->m_pPlaces = pPlaces;
        pPage = std::move(pAstro);
    }
    if (pPage) pPage->m_nType = nType;
    return pPage;
}

// The lists a page's template holds before the exchange.
void FillTemplateLists(CParamFrameData& page, IDialogControls& c) {
    if (auto* p = dynamic_cast<CSpecialFunParData*>(&page)) p->FillTemplateLists(c);
    if (auto* p = dynamic_cast<CSpecialFunPar2Data*>(&page)) p->FillTemplateLists(c);
    if (auto* p = dynamic_cast<CPrewarningPageData*>(&page)) p->FillTemplateLists(c);
    if (dynamic_cast<CAVGVALData*>(&page)) CAVGVALData().FillTemplateLists(c, {});
    if (dynamic_cast<CAstroClockData*>(&page)) CAstroClockData::FillTemplateLists(c);
}

// A sheet with one page over a control table: the template's lists, the
// exchange into the controls and the page's initialisation, the scripted
// user, then the exchange back and the page's OK.
class PageSheet : public IBlockSheet {
public:
    using User = std::function<bool(PageSheet&)>;
    PageSheet(int nType, const CDorvaDoc& doc, bool bSimulating, std::vector<AstroLocation>* pPlaces,
              User user)
        : m_pPage(MakePage(nType, pPlaces)), m_user(std::move(user)) {
        if (m_pPage) m_pPage->m_context = {&doc, bSimulating};
    }
    QString& CommentText() override { return strComment; }
    CParamPageData* TypePage() override { return m_pPage.get(); }
    SimulationPageData* SimulationPage() override { return nullptr; }
    void SetBlockNumber(int nNumber) override {
        if (m_pPage) m_pPage->m_nBlockNumber = nNumber;
    }
    // The page's window opens.
    void Open() {
        FillTemplateLists(*m_pPage, c);
        CDataExchange load(c, false);
        m_pPage->DoDataExchange(load);
        m_pPage->OnInitDialog(c, {});
    }
    // OK of the page: false when the exchange refused a value.
    bool Ok() {
        CDataExchange save(c, true, &ui);
        m_pPage->DoDataExchange(save);
        if (save.Failed()) return false;
        m_pPage->OnOK(c);
        return true;
    }
    bool DoModal() override {
        Open();
        return m_user && m_user(*this) && Ok();
    }
    template <class T>
    T& Page() {
        return dynamic_cast<T&>(*m_pPage);
    }

    CControlTable c;
    ScriptedUiServices ui;
    QString strComment;

private:
    std::unique_ptr<CParamFrameData> m_pPage;
    User m_user;
};

// The view as the Apply handler sees it, renumbering the line ends.
class FakeApplyTarget : public QuietApplyHost {
public:
    FakeApplyTarget(CDorvaDoc& doc, CViewEditOps& ops) : QuietApplyHost(doc), m_ops(ops) {}
    void UpdateLineEndNumbers(int nOldNumber) override { m_ops.UpdateLineEndNumbers(nOldNumber); }

private:
    CViewEditOps& m_ops;
};

class FunctionPagesTest : public BridgeTest {
protected:
    FunctionPagesTest() { doc.m_hardware.wHardwareType = 0x5188; }

    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString&) override {
        pages.push_back(std::make_unique<PageSheet>(nType, doc, false, &places, pageUser));
        pSheet = pages.back().get();
        return std::make_unique<Handle>(*pSheet);
    }
    // The bridge's handle on a sheet the test keeps.
    class Handle : public IBlockSheet {
    public:
        explicit Handle(PageSheet& sheet) : m_sheet(sheet) {}
        QString& CommentText() override { return m_sheet.CommentText(); }
        CParamPageData* TypePage() override { return m_sheet.TypePage(); }
        SimulationPageData* SimulationPage() override { return nullptr; }
        void SetBlockNumber(int nNumber) override { m_sheet.SetBlockNumber(nNumber); }
        bool DoModal() override { return m_sheet.DoModal(); }

    private:
        PageSheet& m_sheet;
    };

    // A sheet of the block filled as Block Properties fills it, and opened.
    std::unique_ptr<PageSheet> OpenSheet(CBlockObj& block, bool bModeless) {
        auto p = std::make_unique<PageSheet>(block.m_nType, doc, bModeless, &places, nullptr);
        p->SetBlockNumber(block.m_nNumber);
        p->CommentText() = block.m_strComment;
        families.Find(block)->pMapping->Fill(block, *p, doc, bModeless);
        p->Open();
        return p;
    }

    std::vector<AstroLocation> places = FixedPlaces();
    PageSheet::User pageUser = [](PageSheet&) { return true; };
    std::vector<std::unique_ptr<PageSheet>> pages;
    PageSheet* pSheet = nullptr;
};

// ---- Round trips through the bridge

TEST_F(FunctionPagesTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    CBlockObj* pSource = Add(800, QPoint(600, 600));
    for (int nType : {400, 401, 403, 404, 402, 405, 406, 407, 408, 409, 412, 822, 830}) {
        SCOPED_TRACE(nType);
        CBlockObj* pBlock = Add(nType);
        pBlock->m_strName = QStringLiteral("F%1").arg(nType);
        pBlock->m_strComment = QStringLiteral("note");
        pBlock->m_nPar1 = 1;
        if (nType == 412) {
            pBlock->m_strExtra = QStringLiteral("Germany - Berlin");
            pBlock->m_nPar10 = 1;
            pBlock->m_nPar14 = 13;
            pBlock->m_nPar19 = 24;
            pBlock->m_nPar13 = 52;
            pBlock->m_nPar15 = 1;
        } else if (nType == 822) {
            pBlock->m_nPar0 = 1;
            pBlock->m_nPar8 = 150;
            pBlock->m_nPar9 = 2;
            pBlock->m_nPar10 = CAVGVALData::kSeconds;
        } else if (nType == 830) {
            pBlock->m_nPar23 = 0x5A5A;
        } else {
            pBlock->m_nPar0 = nType == 407 ? 0 : 1;
            pBlock->m_nPar9 = 3;
            pBlock->m_nPar8 = 25;
            // The second time taken from a counter: its constant reads 0:0.
            pBlock->m_pRefBlock[1] = pSource;
            pBlock->m_bUseRef[1] = 1;
            pBlock->m_nPar12 = 1;
            pBlock->m_nPar13 = 0;
            pBlock->m_nPar14 = 0;
        }
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        pageUser = [](PageSheet&) { return false; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";

        pageUser = [](PageSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        ASSERT_NE(pSheet->TypePage(), nullptr);
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
    }
}

// ---- Timers

TEST_F(FunctionPagesTest, ATimerReferenceSwitchedOffLosesUseFlagOne) {
    CBlockObj* pTimer = Add(400);
    CBlockObj* pCounter = Add(800, QPoint(400, 400));
    pTimer->m_pRefBlock[0] = pCounter;
    pTimer->m_bUseRef[0] = 1;
    pageUser = [](PageSheet& sheet) {
        auto& page = sheet.Page<CSpecialFunParData>();
        EXPECT_EQ(page.TRef().bOn, 1) << "on from the referenced block";
        page.OnReference(sheet.c, 0);
        return true;
    };
    bridge.OpenBlockProperties(*pTimer);
    EXPECT_EQ(pTimer->m_bUseRef[0], 0);
    EXPECT_EQ(pTimer->m_pRefBlock[0], nullptr) << "the page's value: none";
}

TEST_F(FunctionPagesTest, RetentivityIsNoneOfTheRandomGeneratorsAndPulseCyclesOnlyThePulseRelays) {
    for (int nType : {402, 405, 407}) {
        SCOPED_TRACE(nType);
        CBlockObj* pTimer = Add(nType);
        pTimer->m_nPar0 = 5;
        pTimer->m_nPar16 = 2;
        pageUser = [](PageSheet& sheet) {
            sheet.c.SetCheck(PageControl::kRetentivity, 1);
            sheet.c.SetCurSel(SpecialFunPar2Control::kPulseCycles, 4);
            return true;
        };
        bridge.OpenBlockProperties(*pTimer);
        EXPECT_EQ(pTimer->m_nPar0, nType == 407 ? 5 : 1) << "P1";
        EXPECT_EQ(pTimer->m_nPar16, nType == 405 ? 4 : 2) << "P17";
    }
}

TEST_F(FunctionPagesTest, TheSwitchsOnFlagsComeFromUseFlagsModalAndFromPresenceModeless) {
    CBlockObj* pSwitch = Add(409);
    CBlockObj* pCounter = Add(800, QPoint(400, 400));
    // Reference 2 is present but not in use; reference 1 in use without a block.
    pSwitch->m_pRefBlock[1] = pCounter;
    pSwitch->m_bUseRef[1] = 0;
    pSwitch->m_bUseRef[0] = 1;
    for (const bool bModeless : {false, true}) {
        SCOPED_TRACE(bModeless);
        PageSheet sheet(409, doc, bModeless, nullptr, nullptr);
        families.Find(*pSwitch)->pMapping->Fill(*pSwitch, sheet, doc, bModeless);
        const auto& refs = sheet.Page<CSpecialPar4Data>().m_refs;
        int nWithCounter = 0;
        int nWithoutBlock = 0;
        for (const ReferenceGroup& group : refs) {
            if (group.pRefBlock == pCounter) nWithCounter = group.bOn;
            if (!group.pRefBlock && group.bOn) ++nWithoutBlock;
        }
        EXPECT_EQ(nWithCounter, bModeless ? 1 : 0);
        EXPECT_EQ(nWithoutBlock, bModeless ? 0 : 1);
    }
    // The other timers take the presence in both branches.
    CBlockObj* pStairway = Add(408);
    pStairway->m_pRefBlock[1] = pCounter;
    PageSheet sheet(408, doc, false, nullptr, nullptr);
    families.Find(*pStairway)->pMapping->Fill(*pStairway, sheet, doc, false);
    EXPECT_EQ(sheet.Page<CSpecialPar3Data>().m_refs[0].bOn, 1);
}

// ---- Boolean function

TEST_F(FunctionPagesTest, TheTruthTableOpensInItsRowsAndOneRowChangesOneBit) {
    CBlockObj* pBool = Add(830);
    pBool->m_nPar23 = 0x8001;
    auto pOpen = OpenSheet(*pBool, false);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(pOpen->c.GetCurSel(1302 + k), k == 0 || k == 15 ? 1 : 0) << k;

    pBool->m_nPar23 = static_cast<int>(0x12348001u);
    pageUser = [](PageSheet& sheet) {
        sheet.c.SetCurSel(1305, 1);
        sheet.Page<CBooleanData>().OnBitChange(sheet.c, 1305);
        return true;
    };
    bridge.OpenBlockProperties(*pBool);
    EXPECT_EQ(static_cast<uint32_t>(pBool->m_nPar23), 0x12348009u) << "bit 3 set, the high half kept";

    pageUser = [](PageSheet& sheet) {
        // Row 1 shows "1" but row 15 sent the change: only bit 15 follows its list.
        sheet.c.SetCurSel(1303, 1);
        sheet.c.SetCurSel(1317, 0);
        sheet.Page<CBooleanData>().OnBitChange(sheet.c, 1317);
        EXPECT_TRUE(sheet.TypePage()->IsModified());
        return true;
    };
    bridge.OpenBlockProperties(*pBool);
    EXPECT_EQ(static_cast<uint32_t>(pBool->m_nPar23), 0x12340009u);
}

// ---- Average value

TEST_F(FunctionPagesTest, AverageValueLimitsFollowTheUnit) {
    struct Row {
        const char* pszCase;
        int nUnit, nTime, nCount;
        int nTypedTime;   // typed into the sampling time (-1: nothing typed)
        int nTypedCount;  // typed into the number of samples (-1: nothing typed)
        int nNewUnit;     // picked afterwards (-1: none)
        int nExpTime, nExpCount, nExpCountSpinMax;
    };
    const Row rows[] = {
        {"seconds with 2: 500 samples become 200", 3, 2, 100, -1, 500, -1, 2, 200, 200},
        {"minutes with 6: up to 32767", 2, 6, 100, -1, 40000, -1, 6, 32767, 32767},
        {"minutes with 5: up to 30000", 2, 5, 100, -1, 40000, -1, 5, 30000, 30000},
        {"days with 200 switched to hours", 0, 200, 100, -1, -1, 1, 23, 100, 32767},
        {"0 typed as the sampling time", 1, 5, 100, 0, -1, -1, 1, 100, 32767},
        {"seconds shortened to 1 cut the samples", 3, 50, 3000, 1, -1, -1, 1, 100, 100},
        {"a stored count beyond the minutes' rate", 2, 3, 20000, -1, -1, -1, 3, 18000, 18000},
        {"0 samples typed", 0, 10, 5, -1, 0, -1, 10, 1, 32767},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.pszCase);
        CBlockObj* pAvg = Add(822);
        pAvg->m_nPar10 = r.nUnit;
        pAvg->m_nPar9 = r.nTime;
        pAvg->m_nPar8 = r.nCount;
        auto pOpen = OpenSheet(*pAvg, false);
        CControlTable& c = pOpen->c;
        auto& page = pOpen->Page<CAVGVALData>();
        EXPECT_FALSE(c.IsControlVisible(AvgValControl::kReference));
        if (r.nTypedTime >= 0) {
            c.Type(AvgValControl::kSamplingTime, QString::number(r.nTypedTime));
            page.OnTimeOrCountChange(c, AvgValControl::kSamplingTime);
        }
        if (r.nTypedCount >= 0) {
            c.Type(AvgValControl::kSamples, QString::number(r.nTypedCount));
            page.OnTimeOrCountChange(c, AvgValControl::kSamples);
        }
        if (r.nNewUnit >= 0) {
            c.SetCurSel(AvgValControl::kUnit, r.nNewUnit);
            page.OnUnitChange(c);
        }
        EXPECT_EQ(c.GetText(AvgValControl::kSamplingTime).toInt(), r.nExpTime);
        EXPECT_EQ(c.GetText(AvgValControl::kSamples).toInt(), r.nExpCount);
        EXPECT_EQ(c.Find(AvgValControl::kSamplesSpin).nSpinMax, r.nExpCountSpinMax);
        EXPECT_EQ(c.Find(AvgValControl::kTimeSpin).nSpinMax,
                  CAVGVALData::MaxTime(c.GetCurSel(AvgValControl::kUnit)));
    }
}

TEST_F(FunctionPagesTest, AverageValueTextLimitsAndADamagedUnit) {
    CBlockObj* pAvg = Add(822);
    pAvg->m_nPar10 = 0;
    pAvg->m_nPar9 = 300;
    auto pOpen = OpenSheet(*pAvg, false);
    EXPECT_EQ(pOpen->c.Limit(AvgValControl::kSamplingTime), 3) << "days take three digits";

    pAvg->m_nPar10 = 9;  // a damaged project
    pAvg->m_nPar9 = 700;
    pAvg->m_nPar8 = 50000;
    pageUser = [](PageSheet& sheet) {
        EXPECT_EQ(sheet.c.GetCurSel(AvgValControl::kUnit), -1) << "no entry shown";
        return true;
    };
    bridge.OpenBlockProperties(*pAvg);
    EXPECT_EQ(pAvg->m_nPar10, 9) << "kept unless the user picks one";
    EXPECT_EQ(pAvg->m_nPar9, 700);
}

// ---- Astronomical clock

TEST_F(FunctionPagesTest, ABuiltInPlaceIsLoadedAndStored) {
    CBlockObj* pClock = Add(412);
    pageUser = [](PageSheet& sheet) {
        CControlTable& c = sheet.c;
        EXPECT_EQ(c.GetCurSel(AstroClockControl::kPlace), 0) << "no place name: User-defined";
        EXPECT_EQ(c.GetText(AstroClockControl::kSave), QStringLiteral("Save"));
        EXPECT_FALSE(c.IsControlVisible(AstroClockControl::kRemove));
        c.SetCurSel(AstroClockControl::kPlace, 1);
        sheet.Page<CAstroClockData>().OnPlaceChange(c);
        EXPECT_FALSE(c.IsControlEnabled(AstroClockControl::kLonDeg));
        EXPECT_FALSE(c.IsControlEnabled(AstroClockControl::kTimeZone));
        EXPECT_FALSE(c.IsControlVisible(AstroClockControl::kSave));
        EXPECT_FALSE(c.IsControlVisible(AstroClockControl::kPlaceName));
        return true;
    };
    bridge.OpenBlockProperties(*pClock);
    EXPECT_EQ(pClock->m_nPar10, 1) << "P11";
    EXPECT_EQ(pClock->m_strExtra, QStringLiteral("Germany - Berlin"));
    EXPECT_EQ(pClock->m_nPar14, 13);
    EXPECT_EQ(pClock->m_nPar19, 24);
    EXPECT_EQ(pClock->m_nPar21, 41);
    EXPECT_EQ(pClock->m_nPar13, 52);
    EXPECT_EQ(pClock->m_nPar18, 31);
    EXPECT_EQ(pClock->m_nPar20, 24);
    EXPECT_EQ(pClock->m_nPar15, 1) << "time zone GMT(+1)";

    auto pReopened = OpenSheet(*pClock, false);
    EXPECT_EQ(pReopened->c.GetCurSel(AstroClockControl::kPlace), 1);
    EXPECT_EQ(pReopened->c.GetText(AstroClockControl::kTimeZone), QStringLiteral("GMT(+1)"));
    EXPECT_EQ(pReopened->c.GetText(AstroClockControl::kLonDegSign), QString(QChar(176)));
}

TEST_F(FunctionPagesTest, DegreesAtTheirMaximumClearMinutesAndSeconds) {
    CBlockObj* pClock = Add(412);
    pClock->m_nPar19 = 30;  // longitude minutes
    pClock->m_nPar18 = 15;  // latitude minutes
    auto pOpen = OpenSheet(*pClock, false);
    CControlTable& c = pOpen->c;
    auto& page = pOpen->Page<CAstroClockData>();
    c.Type(AstroClockControl::kLonDeg, QStringLiteral("180"));
    page.OnEditChange(c, AstroClockControl::kLonDeg);
    EXPECT_EQ(c.GetText(AstroClockControl::kLonMin), QStringLiteral("0"));
    EXPECT_EQ(c.GetText(AstroClockControl::kLonSec), QStringLiteral("0"));
    c.Type(AstroClockControl::kLatDeg, QStringLiteral("89"));
    page.OnEditChange(c, AstroClockControl::kLatDeg);
    EXPECT_EQ(c.GetText(AstroClockControl::kLatMin), QStringLiteral("15")) << "below 90 keeps them";
    EXPECT_TRUE(page.IsModified());

    // Typed after the degrees: refused by the exchange, the sheet stays open.
    c.Type(AstroClockControl::kLonSec, QStringLiteral("10"));
    EXPECT_FALSE(pOpen->Ok());
    ASSERT_EQ(pOpen->ui.messages.size(), 1u);
    EXPECT_EQ(pOpen->ui.messages[0].strText, QStringLiteral("Please enter an integer between 0 and 0."));
    c.Type(AstroClockControl::kLonSec, QStringLiteral("0"));
    c.Type(AstroClockControl::kLatDeg, QStringLiteral("95"));
    EXPECT_FALSE(pOpen->Ok());
    EXPECT_EQ(pOpen->ui.messages.back().strText, QStringLiteral("Please enter an integer between 0 and 90."));
}

TEST_F(FunctionPagesTest, SaveAndUpdateAnswerWithTheirMessages) {
    CBlockObj* pClock = Add(412);
    places.push_back({QStringLiteral("Home"), 0, 8, 0, 0, 0, 47, 0, 0, 1});
    auto pOpen = OpenSheet(*pClock, false);
    CControlTable& c = pOpen->c;
    auto& page = pOpen->Page<CAstroClockData>();
    ScriptedUiServices& ui = pOpen->ui;
    const auto save = [&](const QString& strName) {
        c.SetText(AstroClockControl::kPlaceName, strName);
        page.OnSaveOrUpdate(c, &ui);
        return ui.messages.empty() ? QString() : ui.messages.back().strText;
    };
    EXPECT_EQ(save(QStringLiteral("   ")), QStringLiteral("Please enter a location."));
    EXPECT_EQ(c.GetText(AstroClockControl::kPlaceName), QString()) << "blanks at the end removed";
    EXPECT_EQ(save(QStringLiteral("User-defined")), QStringLiteral("Please enter a location."));
    EXPECT_EQ(save(QStringLiteral("Home")), QStringLiteral("This city name already exists."));
    EXPECT_EQ(ui.messages.back().icon, MsgIcon::stop);
    EXPECT_EQ(places.size(), 13u) << "nothing saved";

    c.Type(AstroClockControl::kLonDeg, QStringLiteral("120"));
    c.Type(AstroClockControl::kLonMin, QStringLiteral("75"));
    c.Type(AstroClockControl::kLatDeg, QStringLiteral("90"));
    c.Type(AstroClockControl::kLatSec, QStringLiteral("5"));
    c.SetCurSel(AstroClockControl::kTimeZone, 14);
    EXPECT_EQ(save(QStringLiteral("Cabin  ")), QStringLiteral("Save successfully."));
    ASSERT_EQ(places.size(), 14u);
    EXPECT_EQ(places.back(), (AstroLocation{QStringLiteral("Cabin"), 0, 120, 59, 0, 0, 90, 0, 0, 14}));
    EXPECT_EQ(c.GetCurSel(AstroClockControl::kPlace), 13);
    EXPECT_EQ(c.GetText(AstroClockControl::kSave), QStringLiteral("Update"));
    EXPECT_TRUE(c.IsControlVisible(AstroClockControl::kRemove));
    EXPECT_FALSE(c.IsControlVisible(AstroClockControl::kPlaceName));

    c.Type(AstroClockControl::kLatDeg, QStringLiteral("45"));
    EXPECT_EQ(save(QStringLiteral("Cabin")), QStringLiteral("Save successfully."));
    EXPECT_EQ(places.back().nLatDeg, 45);
    EXPECT_EQ(places.back().strName, QStringLiteral("Cabin"));
    EXPECT_EQ(places.size(), 14u);
    EXPECT_EQ(ui.messages.size(), 5u);
}

TEST_F(FunctionPagesTest, RemovingTheOnlySavedPlaceSelectsEntry11AndKeepsTheValues) {
    places.push_back({QStringLiteral("Home"), 1, 8, 1, 2, 1, 47, 3, 4, 5});
    CBlockObj* pClock = Add(412);
    pClock->m_strExtra = QStringLiteral("Home");
    auto pOpen = OpenSheet(*pClock, false);
    CControlTable& c = pOpen->c;
    ASSERT_EQ(c.GetCurSel(AstroClockControl::kPlace), 12);
    c.Type(AstroClockControl::kLonDeg, QStringLiteral("9"));
    pOpen->Page<CAstroClockData>().OnRemove(c);
    EXPECT_EQ(places.size(), 12u);
    EXPECT_EQ(c.GetEntries(AstroClockControl::kPlace).size(), 12);
    EXPECT_EQ(c.GetCurSel(AstroClockControl::kPlace), 11);
    EXPECT_EQ(c.GetText(AstroClockControl::kLonDeg), QStringLiteral("9")) << "not loaded";
    EXPECT_FALSE(c.IsControlEnabled(AstroClockControl::kLonDeg)) << "a built-in place";
}

TEST_F(FunctionPagesTest, APlaceNameOfNoEntryAndDamagedListIndexes) {
    CBlockObj* pClock = Add(412);
    pClock->m_strExtra = QStringLiteral("Atlantis");
    pClock->m_nPar10 = 5;
    pClock->m_nPar15 = 40;  // time zone beyond the list
    pClock->m_nPar9 = 3;    // E/W beyond the list
    pageUser = [](PageSheet& sheet) {
        EXPECT_EQ(sheet.c.GetCurSel(AstroClockControl::kPlace), 0) << "User-defined";
        EXPECT_EQ(sheet.c.GetCurSel(AstroClockControl::kTimeZone), -1);
        EXPECT_EQ(sheet.c.GetCurSel(AstroClockControl::kEastWest), -1);
        return true;
    };
    bridge.OpenBlockProperties(*pClock);
    EXPECT_EQ(pClock->m_nPar10, 0);
    EXPECT_EQ(pClock->m_nPar15, 40) << "kept unless the user picks one";
    EXPECT_EQ(pClock->m_nPar9, 3);
    EXPECT_EQ(pClock->m_strExtra, QStringLiteral("Atlantis"));
}

TEST_F(FunctionPagesTest, TwoPagesRemoveAndUpdateTheirOwnPlaces) {
    places.push_back({QStringLiteral("A"), 0, 1, 0, 0, 0, 1, 0, 0, 0});
    places.push_back({QStringLiteral("B"), 0, 2, 0, 0, 0, 2, 0, 0, 0});
    places.push_back({QStringLiteral("C"), 0, 3, 0, 0, 0, 3, 0, 0, 0});
    CBlockObj* pFirst = Add(412);
    pFirst->m_strExtra = QStringLiteral("C");
    CBlockObj* pSecond = Add(412, QPoint(300, 300));
    pSecond->m_strExtra = QStringLiteral("A");
    auto pOne = OpenSheet(*pFirst, true);
    auto pTwo = OpenSheet(*pSecond, true);
    ASSERT_EQ(pOne->c.GetCurSel(AstroClockControl::kPlace), 14);

    pTwo->Page<CAstroClockData>().OnRemove(pTwo->c);
    ASSERT_EQ(places.size(), 14u);
    EXPECT_EQ(places[12].strName, QStringLiteral("B"));

    // The first page's entry 14 is C, now at index 13 of the places.
    pOne->c.Type(AstroClockControl::kLatDeg, QStringLiteral("33"));
    pOne->Page<CAstroClockData>().OnSaveOrUpdate(pOne->c, &pOne->ui);
    EXPECT_EQ(places[13].nLatDeg, 33);
    EXPECT_EQ(places[12].nLatDeg, 2) << "B untouched";
    pOne->Page<CAstroClockData>().OnRemove(pOne->c);
    ASSERT_EQ(places.size(), 13u);
    EXPECT_EQ(places.back().strName, QStringLiteral("B"));
    EXPECT_EQ(pOne->c.GetEntries(AstroClockControl::kPlace).value(12), QStringLiteral("A"))
        << "its list still holds A";

    // The first page's A is gone from the places: its list entry goes, nothing else.
    pOne->c.SetCurSel(AstroClockControl::kPlace, 12);
    pOne->Page<CAstroClockData>().OnRemove(pOne->c);
    EXPECT_EQ(pOne->c.GetEntries(AstroClockControl::kPlace).size(), 13);
    EXPECT_EQ(places.size(), 13u);
    EXPECT_EQ(places.back().strName, QStringLiteral("B"));
}

// ---- Apply in simulation

TEST_F(FunctionPagesTest, ApplyCarriesThePagesIntoTheBlock) {
    FakeApplyTarget target(doc, ops);
    CBlockParamApplier applier(target);
    CBlockObj* pBool = Add(830);
    CBlockObj* pAvg = Add(822, QPoint(300, 100));
    CBlockObj* pClock = Add(412, QPoint(500, 100));
    pAvg->m_nPar10 = CAVGVALData::kHours;
    pAvg->m_nPar9 = 4;
    pAvg->m_nPar8 = 9;

    auto pBoolSheet = OpenSheet(*pBool, true);
    pBoolSheet->c.SetCurSel(1310, 1);
    pBoolSheet->Page<CBooleanData>().OnBitChange(pBoolSheet->c, 1310);
    auto pAvgSheet = OpenSheet(*pAvg, true);
    pAvgSheet->c.Type(AvgValControl::kSamples, QStringLiteral("77"));
    pAvgSheet->c.SetCheck(PageControl::kRetentivityAlt, 1);
    auto pClockSheet = OpenSheet(*pClock, true);
    pClockSheet->c.SetCurSel(AstroClockControl::kPlace, 1);
    pClockSheet->Page<CAstroClockData>().OnPlaceChange(pClockSheet->c);

    for (const auto& [pSheetOf, pBlock] :
         {std::pair{pBoolSheet.get(), pBool}, std::pair{pAvgSheet.get(), pAvg},
          std::pair{pClockSheet.get(), pClock}}) {
        CDataExchange save(pSheetOf->c, true);
        pSheetOf->TypePage()->DoDataExchange(save);
        ASSERT_FALSE(save.Failed());
        const ApplyOutcome outcome = ApplyRecord::Build(
            {*pSheetOf, pBlock->m_nType, pBlock->m_nNumber, doc, families.Find(*pBlock)->pMapping.get()});
        ASSERT_FALSE(outcome.bRefused);
        applier.Apply(pBlock->m_nType, outcome.record);
    }
    EXPECT_EQ(pBool->m_nPar23, 0x0100);
    EXPECT_EQ(pAvg->m_nPar8, 77);
    EXPECT_EQ(pAvg->m_nPar0, 1);
    EXPECT_EQ(pAvg->m_nPar9, 4);
    EXPECT_EQ(pClock->m_strExtra, QStringLiteral("Germany - Berlin"));
    EXPECT_EQ(pClock->m_nPar14, 13);
    EXPECT_EQ(pClock->m_nPar10, 1);
}

}  // namespace

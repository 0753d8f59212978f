// The family mapping of the weekly and yearly timers, the stopwatch family,
// the counters, the hours counter, the threshold trigger and the relay
// group: OK unchanged keeps the block's bytes with one undo snapshot, Cancel
// takes none, the fields reach the pages and come back, and the Apply of a
// modeless sheet leaves the block as the modal OK does.
#include "blocks/blocktime.h"
#include "pages/applyrecord.h"
#include "pages/blockparamapplier.h"
#include "pages/clockpagemapping.h"
#include "pages/counterpagemapping.h"
#include "pages/hourscounterdata.h"
#include "pages/miscrelaydata.h"
#include "pages/stopwatchdata.h"
#include "pages/thresholdtriggerdata.h"
#include "pages/updowncounterdata.h"
#include "pages/weeklycams1data.h"
#include "pages/weeklygeneraldata.h"
#include "pages/yearlytimerdata.h"
#include "pagesfixture.h"

namespace {

// The sheet of one of these families without widgets: the type page (and
// the weekly timer's cam pages) over control tables, the framework's
// exchange into them and the page's initialisation, a scripted user, then
// the exchange back and each page's OK.
class PagesSheet : public IBlockSheet {
public:
    using User = std::function<bool(PagesSheet& sheet)>;

    PagesSheet(int nType, CDorvaDoc& doc, User user) : m_user(std::move(user)) {
        const char* pszClass = SheetTable::TypePageClass(nType, doc.IsNewerSeries());
        const QLatin1String strClass(pszClass ? pszClass : "");
        if (strClass == QLatin1String("CUpDownCounter")) pType = std::make_unique<CUpDownCounterData>();
        if (strClass == QLatin1String("CHoursCounter")) pType = std::make_unique<CHoursCounterData>();
        if (strClass == QLatin1String("CThresholdTrigger")) pType = std::make_unique<CThresholdTriggerData>();
        if (strClass == QLatin1String("CStopWatch")) pType = std::make_unique<CStopWatchData>();
        if (strClass == QLatin1String("CMiscRelay")) pType = std::make_unique<CMiscRelayData>();
        if (strClass == QLatin1String("CYearlyTimer")) pType = std::make_unique<CYearlyTimerData>();
        if (strClass == QLatin1String("CWeeklyGeneral")) {
            pType = std::make_unique<CWeeklyGeneralData>();
            for (auto& pCam : cams) pCam = std::make_unique<CWeeklyCams1Data>();
        }
        if (pType && SheetTable::PageReceivesType(nType)) pType->m_nType = nType;
        for (CParamFrameData* p : Pages()) p->m_context = {&doc, false};
    }

    QString& CommentText() override { return strComment; }
    CParamPageData* TypePage() override { return pType.get(); }
    CParamPageData* ExtraPage(int nIndex) override {
        return nIndex >= 1 && nIndex <= 3 ? cams[size_t(nIndex - 1)].get() : nullptr;
    }
    SimulationPageData* SimulationPage() override { return nullptr; }
    void SetBlockNumber(int nNumber) override {
        if (pType) pType->m_nBlockNumber = nNumber;
    }
    bool DoModal() override {
        Open();
        if (!m_user || !m_user(*this)) return false;
        return Finish();
    }
    // The pages shown: the framework's exchange, then their initialisation.
    void Open() {
        const std::vector<CParamFrameData*> pages = Pages();
        for (size_t i = 0; i < pages.size(); ++i) {
            if (auto* p = dynamic_cast<CUpDownCounterData*>(pages[i])) p->FillTemplateLists(controls[i]);
            if (auto* p = dynamic_cast<CMiscRelayData*>(pages[i])) p->FillTemplateLists(controls[i]);
            CDataExchange load(controls[i], false);
            pages[i]->DoDataExchange(load);
            pages[i]->OnInitDialog(controls[i], {});
        }
    }
    // OK: each page's exchange back with its checks, then its OK.
    bool Finish() {
        const std::vector<CParamFrameData*> pages = Pages();
        for (size_t i = 0; i < pages.size(); ++i) {
            CDataExchange save(controls[i], true, &ui);
            pages[i]->DoDataExchange(save);
            if (save.Failed()) return false;
        }
        for (size_t i = 0; i < pages.size(); ++i) pages[i]->OnOK(controls[i]);
        return true;
    }
    std::vector<CParamFrameData*> Pages() const {
        std::vector<CParamFrameData*> pages;
        if (auto* p = dynamic_cast<CParamFrameData*>(pType.get())) pages.push_back(p);
        for (const auto& pCam : cams)
            if (pCam) pages.push_back(pCam.get());
        return pages;
    }
    template <class T>
    T& Page() {
        return dynamic_cast<T&>(*pType);
    }

    QString strComment;
    std::unique_ptr<CParamPageData> pType;
    std::array<std::unique_ptr<CWeeklyCams1Data>, 3> cams;
    std::array<CControlTable, 4> controls;
    ScriptedUiServices ui;

private:
    User m_user;
};

class FamilyMappingTest : public BridgeTest {
protected:
    FamilyMappingTest() { doc.m_hardware.wHardwareType = 0x5188; }

    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString&) override {
        pages.push_back(std::make_unique<PagesSheet>(nType, doc, pagesUser));
        return std::make_unique<Ref>(*pages.back());
    }
    class Ref : public IBlockSheet {
    public:
        explicit Ref(PagesSheet& sheet) : m_sheet(sheet) {}
        QString& CommentText() override { return m_sheet.CommentText(); }
        CParamPageData* TypePage() override { return m_sheet.TypePage(); }
        CParamPageData* ExtraPage(int n) override { return m_sheet.ExtraPage(n); }
        SimulationPageData* SimulationPage() override { return nullptr; }
        void SetBlockNumber(int n) override { m_sheet.SetBlockNumber(n); }
        bool DoModal() override { return m_sheet.DoModal(); }

    private:
        PagesSheet& m_sheet;
    };
    PagesSheet& Last() { return *pages.back(); }

    // Stored values a user could have entered, by type.
    void Fill(CBlockObj& b, CBlockObj& source) {
        b.m_strName = QStringLiteral("N%1").arg(b.m_nType);
        b.m_strComment = QStringLiteral("note");
        b.m_nPar1 = 1;
        switch (b.m_nType) {
            case 410: {
                auto& t = dynamic_cast<CBlockTime&>(b);
                b.m_nPar3 = 1;
                t.m_nCamDays[0] = {1, 0, 1, 0, 0, 0, 1};
                t.m_nCamDays[2] = {0, 1, 0, 0, 0, 1, 0};
                t.m_nCamOnTime[1] = {7, 45};
                t.m_nCamOnUnset[1] = 0;
                t.m_nCamOffTime[2] = {23, 59};
                t.m_nCamOffUnset[2] = 0;
                break;
            }
            case 411:
                b.m_nPar9 = 2;
                b.m_nPar8 = 29;
                b.m_nPar14 = 11;
                b.m_nPar13 = 30;
                b.m_nPar2 = 0;
                b.m_nPar3 = 1;
                b.m_nPar4 = 0;
                b.m_nPar5 = 2050;
                b.m_nPar6 = 2024;
                break;
            case 800:
            case 848:
                b.m_nPar0 = 1;
                b.m_nPar9 = b.m_nType == 848 ? -500 : 500;
                b.m_nPar14 = 20;
                b.m_nPar7 = 3;
                b.m_nPar19 = b.m_nType == 848 ? 1 : 0;
                b.m_bUseRef[1] = 1;
                b.m_pRefBlock[1] = &source;
                break;
            case 801:
                b.m_nPar9 = 0;
                b.m_nPar8 = 0;
                b.m_nPar14 = 12345;
                b.m_nPar13 = 59;
                b.m_nPar17 = 1;
                b.m_bUseRef[0] = 1;
                b.m_pRefBlock[0] = &source;
                break;
            case 802:
                b.m_nPar8 = 10;
                b.m_nPar9 = 9999;
                b.m_nPar14 = 99;
                b.m_nPar13 = 99;
                break;
            case 812:
                b.m_nPar0 = 1;
                b.m_nPar22 = 15;
                b.m_nPar23 = 3;
                break;
            case 809:
                b.m_nPar24 = 1;
                break;
            case 413:
            case 820:
                b.m_nPar0 = 1;
                b.m_nPar10 = 3;
                break;
            case 865:
                b.m_dExtra = -12.75;
                break;
            case 864:
                b.m_nPar10 = 2;
                b.m_dExtra = 0.0;
                b.m_bUseRef[0] = 1;
                b.m_pRefBlock[0] = &source;
                break;
            default:
                break;
        }
    }

    PagesSheet::User pagesUser = [](PagesSheet&) { return true; };
    std::vector<std::unique_ptr<PagesSheet>> pages;
};

constexpr int kTypes[] = {410, 411, 413, 820, 864, 865, 871, 800, 848,
                          801, 802, 808, 809, 812, 831, 832, 853, 866};

TEST_F(FamilyMappingTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    for (int nType : kTypes) {
        SCOPED_TRACE(nType);
        doc.m_listObjects.clear();
        CBlockObj* pSource = Add(800, QPoint(400, 400));
        CBlockObj* pBlock = Add(nType);
        Fill(*pBlock, *pSource);
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        pagesUser = [](PagesSheet&) { return false; };
        bridge.OpenBlockProperties(*pBlock);
        ASSERT_TRUE(Last().pType) << "the family has its page";
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";

        pagesUser = [](PagesSheet&) { return true; };
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_TRUE(Last().ui.messages.empty()) << Last().ui.messages[0].strText.toStdString();
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
    }
}

TEST_F(FamilyMappingTest, TheWeeklyPagesShowDaysMondayFirstAndThePulseOutput) {
    g_bWeeklyPulseOutput = 0;
    CBlockObj* pSource = Add(800);
    CBlockObj* pWeekly = Add(410);
    Fill(*pWeekly, *pSource);
    pagesUser = [](PagesSheet& sheet) {
        EXPECT_EQ(g_bWeeklyPulseOutput, 1) << "set while cam 1 is filled";
        auto& cam1 = *sheet.cams[0];
        EXPECT_EQ(cam1.m_nDays, (std::array<int, 7>{0, 1, 0, 0, 0, 1, 1})) << "Sunday last";
        // Pulse output: every cam's off time is disabled, in use or not.
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(sheet.controls[i + 1].IsControlEnabled(1062)) << i;
            EXPECT_FALSE(sheet.controls[i + 1].IsControlEnabled(1065)) << i;
        }
        sheet.controls[1].SetCheck(1049, 1);  // Monday on
        sheet.controls[1].SetCheck(1054, 0);  // Saturday off
        sheet.controls[2].SetText(1058, QStringLiteral("8"));
        return true;
    };
    bridge.OpenBlockProperties(*pWeekly);
    auto& t = dynamic_cast<CBlockTime&>(*pWeekly);
    EXPECT_EQ(t.m_nCamDays[0], (std::array<int, 7>{1, 1, 1, 0, 0, 0, 0})) << "Sunday first";
    EXPECT_EQ(t.m_nCamOnTime[1][0], 8);
    EXPECT_EQ(t.m_nCamOffTime[2][0], 23) << "a cam left alone keeps its values";
    g_bWeeklyPulseOutput = 0;
}

TEST_F(FamilyMappingTest, ReferencesFlowToOkByFamily) {
    CBlockObj* pSource = Add(800);
    struct Row {
        int nType;
        std::function<void(PagesSheet&)> edit;
        std::function<void(CBlockObj&)> check;
    };
    const Row rows[] = {
        {800,
         [](PagesSheet& s) {
             s.controls[0].SetText(1076, QStringLiteral("77"));
             s.Page<CUpDownCounterData>().OnReference(s.controls[0], 0);
         },
         [pSource](CBlockObj& b) {
             EXPECT_EQ(b.m_nPar9, 77) << "the counter keeps its constant";
             EXPECT_EQ(b.m_bUseRef[0], 1);
             EXPECT_EQ(b.m_pRefBlock[0], pSource);
         }},
        {801,
         [](PagesSheet& s) {
             s.controls[0].SetText(1076, QStringLiteral("12"));
             s.Page<CHoursCounterData>().OnReference(s.controls[0], 0);
         },
         [pSource](CBlockObj& b) {
             EXPECT_EQ(b.m_nPar9, 0) << "MI hours";
             EXPECT_EQ(b.m_nPar8, 0);
             EXPECT_EQ(b.m_pRefBlock[0], pSource);
             EXPECT_EQ(b.m_nPar0, 1) << "retentivity not carried";
         }},
        {802, [](PagesSheet& s) { s.Page<CThresholdTriggerData>().OnReference(s.controls[0], 0); },
         [pSource](CBlockObj& b) {
             EXPECT_EQ(b.m_nPar14, 0);
             EXPECT_EQ(b.m_nPar13, 0);
             EXPECT_EQ(b.m_bUseRef[0], 1);
             EXPECT_EQ(b.m_pRefBlock[0], pSource);
         }},
        {871, [](PagesSheet& s) { s.Page<CStopWatchData>().OnReference(s.controls[0], 0); },
         [pSource](CBlockObj& b) {
             EXPECT_EQ(b.m_nPar10, 0);
             EXPECT_EQ(b.m_pRefBlock[0], pSource);
         }},
        {864,
         [](PagesSheet& s) {
             s.controls[0].SetText(1289, QStringLiteral("3.25"));
             s.Page<CStopWatchData>().OnReference(s.controls[0], 0);
         },
         [](CBlockObj& b) {
             EXPECT_EQ(b.m_nPar10, 2);
             EXPECT_EQ(b.m_dExtra, 0.0);
         }},
        {865, [](PagesSheet& s) { s.controls[0].SetText(1289, QStringLiteral("-3.25")); },
         [](CBlockObj& b) { EXPECT_EQ(b.m_dExtra, -3.25) << "amplification of the math functions"; }},
        {820, [](PagesSheet& s) { s.controls[0].SetCurSel(1277, 5); },
         [](CBlockObj& b) { EXPECT_EQ(b.m_nPar10, 5) << "256 samples"; }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.nType);
        CBlockObj* pBlock = Add(r.nType);
        pBlock->m_nPar8 = pBlock->m_nType == 801 ? 30 : pBlock->m_nPar8;
        const auto edit = r.edit;
        pagesUser = [edit](PagesSheet& s) {
            edit(s);
            return true;
        };
        bridge.OpenBlockProperties(*pBlock);
        r.check(*pBlock);
    }
}

TEST_F(FamilyMappingTest, TheShiftRegisterGetsItsBlockAndStoresTheShownIndex) {
    Add(812)->m_nPar23 = 0;
    CBlockObj* pOwn = Add(812);
    pOwn->m_nPar23 = 1;
    pagesUser = [pOwn](PagesSheet& s) {
        EXPECT_EQ(s.Page<CMiscRelayData>().m_pBlock, pOwn);
        EXPECT_EQ(s.controls[0].GetEntries(1114), (QStringList{"1", "2", "3"}));
        s.controls[0].SetCurSel(1114, 2);
        return true;
    };
    bridge.OpenBlockProperties(*pOwn);
    EXPECT_EQ(pOwn->m_nPar23, 3);
}

TEST_F(FamilyMappingTest, ApplyAndModalOkLeaveEqualBlocks) {
    QuietApplyHost applyHost(doc);
    CBlockParamApplier applier(applyHost);
    for (int nType : kTypes) {
        SCOPED_TRACE(nType);
        const auto run = [&](bool bApply) {
            doc.m_listObjects.clear();
            CBlockObj* pSource = Add(800, QPoint(400, 400));
            CBlockObj* pBlock = Add(nType);
            Fill(*pBlock, *pSource);
            PagesSheet sheet(nType, doc, nullptr);
            sheet.SetBlockNumber(pBlock->m_nNumber);
            sheet.CommentText() = QStringLiteral("changed");
            const CBlockFamilyTable::Row* pRow = families.Find(*pBlock);
            pRow->pMapping->Fill(*pBlock, sheet, doc, bApply);
            sheet.Open();
            sheet.controls[0].SetText(PageControl::kName, QStringLiteral("NEW"));
            EXPECT_TRUE(sheet.Finish());
            if (bApply) {
                applier.Apply(
                    nType,
                    ApplyRecord::Build({sheet, nType, pBlock->m_nNumber, doc, pRow->pMapping.get()}).record);
            } else {
                pBlock->m_strComment = sheet.CommentText();
                pRow->pMapping->WriteBack(*pBlock, sheet, *this);
            }
            EXPECT_EQ(pBlock->m_strName, QStringLiteral("NEW"));
            return doc.StoreFileBytes();
        };
        EXPECT_TRUE(run(true) == run(false));
    }
}

}  // namespace

// Live values in open sheets and the message-text display in simulation.
#include "pages/livevalues.h"

#include "blocks/blockcounters.h"
#include "blocks/msgtextblock.h"
#include "blocks/simlifecycle.h"
#include "messagetext/messagetextsdisplay.h"
#include "pagesfixture.h"

namespace {

class FakeValueSheet : public ILiveValueSheet {
public:
    FakeValueSheet(int nType, int nNumber) : m_nType(nType), m_nNumber(nNumber) {}
    int Type() const override { return m_nType; }
    int BlockNumber() const override { return m_nNumber; }
    bool ShowsCommentPage() const override { return bComment; }
    void ShowCurrentValue(const QString& strText) override { shown.push_back(strText); }

    bool bComment = false;
    std::vector<QString> shown;

private:
    int m_nType;
    int m_nNumber;
};

class FakeDisplay : public IMessageTextsDisplay {
public:
    bool IsOpen() const override { return bOpen; }
    void Open(const QString& strTitle) override {
        bOpen = true;
        titles.push_back(strTitle);
    }
    void ActivateTopPriorityPage(int nMode, int nNumber) override { pages.emplace_back(nMode, nNumber); }
    void Close() override {
        bOpen = false;
        ++nClosed;
    }
    bool bOpen = false;
    std::vector<QString> titles;
    std::vector<std::pair<int, int>> pages;
    int nClosed = 0;
};

class LiveValuesTest : public BridgeTest {
protected:
    LiveValuesTest() {
        ctx.pDoc = &doc;
        ctx.nEditMode = MODE_SIMULATION;
        ctx.sim.nRunState = SIM_RUNNING;
    }
    ViewContext ctx;
};

TEST_F(LiveValuesTest, TheFormatsOfTheBlockTypes) {
    CBlockObj* pCounter = Add(800);
    pCounter->m_dCurrent = 17;
    EXPECT_EQ(LiveValues::Text(800, *pCounter, ctx), QStringLiteral("    17"));

    auto* pHours = dynamic_cast<CBlockHCOUNTER*>(Add(801));
    pHours->m_nPar9 = 100;
    pHours->m_nPar8 = 30;
    pHours->m_nMnRemaining = 90;
    pHours->m_nOtMinutes = 605;
    EXPECT_EQ(LiveValues::Text(801, *pHours, ctx), QStringLiteral("MI= 100h30m/MN=    1h30m/OT=   10h 5m"));

    auto* pTrigger = dynamic_cast<CBlockTHTRG*>(Add(802));
    pTrigger->m_nLastCount = 12;
    pTrigger->m_dCurrent = 12345;
    EXPECT_EQ(LiveValues::Text(802, *pTrigger, ctx), QStringLiteral("    12/12:34s"));

    CBlockObj* pBcd = Add(832);
    pBcd->m_dCurrent = 4660;
    EXPECT_EQ(LiveValues::Text(832, *pBcd, ctx), QStringLiteral("0x1234"));
    pBcd->m_dCurrent = 0x12345;
    EXPECT_EQ(LiveValues::Text(853, *pBcd, ctx), QStringLiteral("0x45"));
    EXPECT_EQ(LiveValues::Text(834, *pBcd, ctx), QStringLiteral("74565 "));

    EXPECT_FALSE(LiveValues::Text(300, *Add(300), ctx)) << "a type without a value text";

    CBlockObj* pQuad = Add(879);
    pQuad->m_dCurrent = -17.8;
    EXPECT_EQ(LiveValues::Text(879, *pQuad, ctx), QStringLiteral("-17"));
}

TEST_F(LiveValuesTest, SingleOperandMathFunctionsShowNoValueOnTheirPage) {
    for (int nType : {864, 865, 869, 870, 871, 872, 873, 874, 875, 876, 877, 878}) {
        CBlockObj* pMath = Add(nType);
        pMath->m_dCurrent = 42;
        EXPECT_FALSE(LiveValues::Text(nType, *pMath, ctx)) << nType;
        FakeValueSheet sheet(nType, pMath->m_nNumber);
        LiveValues::Refresh({&sheet}, *pMath, ctx);
        EXPECT_TRUE(sheet.shown.empty()) << nType;
    }
}

// The running blocks hand their values to the open sheets as the view does.
class SheetServices : public ISimServices {
public:
    explicit SheetServices(ILiveValueSheet& sheet, const ViewContext& ctx) : m_sheet(sheet), m_ctx(ctx) {}
    void RefreshLiveValues(CBlockObj& block) override { LiveValues::Refresh({&m_sheet}, block, m_ctx); }
    void ShowMessageTextsDisplay() override {}
    void UpdateInputControl(CBlockObj&) override {}
    void UpdateOutputControl(CBlockObj&) override {}

private:
    ILiveValueSheet& m_sheet;
    const ViewContext& m_ctx;
};

TEST_F(LiveValuesTest, ARunningTimersSheetShowsTheTimeItDrawsBesideItself) {
    // Trg rises (falls for the off-delay) and stays; one scan per 250 ms, the
    // blocks outside the painted area.
    for (const int nType : {400, 401, 402, 403, 404}) {
        SCOPED_TRACE(nType);
        doc.m_listObjects.clear();
        CBlockObj* pTrg = Add(600);
        CBlockObj* pTimer = Add(nType);
        pTimer->m_nSource[0] = pTrg->m_nNumber;
        pTimer->m_nPar9 = 9;  // 9 s in seconds:hundredths, both times
        pTimer->m_nPar10 = 2;
        pTimer->m_nPar14 = 9;
        pTimer->m_nPar15 = 2;
        FakeValueSheet sheet(nType, pTimer->m_nNumber);
        SheetServices services(sheet, ctx);
        ctx.pServices = &services;
        ctx.stSimNow = {2026, 3, 0, 1, 8, 0, 0, 0};
        for (auto& pObj : doc.m_listObjects) EnterSimulation(*pObj, ctx);
        const bool bFalling = nType == 401;
        for (int nScan = 0; nScan < 8; ++nScan) {
            const int nTrg = nScan == 0 ? (bFalling ? 1 : 0) : (bFalling ? (nScan == 1 ? 1 : 0) : 1);
            if (pTrg->m_nValue[10] != nTrg) pTrg->m_bChanged[10] = 1;
            pTrg->m_nValue[10] = nTrg;
            for (auto& pObj : doc.m_listObjects) pObj->SimulateAndDraw(ctx, nullptr);
            AddMsToSystemTime(ctx.stSimNow, 250, ctx.stSimNow);
        }
        ASSERT_FALSE(sheet.shown.empty());
        QString strDrawn;
        pTimer->FormatTimeParam(ctx, strDrawn);
        EXPECT_EQ(sheet.shown.back(), strDrawn);
        EXPECT_NE(sheet.shown.back(), QStringLiteral("00:00s")) << "the time counts";
        EXPECT_NE(sheet.shown.back(), sheet.shown.front()) << "each scan shows the time anew";
        ctx.pServices = nullptr;
    }
}

TEST_F(LiveValuesTest, TheWalkStopsAtAComment_pageAndAtTheFirstSheetOfTheBlock) {
    CBlockObj* pCounter = Add(800);
    pCounter->m_dCurrent = 5;
    FakeValueSheet other(800, pCounter->m_nNumber + 1);
    FakeValueSheet mine(800, pCounter->m_nNumber);
    FakeValueSheet second(800, pCounter->m_nNumber);
    LiveValues::Refresh({&other, &mine, &second}, *pCounter, ctx);
    EXPECT_TRUE(other.shown.empty());
    EXPECT_EQ(mine.shown, std::vector<QString>{QStringLiteral("     5")});
    EXPECT_TRUE(second.shown.empty()) << "the walk ends after the first sheet of the block";

    mine.bComment = true;
    LiveValues::Refresh({&other, &mine}, *pCounter, ctx);
    EXPECT_EQ(mine.shown.size(), 1u) << "a sheet on its Comment page is not refreshed";
    other.bComment = true;
    mine.bComment = false;
    LiveValues::Refresh({&other, &mine}, *pCounter, ctx);
    EXPECT_EQ(mine.shown.size(), 1u) << "a first sheet on its Comment page ends the walk";
}

TEST_F(LiveValuesTest, TheDisplayOpensWithTheFirstActiveTextAndClosesAfterTheLast) {
    CBlockObj* pI1 = Add(600);
    CBlockObj* pI2 = Add(600, QPoint(100, 300));
    auto* pMsg1 = dynamic_cast<CBlockMSGTEXT*>(Add(810, QPoint(300, 100)));
    auto* pMsg2 = dynamic_cast<CBlockMSGTEXT*>(Add(810, QPoint(300, 300)));
    AddLine(doc, pI1, pMsg1, 0);
    AddLine(doc, pI2, pMsg2, 0);
    FakeDisplay display;
    const auto scan = [&] { MessageTextsDisplay::Show(doc, ctx, display); };

    scan();
    EXPECT_FALSE(display.bOpen);
    pI1->m_nValue[10] = 1;
    scan();
    EXPECT_TRUE(display.bOpen);
    EXPECT_EQ(display.titles, std::vector<QString>{QStringLiteral("Message texts")});
    EXPECT_EQ(pMsg1->m_bRefresh1, 1);

    pI2->m_nValue[10] = 1;
    scan();
    EXPECT_EQ(display.pages, (std::vector<std::pair<int, int>>{{1, pMsg2->m_nNumber}}));

    pI1->m_nValue[10] = 0;
    scan();
    EXPECT_EQ(display.pages.back(), std::make_pair(2, pMsg1->m_nNumber)) << "another text is still active";
    EXPECT_TRUE(display.bOpen);

    pI2->m_nValue[10] = 0;
    scan();
    EXPECT_FALSE(display.bOpen);
    EXPECT_EQ(display.nClosed, 1);
}

}  // namespace

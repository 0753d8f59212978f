// The block properties of the analog comparator family, ramp, PI controller
// and PWM: the fields between block and page both ways, OK without a change
// keeping the block's archived bytes with one undo snapshot, Cancel taking
// none, the input ranges after OK and the parameter record of an Apply.
#include "pages/analogmapping.h"

#include "blocks/analogblocks.h"
#include "model/connectlineobj.h"
#include "pages/analogcomparatordata.h"
#include "pages/applyrecord.h"
#include "pages/arampdata.h"
#include "pages/pidata.h"
#include "pages/pwmdata.h"
#include "pagesfixture.h"
#include "platform/archive.h"

namespace {

// The bridge with the analog pages in its sheets. The user first sees the
// page as the sheet initialises it, then acts.
class AnalogBridgeTest : public BridgeTest {
protected:
    AnalogBridgeTest() { doc.m_hardware.wHardwareType = 0x5188; }

    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) override {
        std::unique_ptr<IBlockSheet> pSheet = BridgeTest::CreateBlockSheet(nType, strCaption);
        std::unique_ptr<CParamPageData> pPage;
        if (nType >= 803 && nType <= 807) pPage = std::make_unique<CAnalogComparatorData>();
        if (nType == 817) pPage = std::make_unique<CARAMPData>();
        if (nType == 818) pPage = std::make_unique<CPIData>();
        if (nType == 819) pPage = std::make_unique<CPWMData>();
        if (pPage) {
            pPage->m_context = {&doc, bSimulating};
            pPage->m_nType = nType;
            pLastSheet->m_pType = std::move(pPage);
        }
        return pSheet;
    }

    // The sheet's user: the page initialised over its controls, then the action.
    void Acting(std::function<void(CParamPageData&, CControlTable&)> act, bool bOk = true) {
        user = [act, bOk](FakeBlockSheet& sheet) {
            CParamPageData& page = *sheet.TypePage();
            CControlTable& c = sheet.controls;
            if (auto* p = dynamic_cast<CAnalogPageData*>(&page)) p->FillTemplateLists(c);
            if (auto* p = dynamic_cast<CPWMData*>(&page)) p->FillTemplateLists(c);
            CDataExchange load(c, false);
            page.DoDataExchange(load);
            dynamic_cast<CParamFrameData&>(page).OnInitDialog(c, {});
            if (act) act(page, c);
            return bOk;
        };
    }

    static QByteArray Archived(CBlockObj& block) {
        CArchive ar;
        ar.WriteObject(&block);
        return ar.Buffer();
    }
    void Link(CBlockObj& src, CBlockObj& dst, int nDstPin) {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = &src;
        p->m_pDst = &dst;
        p->m_nSrcNumber = src.m_nNumber;
        p->m_nDstNumber = dst.m_nNumber;
        p->m_nSrcPin = kFirstOutputSlot;
        p->m_nDstPin = nDstPin;
        dst.m_nSource[nDstPin] = src.m_nNumber;
        doc.m_listLines.push_back(std::move(p));
    }
};

TEST_F(AnalogBridgeTest, OkUnchangedKeepsTheArchivedBytesAndCancelTakesNoSnapshot) {
    Add(800);
    for (int nType : {803, 804, 805, 806, 807, 817, 818, 819}) {
        auto& block = dynamic_cast<CBlockAnalog&>(*Add(nType));
        block.m_strName = QStringLiteral("A1");
        block.m_nRangeMin = -200;
        block.m_nRangeMax = 800;
        block.m_nOffset = -200;
        block.m_nThreshold1 = 300;
        block.m_nThreshold2 = 100;
        block.m_nDecimals = 2;
        block.m_nPar1 = 1;
        if (nType == 817) {
            block.m_nPar9 = 10;
            block.m_nPar14 = 1000;
        }
        if (nType == 819) block.m_nPar10 = 1;
        const QByteArray before = Archived(block);

        Acting(nullptr, false);
        int nSnapshots = Snapshots();
        bridge.OpenBlockProperties(block);
        EXPECT_EQ(Snapshots(), nSnapshots) << nType << ": Cancel";

        Acting(nullptr);
        nSnapshots = Snapshots();
        bridge.OpenBlockProperties(block);
        EXPECT_EQ(Snapshots(), nSnapshots + 1) << nType;
        EXPECT_EQ(Archived(block), before) << nType;
    }
}

TEST_F(AnalogBridgeTest, FieldsTravelBothWays) {
    CBlockObj* pRef = Add(800);
    auto& comparator = dynamic_cast<CBlockAnalog&>(*Add(803));
    comparator.m_pRefBlock[0] = pRef;
    comparator.m_nActual = 77;
    comparator.m_nEnableValue = 55;
    comparator.m_nPar0 = 1;
    Acting([](CParamPageData& page, CControlTable& c) {
        auto& p = dynamic_cast<CAnalogComparatorData&>(page);
        EXPECT_EQ(p.m_refs[0].bOn, 1) << "from the referenced block";
        EXPECT_EQ(p.m_nRunWord1, 77);
        EXPECT_EQ(p.m_nRunWord2, 55);
        EXPECT_EQ(p.m_nRetentivity, 1);
        p.m_nRunWord2 = 0;
        c.SetText(AnalogRowControl::kSecondEdit, QStringLiteral("-40"));
        c.SetText(ScalingControl::kDecimals, QStringLiteral("3"));
    });
    bridge.OpenBlockProperties(comparator);
    EXPECT_EQ(comparator.m_nThreshold2, -40);
    EXPECT_EQ(comparator.m_nDecimals, 3);
    EXPECT_EQ(comparator.m_bUseRef[0], 1);
    EXPECT_EQ(comparator.m_pRefBlock[0], pRef);
    EXPECT_EQ(comparator.m_nEnableValue, 55) << "the second run-time word is only shown";

    auto& ramp = dynamic_cast<CBlockAnalog&>(*Add(817));
    Acting([](CParamPageData&, CControlTable& c) {
        c.SetText(ARampControl::kSpeed, QStringLiteral("25"));
        c.SetText(ARampControl::kMaxOutput, QStringLiteral("900"));
        c.SetText(ARampControl::kStartStopOffset, QStringLiteral("30"));
        c.SetText(AnalogRowControl::kFirstEdit, QStringLiteral("-5"));
    });
    bridge.OpenBlockProperties(ramp);
    EXPECT_EQ(ramp.m_nPar9, 25);
    EXPECT_EQ(ramp.m_nPar14, 900);
    EXPECT_EQ(ramp.m_nPar19, 30);
    EXPECT_EQ(ramp.m_nThreshold1, -5);

    auto& pi = dynamic_cast<CBlockAnalog&>(*Add(818));
    pi.m_nPar0 = 1;
    Acting([](CParamPageData& page, CControlTable& c) {
        c.SetCurSel(PIControl::kParameterSet, 3);
        dynamic_cast<CPIData&>(page).OnParameterSetChange(c);
        c.SetText(AnalogRowControl::kFirstEdit, QStringLiteral("450"));
    });
    bridge.OpenBlockProperties(pi);
    EXPECT_EQ(pi.m_nParamSet, 3);
    EXPECT_DOUBLE_EQ(pi.m_dKC, 1.2);
    EXPECT_EQ(pi.m_nTISeconds, 12);
    EXPECT_EQ(pi.m_nThreshold1, 450);
    EXPECT_EQ(pi.m_nPar0, 1) << "retentivity written back unchanged";

    auto& pwm = dynamic_cast<CBlockAnalog&>(*Add(819));
    pwm.m_nDirOut = 2;
    Acting([](CParamPageData& page, CControlTable& c) {
        auto& p = dynamic_cast<CPWMData&>(page);
        EXPECT_EQ(c.GetEntries(1548).at(2), QStringLiteral("100ms:ms")) << "Q2";
        p.m_refs[0].bAvailable = 1;
        p.OnReference(c, 0);
        c.SetCurSel(102, 1);
    });
    bridge.OpenBlockProperties(pwm);
    EXPECT_EQ(pwm.m_pRefBlock[0], pRef);
    EXPECT_EQ(pwm.m_bUseRef[0], 1);
    EXPECT_EQ(pwm.m_nPar11, 1) << "the reference unit as reference 1's index";
    EXPECT_EQ(pwm.m_nPar8, 0);
    EXPECT_EQ(pwm.m_nPar9, 0);
}

TEST_F(AnalogBridgeTest, OkUpdatesTheRangesOfTheFeedingInputs) {
    for (int nType : {803, 818, 819, 817}) {
        CBlockObj* pInput = Add(608);
        pInput->m_nSimMode = 1;
        pInput->m_nMinValue = 0;
        pInput->m_nMaxValue = 0;
        auto& block = dynamic_cast<CBlockAnalog&>(*Add(nType));
        const int nPin = nType == 818 ? 2 : nType == 819 ? 1 : 0;
        Link(*pInput, block, nPin);
        Acting([](CParamPageData& page, CControlTable& c) {
            c.SetText(ScalingControl::kMaximum, QStringLiteral("2000"));
            if (auto* p = dynamic_cast<CAnalogPageData*>(&page)) p->Scaling().OnMaximumChange(c);
            if (auto* p = dynamic_cast<CPWMData*>(&page)) p->Scaling().OnMaximumChange(c);
        });
        bridge.OpenBlockProperties(block);
        EXPECT_EQ(block.m_nRangeMax, 2000) << nType;
        EXPECT_DOUBLE_EQ(block.m_dGain, 2.0) << nType;
        if (nType == 817)
            EXPECT_EQ(pInput->m_nMaxValue, 0) << "the ramp leaves its inputs";
        else
            EXPECT_EQ(pInput->m_nMaxValue, 2000) << nType;
    }
}

TEST_F(AnalogBridgeTest, ApplyPacksThePagesIntoTheAnalogRecord) {
    CBlockObj* pRef = Add(800);
    auto& pwm = dynamic_cast<CBlockAnalog&>(*Add(819));
    FakeBlockSheet sheet(819, doc, nullptr);
    auto pPage = std::make_unique<CPWMData>();
    pPage->m_context = {&doc, true};
    CPWMData& page = *pPage;
    sheet.m_pType = std::move(pPage);
    families.Find(pwm)->pMapping->Fill(pwm, sheet, doc, true);
    page.FillTemplateLists(sheet.controls);
    CDataExchange load(sheet.controls, false);
    page.DoDataExchange(load);
    page.OnInitDialog(sheet.controls, {});
    page.m_refs[0].bAvailable = 1;
    page.OnReference(sheet.controls, 0);
    sheet.controls.SetCurSel(102, 2);
    sheet.controls.SetText(PWMControl::kRangeMax, QStringLiteral("700"));
    CDataExchange save(sheet.controls, true);
    page.DoDataExchange(save);
    page.OnOK(sheet.controls);

    const ApplyOutcome out =
        ApplyRecord::Build({sheet, 819, pwm.m_nNumber, doc, families.Find(pwm)->pMapping.get()});
    const auto* pRecord = std::get_if<AnalogBlockParams>(&out.record);
    ASSERT_TRUE(pRecord);
    EXPECT_EQ(pRecord->nThreshold2, 700);
    EXPECT_EQ(pRecord->nPwmP12, 2);
    EXPECT_EQ(pRecord->refs[0].pBlock, pRef);
    EXPECT_EQ(pwm.m_nThreshold2, 0) << "the record carries it; the block waits for the view";
}

}  // namespace

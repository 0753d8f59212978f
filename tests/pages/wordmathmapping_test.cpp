// The Block Properties bridge for the quadratic equation, max/min family,
// masks, math error and memory blocks: OK unchanged keeps the archived bytes
// with one undo snapshot and Cancel takes none; what OK stores after edits;
// and Apply in simulation leaves the block as modal OK does.
#include "blocks/msgprioritytable.h"
#include "model/nametables.h"
#include "pages/applyrecord.h"
#include "pages/blockparamapplier.h"
#include "pages/maskdata.h"
#include "pages/matherrdata.h"
#include "pages/maxmindata.h"
#include "pages/memdata.h"
#include "pages/quaddata.h"
#include "pages/sheettable.h"
#include "pagesfixture.h"

namespace {

std::unique_ptr<CParamFrameData> MakePage(const char* pszClass) {
    const QByteArray name(pszClass ? pszClass : "");
    if (name == "CQUAD") return std::make_unique<CQuadData>();
    if (name == "CMask") return std::make_unique<CMaskData>();
    if (name == "CMathErr") return std::make_unique<CMathErrData>();
    if (name == "CMaxMin") return std::make_unique<CMaxMinData>();
    if (name == "CMEM") return std::make_unique<CMEMData>();
    return nullptr;
}

// The bridge with these families' pages in the fake sheets: the page opens
// (its template lists, the framework's exchange, its initialisation) before
// the scripted user acts on its controls.
class WordMathBridgeTest : public BridgeTest {
protected:
    using Act = std::function<bool(FakeBlockSheet& sheet, CParamFrameData& page)>;

    WordMathBridgeTest() { doc.m_hardware.wHardwareType = 0x5188; }

    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) override {
        std::unique_ptr<IBlockSheet> pSheet = BridgeTest::CreateBlockSheet(nType, strCaption);
        pLastSheet->m_pType = MakePage(SheetTable::TypePageClass(nType, doc.IsNewerSeries()));
        if (CParamPageData* pPage = pLastSheet->m_pType.get()) {
            pPage->m_context = {&doc, false};
            if (SheetTable::PageReceivesType(nType)) pPage->m_nType = nType;
            if (auto* p = dynamic_cast<CQuadData*>(pPage)) p->FillTemplateLists(pLastSheet->controls);
            if (auto* p = dynamic_cast<CMEMData*>(pPage)) p->FillTemplateLists(pLastSheet->controls);
        }
        return pSheet;
    }
    // The user's part of the next sheet; false cancels it.
    void Script(Act act) {
        user = [act = std::move(act)](FakeBlockSheet& sheet) {
            auto& page = dynamic_cast<CParamFrameData&>(*sheet.m_pType);
            page.OnInitDialog(sheet.controls, {});
            return act(sheet, page);
        };
    }
    static bool Ok(FakeBlockSheet&, CParamFrameData&) { return true; }
    static bool Cancel(FakeBlockSheet&, CParamFrameData&) { return false; }
};

TEST_F(WordMathBridgeTest, OkUnchangedKeepsTheBytesAndTakesOneSnapshotCancelNone) {
    g_mapBlockTypeNames[815] = QStringLiteral("[Mathematic instruction]");
    CBlockObj* pMath = Add(815);
    CBlockObj* pHours = Add(801);
    CBlockObj* pCounter = Add(800);
    struct Row {
        int nType;
        std::function<void(CBlockObj&)> pfnSetUp;
    };
    const auto named = [](CBlockObj& b) {
        b.m_strName = QStringLiteral("BLK");
        b.m_nPar1 = 1;
    };
    const auto referenced = [&](CBlockObj& b) {
        b.m_pRefBlock[0] = pCounter;
        b.m_bUseRef[0] = 1;
    };
    const std::vector<Row> rows = {
        {879,
         [&](CBlockObj& b) {
             named(b);
             b.m_nPar9 = -4;
             b.m_nPar14 = 300;
             b.m_nPar19 = -32767;
             b.m_nPar10 = 1;
             b.m_dExtra = 2.75;
         }},
        {821,
         [&](CBlockObj& b) {
             named(b);
             b.m_nPar9 = 2;
             b.m_nPar17 = 1;
             b.m_nPar0 = 1;
         }},
        {834, [&](CBlockObj& b) { b.m_nPar9 = 20; }},  // outside its range, as stored
        {837,
         [&](CBlockObj& b) {
             referenced(b);
             b.m_nPar9 = 1;
         }},
        {846, [&](CBlockObj& b) { b.m_nPar9 = 32767; }},
        {854, [&](CBlockObj& b) { b.m_nPar9 = 15; }},
        {862, [&](CBlockObj& b) { b.m_nPar9 = -5; }},
        {863,
         [&](CBlockObj& b) {
             referenced(b);
             b.m_nPar9 = 10;
         }},
        {838, [&](CBlockObj& b) { b.m_nPar9 = 0xBEEF; }},
        {839, [&](CBlockObj& b) { b.m_nPar9 = 1; }},
        {840, [&](CBlockObj& b) { b.m_nPar9 = 0x00FF; }},
        {841,
         [&](CBlockObj& b) {
             referenced(b);
             b.m_nPar9 = 0;
         }},
        {842, named},
        {843, [&](CBlockObj& b) { b.m_nPar9 = 0x8000; }},
        {823,
         [&](CBlockObj& b) {
             named(b);
             b.m_pRefBlock[0] = pMath;
             b.m_bUseRef[0] = 1;
             b.m_nPar9 = 0;
             b.m_nPar8 = 2;
             b.m_nPar17 = 1;
             b.m_nPar0 = 1;
         }},
        {823, [&](CBlockObj& b) { b.m_nPar8 = 1; }},
        {847,
         [&](CBlockObj& b) {
             b.m_strName = QStringLiteral("MEM");
             b.m_pRefBlock[0] = pHours;
             b.m_bUseRef[0] = 1;
             QStringList entries{QString(51, QLatin1Char('-'))};
             doc.FillValueBlockCombo(b.m_nNumber, &entries);
             b.m_nPar9 = ReferenceList::IndexOfBlock(entries, pHours);
             b.m_nPar8 = 2;
             b.m_nPar0 = 1;
         }},
        {847, [&](CBlockObj&) {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        CBlockObj* pBlock = Add(row.nType);
        row.pfnSetUp(*pBlock);
        pBlock->m_strComment = QStringLiteral("note");
        const QByteArray before = doc.StoreFileBytes();
        const int nSnapshots = Snapshots();

        Script(Cancel);
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_EQ(Snapshots(), nSnapshots) << "Cancel takes no snapshot";
        ASSERT_TRUE(pLastSheet->m_pType) << "the sheet has the family's page";

        Script(Ok);
        bridge.OpenBlockProperties(*pBlock);
        EXPECT_TRUE(pLastSheet->ui.messages.empty());
        EXPECT_EQ(Snapshots(), nSnapshots + 1);
        EXPECT_TRUE(doc.StoreFileBytes() == before);
    }
}

TEST_F(WordMathBridgeTest, RandKeepsItsResetWordAndRetentivity) {
    CBlockObj* pRand = Add(846);
    pRand->m_nPar17 = 5;
    pRand->m_nPar0 = 1;
    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        EXPECT_EQ(dynamic_cast<CMaxMinData&>(page).m_nReset, 0) << "not filled";
        EXPECT_EQ(page.m_nRetentivity, 0);
        sheet.controls.SetText(1289, QStringLiteral("99"));
        sheet.controls.SetCheck(1008, 1);
        sheet.controls.SetCheck(1276, 0);
        return true;
    });
    bridge.OpenBlockProperties(*pRand);
    EXPECT_EQ(pRand->m_nPar9, 99);
    EXPECT_EQ(pRand->m_nPar17, 5);
    EXPECT_EQ(pRand->m_nPar0, 1);

    // Apply in simulation sends them as the block holds them.
    QuietApplyHost host(doc);
    CBlockParamApplier applier(host);
    auto pSheet = std::make_unique<FakeBlockSheet>(846, doc, nullptr);
    pSheet->m_pType = MakePage("CMaxMin");
    pSheet->m_pType->m_nType = 846;
    const IBlockFamilyMapping* pMapping = families.Find(*pRand)->pMapping.get();
    pMapping->Fill(*pRand, *pSheet, doc, true);
    dynamic_cast<CMaxMinData&>(*pSheet->m_pType).m_nValue = 7;
    applier.Apply(846, ApplyRecord::Build({*pSheet, 846, pRand->m_nNumber, doc, pMapping}).record);
    EXPECT_EQ(pRand->m_nPar9, 7);
    EXPECT_EQ(pRand->m_nPar17, 5);
    EXPECT_EQ(pRand->m_nPar0, 1);
}

TEST_F(WordMathBridgeTest, NewBlocksOpenWithTheirDefaults) {
    const std::pair<int, const char*> rows[] = {{836, "1"},  {834, "1"}, {846, "1"}, {862, "10"},
                                                {863, "10"}, {821, "0"}, {854, "0"}, {838, "0000"}};
    for (const auto& [nType, pszValue] : rows) {
        QString strShown;
        Script([&strShown](FakeBlockSheet& sheet, CParamFrameData&) {
            strShown = sheet.controls.GetText(1289);
            return false;
        });
        bridge.OpenBlockProperties(*Add(nType));
        EXPECT_EQ(strShown, QString::fromLatin1(pszValue)) << nType;
    }
}

TEST_F(WordMathBridgeTest, AMaskBeyondSixteenBitsKeepsItsLowBits) {
    const std::tuple<int, const char*, int> rows[] = {{0x12345, "2345", 0x2345}, {-1, "FFFF", 65535}};
    for (const auto& [nStored, pszText, nAfter] : rows) {
        CBlockObj* pMask = Add(839);
        pMask->m_nPar9 = nStored;
        QString strShown;
        Script([&strShown](FakeBlockSheet& sheet, CParamFrameData&) {
            strShown = sheet.controls.GetText(1289);
            return true;
        });
        bridge.OpenBlockProperties(*pMask);
        EXPECT_EQ(strShown, QString::fromLatin1(pszText));
        EXPECT_EQ(pMask->m_nPar9, nAfter);
    }
}

TEST_F(WordMathBridgeTest, AReferencedMaskStoresZeroAndTheBlock) {
    CBlockObj* pSource = Add(800);
    CBlockObj* pMask = Add(838);
    pMask->m_nPar9 = 0x00F0;
    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        page.OnReference(sheet.controls, 0);
        return true;
    });
    bridge.OpenBlockProperties(*pMask);
    EXPECT_EQ(pMask->m_nPar9, 0);
    EXPECT_EQ(pMask->m_pRefBlock[0], pSource);
    EXPECT_EQ(pMask->m_bUseRef[0], 1);
}

TEST_F(WordMathBridgeTest, MaxMinReferencedRemainderStoresTen) {
    CBlockObj* pSource = Add(800);
    CBlockObj* pRem = Add(863);
    pRem->m_nPar9 = 3;
    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        page.OnReference(sheet.controls, 0);
        return true;
    });
    bridge.OpenBlockProperties(*pRem);
    EXPECT_EQ(pRem->m_nPar9, 10);
    EXPECT_EQ(pRem->m_pRefBlock[0], pSource);
    EXPECT_EQ(pRem->m_bUseRef[0], 1);
}

TEST_F(WordMathBridgeTest, QuadraticValuesReachTheirWords) {
    CBlockObj* pQuad = Add(879);
    Script([](FakeBlockSheet& sheet, CParamFrameData&) {
        CControlTable& c = sheet.controls;
        EXPECT_EQ(c.GetText(1291), QStringLiteral("1")) << "a new block: A 1";
        EXPECT_EQ(c.GetText(1293), QStringLiteral("0"));
        EXPECT_EQ(c.GetText(1295), QStringLiteral("0"));
        EXPECT_EQ(c.GetCurSel(1277), 0);
        EXPECT_EQ(c.GetText(1289), QStringLiteral("1")) << "the block's own amplification";
        c.SetText(1291, QStringLiteral("2"));
        c.SetText(1293, QStringLiteral("-3"));
        c.SetText(1295, QStringLiteral("4"));
        c.SetCurSel(1277, 1);
        c.SetText(1289, QStringLiteral("1.51"));
        c.SetCheck(1269, 1);
        return true;
    });
    bridge.OpenBlockProperties(*pQuad);
    EXPECT_EQ(pQuad->m_nPar9, 2);
    EXPECT_EQ(pQuad->m_nPar14, -3);
    EXPECT_EQ(pQuad->m_nPar19, 4);
    EXPECT_EQ(pQuad->m_nPar10, 1);
    EXPECT_DOUBLE_EQ(pQuad->m_dExtra, 1.51);
    EXPECT_EQ(pQuad->m_nPar1, 1);

    // A = 0 keeps the sheet from closing: nothing is stored, no snapshot.
    const QByteArray before = doc.StoreFileBytes();
    const int nSnapshots = Snapshots();
    Script([](FakeBlockSheet& sheet, CParamFrameData&) {
        sheet.controls.SetText(1291, QStringLiteral("0"));
        return true;
    });
    bridge.OpenBlockProperties(*pQuad);
    EXPECT_EQ(Snapshots(), nSnapshots);
    EXPECT_TRUE(doc.StoreFileBytes() == before);
}

TEST_F(WordMathBridgeTest, MathErrorStoresTheChosenBlockWithFlagOneAndValueZero) {
    Add(815);
    CBlockObj* pB2 = Add(815);
    CBlockObj* pErr = Add(823);
    pErr->m_nPar9 = 5;
    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        sheet.controls.SetCurSel(1294, 2);
        dynamic_cast<CMathErrData&>(page).OnBlockSelChange(sheet.controls);
        return true;
    });
    bridge.OpenBlockProperties(*pErr);
    EXPECT_EQ(pErr->m_pRefBlock[0], pB2);
    EXPECT_EQ(pErr->m_bUseRef[0], 1);
    EXPECT_EQ(pErr->m_nPar9, 0);

    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        sheet.controls.SetCurSel(1294, 0);
        dynamic_cast<CMathErrData&>(page).OnBlockSelChange(sheet.controls);
        return true;
    });
    bridge.OpenBlockProperties(*pErr);
    EXPECT_EQ(pErr->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pErr->m_bUseRef[0], 0);
    EXPECT_EQ(pErr->m_nPar9, 0);
}

TEST_F(WordMathBridgeTest, TheMemoryReferenceFlagFollowsTheSource) {
    CBlockObj* pSource = Add(801);
    CBlockObj* pMem = Add(847);
    Script([pSource](FakeBlockSheet& sheet, CParamFrameData& page) {
        sheet.controls.SetCurSel(1331, ReferenceList::IndexOfBlock(sheet.controls.GetEntries(1331), pSource));
        dynamic_cast<CMEMData&>(page).OnBlockSelChange(sheet.controls);
        sheet.controls.SetCurSel(1320, 3);
        return true;
    });
    bridge.OpenBlockProperties(*pMem);
    EXPECT_EQ(pMem->m_pRefBlock[0], pSource);
    EXPECT_EQ(pMem->m_bUseRef[0], 1);
    EXPECT_EQ(pMem->m_nPar9, 1);
    EXPECT_EQ(pMem->m_nPar8, 3);

    Script([](FakeBlockSheet& sheet, CParamFrameData& page) {
        sheet.controls.SetCurSel(1331, 0);
        dynamic_cast<CMEMData&>(page).OnBlockSelChange(sheet.controls);
        return true;
    });
    bridge.OpenBlockProperties(*pMem);
    EXPECT_EQ(pMem->m_pRefBlock[0], nullptr);
    EXPECT_EQ(pMem->m_bUseRef[0], 0);
    EXPECT_EQ(pMem->m_nPar9, 0);
}

TEST_F(WordMathBridgeTest, ApplyAndModalOkLeaveEqualBlocks) {
    // For each family: the page's members after the user's edits, sent by
    // Apply or written back by modal OK.
    struct Row {
        int nType;
        std::function<void(CParamFrameData&, CBlockObj* pSource)> pfnEdit;
    };
    const std::vector<Row> rows = {
        {879,
         [](CParamFrameData& p, CBlockObj*) {
             auto& q = dynamic_cast<CQuadData&>(p);
             q.m_nA = 3;
             q.m_nC = -9;
             q.m_dAmplification = -2.5;
             q.m_nDirection = 1;
         }},
        {821,
         [](CParamFrameData& p, CBlockObj*) {
             auto& m = dynamic_cast<CMaxMinData&>(p);
             m.m_nValue = 2;
             m.m_nReset = 1;
             m.m_nRetentivity = 1;
         }},
        {862,
         [](CParamFrameData& p, CBlockObj* pSource) {
             auto& m = dynamic_cast<CMaxMinData&>(p);
             m.ValueRef() = {0, 1, 1, pSource};
             m.m_nValue = 10;
         }},
        {842,
         [](CParamFrameData& p, CBlockObj*) {
             auto& m = dynamic_cast<CMaskData&>(p);
             m.m_nMask = 0x1234;
             m.m_nProtection = 1;
         }},
        {823,
         [](CParamFrameData& p, CBlockObj* pSource) {
             auto& m = dynamic_cast<CMathErrData&>(p);
             m.WatchRef() = {0, 1, 1, pSource};
             m.m_nListIndex = 0;
             m.m_nErrorKind = 2;
             m.m_nAutoReset = 1;
         }},
        {847,
         [](CParamFrameData& p, CBlockObj* pSource) {
             auto& m = dynamic_cast<CMEMData&>(p);
             m.SourceRef() = {0, 1, 1, pSource};
             m.m_nBlockIndex = 1;
             m.m_nValueIndex = 2;
             m.m_nRetentivity = 1;
         }},
    };
    QuietApplyHost host(doc);
    CBlockParamApplier applier(host);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.nType);
        const auto run = [&](bool bApply) {
            doc.m_listObjects.clear();
            CBlockObj* pSource = Add(815, QPoint(400, 400));
            CBlockObj* pBlock = Add(row.nType);
            FakeBlockSheet sheet(row.nType, doc, nullptr);
            sheet.m_pType = MakePage(SheetTable::TypePageClass(row.nType, true));
            sheet.m_pType->m_nType = row.nType;
            const IBlockFamilyMapping* pMapping = families.Find(*pBlock)->pMapping.get();
            pMapping->Fill(*pBlock, sheet, doc, bApply);
            auto& page = dynamic_cast<CParamFrameData&>(*sheet.m_pType);
            page.m_strName = QStringLiteral("B7");
            row.pfnEdit(page, pSource);
            sheet.CommentText() = QStringLiteral("valve");
            if (bApply) {
                applier.Apply(
                    row.nType,
                    ApplyRecord::Build({sheet, row.nType, pBlock->m_nNumber, doc, pMapping}).record);
            } else {
                pBlock->m_strComment = sheet.CommentText();
                pMapping->WriteBack(*pBlock, sheet, *this);
            }
            return doc.StoreFileBytes();
        };
        EXPECT_TRUE(run(true) == run(false));
    }
}

}  // namespace

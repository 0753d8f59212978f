// Blocks loaded from a damaged or foreign file can hold any value in their
// stored words. Every block type is driven here through a whole simulation
// with its parameters, cams, analog settings and references at the ends of
// their ranges; under the sanitizers any overflow or bad index stops the test.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <climits>
#include <cmath>
#include <limits>

#include "blocks/analogblocks.h"
#include "blocks/blocktime.h"
#include "blocks/blocktypetable.h"
#include "blocks3fixture.h"
#include "platform/dc.h"

namespace {

class StoredExtremes : public Blocks3Fixture, public testing::WithParamInterface<int> {
protected:
    static void SetUpTestSuite() {
        Blocks3Fixture::SetUpTestSuite();
        static int argc = 1;
        static char arg0[] = "storedextremes_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }

    static void SetStoredWords(CBlockObj& b, int v) {
        for (int* p :
             {&b.m_nPar0,  &b.m_nPar1,  &b.m_nPar2,  &b.m_nPar3,  &b.m_nPar4,  &b.m_nPar5,  &b.m_nPar6,
              &b.m_nPar7,  &b.m_nPar8,  &b.m_nPar9,  &b.m_nPar10, &b.m_nPar11, &b.m_nPar12, &b.m_nPar13,
              &b.m_nPar14, &b.m_nPar15, &b.m_nPar16, &b.m_nPar17, &b.m_nPar18, &b.m_nPar19, &b.m_nPar20,
              &b.m_nPar21, &b.m_nPar22, &b.m_nPar23, &b.m_nPar24, &b.m_nPar25, &b.m_nPar26})
            *p = v;
        b.m_nSimValue = v;
        b.m_nMinValue = v;
        b.m_nMaxValue = v;
        b.m_nOperand = v;
        b.m_dExtra = v < 0 ? -1e300 : 1e300;
        if (auto* pTime = dynamic_cast<CBlockTime*>(&b)) {
            for (auto& days : pTime->m_nCamDays) days.fill(1);
            for (auto* times : {&pTime->m_nCamOnTime, &pTime->m_nCamOffTime})
                for (auto& t : *times) t = {v, v};
            pTime->m_nCamOnUnset.fill(0);
            pTime->m_nCamOffUnset.fill(0);
        }
        if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b)) {
            pAnalog->m_dGain = v < 0 ? -1e300 : 1e300;
            pAnalog->m_nOffset = v;
            pAnalog->m_nThreshold1 = v;
            pAnalog->m_nThreshold2 = v;
        }
    }
};

TEST_P(StoredExtremes, EveryTypeSimulatesWithStoredWordsAtTheEndsOfTheirRange) {
    const int v = GetParam();
    CBlockObj& trigger = Input(100);
    // Words and references of extreme size for the blocks that read them.
    CBlockObj& word = Add(832, 9001);
    word.m_dCurrent = v < 0 ? -1e300 : 1e300;
    CBlockObj& shiftBit = Add(602, INT_MIN);
    for (const BlockTypeInfo& row : AllBlockTypes()) {
        if (!HasBlockClass(row.nType)) continue;
        CBlockObj& b = Add(row.nType, 9100 + row.nType);
        SetStoredWords(b, v);
        for (int i = 0; i < b.m_nInputCount && i < kFirstOutputSlot; ++i)
            if (b.m_nSource[i] == SLOT_OPEN) b.m_nSource[i] = i == 1 ? word.m_nNumber : trigger.m_nNumber;
        b.m_pRefBlock.fill(&word);
    }
    ASSERT_TRUE(shiftBit.IsKindOfClass("CBlockShift"));

    EnterSimulation();
    word.m_dCurrent = v < 0 ? -1e300 : 1e300;  // entering simulation cleared the result
    QImage image(400, 400, QImage::Format_RGB32);
    QPainter painter(&image);
    for (int nValue : {1, 0, 1}) {
        Set(trigger, nValue);
        Tick(3);
        AddMsToSystemTime(view.stSimNow, 90000, view.stSimNow);
        Scan();
    }
    for (auto& pObj : doc.m_listObjects) {
        DeviceContext dc(painter);
        pObj->DrawValueText(view, dc);
    }
    for (auto& pObj : doc.m_listObjects) ResetBlockState(*pObj, view);
    for (auto& pObj : doc.m_listObjects) LeaveSimulation(*pObj, view);
    EXPECT_EQ(shiftBit.OutputValue(), 0);
}

INSTANTIATE_TEST_SUITE_P(Words, StoredExtremes, testing::Values(INT_MAX, INT_MIN, -1, 0));

}  // namespace

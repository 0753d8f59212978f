// Blocks opened from a damaged or foreign project file can hold any value in
// their stored words. The image builder writes every record from such
// values without overflowing (the sanitizers stop the test on any), keeping
// the low bits as the device's 32-bit arithmetic does.
#include <climits>

#include "blocks/analogblocks.h"
#include "blocks/blockregistry.h"
#include "blocks/blocktime.h"
#include "blocks/blocktypetable.h"
#include "imagefixture.h"

namespace {

class RecordExtremes : public ImageFixture, public testing::WithParamInterface<int> {
protected:
    static void SetStoredWords(CBlockObj& b, int v) {
        for (int* p :
             {&b.m_nPar0,  &b.m_nPar1,  &b.m_nPar2,  &b.m_nPar3,  &b.m_nPar4,  &b.m_nPar5,  &b.m_nPar6,
              &b.m_nPar7,  &b.m_nPar8,  &b.m_nPar9,  &b.m_nPar10, &b.m_nPar11, &b.m_nPar12, &b.m_nPar13,
              &b.m_nPar14, &b.m_nPar15, &b.m_nPar16, &b.m_nPar17, &b.m_nPar18, &b.m_nPar19, &b.m_nPar20,
              &b.m_nPar21, &b.m_nPar22, &b.m_nPar23, &b.m_nPar24, &b.m_nPar25, &b.m_nPar26})
            *p = v;
        b.m_nSimValue = b.m_nMinValue = b.m_nMaxValue = v;
        b.m_dExtra = v < 0 ? -1e300 : 1e300;
        if (auto* pTime = dynamic_cast<CBlockTime*>(&b)) {
            for (auto& days : pTime->m_nCamDays) days.fill(v);
            for (auto* times : {&pTime->m_nCamOnTime, &pTime->m_nCamOffTime})
                for (auto& t : *times) t = {v, v};
        }
        if (auto* pAnalog = dynamic_cast<CBlockAnalog*>(&b)) {
            pAnalog->m_dGain = v < 0 ? -1e300 : 1e300;
            pAnalog->m_nOffset = pAnalog->m_nThreshold1 = pAnalog->m_nThreshold2 = v;
        }
    }
};

TEST_P(RecordExtremes, EveryRecordIsWrittenFromStoredWordsAtTheEndsOfTheirRange) {
    for (uint16_t wHardware : {uint16_t(0x5288), uint16_t(0x1188)}) {
        SCOPED_TRACE(wHardware);
        doc.DeleteContents();
        SetHardware(wHardware);
        CBlockObj& input = Add(600);
        CBlockObj& analog = Add(608);
        for (const BlockTypeInfo& row : AllBlockTypes()) {
            if (!HasBlockClass(row.nType) || (row.nType >= 700 && row.nType <= 705)) continue;
            CBlockObj& b = Add(row.nType);
            SetStoredWords(b, GetParam());
            for (int i = 0; i < b.m_nInputCount && i < kFirstOutputSlot; ++i)
                if (b.m_nSource[size_t(i)] == SLOT_OPEN)
                    b.m_nSource[size_t(i)] =
                        b.m_nPinKind[size_t(i)] == PIN_WORD ? analog.m_nNumber : input.m_nNumber;
        }
        const DownloadImage image = BuildDownloadImage(doc);
        EXPECT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    }
}

TEST_P(RecordExtremes, EveryRecordIsWrittenWithSourcesAndReferencesAtTheEndsOfTheirRange) {
    for (uint16_t wHardware : {uint16_t(0x5288), uint16_t(0x1188)}) {
        SCOPED_TRACE(wHardware);
        doc.DeleteContents();
        SetHardware(wHardware);
        for (const BlockTypeInfo& row : AllBlockTypes()) {
            if (!HasBlockClass(row.nType) || (row.nType >= 700 && row.nType <= 705)) continue;
            CBlockObj& b = Add(row.nType);
            if (CDorvaDoc::ClassifyTypeCode(row.nType) != TYPE_FUNCTION_BLOCK) continue;
            b.m_bUseRef.fill(1);
            b.m_nRefNumber.fill(GetParam());
            for (int i = 0; i < b.m_nInputCount && i < kFirstOutputSlot; ++i)
                b.m_nSource[size_t(i)] = GetParam();
        }
        const DownloadImage image = BuildDownloadImage(doc);
        // Refusing the document with a message is fine; writing past a record is not.
        EXPECT_TRUE(image.IsBuilt() || !image.strError.isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Words, RecordExtremes, testing::Values(INT_MAX, INT_MIN, -1, 0x7FFF, 0x10000));

TEST_F(ImageFixture, TimeWordKeepsTheLowBitsOfAnOutOfRangeTime) {
    CBlockObj& gate = Add(300);
    CBlockObj& delay = Add(400);
    Wire(delay, 0, gate);
    delay.m_nPar9 = INT_MAX, delay.m_nPar8 = 1, delay.m_nPar10 = 2;  // seconds:hundredths
    delay.m_nPar0 = delay.m_nPar1 = 0;
    auto pBuilder = Builder();
    ASSERT_TRUE(BuildProgramImage(*pBuilder, doc));
    // INT_MAX x 100 + 1 wraps to 0xFFFFFF9D; the low 14 bits 0x3F9D with code 1.
    EXPECT_EQ(CodeBytes(*pBuilder, 16, 2), Hex("9d7f"));
}

}  // namespace

#include "image/recordemitter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "image/operandmaps.h"

bool RecordEmitter::Room(int nBytes) {
    if (m_bOverflow || m_pEnd - m_p < nBytes) {
        m_bOverflow = true;
        return false;
    }
    return true;
}

void RecordEmitter::B(int64_t nValue) {
    if (Room(1)) *m_p++ = uint8_t(nValue);
}

void RecordEmitter::W(int64_t nValue) {
    if (!Room(2)) return;
    *m_p++ = uint8_t(nValue);
    *m_p++ = uint8_t(nValue >> 8);
}

void RecordEmitter::D(int64_t nValue) {
    if (!Room(4)) return;
    for (int i = 0; i < 4; ++i) *m_p++ = uint8_t(nValue >> (8 * i));
}

void RecordEmitter::Z(int nBytes) {
    if (!Room(nBytes)) return;
    for (int i = 0; i < nBytes; ++i) *m_p++ = 0;
}

int RecordEmitter::TruncateHundredths(double dValue) {
    const double dHundredths = std::trunc(dValue * 100.0);
    if (std::isnan(dHundredths)) return 0;
    return int(std::clamp(dHundredths, double(std::numeric_limits<int>::min()),
                          double(std::numeric_limits<int>::max())));
}

void RecordEmitter::Input(int nSlot) { W(m_rule.InputOperandWord(m_block, nSlot, m_doc)); }

int RecordEmitter::RefNumber(int k) const {
    const size_t i = size_t(k - 1);
    if (const CBlockObj* pRef = m_block.m_pRefBlock[i]) return pRef->m_nNumber;
    return m_block.m_nRefNumber[i];
}

int64_t RecordEmitter::Ref(int k, int64_t nOwn) const {
    if (m_block.m_bUseRef[size_t(k - 1)] == 0) return nOwn;
    return int64_t(RefNumber(k)) - CDorvaCoreRule::kFirstBlockNumber;
}

namespace {

// Bits 15..14 of a time word by time base index: hours:minutes 3,
// minutes:seconds 2, seconds:hundredths (and anything else) 1.
int TimeCode(int nTimeBase) { return nTimeBase == 0 ? 3 : nTimeBase == 1 ? 2 : 1; }

// 64-bit, so that stored values far out of range do not overflow; the
// record keeps the low 14 bits.
int64_t TimeValue(int nMajor, int nMinor, int nTimeBase) {
    return int64_t(nMajor) * (nTimeBase == 0 || nTimeBase == 1 ? 60 : 100) + nMinor;
}

}  // namespace

int RecordEmitter::TimeWord(int k) const {
    const CBlockObj& b = m_block;
    const bool bRef2 = b.m_bUseRef[1] != 0;
    int nMajor = 0;
    int nMinor = 0;
    int nOwnBase = 0;
    int nRefBase = 0;
    switch (k) {
        case 1:
            nMajor = b.m_nPar9, nMinor = b.m_nPar8, nOwnBase = b.m_nPar10, nRefBase = b.m_nPar11;
            break;
        case 2:
            nMajor = b.m_nPar14, nMinor = b.m_nPar13, nOwnBase = b.m_nPar15, nRefBase = b.m_nPar12;
            break;
        case 3:
            nMajor = b.m_nPar19, nMinor = b.m_nPar18;
            nOwnBase = bRef2 ? b.m_nPar12 : b.m_nPar15;
            nRefBase = nOwnBase;
            break;
        default:
            nMajor = b.m_nPar21, nMinor = b.m_nPar20;
            nOwnBase = bRef2 ? b.m_nPar12 : b.m_nPar15;
            nRefBase = b.m_bUseRef[0] != 0 ? b.m_nPar12 : b.m_nPar15;
            break;
    }
    if (b.m_bUseRef[size_t(k - 1)] != 0)
        return int((int64_t(RefNumber(k)) - CDorvaCoreRule::kFirstBlockNumber) & 0x3FFF) |
               (TimeCode(nRefBase) << 14);
    return int(TimeValue(nMajor, nMinor, nOwnBase) & 0x3FFF) | (TimeCode(nOwnBase) << 14);
}

int RecordEmitter::AnalogElementWord(int nSelector, int nIndex) {
    const int nType = nSelector == 0 ? 610 : nSelector == 1 ? 609 : nSelector == 2 ? 608 : 0;
    const std::optional<uint16_t> value = ElementOperandMapValue(nType, nIndex);
    // The map holds the word's two bytes exchanged.
    return value ? uint16_t(*value >> 8 | *value << 8) : 0xFFFF;
}

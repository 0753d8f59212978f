#include "image/recordreader.h"

#include <cmath>
#include <typeinfo>

#include "image/operandmaps.h"

bool RecordReader::Room(int nBytes) {
    if (m_bOverrun || m_pEnd - m_p < nBytes) {
        m_bOverrun = true;
        return false;
    }
    return true;
}

int RecordReader::B() {
    if (!Room(1)) return 0xFF;
    return *m_p++;
}

int RecordReader::W() {
    if (!Room(2)) return 0xFFFF;
    const int n = m_p[0] | m_p[1] << 8;
    m_p += 2;
    return n;
}

uint32_t RecordReader::D() {
    if (!Room(4)) return 0xFFFFFFFFu;
    uint32_t n = 0;
    for (int i = 0; i < 4; ++i) n |= uint32_t(m_p[i]) << (8 * i);
    m_p += 4;
    return n;
}

void RecordReader::Skip(int nBytes) {
    if (Room(nBytes)) m_p += nBytes;
}

void RecordReader::Input(int nSlot) {
    const int nWord = W();
    if (nSlot < 0 || nSlot >= kFirstOutputSlot) return;
    const uint8_t b0 = uint8_t(nWord);
    const uint8_t b1 = uint8_t(nWord >> 8);
    const size_t i = size_t(nSlot);
    if ((b0 & b1) == 0xFF) return;  // open
    if (b0 == 0 && b1 == 0xF4) {    // open and negated
        m_block.m_bInvert[i] = 1;
        return;
    }
    if (b1 >> 4 == AREA_BLOCK) {
        // A function block: made from its own record, before or after this one.
        m_block.m_nSource[i] = CDorvaCoreRule::kFirstBlockNumber + (b1 & 3) * 256 + b0;
        if (CDorvaCoreRule::TestByteBit(b1, 2)) m_block.m_bInvert[i] = 1;
        if (m_block.m_nFirstLinkedInput == -1) m_block.m_nFirstLinkedInput = nSlot;
        return;
    }
    m_rule.DecodeInputOperand(b1, nSlot, m_block, uint16_t(nWord));
}

bool RecordReader::Ref(int k, int nWord) {
    const size_t i = size_t(k - 1);
    if (m_block.m_bUseRef[i] == 0) return false;
    m_block.m_nRefNumber[i] = nWord + CDorvaCoreRule::kFirstBlockNumber;
    return true;
}

void RecordReader::DecodeModifier(bool bRetentive, bool bProtection, int nReferences) {
    const uint8_t by = m_byModifier;
    if (bRetentive) m_block.m_nPar0 = CDorvaCoreRule::TestByteBit(by, 7);
    if (bProtection) m_block.m_nPar1 = CDorvaCoreRule::TestByteBit(by, 6) ? 0 : 1;
    for (int k = 0; k < nReferences && k < 4; ++k)
        m_block.m_bUseRef[size_t(k)] = CDorvaCoreRule::TestByteBit(by, 5 - k);
}

double RecordReader::FromHundredths(int64_t nHundredths) {
    // value / 100 is the nearest double, but value x 100 of it may fall just
    // below the stored number and truncate to the one below it: step to the
    // neighbouring doubles until the builder's truncation gives it back.
    double dValue = double(nHundredths) / 100.0;
    const double dAway = nHundredths < 0 ? -HUGE_VAL : HUGE_VAL;
    for (int i = 0; i < 8 && std::trunc(dValue * 100.0) != double(nHundredths); ++i)
        dValue = std::nextafter(dValue, dAway);
    return dValue;
}

void DecodeTimeWord(CBlockObj& b, int n, int nWord, int& nBase, int& nMark) {
    const int nHigh = (nWord >> 8) & 0xFF;
    const bool bOwnBase = (nHigh >> 6) != 0;
    switch (nHigh >> 6) {
        case 3:
            nBase = 0, nMark = 0xC0;
            break;
        case 2:
            nBase = 1, nMark = 0x80;
            break;
        case 1:
            nBase = 2, nMark = 0x40;
            break;
        default:  // no base of its own: the previous word's
            break;
    }
    // A word without base bits (never the builder's) is read as a plain
    // value in the previous word's base, not as a value minus that base's mark.
    const int nValue = bOwnBase ? (nWord - nMark * 256) & 0xFFFF : nWord;
    const int nDivisor = bOwnBase ? (nHigh <= 0x7F ? 100 : 60) : (nBase == 2 ? 100 : 60);
    const bool bRef = n >= 1 && n <= 4 && b.m_bUseRef[size_t(n - 1)] != 0;
    const bool bLighting = b.m_nType == 408 || b.m_nType == 409;
    const int nRefNumber = nValue + CDorvaCoreRule::kFirstBlockNumber;
    switch (n) {
        case 1:
            if (bRef) {
                b.m_nPar11 = nBase, b.m_nRefNumber[0] = nRefNumber;
            } else {
                b.m_nPar9 = nValue / nDivisor, b.m_nPar8 = nValue % nDivisor, b.m_nPar10 = nBase;
            }
            break;
        case 2:
            if (bRef) {
                b.m_nPar12 = nBase, b.m_nRefNumber[1] = nRefNumber;
            } else {
                b.m_nPar14 = nValue / nDivisor, b.m_nPar13 = nValue % nDivisor, b.m_nPar15 = nBase;
            }
            break;
        case 3:
            if (bRef) {
                b.m_nRefNumber[2] = nRefNumber;
                if (bLighting) b.m_nPar17 = 0;
            } else {
                b.m_nPar19 = nValue / nDivisor, b.m_nPar18 = nValue % nDivisor;
            }
            break;
        case 4:
            if (bRef) {
                b.m_nRefNumber[3] = nRefNumber;
                if (bLighting) b.m_nPar17 = 0;
                break;
            }
            b.m_nPar21 = nValue / nDivisor, b.m_nPar20 = nValue % nDivisor;
            // The lighting blocks' "default times" flag.
            if (bLighting && b.m_bUseRef[2] == 0) {
                const auto times = [&](int a, int b2, int c, int d) {
                    return b.m_nPar19 == a && b.m_nPar18 == b2 && b.m_nPar21 == c && b.m_nPar20 == d;
                };
                if (b.m_nType == 409)
                    b.m_nPar17 = times(0, 0, 0, 0) ? 1 : 0;
                else if (nBase == 2)
                    b.m_nPar17 = times(0, 75, 0, 5) ? 1 : 0;
                else if (nBase == 0 || nBase == 1)
                    b.m_nPar17 = times(0, 15, 0, 1) ? 1 : 0;
                else
                    b.m_nPar17 = 0;
            }
            break;
        default:  // a fifth time word carries nothing
            break;
    }
}

void ReadBlockRecord(RecordReader& in) {
    const CBlockObj& block = in.m_block;
    // A plain block object (a type without a class) has no items.
    if (typeid(block) == typeid(CBlockObj)) return;
    const int nType = block.m_nType;
    if ((nType >= 300 && nType <= 307) || (nType >= 830 && nType <= 833) || nType == 853 || nType == 860 ||
        nType == 861)
        ReadLogicRecord(in);
    else if (nType >= 400 && nType <= 409)
        ReadTimeFunctionRecord(in);
    else if (nType >= 410 && nType <= 413)
        ReadClockRecord(in);
    else if (nType >= 800 && nType <= 802)
        ReadCounterRecord(in);
    else if ((nType >= 803 && nType <= 807) || (nType >= 815 && nType <= 823))
        ReadAnalogRecord(in);
    else if ((nType >= 808 && nType <= 814) || (nType >= 824 && nType <= 827))
        ReadRelayCommRecord(in);
    else if (nType == 848 || nType == 855 || nType == 879)
        ReadOwnLayoutRecord(in);
    else if ((nType >= 834 && nType <= 856) || (nType >= 862 && nType <= 878))
        ReadWordMathRecord(in);
}

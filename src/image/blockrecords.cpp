// Record writers of the logic, time, clock, counter, relay and communication
// blocks, and the dispatch by block class.
#include <algorithm>

#include "blocks/blocktime.h"
#include "blocks/commblocks.h"
#include "image/recordemitter.h"
#include "image/recordreader.h"
#include "model/wordbits.h"

void WriteBlockRecord(RecordEmitter& out) {
    const CBlockObj& block = out.m_block;
    // A plain block object (a type without a class) gets bytes 0 and 1 only.
    if (block.GetRuntimeClass() == &CBlockObj::classInfo()) return;
    const int nType = block.m_nType;
    if ((nType >= 300 && nType <= 307) || (nType >= 830 && nType <= 833) || nType == 853 || nType == 860 ||
        nType == 861)
        WriteLogicRecord(out);
    else if (nType >= 400 && nType <= 409)
        WriteTimeFunctionRecord(out);
    else if (nType >= 410 && nType <= 413)
        WriteClockRecord(out);
    else if (nType >= 800 && nType <= 802)
        WriteCounterRecord(out);
    else if ((nType >= 803 && nType <= 807) || (nType >= 815 && nType <= 823))
        WriteAnalogRecord(out);
    else if ((nType >= 808 && nType <= 814) || (nType >= 824 && nType <= 827))
        WriteRelayCommRecord(out);
    else if (nType == 848 || nType == 855 || nType == 879)
        WriteOwnLayoutRecord(out);
    else if ((nType >= 834 && nType <= 856) || (nType >= 862 && nType <= 878))
        WriteWordMathRecord(out);
}

void WriteLogicRecord(RecordEmitter& out) {
    CBlockObj& block = out.m_block;
    const bool bGate = block.m_nType >= 300 && block.m_nType <= 307;
    // The gates' record is their inputs; the rest of it keeps 0xFF.
    if (bGate) block.m_nSlotCount = 0;
    const int nSlots = std::max(block.m_nInputCount, block.m_nSlotCount);
    for (int i = 0; i < nSlots && i < kFirstOutputSlot; ++i) {
        if (i < block.m_nInputCount) {
            out.Input(i);
            continue;
        }
        const int nCode = out.Slot(i);
        if (nCode == SLOT_END)
            out.Z(2);
        else if (nCode == SLOT_PARAM && block.m_nType == 830)
            out.W(block.m_nPar23);
    }
}

void WriteTimeFunctionRecord(RecordEmitter& out) {
    const CBlockObj& block = out.m_block;
    const int nItems = (block.m_nRecordSize - 2) / 2;
    int k = block.m_nType == 408 ? 2 : 1;
    bool bIdWritten = false;
    for (int i = 0; i < nItems && i < kFirstOutputSlot; ++i) {
        switch (out.Slot(i)) {
            case SLOT_PARAM:
                if (k <= 4)
                    out.W(out.TimeWord(k++));
                else
                    out.Z(2);
                break;
            case 58:
                out.B(int64_t(block.m_nPar16) + 1);
                out.B(0);
                break;
            case SLOT_END:
                if (bIdWritten) {
                    out.Z(2);
                } else {
                    out.Id();
                    bIdWritten = true;
                }
                break;
            default:  // an input, open (52) or connected
                out.Input(i);
                break;
        }
    }
}

namespace {

void WriteWeeklyTimer(RecordEmitter& out) {
    const auto* pTime = RuntimeCast<CBlockTime>(&out.m_block);
    if (!pTime) return;
    constexpr int kUnset = 0xFFFF;
    for (int c = 0; c < CBlockTime::kCams; ++c) {
        const auto& on = pTime->m_nCamOnTime[size_t(c)];
        const auto& off = pTime->m_nCamOffTime[size_t(c)];
        out.W(pTime->m_nCamOnUnset[size_t(c)] ? kUnset : int64_t(on[0]) * 60 + on[1]);
        out.W(pTime->m_nCamOffUnset[size_t(c)] ? kUnset : int64_t(off[0]) * 60 + off[1]);
    }
    for (int c = 0; c < CBlockTime::kCams; ++c) {
        int nDays = 0;
        for (int d = 0; d < CBlockTime::kDays; ++d)
            if (pTime->m_nCamDays[size_t(c)][size_t(d)] != 0) nDays |= 1 << d;
        out.B(nDays);
    }
    out.B(out.Newer() ? pTime->m_nPar3 : 0);
    out.Id();
}

void WriteYearlyTimer(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    const bool bDayOnly = b.m_nPar2 != 0;  // every month: only the day counts
    out.B(b.m_nPar8);
    out.B(bDayOnly ? 0xFF : b.m_nPar9);
    if (out.Newer()) out.W(b.m_nPar6);
    out.B(b.m_nPar13);
    out.B(bDayOnly ? 0xFF : b.m_nPar14);
    if (out.Newer()) {
        out.W(b.m_nPar5);
        out.B((bDayOnly ? 0x80 : 0) | (b.m_nPar4 != 0 ? 0x40 : 0) | (b.m_nPar3 != 0 ? 0x01 : 0));
        out.B(0);
    }
    out.Id();
}

void WriteAstronomicalClock(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    for (int nValue :
         {b.m_nPar21, b.m_nPar19, b.m_nPar14, b.m_nPar9, b.m_nPar20, b.m_nPar18, b.m_nPar13, b.m_nPar8})
        out.B(nValue);
    out.B(b.m_nPar15 <= 12 ? b.m_nPar15 : b.m_nPar15 - 12);
    out.B(b.m_nPar15 > 12 ? 1 : 0);
    out.Z(4);
}

}  // namespace

void WriteClockRecord(RecordEmitter& out) {
    switch (out.m_block.m_nType) {
        case 410:
            WriteWeeklyTimer(out);
            break;
        case 411:
            WriteYearlyTimer(out);
            break;
        case 412:
            WriteAstronomicalClock(out);
            break;
        default:  // 413 stopwatch
            out.Input(0);
            out.Input(1);
            out.Input(2);
            out.W(3 - int64_t(out.m_block.m_nPar10));
            out.Z(6);
            break;
    }
}

void WriteCounterRecord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    switch (b.m_nType) {
        case 800:  // up/down counter
            out.Input(0), out.Input(1), out.Input(2);
            out.D(out.Ref(1, b.m_nPar9));
            out.D(out.Ref(2, b.m_nPar14));
            if (out.Newer()) {
                out.D(b.m_nPar7);
                out.Z(4);
            } else {
                out.W((int64_t(b.m_nNumber) - CDorvaCoreRule::kFirstBlockNumber) | 0x8000);
                out.Z(6);
            }
            break;
        case 801:  // hours counter
            out.Input(0), out.Input(1), out.Input(2);
            if (out.Newer()) {
                out.D(int64_t(b.m_nPar14) * 60 + b.m_nPar13);
                out.D(out.Ref(1, int64_t(b.m_nPar9) * 60 + b.m_nPar8));
                out.W(b.m_nPar17 == 1 ? 1 : 0);
                out.Id();
                out.Z(4);
            } else {
                out.D(int64_t(b.m_nPar14) * 60);
                out.W(b.m_nPar9);
                out.W(b.m_nPar17 == 1 ? 1 : 0);
                out.Id();
                out.Z(6);
            }
            break;
        default: {  // 802 threshold trigger: the gate time in seconds:hundredths
            out.Input(0);
            out.W(b.m_nPar9);
            out.W(b.m_nPar8);
            const bool bRef = out.Newer() && b.m_bUseRef[0] != 0;
            const int64_t nGate = bRef ? int64_t(out.RefNumber(1)) - CDorvaCoreRule::kFirstBlockNumber
                                       : int64_t(b.m_nPar14) * 100 + b.m_nPar13;
            out.W((nGate & 0x3FFF) | (1 << 14));
            out.Id();
            out.Z(4);
            break;
        }
    }
}

namespace {

void WriteModbusRecord(RecordEmitter& out) {
    const auto* pModbus = RuntimeCast<CBlockMR>(&out.m_block);
    if (!pModbus) return;
    const CBlockMR& m = *pModbus;
    const bool bWrite = m.m_nType == 814;
    const auto orOpen = [](int nValue) { return nValue == 0 ? 0xFFFF : nValue; };
    out.Input(0);
    out.Input(1);
    out.B(m.m_bySlave);
    out.B(m.m_byFunction);
    out.W(m.m_wRegister);
    out.W(m.m_wCount);
    // A single coil written on: the Modbus "on" value.
    out.W(m.m_byFunction == 5 && m.m_byWriteMode != 0 && m.m_wData1 != 0 ? 0xFF00 : m.m_wData1);
    out.W(!bWrite && out.Newer() ? orOpen(m.m_nPar10) : m.m_wData2);
    out.B(m.m_nPort);
    out.B(m.m_byWriteMode);
    if (bWrite && out.Newer()) {
        out.W(orOpen(m.m_nPar10));
        out.W(0xFFFF);
    }
}

void WriteWifiRecord(RecordEmitter& out) {
    const auto* pWifi = RuntimeCast<CBlockWIFI>(&out.m_block);
    if (!pWifi) return;
    const CBlockWIFI& w = *pWifi;
    // All inputs but the last are operands; the last input and the further
    // slots are one byte each.
    for (int i = 0; i < w.m_nSlotCount && i < kFirstOutputSlot; ++i) {
        if (i < w.m_nInputCount - 1) {
            out.Input(i);
            continue;
        }
        switch (out.Slot(i)) {
            case SLOT_PARAM:
                out.B(w.m_nMode);
                break;
            case 98:
                out.B(w.m_nMode == 0 ? w.m_nWifiId + 1 : w.m_nMode == 1 ? w.m_nWifiId : 1);
                break;
            case 99:
                out.B(w.m_nBlockType);
                break;
            case 100:
                out.B(w.m_nBlockNumber);
                break;
            case 101:
                out.B(w.m_nMode == 2 ? w.m_nBlockType + 1 : 0);
                break;
            case 58:
                out.B(0);
                break;
            case SLOT_END:
                out.Z(2);
                break;
            default:
                break;
        }
    }
}

}  // namespace

void WriteRelayCommRecord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    switch (b.m_nType) {
        case 808:  // latching relay
            out.Input(0), out.Input(1);
            out.Id();
            break;
        case 809:  // pulse relay
            out.Input(0), out.Input(1), out.Input(2);
            out.W(b.m_nPar24 != 0 ? 1 : 0);
            out.Id();
            break;
        case 810:  // message text: priority (with acknowledge) and the text's index
            out.Input(0);
            out.B(b.m_nPar16 | (b.m_nPar17 != 0 ? 0x80 : 0));
            out.B(b.m_nPar25);
            out.Id();
            break;
        case 812:  // shift register: the output bit as a mask
            out.Input(0), out.Input(1), out.Input(2);
            out.W(b.m_nPar22 >= 0 && b.m_nPar22 < 16 ? 1 << b.m_nPar22 : 0);
            if (out.Newer()) {
                out.W(b.m_nPar23);
                out.Z(4);
            } else {
                out.Id();
            }
            break;
        case 813:
        case 814:
            WriteModbusRecord(out);
            break;
        case 824:
        case 825:
        case 826:
        case 827:
            WriteWifiRecord(out);
            break;
        default:  // 811 has no class and never reaches a writer
            break;
    }
}

// ---- Readers of the same records (upload).

namespace {

// The generic reader's modifier: retentive, protection and four references.
void DecodeGenericModifier(RecordReader& in) { in.DecodeModifier(true, true, 4); }

}  // namespace

void ReadLogicRecord(RecordReader& in) {
    CBlockObj& block = in.m_block;
    DecodeGenericModifier(in);
    const bool bGate = block.m_nType >= 300 && block.m_nType <= 307;
    const int nSlots = std::max(block.m_nInputCount, bGate ? 0 : block.m_nSlotCount);
    for (int i = 0; i < nSlots && i < kFirstOutputSlot; ++i) {
        if (i < block.m_nInputCount) {
            in.Input(i);
            continue;
        }
        const int nCode = in.Slot(i);
        if (nCode == SLOT_END)
            in.Skip(2);
        else if (nCode == SLOT_PARAM && block.m_nType == 830)
            block.m_nPar23 = in.W();
    }
}

void ReadTimeFunctionRecord(RecordReader& in) {
    CBlockObj& block = in.m_block;
    DecodeGenericModifier(in);
    const int nItems = (block.m_nRecordSize - 2) / 2;
    int n = block.m_nType == 408 ? 2 : 1;
    int nBase = 0;
    int nMark = 0;
    for (int i = 0; i < nItems && i < kFirstOutputSlot; ++i) {
        switch (in.Slot(i)) {
            case SLOT_PARAM:
                DecodeTimeWord(block, n++, in.W(), nBase, nMark);
                break;
            case 58:
                block.m_nPar16 = in.B() - 1;
                in.Skip(1);
                break;
            case SLOT_END:
                in.Skip(2);
                break;
            default:
                in.Input(i);
                break;
        }
    }
}

namespace {

void ReadWeeklyTimer(RecordReader& in) {
    auto* pTime = dynamic_cast<CBlockTime*>(&in.m_block);
    if (!pTime) return;
    constexpr int kUnset = 0xFFFF;
    const auto point = [&](std::array<int, 2>& time, int& nUnset) {
        const int w = in.W();
        nUnset = w == kUnset ? 1 : 0;
        time = w == kUnset ? std::array<int, 2>{0, 0} : std::array<int, 2>{w / 60, w % 60};
    };
    for (int c = 0; c < CBlockTime::kCams; ++c) {
        point(pTime->m_nCamOnTime[size_t(c)], pTime->m_nCamOnUnset[size_t(c)]);
        point(pTime->m_nCamOffTime[size_t(c)], pTime->m_nCamOffUnset[size_t(c)]);
    }
    for (int c = 0; c < CBlockTime::kCams; ++c) {
        const int nDays = in.B();
        for (int d = 0; d < CBlockTime::kDays; ++d)
            pTime->m_nCamDays[size_t(c)][size_t(d)] = (nDays >> d) & 1;
    }
    const int nSetting = in.B();
    if (in.Newer()) pTime->m_nPar3 = nSetting;
}

void ReadYearlyTimer(RecordReader& in) {
    CBlockObj& b = in.m_block;
    if (!in.Newer()) {
        b.m_nPar8 = in.B();
        b.m_nPar9 = in.B();
        b.m_nPar13 = in.B();
        const int nMonth = in.B();
        b.m_nPar2 = nMonth == 0xFF ? 1 : 0;
        b.m_nPar14 = nMonth == 0xFF ? 12 : nMonth;
        if (nMonth == 0xFF) b.m_nPar9 = 1;
        return;
    }
    const int w0 = in.W();
    b.m_nPar8 = w0 & 0xFF, b.m_nPar9 = w0 >> 8;
    b.m_nPar6 = in.W();
    const int w2 = in.W();
    b.m_nPar13 = w2 & 0xFF, b.m_nPar14 = w2 >> 8;
    b.m_nPar5 = in.W();
    const int nFlags = in.W() & 0xFF;
    b.m_nPar3 = nFlags & 1;
    b.m_nPar4 = (nFlags >> 6) & 1;
    b.m_nPar2 = (nFlags >> 7) & 1;
    if (b.m_nPar2) b.m_nPar9 = 1, b.m_nPar14 = 12;
}

void ReadAstronomicalClock(RecordReader& in) {
    CBlockObj& b = in.m_block;
    for (int* pValue : {&b.m_nPar21, &b.m_nPar19, &b.m_nPar14, &b.m_nPar9, &b.m_nPar20, &b.m_nPar18,
                        &b.m_nPar13, &b.m_nPar8})
        *pValue = in.B();
    b.m_nPar15 = in.B();
    if (in.B() != 0) b.m_nPar15 += 12;
}

}  // namespace

void ReadClockRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    switch (b.m_nType) {
        case 410:
            in.DecodeModifier(false, true, 0);
            ReadWeeklyTimer(in);
            break;
        case 411:
            in.DecodeModifier(false, true, 0);
            ReadYearlyTimer(in);
            break;
        case 412:
            in.DecodeModifier(false, true, 0);
            ReadAstronomicalClock(in);
            break;
        default:  // 413 stopwatch
            in.DecodeModifier(true, true, 0);
            in.Input(0), in.Input(1), in.Input(2);
            b.m_nPar10 = 3 - in.W();
            break;
    }
}

void ReadCounterRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    switch (b.m_nType) {
        case 800: {  // up/down counter
            in.DecodeModifier(true, true, 2);
            in.Input(0), in.Input(1), in.Input(2);
            const uint32_t nOn = in.D();
            if (!in.Ref(1, int(nOn & 0xFFFF))) b.m_nPar9 = int(nOn & 0xFFFFFF);
            const uint32_t nOff = in.D();
            if (in.Ref(2, int(nOff & 0xFFFF)))
                b.m_pRefBlock[1] = in.m_rule.FindRebuilt(b.m_nRefNumber[1]);
            else
                b.m_nPar14 = int(nOff & 0xFFFFFF);
            if (in.Newer()) b.m_nPar7 = in.D24();
            break;
        }
        case 801:  // hours counter: always retentive
            in.DecodeModifier(false, true, 1);
            b.m_nPar0 = 1;
            in.Input(0), in.Input(1), in.Input(2);
            if (in.Newer()) {
                const int nTotal = in.D24();
                b.m_nPar14 = nTotal / 60, b.m_nPar13 = nTotal % 60;
                const uint32_t nInterval = in.D();
                if (!in.Ref(1, int(nInterval & 0xFFFF))) {
                    const int v = int(nInterval & 0xFFFFFF);
                    b.m_nPar9 = v / 60, b.m_nPar8 = v % 60;
                }
            } else {
                b.m_nPar14 = in.D24() / 60;
                b.m_nPar9 = in.W();
            }
            b.m_nPar17 = in.W() & 0xFF;
            break;
        default: {  // 802 threshold trigger
            in.DecodeModifier(false, true, 2);
            in.Input(0);
            b.m_nPar9 = in.W();
            b.m_nPar8 = in.W();
            const int w = in.W();
            if (in.Newer() && b.m_bUseRef[0] != 0) {
                b.m_nRefNumber[0] = ((w + 0xC000) & 0xFFFF) + CDorvaCoreRule::kFirstBlockNumber;
                break;
            }
            const bool bHundredths = (w >> 8) >= 0x40;
            const int nValue = bHundredths ? w - 0x4000 : w;
            const int nDivisor = bHundredths ? 100 : 60;
            b.m_nPar14 = nValue / nDivisor, b.m_nPar13 = nValue % nDivisor;
            break;
        }
    }
}

namespace {

void ReadModbusRecord(RecordReader& in) {
    auto* pModbus = dynamic_cast<CBlockMR*>(&in.m_block);
    if (!pModbus) return;
    CBlockMR& m = *pModbus;
    const bool bWrite = m.m_nType == 814;
    const auto orOpen = [](int nWord) { return nWord == 0xFFFF ? 0 : nWord; };
    in.Input(0);
    in.Input(1);
    const int wAddress = in.W();
    m.m_bySlave = uint8_t(wAddress), m.m_byFunction = uint8_t(wAddress >> 8);
    m.m_wRegister = uint16_t(in.W());
    m.m_wCount = uint16_t(in.W());
    m.m_wData1 = uint16_t(in.W());
    m.m_wData2 = uint16_t(in.W());
    if (!bWrite && in.Newer()) m.m_nPar10 = orOpen(m.m_wData2);
    const int wPort = in.W();
    m.m_nPort = wPort & 0xFF, m.m_byWriteMode = uint8_t(wPort >> 8);
    if (bWrite && in.Newer()) m.m_nPar10 = orOpen(in.W());
    if (m.m_byWriteMode != 0) {  // manual: the data words as the page shows them
        if (m.m_byFunction == 5 && m.m_wData1 == 0xFF00) m.m_wData1 = 1;
        m.m_strValue1 = QString::number(m.m_wData1, 16).toUpper();
        m.m_strValue2 = QString::number(m.m_wData2, 16).toUpper();
        return;
    }
    // Automatic: the device register splits into data area and address.
    const int r = m.m_wData1;
    if (r == 0xFFFF) {
        m.m_wDataAddress = 0xFFFF;
        return;
    }
    static constexpr struct {
        int nFirst;
        int nArea;
    } kAreas[] = {{596, 0}, {564, 1}, {500, 2}, {384, 0}, {256, 1}, {0, 2}};
    for (const auto& area : kAreas) {
        if (r >= area.nFirst) {
            m.m_nDataArea = area.nArea;
            m.m_wDataAddress = uint16_t(r - area.nFirst);
            break;
        }
    }
}

void ReadWifiRecord(RecordReader& in) {
    auto* pWifi = dynamic_cast<CBlockWIFI*>(&in.m_block);
    if (!pWifi) return;
    CBlockWIFI& w = *pWifi;
    for (int i = 0; i < w.m_nSlotCount && i < kFirstOutputSlot; ++i) {
        if (i < w.m_nInputCount - 1) {
            in.Input(i);
            continue;
        }
        switch (in.Slot(i)) {
            case SLOT_PARAM:
                w.m_nMode = in.B();
                break;
            case 98:
                w.m_nWifiId = in.B() - (w.m_nMode == 0 ? 1 : 0);
                break;
            case 99:
                w.m_nBlockType = in.B() - (w.m_nMode >= 2 ? 1 : 0);
                break;
            case 100:
                w.m_nBlockNumber = in.B();
                break;
            case 101: {
                const int nByte = in.B();
                if (w.m_nMode == 2) w.m_nBlockType = nByte - 1;
                break;
            }
            case 58:
                in.Skip(1);
                break;
            case SLOT_END:
                in.Skip(2);
                break;
            default:
                break;
        }
    }
}

}  // namespace

void ReadRelayCommRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    switch (b.m_nType) {
        case 808:
            in.DecodeModifier(true, false, 0);
            in.Input(0), in.Input(1);
            break;
        case 809:
            in.DecodeModifier(true, false, 0);
            in.Input(0), in.Input(1), in.Input(2);
            b.m_nPar24 = in.W() & 0xFF;
            break;
        case 810: {  // message text: priority with the acknowledge bit; the texts follow elsewhere
            in.DecodeModifier(false, true, 0);
            in.Input(0);
            const int nPriority = in.B();
            b.m_nPar16 = nPriority & 0x7F;
            b.m_nPar17 = (nPriority >> 7) & 1;
            in.Skip(1);
            break;
        }
        case 812: {  // shift register: the output bit from its mask
            in.DecodeModifier(true, false, 0);
            in.Input(0), in.Input(1), in.Input(2);
            const int nMask = in.W();
            for (int nBit = 0; nBit < 16; ++nBit) {
                if (GetWordBit(uint16_t(nMask), nBit)) {
                    b.m_nPar22 = nBit;
                    break;
                }
            }
            if (in.Newer()) b.m_nPar23 = in.W();
            break;
        }
        case 813:
        case 814:
            ReadModbusRecord(in);
            break;
        case 824:
        case 825:
        case 826:
        case 827:
            ReadWifiRecord(in);
            break;
        default:  // 811 has no record layout and never reaches a reader
            break;
    }
}

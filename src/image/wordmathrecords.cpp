// Record writers of the word, bit, mathematical and motion blocks (walked
// slot by slot) and of the blocks with layouts of their own (848, 855, 879).
#include "image/operandmaps.h"
#include "image/recordemitter.h"
#include "image/recordreader.h"
#include "model/amptypes.h"

namespace {

// The parameter word of a slot with code 55.
void WriteParameterWord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    if (IsAmpOnlyMathFunction(b.m_nType)) {
        out.Extra4();
        return;
    }
    switch (b.m_nType) {
        case 849:
        case 850:
            out.W(b.m_nPar9);
            break;
        case 851:
        case 852:
            out.W(b.m_nPar8);
            break;
        case 847:
            out.B(AREA_BLOCK);  // area 7: the operand that follows is a block value
            break;
        default: {
            const bool bBase10 = b.m_nType == 864 || b.m_nType == 871 || b.m_nType == 872;
            out.W(out.Ref(1, bBase10 ? b.m_nPar10 : b.m_nPar9));
            break;
        }
    }
}

}  // namespace

void WriteWordMathRecord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    for (int i = 0; i < b.m_nSlotCount && i < kFirstOutputSlot; ++i) {
        switch (out.Slot(i)) {
            case SLOT_END:
                out.Z(2);
                break;
            case SLOT_PARAM:
                WriteParameterWord(out);
                break;
            case 72:
                out.Extra4();
                break;
            case 77:
                out.D(out.Ref(1, b.m_nPar19));
                break;
            case 78:
                out.D(out.Ref(2, b.m_nPar14));
                break;
            case 83:
                if (b.m_nType == 847) {
                    // The memory block's source: the value index and the block.
                    const int nRef = out.RefNumber(1);
                    out.W(nRef >= 0
                              ? int(unsigned(b.m_nPar8) << 12) + nRef - CDorvaCoreRule::kFirstBlockNumber
                              : 0);
                } else {
                    out.W(out.Ref(2, b.m_nPar14));
                }
                break;
            case 84: {
                // The operation code of the referenced block's type.
                const int nRef = out.RefNumber(1);
                const CBlockObj* pRef = b.m_pRefBlock[0];
                if (!pRef && nRef >= 0) pRef = out.m_rule.ResolveSource(nRef, out.m_doc);
                uint16_t wOpcode = 0;
                if (pRef) CDorvaCoreRule::GetBlockOpcode(wOpcode, *pRef);
                out.B(wOpcode >> 8);
                break;
            }
            case 85:
                out.W(RecordEmitter::AnalogElementWord(b.m_nPar8, b.m_nPar13));
                break;
            case 95:
                out.W(b.m_nPar8);
                break;
            default:  // an input, open (52) or connected
                out.Input(i);
                break;
        }
    }
}

void WriteOwnLayoutRecord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    switch (b.m_nType) {
        case 848:  // encoder
            out.Input(0);
            out.D(b.m_nPar7);
            out.D(out.Ref(1, b.m_nPar9));
            out.D(out.Ref(2, b.m_nPar14));
            out.W(b.m_nPar19);
            out.Z(6);
            break;
        case 855:  // user-defined communication: transmit and receive settings
            out.Input(0);
            out.W(b.m_nPar15);
            out.W(b.m_nPar10 == 0 ? 0xFFFF : b.m_nPar10);
            out.W(RecordEmitter::AnalogElementWord(b.m_nPar19, b.m_nPar5));
            out.W(b.m_nPar21);
            out.W(RecordEmitter::AnalogElementWord(0, b.m_nPar6));
            out.W(b.m_nPar20);
            for (int nValue :
                 {b.m_nPar4, b.m_nPar2, b.m_nPar17, b.m_nPar3, b.m_nPar9, b.m_nPar14, b.m_nPar8, b.m_nPar13})
                out.B(nValue);
            break;
        default:  // 879 quadratic equation
            out.Input(0), out.Input(1);
            out.W(b.m_nPar9);
            out.W(b.m_nPar14);
            out.W(b.m_nPar19);
            out.W(b.m_nPar10);
            out.Extra4();
            out.Z(2);
            break;
    }
}

// ---- Readers of the same records (upload).

namespace {

bool IsMaskBlock(int nType) { return nType == 838 || nType == 839 || (nType >= 841 && nType <= 843); }

// The analog element operand of slot code 85: the element chosen (0 AM, 1
// AQ, 2 AI) and its index. Another area leaves the choice as it was.
void ReadAnalogElement(int w, int& nSelector, int& nIndex) {
    switch (w >> 12) {
        case AREA_ANALOG_FLAG:
            nSelector = 0;
            break;
        case AREA_ANALOG_OUT:
            nSelector = 1;
            break;
        case AREA_ANALOG_IN:
            nSelector = 2;
            break;
        default:
            break;
    }
    nIndex = w & kOperandIndexMask;
}

// The parameter item of a slot with code 55.
void ReadParameterItem(RecordReader& in) {
    CBlockObj& b = in.m_block;
    const int nType = b.m_nType;
    if (IsAmpOnlyMathFunction(nType)) {
        b.m_dExtra = RecordReader::FromHundredths(in.SD());
        return;
    }
    switch (nType) {
        case 847:  // the area byte of the memory block's source
            in.Skip(1);
            return;
        case 849:
        case 850:
            b.m_nPar9 = in.W();
            return;
        case 851:
        case 852:
            b.m_nPar8 = in.W();
            return;
        case 864:
        case 871:
        case 872:
            if (const int w = in.W(); !in.Ref(1, w)) b.m_nPar10 = w;
            return;
        default:
            break;
    }
    const int w = in.W();
    if (in.Ref(1, w)) return;
    b.m_nPar9 = nType == 862 || nType == 863 ? int(int16_t(w)) : w;
    if (IsMaskBlock(nType)) b.m_strExtra = QStringLiteral("%1").arg(w, 4, 16, QLatin1Char('0')).toUpper();
}

// The memory block's operation code byte: the referenced block's type.
void ReadMemorySourceType(RecordReader& in) {
    CBlockObj& b = in.m_block;
    const uint8_t byOpcode = uint8_t(in.B());
    if (CDorvaCoreRule::TypeOfRecord(byOpcode, 0x40)) {
        b.m_bUseRef[0] = 1;
        return;
    }
    b.m_bUseRef[0] = 0;
    b.m_nPar8 = 0;
    b.m_nPar9 = 0;
    b.m_pRefBlock[0] = nullptr;
}

}  // namespace

void ReadWordMathRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    const int nType = b.m_nType;
    if (nType == 847) {
        in.DecodeModifier(true, true, 1);
    } else {
        in.DecodeModifier(true, true, 4);
        if (nType >= 849 && nType <= 852) std::swap(b.m_bUseRef[0], b.m_bUseRef[1]);
    }
    for (int i = 0; i < b.m_nSlotCount && i < kFirstOutputSlot; ++i) {
        switch (in.Slot(i)) {
            case SLOT_END:
                in.Skip(2);
                break;
            case SLOT_PARAM:
                ReadParameterItem(in);
                break;
            case 72:
                b.m_dExtra = RecordReader::FromHundredths(in.SD());
                break;
            case 77: {
                const uint32_t n = in.D();
                if (!in.Ref(1, int(n & 0xFFFF))) b.m_nPar19 = int(n);
                break;
            }
            case 78: {
                const uint32_t n = in.D();
                if (!in.Ref(2, int(n & 0xFFFF))) b.m_nPar14 = int(n);
                break;
            }
            case 83: {
                const int w = in.W();
                if (nType == 847) {
                    if (b.m_bUseRef[0] != 0) {
                        b.m_nPar8 = (w >> 8) >> 4;
                        b.m_nRefNumber[0] = (w & 0x0FFF) + CDorvaCoreRule::kFirstBlockNumber;
                    }
                } else if (!in.Ref(2, w)) {
                    b.m_nPar14 = w;
                }
                break;
            }
            case 84:
                if (nType == 847)
                    ReadMemorySourceType(in);
                else
                    in.Skip(1);
                break;
            case 85:
                ReadAnalogElement(in.W(), b.m_nPar8, b.m_nPar13);
                break;
            case 95:
                b.m_nPar8 = in.W();
                break;
            default:
                in.Input(i);
                break;
        }
    }
}

void ReadOwnLayoutRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    switch (b.m_nType) {
        case 848: {  // encoder
            in.DecodeModifier(true, true, 2);
            in.Input(0);
            b.m_nPar7 = in.SD();
            const int32_t nSet = in.SD();
            if (!in.Ref(1, nSet & 0xFFFF)) b.m_nPar9 = nSet;
            const int32_t nReset = in.SD();
            if (in.Ref(2, nReset & 0xFFFF))
                b.m_pRefBlock[1] = in.m_rule.FindRebuilt(b.m_nRefNumber[1]);
            else
                b.m_nPar14 = nReset;
            b.m_nPar19 = in.W();
            break;
        }
        case 855: {  // user-defined communication
            in.DecodeModifier(false, true, 0);
            in.Input(0);
            b.m_nPar15 = in.W();
            const int nCycle = in.W();
            b.m_nPar10 = nCycle == 0xFFFF ? 0 : nCycle;
            ReadAnalogElement(in.W(), b.m_nPar19, b.m_nPar5);
            b.m_nPar21 = in.W();
            b.m_nPar18 = 0;  // the receive area is always AM
            b.m_nPar6 = in.W() - (AREA_ANALOG_FLAG << 12);
            b.m_nPar20 = in.W();
            for (int* pValue : {&b.m_nPar4, &b.m_nPar2, &b.m_nPar17, &b.m_nPar3, &b.m_nPar9, &b.m_nPar14,
                                &b.m_nPar8, &b.m_nPar13})
                *pValue = in.B();
            break;
        }
        default:  // 879 quadratic equation
            in.DecodeModifier(false, true, 0);
            in.Input(0), in.Input(1);
            b.m_nPar9 = in.S();
            b.m_nPar14 = in.S();
            b.m_nPar19 = in.S();
            b.m_nPar10 = in.W();
            b.m_dExtra = RecordReader::FromHundredths(in.SD());
            break;
    }
}

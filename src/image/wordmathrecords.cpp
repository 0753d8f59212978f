// Record writers of the word, bit, mathematical and motion blocks (walked
// slot by slot) and of the blocks with layouts of their own (848, 855, 879).
#include "image/operandmaps.h"
#include "image/recordemitter.h"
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

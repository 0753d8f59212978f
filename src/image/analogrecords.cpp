// Record writers of the analog function blocks 803-807 and 815-823.
#include "blocks/analogblocks.h"
#include "image/recordemitter.h"

namespace {

using Analog = CBlockAnalog;

// Comparator, threshold trigger, amplifier and differential trigger.
void WriteGeneralAnalog(RecordEmitter& out, const Analog& a) {
    const int nOwnId = (a.m_nNumber - CDorvaCoreRule::kFirstBlockNumber) | 0x8000;
    // These types take a reference only on the newer generation.
    const auto ref = [&](int k, int nOwn) { return out.Newer() ? out.Ref(k, nOwn) : nOwn; };
    switch (a.m_nType) {
        case 803:  // the comparator: a second input and six zero bytes more
        case 804:
            out.Input(0);
            if (a.m_nType == 803) out.Input(1);
            out.W(ref(1, a.m_nThreshold1));
            out.W(ref(2, a.m_nThreshold2));
            out.Gain(a.m_dGain);
            out.W(a.m_nOffset);
            out.W(a.m_nDecimals);
            out.W(nOwnId);
            if (a.m_nType == 803) out.Z(6);
            break;
        case 805:
            out.Input(0);
            out.Gain(a.m_dGain);
            out.W(a.m_nOffset);
            out.W(a.m_nDecimals);
            out.W(nOwnId);
            break;
        default: {  // 807: the sum of both thresholds split into its two halves
            const int64_t nSum = int64_t(a.m_nThreshold1) + a.m_nThreshold2;
            out.Input(0);
            out.W(ref(1, a.m_nThreshold1));
            out.W(nSum);
            out.Gain(a.m_dGain);
            out.W(a.m_nOffset);
            out.W(a.m_nDecimals);
            out.W(nSum >> 16);
            break;
        }
    }
}

void WriteWatchdog(RecordEmitter& out, const Analog& a) {
    out.Input(0), out.Input(1);
    if (out.Newer()) {
        out.W(out.Ref(1, a.m_nThreshold1));
        out.W(out.Ref(2, a.m_nThreshold2));
    } else {
        out.W(a.m_nThreshold2);
    }
    out.Gain(a.m_dGain);
    out.W(a.m_nOffset);
    out.W(a.m_nDecimals);
    out.Id();
    out.Z(out.Newer() ? 2 : 4);
}

// 815 and 816, slot by slot: a code names its item, any other slot is an input.
void WriteMathOrMux(RecordEmitter& out, const Analog& a) {
    const bool bMath = a.m_nType == 815;
    for (int i = 0; i < a.m_nSlotCount && i < 12; ++i) {
        // The mathematical instruction's output slot precedes its end slot.
        if (i == kFirstOutputSlot) {
            if (bMath) out.Z(2);
            continue;
        }
        switch (out.Slot(i)) {
            case SLOT_PARAM:
                out.W(out.Ref(1, a.m_nPar9));
                break;
            case 70:
                out.W(out.Ref(2, a.m_nPar14));
                break;
            case 71:
                out.W(out.Ref(3, a.m_nPar19));
                break;
            case 73:
                out.W(out.Ref(4, a.m_nPar21));
                break;
            case 61:
                out.B(a.m_nPar8);
                break;
            case 62:
                out.B(a.m_nPar13);
                break;
            case 63:
                out.B(a.m_nPar18);
                break;
            case 64:
                out.B((a.m_nPar10 & 3) | (a.m_nPar15 & 3) << 2 | (a.m_nPar20 & 3) << 4 |
                      (a.m_nPar24 & 3) << 6);
                break;
            case 74:
                out.W(a.m_nDecimals);
                break;
            case SLOT_END:
                if (!bMath) out.Z(2);
                break;
            default:
                out.Input(i);
                break;
        }
    }
}

void WriteRamp(RecordEmitter& out, const Analog& a) {
    out.Input(0), out.Input(1), out.Input(2);
    out.W(out.Ref(1, a.m_nThreshold1));
    out.W(out.Ref(2, a.m_nThreshold2));
    out.W(a.m_nPar14);
    out.W(a.m_nPar19);
    out.W(a.m_nPar9);
    out.Gain(a.m_dGain);
    out.W(a.m_nOffset);
    out.W(a.m_nDecimals);
    out.Z(4);
}

void WritePiController(RecordEmitter& out, const Analog& a) {
    out.Input(0), out.Input(1), out.Input(2);
    out.W(out.Ref(1, a.m_nThreshold1));
    out.W(out.Ref(2, a.m_nThreshold2));
    out.W(RecordEmitter::TruncateHundredths(a.m_dKC));
    out.W(int64_t(a.m_nTIMinutes) * 60 + a.m_nTISeconds + 0x8000);
    out.W(a.m_nRangeMin);
    out.W(a.m_nRangeMax);
    out.Gain(a.m_dGain);
    out.W(a.m_nOffset);
    out.B(a.m_nDirOut == 0 ? '+' : '-');
    out.B(a.m_nDecimals);
    out.B(a.m_nParamSet);
    out.B(0);
}

void WritePwm(RecordEmitter& out, const Analog& a) {
    out.Input(0), out.Input(1);
    out.W(out.TimeWord(1));
    out.Gain(a.m_dGain);
    out.W(a.m_nOffset);
    out.W(a.m_nThreshold1);
    out.W(a.m_nThreshold2);
    out.B(a.m_nDirOut);
    out.B((int64_t(a.m_nSensor) + 1) % 5);
    out.W(a.m_nDecimals);
    out.Z(4);
}

// 823, mathematical instruction error detection (a plain block class): the
// watched instruction block, or none.
void WriteMathErrorRecord(RecordEmitter& out) {
    const CBlockObj& b = out.m_block;
    out.Input(0), out.Input(1);
    out.W(out.RefNumber(1) >= 0 ? out.RefNumber(1) - CDorvaCoreRule::kFirstBlockNumber : 0xFFFF);
    out.B(b.m_nPar17);
    out.B(0xFF);
    out.W(b.m_nPar8 == 0 ? 2 : b.m_nPar8 == 2 ? 3 : 1);
    out.Z(4);
}

}  // namespace

void WriteAnalogRecord(RecordEmitter& out) {
    if (out.m_block.m_nType == 823) {
        WriteMathErrorRecord(out);
        return;
    }
    const auto* pAnalog = dynamic_cast<const Analog*>(&out.m_block);
    if (!pAnalog) return;
    const Analog& a = *pAnalog;
    switch (a.m_nType) {
        case 806:
            WriteWatchdog(out, a);
            break;
        case 815:
        case 816:
            WriteMathOrMux(out, a);
            break;
        case 817:
            WriteRamp(out, a);
            break;
        case 818:
            WritePiController(out, a);
            break;
        case 819:
            WritePwm(out, a);
            break;
        case 820:  // filter: its number counts the filters of this build
            out.Input(0);
            out.B(int64_t(a.m_nPar10) + 3);
            out.B(out.m_rule.m_nFilterCount++);
            out.Z(2);
            break;
        case 821:  // max/min
            out.Input(0), out.Input(1), out.Input(2);
            out.W(out.RefNumber(1) >= 0 ? out.RefNumber(1) - CDorvaCoreRule::kFirstBlockNumber : a.m_nPar9);
            out.W(a.m_nPar17);
            out.Z(4);
            break;
        case 822:  // average value
            out.Input(0), out.Input(1), out.Input(2);
            out.W(int((4u - unsigned(a.m_nPar10)) | unsigned(a.m_nPar9) << 3));
            out.W(a.m_nPar8);
            out.Z(4);
            break;
        default:
            WriteGeneralAnalog(out, a);
            break;
    }
}

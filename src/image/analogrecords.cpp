// Record writers of the analog function blocks 803-807 and 815-823.
#include "blocks/analogblocks.h"
#include "image/recordemitter.h"
#include "image/recordreader.h"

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
    const auto* pAnalog = RuntimeCast<Analog>(&out.m_block);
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

// ---- Readers of the same records (upload).

namespace {

// A threshold or value word: with reference k in use the referenced block's
// number, else the signed word.
void ValueOrRef(RecordReader& in, int k, int& nValue) {
    const int w = in.W();
    if (!in.Ref(k, w)) nValue = int16_t(w);
}

double ReadGain(RecordReader& in) { return RecordReader::FromHundredths(in.S()); }

// The offset word; the measuring range follows from it and the gain, and,
// where the record holds no sensor of its own, the sensor is "user defined".
void ReadOffset(RecordReader& in, Analog& a, bool bUserSensor) {
    a.m_nOffset = in.S();
    a.m_nRangeMin = a.m_nOffset;
    a.m_nRangeMax = int(a.m_dGain * 1000.0 + a.m_nOffset);
    if (bUserSensor) a.m_nSensor = 4;
}

void ReadGeneralAnalog(RecordReader& in, Analog& a) {
    in.DecodeModifier(false, true, 2);
    in.Input(0);
    if (a.m_nType == 803) in.Input(1);
    if (a.m_nType != 805) {
        ValueOrRef(in, 1, a.m_nThreshold1);
        if (a.m_nType == 807)
            a.m_nThreshold2 = in.W();  // the low half of the off value
        else
            ValueOrRef(in, 2, a.m_nThreshold2);
    }
    a.m_dGain = ReadGain(in);
    ReadOffset(in, a, true);
    a.m_nDecimals = in.W() & 0xFF;
    if (a.m_nType == 807) {
        // The stored off value is the sum of both thresholds.
        const uint32_t nSum = uint32_t(a.m_nThreshold2) | uint32_t(in.W()) << 16;
        a.m_nThreshold2 = int(int64_t(int32_t(nSum)) - a.m_nThreshold1);
    }
}

void ReadWatchdog(RecordReader& in, Analog& a) {
    in.DecodeModifier(true, true, 2);
    in.Input(0), in.Input(1);
    if (in.Newer()) {
        ValueOrRef(in, 1, a.m_nThreshold1);
        ValueOrRef(in, 2, a.m_nThreshold2);
        a.m_dGain = ReadGain(in);
        ReadOffset(in, a, true);
        a.m_nDecimals = in.W() & 0xFF;
    } else {
        a.m_nThreshold2 = in.S();
        a.m_dGain = ReadGain(in);
        ReadOffset(in, a, true);
        a.m_nDecimals = in.W() & 0xFF;
    }
}

void ReadMathOrMux(RecordReader& in, Analog& a) {
    in.DecodeModifier(false, true, 4);
    const bool bMath = a.m_nType == 815;
    const int nInputs = bMath ? 1 : 3;
    for (int i = 0; i < nInputs; ++i) in.Input(i);
    ValueOrRef(in, 1, a.m_nPar9);
    ValueOrRef(in, 2, a.m_nPar14);
    ValueOrRef(in, 3, a.m_nPar19);
    ValueOrRef(in, 4, a.m_nPar21);
    if (bMath) {
        const int nOperators = in.W();
        a.m_nPar8 = nOperators & 0xFF, a.m_nPar13 = nOperators >> 8;
        const int nThird = in.W();
        a.m_nPar18 = nThird & 0xFF;
        const int nPriorities = nThird >> 8;
        a.m_nPar10 = nPriorities & 3, a.m_nPar15 = (nPriorities >> 2) & 3;
        a.m_nPar20 = (nPriorities >> 4) & 3, a.m_nPar24 = (nPriorities >> 6) & 3;
    }
    a.m_nDecimals = in.W() & 0xFF;
}

void ReadRamp(RecordReader& in, Analog& a) {
    in.DecodeModifier(false, true, 2);
    in.Input(0), in.Input(1), in.Input(2);
    ValueOrRef(in, 1, a.m_nThreshold1);
    ValueOrRef(in, 2, a.m_nThreshold2);
    a.m_nPar14 = in.S();
    a.m_nPar19 = in.S();
    a.m_nPar9 = in.S();
    a.m_dGain = ReadGain(in);
    ReadOffset(in, a, false);
    a.m_nDecimals = in.W() & 0xFF;
}

void ReadPiController(RecordReader& in, Analog& a) {
    in.DecodeModifier(true, true, 2);
    in.Input(0), in.Input(1), in.Input(2);
    ValueOrRef(in, 1, a.m_nThreshold1);
    const int nMq = in.W();
    if (!in.Ref(2, nMq)) a.m_nThreshold2 = nMq;
    a.m_dKC = RecordReader::FromHundredths(in.S());
    const int t = in.W() - 0x8000;
    a.m_nTIMinutes = t / 60, a.m_nTISeconds = t % 60;
    a.m_nRangeMin = in.S();
    a.m_nRangeMax = in.S();
    a.m_dGain = ReadGain(in);
    ReadOffset(in, a, true);  // replaces the two range words
    const int nDirection = in.W();
    a.m_nDirOut = (nDirection & 0xFF) == '+' ? 0 : 1;
    a.m_nDecimals = nDirection >> 8;
    a.m_nParamSet = in.W() & 0xFF;
    a.m_bIntegration = a.m_nParamSet == 6 && a.m_nTIMinutes == 99 && a.m_nTISeconds == 59 ? 0 : 1;
}

void ReadPwm(RecordReader& in, Analog& a) {
    in.DecodeModifier(false, true, 1);
    in.Input(0), in.Input(1);
    int nBase = 0;
    int nMark = 0;
    DecodeTimeWord(a, 1, in.W(), nBase, nMark);
    a.m_dGain = ReadGain(in);
    ReadOffset(in, a, false);
    a.m_nThreshold1 = in.S();
    a.m_nThreshold2 = in.S();
    const int nOutput = in.W();
    a.m_nDirOut = nOutput & 0xFF;
    a.m_nSensor = ((nOutput >> 8) + 4) % 5;
    a.m_nDecimals = in.W();
}

void ReadMathErrorRecord(RecordReader& in) {
    CBlockObj& b = in.m_block;
    in.DecodeModifier(true, true, 1);
    in.Input(0), in.Input(1);
    if (!in.Ref(1, in.W())) b.m_nPar9 = 0;
    b.m_nPar17 = in.W() & 0xFF;
    const int nMode = in.W();
    b.m_nPar8 = nMode == 2 ? 0 : nMode == 3 ? 2 : 1;
}

}  // namespace

void ReadAnalogRecord(RecordReader& in) {
    if (in.m_block.m_nType == 823) {
        ReadMathErrorRecord(in);
        return;
    }
    auto* pAnalog = dynamic_cast<Analog*>(&in.m_block);
    if (!pAnalog) return;
    Analog& a = *pAnalog;
    switch (a.m_nType) {
        case 806:
            ReadWatchdog(in, a);
            break;
        case 815:
        case 816:
            ReadMathOrMux(in, a);
            break;
        case 817:
            ReadRamp(in, a);
            break;
        case 818:
            ReadPiController(in, a);
            break;
        case 819:
            ReadPwm(in, a);
            break;
        case 820:  // filter: its number is the builder's count, not read
            in.DecodeModifier(false, true, 0);
            in.Input(0);
            a.m_nPar10 = in.B() - 3;
            break;
        case 821:  // max/min
            in.DecodeModifier(true, true, 1);
            in.Input(0), in.Input(1), in.Input(2);
            if (const int w = in.W(); !in.Ref(1, w)) a.m_nPar9 = w;
            a.m_nPar17 = in.W();
            break;
        case 822: {  // average value
            in.DecodeModifier(true, true, 0);
            in.Input(0), in.Input(1), in.Input(2);
            const int w = in.W();
            a.m_nPar9 = w >> 3, a.m_nPar10 = 4 - (w & 7);
            a.m_nPar8 = in.W();
            break;
        }
        default:
            ReadGeneralAnalog(in, a);
            break;
    }
}

#include "simulation/analogrange.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <utility>

#include "blocks/analogblocks.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/pairsource.h"

namespace AnalogRange {

namespace {

// Fields of an operand record besides those the document names.
constexpr int kRecordAutoRange = 0;
constexpr int kRecordMaximum = 3;

constexpr int kAutoAnalogMax = 1000;
constexpr int kAutoDigitalMax = 9999;
constexpr int kPageRangeLimit = 32767;
constexpr int kSensor4To20mA = 2;

bool IsConsumerType(int nType) { return (nType >= 803 && nType <= 807) || nType == 818 || nType == 819; }

bool IsAnalogSource(const CBlockObj& b) {
    return b.IsKindOfClass("CBlockAnalogIn") || b.IsKindOfClass("CBlockAContact");
}

bool IsOpen(const CBlockObj& b, int nPin) { return b.m_nSource[nPin] == SLOT_OPEN; }

// A watchdog, PI controller or PWM block whose analog input is open passes
// the signal on instead of taking it.
bool PassesSignalOn(const CBlockObj& b) {
    return (b.IsKindOfClass("CBlockAWDOG") && IsOpen(b, 1)) ||
           (b.IsKindOfClass("CBlockPI") && IsOpen(b, 2)) || (b.IsKindOfClass("CBlockPWM") && IsOpen(b, 1));
}

// The bounds of a pair, the smaller first.
std::pair<int, int> Ordered(int a, int b) { return {std::min(a, b), std::max(a, b)}; }

std::pair<int, int> ConsumerRange(const CBlockAnalog& c) { return Ordered(c.m_nRangeMin, c.m_nRangeMax); }

bool SameConsumer(const CBlockAnalog& a, const CBlockAnalog& b) {
    return ConsumerRange(a) == ConsumerRange(b) && a.m_nSensor == b.m_nSensor;
}

// Whether every consumer has the bounds and sensor of the first.
bool ConsumersAgree(const std::vector<CBlockAnalog*>& consumers) {
    return std::all_of(consumers.begin(), consumers.end(),
                       [&](const CBlockAnalog* c) { return SameConsumer(*c, *consumers.front()); });
}

// The walk goes on from the block's output: every line leaving output pin 10,
// a comparator fed twice by the same block once, into an input pin of a block
// that is not an analog source.
void CollectFromOutput(const CDorvaDoc& doc, CBlockObj& x, AnalogChain& chain) {
    std::vector<std::pair<const CBlockObj*, const CBlockObj*>> comparatorEnds;
    for (const auto& pLine : doc.m_listLines) {
        const CConnectLineObj& line = *pLine;
        CBlockObj* pOther = nullptr;
        int nOtherPin = 0;
        if (line.m_pSrc == &x && line.m_nSrcPin == kFirstOutputSlot) {
            pOther = line.m_pDst;
            nOtherPin = line.m_nDstPin;
        } else if (line.m_pDst == &x && line.m_nDstPin == kFirstOutputSlot) {
            pOther = line.m_pSrc;
            nOtherPin = line.m_nSrcPin;
        }
        if (!pOther || pOther == &x || IsAnalogSource(*pOther) || nOtherPin >= kFirstOutputSlot) continue;
        if (pOther->IsKindOfClass("CBlockACOMP")) {
            const std::pair<const CBlockObj*, const CBlockObj*> ends{line.m_pSrc, line.m_pDst};
            if (std::find(comparatorEnds.begin(), comparatorEnds.end(), ends) != comparatorEnds.end())
                continue;
            comparatorEnds.push_back(ends);
        }
        CollectAnalogChain(doc, *pOther, chain);
    }
}

// Loads the operand record of a contact into the block's fields.
void LoadRecord(const CDorvaDoc& doc, CBlockObj& b) {
    const auto it = doc.m_mapSimSettings.find(b.m_nOperand);
    if (it == doc.m_mapSimSettings.end()) return;
    const SimSettingRecord& r = it->second;
    b.m_nSimMode = r[kRecordAutoRange];
    b.m_nSimValue = r[kSimRecordValue];
    b.m_nMinValue = r[kSimRecordMinimum];
    b.m_nMaxValue = r[kRecordMaximum];
}

// Writes the block's fields into the operand record of a contact; a new
// record takes the block's input kind, an existing one keeps its own.
void StoreRecord(CDorvaDoc& doc, const CBlockObj& b) {
    const auto it = doc.m_mapSimSettings.find(b.m_nOperand);
    const int nKind = it != doc.m_mapSimSettings.end() ? it->second[kSimRecordInputKind] : b.m_nPar25;
    doc.m_mapSimSettings[b.m_nOperand] = {b.m_nSimMode, b.m_nSimValue, b.m_nMinValue, b.m_nMaxValue, nKind};
}

void UpdateDigitalRange(CDorvaDoc& doc, CBlockObj& b) {
    const bool bContact = b.IsKindOfClass("CBlockMake");
    if (bContact) LoadRecord(doc, b);
    int nLo = 0;
    int nHi = kAutoDigitalMax;
    if (!b.m_nSimMode) {
        std::tie(nLo, nHi) = Ordered(b.m_nMinValue, b.m_nMaxValue);
        b.m_nMinValue = nLo;
        b.m_nMaxValue = nHi;
    }
    b.m_nSimValue = std::clamp(b.m_nSimValue, nLo, nHi);
    if (bContact) StoreRecord(doc, b);
}

// The new range of an analog input from its own range and its consumers'.
std::pair<int, int> AnalogRangeOf(const CBlockObj& b, const std::vector<CBlockAnalog*>& consumers) {
    const bool bAuto = b.m_nSimMode != 0;
    const auto [uLo, uHi] = Ordered(b.m_nMinValue, b.m_nMaxValue);
    if (consumers.empty() || !ConsumersAgree(consumers))
        return bAuto ? std::pair{0, kAutoAnalogMax} : std::pair{uLo, uHi};
    const auto [cLo, cHi] = ConsumerRange(*consumers.front());
    if (bAuto) return {cLo, cHi};
    if (consumers.size() == 1) {
        if (uHi < cLo || uLo > cHi) return {cLo, cHi};
        return {std::max(uLo, cLo), std::min(uHi, cHi)};
    }
    if (uLo >= cHi) return {cHi, cHi};
    if (uHi <= cLo) return {cLo, cLo};
    return {std::max(uLo, cLo), std::min(uHi, cHi)};
}

// The distance from a to b. Stored bounds may span more than an int holds
// (a damaged project), so the difference is taken in 64 bits.
double Span(int a, int b) { return double(int64_t{b} - int64_t{a}); }

// The slider position of an analog input; a range of one value gives 0.
int SliderPositionOf(const CBlockObj& b, const std::vector<CBlockAnalog*>& consumers) {
    double x = 0.0;
    if (!consumers.empty() && ConsumersAgree(consumers)) {
        const CBlockAnalog& c = *consumers.front();
        const auto [cLo, cHi] = ConsumerRange(c);
        if (cHi == cLo) return 0;
        const double f = Span(cLo, b.m_nSimValue) / Span(cLo, cHi);
        x = c.m_nSensor == kSensor4To20mA ? 200.0 + 800.0 * f : 1000.0 * f;
    } else {
        if (b.m_nMaxValue == b.m_nMinValue) return 0;
        x = Span(b.m_nMinValue, b.m_nSimValue) * 1000.0 / Span(b.m_nMinValue, b.m_nMaxValue);
    }
    return RoundSliderPosition(x);
}

void UpdateAnalogInputRange(CDorvaDoc& doc, CBlockObj& b, bool bSimulating) {
    const std::vector<CBlockAnalog*> consumers = CollectAnalogChain(doc, b);
    const bool bContact = b.IsKindOfClass("CBlockAContact");
    if (bContact) LoadRecord(doc, b);
    const auto [nLo, nHi] = AnalogRangeOf(b, consumers);
    b.m_nMinValue = nLo;
    b.m_nMaxValue = nHi;
    b.m_nSimValue = std::clamp(b.m_nSimValue, nLo, nHi);
    if (bContact) StoreRecord(doc, b);
    // The position is the word that the input delivers to the blocks it feeds.
    if (bSimulating) b.m_nWordValue = SliderPositionOf(b, consumers);
}

// Blocks that end the backward walk without being updated.
bool EndsBackwardWalk(const CBlockObj& b) {
    const int t = b.m_nType;
    return b.IsKindOfClass("CBlockAAMP") || (t >= 832 && t <= 847) || t == 853 || t == 856 ||
           (t >= 862 && t <= 879) || t == 413 || (t >= 815 && t <= 818) || (t >= 820 && t <= 822);
}

// The block the input reads, a connector pair being the wire it stands for.
CBlockObj* SourceOf(const CDorvaDoc& doc, const CBlockObj& b, int nPin) {
    return PairSource::BlockRead(doc, doc.FindObjectByNumber(b.m_nSource[nPin]));
}

// Walks back from a source of an analog function block to the analog input
// that drives it, through ladder analog outputs and pass-through blocks (and
// the connector pairs on the way), and updates that input. Returns the block
// the walk ended on (null when it ran out of sources).
CBlockObj* WalkBackAndUpdate(CDorvaDoc& doc, CBlockObj* pBlock, bool bSimulating) {
    std::set<const CBlockObj*> visited;
    while (pBlock && visited.insert(pBlock).second) {
        CBlockObj& b = *pBlock;
        if (b.IsKindOfClass("CBlockAnalogIn")) {
            UpdateAnalogRange(doc, b, bSimulating);
            return pBlock;
        } else if (b.IsKindOfClass("CBlockAContact")) {
            if (b.m_nOperand >= 4000 && b.m_nOperand <= 4127) {
                UpdateAnalogRange(doc, b, bSimulating);
                return pBlock;
            }
            pBlock = doc.FindObjectByNumber(b.m_nOperand);
        } else if (EndsBackwardWalk(b)) {
            return pBlock;
        } else {
            pBlock = SourceOf(doc, b, 0);
        }
    }
    return pBlock;
}

}  // namespace

void CollectAnalogChain(const CDorvaDoc& doc, CBlockObj& x, AnalogChain& chain) {
    const bool bConsumerType = IsConsumerType(x.m_nType);
    // A connector pair carries the signal on: the male continues at its female.
    if (x.IsKindOfClass("CBlockMale")) {
        if (!chain.visited.insert(&x).second) return;
        CBlockObj* pFemale = doc.FindObjectByNumber(x.m_nNumber + kConnectorPartnerOffset);
        if (pFemale && chain.visited.insert(pFemale).second) CollectFromOutput(doc, *pFemale, chain);
        return;
    }
    if (!bConsumerType && !x.IsKindOfAnyClass({"CBlockAnalogIn", "CBlockAnalogOut", "CBlockAnalogFlag",
                                               "CBlockAContact", "CBlockAOutLAD"}))
        return;
    if (bConsumerType && !PassesSignalOn(x)) {
        if (auto* pConsumer = dynamic_cast<CBlockAnalog*>(&x)) chain.consumers.push_back(pConsumer);
        return;
    }
    if (!chain.visited.insert(&x).second) return;
    if (x.IsKindOfClass("CBlockAOutLAD")) {
        for (const auto& pObj : doc.m_listObjects)
            if (pObj->m_nOperand == x.m_nNumber) CollectAnalogChain(doc, *pObj, chain);
        return;
    }
    CollectFromOutput(doc, x, chain);
}

std::vector<CBlockAnalog*> CollectAnalogChain(const CDorvaDoc& doc, CBlockObj& start) {
    AnalogChain chain;
    CollectAnalogChain(doc, start, chain);
    return chain.consumers;
}

void UpdateAnalogRange(CDorvaDoc& doc, CBlockObj& input, bool bSimulating) {
    if (input.IsKindOfAnyClass({"CBlockIn", "CBlockFKey", "CBlockMake"}))
        UpdateDigitalRange(doc, input);
    else if (IsAnalogSource(input))
        UpdateAnalogInputRange(doc, input, bSimulating);
}

void UpdateAnalogSourceRanges(CDorvaDoc& doc, CBlockObj& block, bool bSimulating) {
    std::vector<int> pins;
    switch (block.m_nType) {
        case 803:
            pins = {0, 1};
            break;
        case 804:
        case 805:
        case 807:
            pins = {0};
            break;
        case 806:
        case 819:
            pins = {1};
            break;
        case 818:
            pins = {2};
            break;
        default:
            return;
    }
    CBlockObj* pFirstEnd = WalkBackAndUpdate(doc, SourceOf(doc, block, pins[0]), bSimulating);
    if (pins.size() < 2) return;
    CBlockObj* pSecond = SourceOf(doc, block, pins[1]);
    if (pSecond && pSecond == pFirstEnd) return;
    WalkBackAndUpdate(doc, pSecond, bSimulating);
}

bool GetAnalogRange(const CDorvaDoc& doc, CBlockObj& input, int& nMax, int& nMin) {
    if (!IsAnalogSource(input)) return false;
    const std::vector<CBlockAnalog*> consumers = CollectAnalogChain(doc, input);
    if (!consumers.empty() && ConsumersAgree(consumers)) {
        std::tie(nMin, nMax) = ConsumerRange(*consumers.front());
    } else {
        nMin = -kPageRangeLimit;
        nMax = kPageRangeLimit;
    }
    return true;
}

int RoundSliderPosition(double x) {
    if (x != 0.0) {
        const int nFirstDecimal = int(std::fmod(std::floor(std::fabs(x) * 10.0), 10.0));
        if (nFirstDecimal >= 5) x += x > 0 ? 1.0 : -1.0;
    }
    return int(std::trunc(x));
}

}  // namespace AnalogRange

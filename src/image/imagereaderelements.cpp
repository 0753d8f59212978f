// The upload reader's elements: the output regions, the operand words and
// the source elements they name. A full flag region names a thousand
// elements, so an element is read into a compact record and made through the
// view only when the diagram is built, in the place of the document's list
// where it was read.
#include <algorithm>

#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "image/imageregions.h"
#include "image/operandmaps.h"

namespace {

constexpr int kFirstOutputRegion = 4;  // E
constexpr int kLastOutputRegion = 8;   // H

// The output element type and first number of each output region.
struct OutputRegion {
    int nType;
    int nFirstNumber;
};
constexpr OutputRegion kOutputRegions[] = {{605, 600}, {607, 1316}, {609, 4230}, {610, 4288}, {606, 4800}};

// Element type and number base of an operand area (0..11 but 7).
struct AreaElement {
    int nType;
    int nBase;
};
constexpr AreaElement kAreaElements[] = {
    {600, 100},  {601, 1280}, {602, 1000}, {603, 1870}, {604, 2900}, {605, 600},
    {607, 1316}, {0, 9000},   {608, 4000}, {609, 4230}, {610, 4288}, {611, 1300},
};

bool IsListedSink(int nType) { return nType == 605 || nType == 607 || nType == 609 || nType == 610; }

}  // namespace

// ---- The objects and records of the rebuilt document.

void CDorvaCoreRule::ResetRebuilt() {
    m_rebuilt.Clear();
    m_elements.clear();
    m_nElementsMade = 0;
    m_sinks.clear();
    if (m_pDoc)
        for (const auto& pObj : m_pDoc->m_listObjects) m_rebuilt.Add(pObj->m_nNumber, {pObj.get()});
}

CBlockObj* CDorvaCoreRule::FindRebuilt(int nNumber) const { return m_rebuilt.Find(nNumber).pObj; }

CBlockObj* CDorvaCoreRule::AppendRebuilt(std::unique_ptr<CBlockObj> pObj) {
    if (!pObj || !m_pDoc) return nullptr;
    CBlockObj* p = pObj.get();
    m_pDoc->m_listObjects.push_back(std::move(pObj));
    m_rebuilt.Add(p->m_nNumber, {p});
    return p;
}

int CDorvaCoreRule::RecordElement(int nType, int nNumber, int nOperand) {
    const int nRecord = int(m_elements.size());
    m_elements.push_back({.nType = nType,
                          .nNumber = nNumber,
                          .nOperand = nOperand,
                          .nObjectsBefore = m_pDoc ? m_pDoc->m_listObjects.size() : 0});
    m_rebuilt.Add(nNumber, {nullptr, nRecord});
    return nRecord;
}

void CDorvaCoreRule::InsertObjectByNumber(CBlockObj& obj) { InsertSink(obj.m_nNumber, {&obj}); }

void CDorvaCoreRule::BuildElementObjects(IImageReaderView& view) {
    if (!m_pDoc) return;
    if (m_nElementsMade < m_elements.size()) {
        std::vector<std::unique_ptr<CBlockObj>> listed = m_pDoc->m_listObjects.TakeAll();
        std::vector<std::unique_ptr<CBlockObj>> merged;
        merged.reserve(listed.size() + (m_elements.size() - m_nElementsMade));
        // The elements recorded while nObjects objects stood in the document.
        const auto makeElements = [&](size_t nObjects) {
            for (; m_nElementsMade < m_elements.size(); ++m_nElementsMade) {
                ElementRecord& element = m_elements[m_nElementsMade];
                if (element.nObjectsBefore > nObjects) return;
                std::unique_ptr<CBlockObj> pObj = view.CreateBlockByType(element.nType);
                m_rebuilt.Replace(element.nNumber, pObj.get());  // none: as if never read
                if (!pObj) continue;
                if (element.nSink) pObj->m_nSource[kFirstOutputSlot] = *element.nSink;
                pObj->m_nNumber = element.nNumber;
                pObj->m_nOperand = element.nOperand;
                if (element.nSource) pObj->m_nSource[0] = *element.nSource;
                if (element.bLinkFirstInput && pObj->m_nFirstLinkedInput == -1) pObj->m_nFirstLinkedInput = 0;
                element.pObj = pObj.get();
                merged.push_back(std::move(pObj));
            }
        };
        for (size_t i = 0; i < listed.size(); ++i) {
            makeElements(i);
            merged.push_back(std::move(listed[i]));
        }
        makeElements(listed.size());
        m_pDoc->m_listObjects.Assign(std::move(merged));
    }
    // In ascending number, equal numbers in reading order.
    std::stable_sort(m_sinks.begin(), m_sinks.end(),
                     [](const SinkEntry& a, const SinkEntry& b) { return a.nNumber < b.nNumber; });
    m_listObjects.clear();
    for (const SinkEntry& sink : m_sinks) {
        const RebuiltIndex::Entry& what = sink.what;
        if (CBlockObj* p = what.pObj ? what.pObj : m_elements[size_t(what.nRecord)].pObj)
            m_listObjects.push_back(p);
    }
}

// ---- Operand words.

int CDorvaCoreRule::DecodeOperandSource(uint16_t wOperand, int& nNumber) {
    const int nArea = wOperand >> 12;
    const int nIndex = wOperand & kOperandIndexMask;
    if (nArea == AREA_BLOCK || nArea >= int(std::size(kAreaElements))) return -1;
    const AreaElement& element = kAreaElements[size_t(nArea)];
    // Low and High are one element each, whatever the index; any other
    // index must name an element of its area, not one of the next area.
    const bool bStatus = element.nType == 603 || element.nType == 604;
    if (!bStatus && !ElementOperandMapValue(element.nType, nIndex)) return -1;
    nNumber = element.nBase + (bStatus ? 0 : nIndex);
    return element.nType;
}

int CDorvaCoreRule::DecodeOperand(uint16_t wOperand, CBlockObj& obj, int nSlot) {
    if (nSlot < 0 || nSlot >= kPinSlots) return -1;
    int nNumber = 0;
    const int nType = DecodeOperandSource(wOperand, nNumber);
    if (nType > 0) obj.m_nSource[size_t(nSlot)] = nNumber;
    return nType;
}

void CDorvaCoreRule::MakeSourceElement(int nSinkNumber, int nNumber, int nType) {
    if (m_rebuilt.Contains(nNumber) || !m_pDoc) return;
    int nArea = 0;
    int nBase = 0;
    if (!ElementAreaOf(nType, nArea, nBase)) return;
    const int nRecord = RecordElement(nType, nNumber, nNumber - nBase);
    m_elements[size_t(nRecord)].nSink = nSinkNumber;
    if (IsListedSink(nType)) InsertSink(nNumber, {nullptr, nRecord});
}

void CDorvaCoreRule::DecodeInputOperand(uint8_t byHigh, int nSlot, CBlockObj& obj, uint16_t wOperand) {
    if (nSlot < 0 || nSlot >= kFirstOutputSlot) return;
    if (TestByteBit(byHigh, 2)) obj.m_bInvert[size_t(nSlot)] = 1;
    const int nType = DecodeOperand(wOperand, obj, nSlot);
    if (nType > 0) MakeSourceElement(obj.m_nNumber, obj.m_nSource[size_t(nSlot)], nType);
    if (obj.m_nFirstLinkedInput == -1) obj.m_nFirstLinkedInput = nSlot;
}

// ---- Output regions.

int CDorvaCoreRule::ReadOutputRegion(int nRegion) {
    if (nRegion < kFirstOutputRegion || nRegion > kLastOutputRegion || !m_pDoc) return 1;
    const ImageRegion& region = ImageRegions()[size_t(nRegion)];
    const uint8_t* p = GetRegion(region.szName);
    if (!p) return 1;
    const OutputRegion& output = kOutputRegions[size_t(nRegion - kFirstOutputRegion)];
    // Room for each element the region names and its source, at once.
    size_t nNamed = 0;
    for (int i = 0; i < region.nSize / 2; ++i) nNamed += (p[2 * i] & p[2 * i + 1]) != 0xFF;
    m_elements.reserve(m_elements.size() + 2 * nNamed);
    m_sinks.reserve(m_sinks.size() + 2 * nNamed);
    for (int i = 0; i < region.nSize / 2; ++i, p += 2) {
        const uint8_t b0 = p[0];
        const uint8_t b1 = p[1];
        if ((b0 & b1) == 0xFF) continue;  // no such element in the program
        const int nNumber = output.nFirstNumber + i;
        // An element read before (as a source), or a new one.
        RebuiltIndex::Entry element = m_rebuilt.Find(nNumber);
        if (element.IsEmpty()) {
            element.nRecord = RecordElement(output.nType, nNumber, i);
            InsertSink(nNumber, element);
        }
        const auto record = [&]() -> ElementRecord& { return m_elements[size_t(element.nRecord)]; };
        int nSource = 0;
        int nSourceType = 0;
        if (b1 >> 4 == AREA_BLOCK) {
            nSource = kFirstBlockNumber + (b1 & 3) * 256 + b0;
        } else {
            nSourceType = DecodeOperandSource(uint16_t(b0 | b1 << 8), nSource);
            if (nSourceType < 0) continue;
        }
        if (element.pObj)
            element.pObj->m_nSource[0] = nSource;
        else
            record().nSource = nSource;
        if (nSourceType > 0) MakeSourceElement(nNumber, nSource, nSourceType);
        if (!element.pObj)
            record().bLinkFirstInput = true;
        else if (element.pObj->m_nFirstLinkedInput == -1)
            element.pObj->m_nFirstLinkedInput = 0;
    }
    return 1;
}

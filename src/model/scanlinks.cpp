#include "model/scanlinks.h"

#include <algorithm>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/pairsource.h"

namespace {

// Numbers of a diagram lie below 25000; a table this long covers them all.
constexpr int kMaxTableLength = 1 << 16;

}  // namespace

void CScanLinks::TakeStock(const CDorvaDoc& doc, std::vector<Seen>& stock) {
    stock.clear();
    stock.push_back({nullptr, doc.m_nDiagramKind, 0});
    for (const auto& pRail : doc.m_listPowerRail) stock.push_back({pRail.get(), pRail->m_nNumber, 0});
    for (const auto& p : doc.m_listObjects) stock.push_back({p.get(), p->m_nNumber, p->m_nOperand});
    for (const auto& p : doc.m_listLines) {
        stock.push_back({p.get(), 0, 0});
        stock.push_back({p->m_pSrc, p->m_nSrcNumber, 0});
        stock.push_back({p->m_pDst, 0, 0});
    }
}

void CScanLinks::Update(const CDorvaDoc& doc) {
    TakeStock(doc, m_newStock);
    if (m_newStock == m_stock) return;
    std::swap(m_stock, m_newStock);
    Resolve(doc);
}

void CScanLinks::Resolve(const CDorvaDoc& doc) {
    m_byNumber.clear();
    m_farNumbers.clear();
    m_byOperand.clear();
    m_lineInto.Clear();
    m_byClass.clear();
    m_pDoc = &doc;
    m_nFirstNumber = 0;
    if (!doc.m_listObjects.empty()) {
        const auto [pLow, pHigh] =
            std::minmax_element(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                                [](const auto& a, const auto& b) { return a->m_nNumber < b->m_nNumber; });
        m_nFirstNumber = (*pLow)->m_nNumber;
        const int64_t nLength = int64_t((*pHigh)->m_nNumber) - m_nFirstNumber + 1;
        m_byNumber.assign(size_t(std::min<int64_t>(nLength, kMaxTableLength)), nullptr);
    }
    // The first object with a number answers for it, as the search of the list does.
    for (const auto& p : doc.m_listObjects) {
        const int64_t nIndex = int64_t(p->m_nNumber) - m_nFirstNumber;
        if (nIndex < int64_t(m_byNumber.size())) {
            CBlockObj*& pSlot = m_byNumber[size_t(nIndex)];
            if (!pSlot) pSlot = p.get();
        } else {
            m_farNumbers.emplace(p->m_nNumber, p.get());
        }
        m_byOperand[p->m_nOperand].push_back(p.get());
    }
    m_lineInto = LinesIntoConnectors(doc);
    // A ladder diagram's power rail is found before any object.
    if (doc.m_nDiagramKind == DIAGRAM_LAD && !doc.m_listPowerRail.empty()) {
        CBlockObj* pRail = doc.m_listPowerRail.front().get();
        const int64_t nIndex = int64_t(pRail->m_nNumber) - m_nFirstNumber;
        if (nIndex >= 0 && nIndex < int64_t(m_byNumber.size()))
            m_byNumber[size_t(nIndex)] = pRail;
        else
            m_farNumbers[pRail->m_nNumber] = pRail;
    }
    m_readByNumber = m_byNumber;
    m_farRead = m_farNumbers;
    for (CBlockObj*& p : m_readByNumber)
        if (p && PairSource::IsFemale(*p)) p = PairSource::BlockRead(p, *this);
    for (auto& entry : m_farRead)
        if (PairSource::IsFemale(*entry.second)) entry.second = PairSource::BlockRead(entry.second, *this);
    m_nNonConnectors = doc.CountNonConnectorObjects();
}

CBlockObj* CScanLinks::Lookup(int nNumber, const std::vector<CBlockObj*>& byNumber,
                              const std::unordered_map<int, CBlockObj*>& farNumbers) const {
    const int64_t nIndex = int64_t(nNumber) - m_nFirstNumber;
    if (nIndex >= 0 && nIndex < int64_t(byNumber.size())) return byNumber[size_t(nIndex)];
    const auto it = farNumbers.find(nNumber);
    return it != farNumbers.end() ? it->second : nullptr;
}

CBlockObj* CScanLinks::Find(int nNumber) const { return Lookup(nNumber, m_byNumber, m_farNumbers); }

CBlockObj* CScanLinks::Read(int nNumber) const { return Lookup(nNumber, m_readByNumber, m_farRead); }

std::span<CBlockObj* const> CScanLinks::WithOperand(int nOperand) const {
    const auto it = m_byOperand.find(nOperand);
    if (it == m_byOperand.end()) return {};
    return it->second;
}

CConnectLineObj* CScanLinks::LineInto(const CBlockObj* pConnector) const {
    CConnectLineObj* const* ppLine = m_lineInto.Find(pConnector);
    return ppLine ? *ppLine : nullptr;
}

std::span<CBlockObj* const> CScanLinks::OfClass(const char* pszClassName) const {
    auto it = m_byClass.find(pszClassName);
    if (it == m_byClass.end()) {
        std::vector<CBlockObj*> objects;
        if (m_pDoc)
            for (const auto& p : m_pDoc->m_listObjects)
                if (p->IsKindOfClass(pszClassName)) objects.push_back(p.get());
        it = m_byClass.emplace(pszClassName, std::move(objects)).first;
    }
    return it->second;
}

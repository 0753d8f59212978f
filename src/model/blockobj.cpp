// The block base class: construction, pin slots and their geometry.
#include "model/blockobj.h"

#include <string_view>

#include "model/dorvadoc.h"

IMPLEMENT_SERIAL(CBlockObj, nullptr, 0, false)

namespace {

// The kind of one pin slot; in a ladder diagram most blocks show no outputs.
int PinKindInDiagram(int nType, int nSlot, bool bLadder) {
    if (nSlot >= kFirstOutputSlot && bLadder && !CBlockObj::KeepsOutputsInLadder(nType)) return PIN_NONE;
    return PinKindTable::KindOf(nType, nSlot);
}

}  // namespace

CBlockObj::CBlockObj() = default;

CBlockObj::CBlockObj(int nType, int nInputCount, const ViewContext* pView)
    : m_nType(nType), m_nInputCount(nInputCount), m_nOutputCount(1) {
    if (pView) {
        m_stStart1 = pView->stSimNow;
        m_stStart2 = pView->stSimNow;
    }
    const bool bLadder = pView && pView->DiagramKind() == DIAGRAM_LAD;
    // Real inputs, then the outputs; record slots after the inputs are left
    // to the class constructor.
    for (int i = 0; i < kFirstOutputSlot + m_nOutputCount; ++i) {
        if (i == m_nInputCount) i = kFirstOutputSlot;
        if (i >= kPinSlots) break;
        const bool bOutput = i >= kFirstOutputSlot;
        m_nSource[i] = bOutput ? 0 : SLOT_OPEN;
        m_nPinKind[i] = PinKindInDiagram(nType, i, bLadder);
        m_bInvert[i] = 0;
        m_nValue[i] = 0;
        m_dValue[i] = 0.0;
        m_bChanged[i] = 0;
    }
    m_byCapability = CapabilityMask::kDefault;
}

CBlockObj::~CBlockObj() = default;

bool CBlockObj::KeepsOutputsInLadder(int nType) {
    return nType == 700 || nType == 701 || nType == 702 || nType == 901;
}

void CBlockObj::ResetPinKinds(const CDorvaDoc* pDoc) {
    const bool bLadder = pDoc && pDoc->m_nDiagramKind == DIAGRAM_LAD;
    // The constructor's loop shape: with no outputs slot 10 is still rewritten.
    for (int i = 0; i < kFirstOutputSlot + m_nOutputCount; ++i) {
        if (i == m_nInputCount) i = kFirstOutputSlot;
        if (i < 0 || i >= kPinSlots) break;
        m_nPinKind[i] = PinKindInDiagram(m_nType, i, bLadder);
    }
}

bool CBlockObj::GetBodyRect(DiagramRect& rc) const {
    rc = {m_ptPos.x(), m_ptPos.y(), m_ptPos.x() + m_nWidth, m_ptPos.y() + m_nHeight};
    return true;
}

bool CBlockObj::GetPinRect(DiagramRect& rc, int nSlot, int nMarkSize) const {
    const bool bInput = IsRealInput(nSlot);
    if (!bInput && !IsOutput(nSlot)) {
        rc = {};
        return false;
    }
    const int s = nMarkSize;
    const int m = s < 2 ? 0 : s;
    const int c = s < 2 ? 0 : 3 * s / 2;
    const int e = s < 2 ? 1 : 2;
    const int d = m / 2;
    const int x = m_ptPos.x();
    const int y = m_ptPos.y();
    int k = 0;
    int n = 0;
    if (bInput) {
        rc.left = x - c - 2;
        rc.right = x + 2;
        k = nSlot + 1;
        n = m_nInputCount;
    } else {
        rc.left = x + m_nWidth - 2;
        rc.right = x + m_nWidth + c;
        k = nSlot - 9;
        n = m_nOutputCount;
    }
    const int nSpacing = m_nHeight / (n + 1);
    rc.top = y + k * nSpacing - d - e;
    rc.bottom = y + k * nSpacing + d + e;
    return true;
}

int CBlockObj::HitTest(QPoint pt) const {
    DiagramRect rcBody;
    GetBodyRect(rcBody);
    if (IsKindOfClass("CPowerBusObj")) {
        rcBody.left -= 5;
        rcBody.right += 5;
    }
    if (rcBody.PtInRect(pt)) return kHitBody;
    auto hitsPin = [&](int nSlot) {
        if (m_nPinKind[nSlot] == PIN_NONE) return false;
        DiagramRect rc;
        return GetPinRect(rc, nSlot, 5) && rc.PtInRect(pt);
    };
    for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot; ++i)
        if (hitsPin(i)) return i;
    for (int i = kFirstOutputSlot; i < kFirstOutputSlot + m_nOutputCount && i < kPinSlots; ++i)
        if (hitsPin(i)) return i;
    return -1;
}

bool IsKindOfClassName(const CObject& obj, const char* pszClassName) {
    // Asked of every block by the passes over a whole diagram: the name is
    // measured once, and a class name of another length is passed by its length.
    const std::string_view name(pszClassName);
    for (const CRuntimeClass* pClass = obj.GetRuntimeClass(); pClass; pClass = pClass->m_pBaseClass)
        if (std::string_view(pClass->m_strClassName) == name) return true;
    return false;
}

bool CBlockObj::IsKindOfAnyClass(std::initializer_list<const char*> classNames) const {
    for (const char* pszName : classNames)
        if (IsKindOfClass(pszName)) return true;
    return false;
}

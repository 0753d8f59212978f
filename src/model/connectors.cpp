#include <QColor>

#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CBlockMale, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockFemale, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CPowerBusObj, &CBlockObj::classInfo(), 1, true)

CBlockMale::CBlockMale(int nType, const ViewContext* pView) : CBlockObj(nType, 1, pView) {
    m_connectorHalf = ConnectorHalf::kMale;
    m_nOperand = 0;
    m_nOutputCount = 0;
}

void CBlockMale::Serialize(CArchive& ar) { CBlockObj::Serialize(ar); }

bool CBlockMale::Simulate(const ViewContext& view) {
    for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot; ++i) {
        const CBlockObj* driver = InputSource(view, i);
        m_nValue[i] = driver ? driver->OutputValue() : 0;
    }
    return true;
}

void CBlockMale::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 0, m_nValue[0] == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255));
}

CBlockFemale::CBlockFemale(int nType, const ViewContext* pView) : CBlockObj(nType, 0, pView) {
    m_connectorHalf = ConnectorHalf::kFemale;
    m_nOperand = 0;
}

void CBlockFemale::Serialize(CArchive& ar) { CBlockObj::Serialize(ar); }

bool CBlockFemale::Simulate(const ViewContext& view) {
    // Shows what the pair carries: the output of the block beyond it, as an
    // input wired to this Female reads it.
    const CBlockObj* driver = view.FindSource(m_nNumber);
    const int fed = driver ? driver->OutputValue() : 0;
    for (int i = kFirstOutputSlot; i < kFirstOutputSlot + m_nOutputCount; ++i)
        m_nValue[i] = m_nSource[i] != 0 ? fed : 0;
    return true;
}

namespace {
// The rail's shape: position (24, 20), number -1, no pins, output 1.
void MakeRail(CBlockObj& rail) {
    rail.m_ptPos = QPoint(24, 20);
    rail.m_nOutputCount = 0;
    rail.m_nNumber = -1;
    rail.m_nValue[kFirstOutputSlot] = 1;
}
}  // namespace

CPowerBusObj::CPowerBusObj() {
    m_nInputCount = 0;
    MakeRail(*this);
}

CPowerBusObj::CPowerBusObj(int nType, const ViewContext* pView) : CBlockObj(nType, 0, pView) {
    MakeRail(*this);
}

void CPowerBusObj::Serialize(CArchive& ar) { CBlockObj::Serialize(ar); }

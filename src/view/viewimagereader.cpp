#include "view/viewimagereader.h"

#include "image/operandmaps.h"
#include "model/dorvadoc.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

std::unique_ptr<CBlockObj> CViewImageReader::CreateBlockByType(int nType) {
    return m_ops.CreateBlockByType(nType);
}

CViewImageReader::CViewImageReader(CViewEditOps& ops) : m_ops(ops) {}

CViewImageReader::~CViewImageReader() = default;

void CViewImageReader::ConnectStep(QPoint pt) {
    if (!m_pWiring) m_pWiring = std::make_unique<CViewEditOps::WiringPass>(m_ops);
    m_ops.ConnectStep(pt);
}

void CViewImageReader::CancelConnection() {
    if (m_ops.Editor().m_nConnectStep != 0) m_ops.Editor().CancelConnect();
}

int CViewImageReader::LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const {
    return m_ops.LinesOfBlock(lines, pBlock);
}

void CViewImageReader::RemoveLines() {
    CancelConnection();
    m_pWiring.reset();
    m_ops.Editor().ForgetDocumentObjects();
    m_ops.Doc().m_listLines.clear();
}

int CViewImageReader::SeparateCrossingLines() {
    const int nResult = m_ops.SeparateCrossingLines();
    m_pWiring.reset();
    return nResult;
}

int CViewImageReader::UndoOnConnect() const { return m_ops.m_bUndoOnConnect; }

void CViewImageReader::SetUndoOnConnect(int bOn) { m_ops.m_bUndoOnConnect = bOn; }

void CViewImageReader::UpdateScrollSizes() { m_ops.Host().UpdateScrollSizes(); }

ImageRebuildOutcome RebuildUploadedDocument(CDorvaCoreRule& builder, CViewEditOps& ops) {
    builder.m_pDoc = &ops.Doc();
    CViewImageReader view(ops);
    BuildOperandMaps();
    builder.ReadSettingsRegions(view);
    return builder.RebuildDocument(view);
}

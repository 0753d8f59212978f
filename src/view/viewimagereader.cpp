#include "view/viewimagereader.h"

#include "image/operandmaps.h"
#include "model/dorvadoc.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

std::unique_ptr<CBlockObj> CViewImageReader::CreateBlockByType(int nType) {
    return m_ops.CreateBlockByType(nType);
}

void CViewImageReader::ConnectStep(QPoint pt) { m_ops.ConnectStep(pt); }

void CViewImageReader::CancelConnection() {
    if (m_ops.Editor().m_nConnectStep != 0) m_ops.Editor().CancelConnect();
}

int CViewImageReader::LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const {
    return m_ops.Editor().LinesOfBlock(lines, pBlock);
}

int CViewImageReader::SeparateCrossingLines() { return m_ops.SeparateCrossingLines(); }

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

// Wiring passes: the indexes that the connect steps of a command wiring a
// whole diagram share, and the lookups that use them while one is open.
#include "autolayout/wiringpass.h"
#include "model/dorvadoc.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

CViewEditOps::WiringPass::WiringPass(CViewEditOps& ops) : m_ops(ops), m_bOpened(!ops.m_pPass) {
    if (!m_bOpened) return;
    m_ops.m_pPass = std::make_unique<CWiringPass>(m_ops.Doc());
    m_ops.m_bBlocksDeselected = false;
    m_pConnectorLines = std::make_unique<ConnectorLines>(*m_ops.m_pPass);
    m_ops.m_editor.m_pConnectorLines = m_pConnectorLines.get();
}

CViewEditOps::WiringPass::~WiringPass() {
    if (!m_bOpened) return;
    m_ops.m_editor.m_pConnectorLines = nullptr;
    m_ops.m_pPass.reset();
}

CConnectLineObj* CViewEditOps::WiringPass::ConnectorLines::LineInto(const CBlockObj* pConnector) const {
    return m_pass.FindLineIntoConnector(pConnector);
}

int CViewEditOps::LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const {
    if (!m_pPass) return m_editor.LinesOfBlock(lines, pBlock);
    m_pPass->LinesOfBlock(lines, pBlock);
    return static_cast<int>(lines.size());
}

CBlockObj* CViewEditOps::HitTestPinArea(QPoint pt) const {
    return m_pPass ? m_pPass->HitTestPinArea(pt) : Doc().HitTestPinArea(pt.x(), pt.y());
}

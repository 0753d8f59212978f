// The editor's side of the separation into connector pairs
// (autolayout/pairseparation.*): what the pass asks of the view's editor.
#include "model/dorvadoc.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

ViewContext CViewEditOps::MakeContext() const { return m_editor.MakeContext(); }

CBlockObj* CViewEditOps::PowerRail() const { return m_editor.PowerRail(); }

std::unique_ptr<ISeparationEditor::WiringHold> CViewEditOps::BeginSeparationWiring() {
    auto pPass = std::make_unique<WiringPass>(*this);
    m_bBlocksDeselected = false;
    return pPass;
}

void CViewEditOps::MakeLineCurrent(CConnectLineObj& line) {
    m_editor.m_pCurLine = &line;
    m_editor.SelectLine(line);
}

QPoint CViewEditOps::NearestInRoom(const CBlockObj& block, QSize area) const {
    return MoveRoom::OfBlock(block, area, ViewContext()).Nearest(block.m_ptPos);
}

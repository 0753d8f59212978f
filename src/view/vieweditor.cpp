#include "view/vieweditor.h"

#include "model/blockobj.h"
#include "model/dorvadoc.h"

CViewEditor::CViewEditor(CDorvaDoc& doc, IViewHost& host) : m_doc(doc), m_host(host) {}

CViewEditor::~CViewEditor() = default;

void CViewEditor::SetOperations(IEditOperations* pOps) { m_pOps = pOps ? pOps : &m_defaultOps; }

void CViewEditor::OnInitialUpdate(const CPinLabelTable::StringLoader& loader) {
    m_labels.Load(loader);
    m_msgPriorities.Rebuild(m_doc);
}

ViewContext CViewEditor::MakeContext() const {
    ViewContext ctx;
    ctx.pDoc = &m_doc;
    ctx.nEditMode = m_nEditMode;
    ctx.pCurLine = m_pCurLine;
    ctx.ptCursor = m_doc.MousePos();
    ctx.pConnectorLines = m_pConnectorLines;
    return ctx;
}

void CViewEditor::ForgetDocumentObjects() {
    m_pCurBlock = nullptr;
    m_pCurLine = nullptr;
    m_pCurComment = nullptr;
    m_nEndSelector = 0;
    m_pSnappedBackLine = nullptr;
    m_selBlocks.clear();
    m_selLines.clear();
    m_selComments.clear();
    m_movedLines.clear();
    m_nConnectStep = 0;
    m_bPinDrag = 0;
    m_nVerdict = 0;
    m_lineInProgress.m_pSrc = nullptr;
    m_lineInProgress.m_pDst = nullptr;
    m_lineInProgress.m_route.clear();
}

// ---- Mode commands

void CViewEditor::CancelConnect() {
    m_bPinDrag = 0;
    m_nConnectStep = 0;
    m_lineInProgress.m_pSrc = nullptr;
    m_lineInProgress.m_pDst = nullptr;
    m_lineInProgress.m_route.clear();
    m_nVerdict = 0;
    m_host.ReleaseCapture();
    Repaint();
}

void CViewEditor::OnToolChanged(int nPickMode, int nType) {
    if (m_nEditMode == MODE_SIMULATION) m_host.ToggleSimulation();
    m_nEditMode = nPickMode == 1 ? MODE_PLACE_BLOCK : MODE_SELECT;
    if (nPickMode == 1) m_nArmedType = nType;
    // A connection in progress does not survive a change of tool.
    m_nConnectStep = 0;
    m_bPinDrag = 0;
    Repaint();
}

void CViewEditor::OnConnect() {
    if (m_nEditMode == MODE_CONNECT) {
        CancelConnect();
        m_nEditMode = MODE_SELECT;
        Repaint();
        return;
    }
    if (m_bPinDrag) {
        CancelConnect();
    } else if (m_nEditMode == MODE_SIMULATION) {
        m_host.ToggleSimulation();
    } else {
        DeselectAll();
        m_pCurBlock = nullptr;
        m_pCurLine = nullptr;
        m_pCurComment = nullptr;
    }
    m_nEditMode = MODE_CONNECT;
    m_host.SetViewCursor(ViewCursor::kConnect);
    Repaint();
}

void CViewEditor::OnSelection(bool bRepaint) {
    if (InConnectState())
        CancelConnect();
    else if (m_nEditMode == MODE_SIMULATION)
        m_host.ToggleSimulation();
    m_nEditMode = MODE_SELECT;
    m_host.SetViewCursor(ViewCursor::kArrow);
    m_host.ReleaseCapture();
    if (bRepaint) Repaint();
}

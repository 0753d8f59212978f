#include "view/vieweditops.h"

#include "autolayout/crossingindex.h"
#include "autolayout/wiringpass.h"
#include "model/dorvadoc.h"
#include "platform/uiservices.h"
#include "view/vieweditor.h"

CViewEditOps::CViewEditOps(CViewEditor& editor, IViewHost& host, IUiServices& ui)
    : m_editor(editor), m_host(host), m_ui(ui) {}

CViewEditOps::~CViewEditOps() = default;

CDorvaDoc& CViewEditOps::Doc() const { return m_editor.Doc(); }

void CViewEditOps::ShowAnalogValuePopup(CBlockObj& block) { m_host.ShowAnalogValuePopup(block); }

bool CViewEditOps::OnCommand(int nId) {
    if (OnViewCommand(nId)) return true;
    switch (nId) {
        case cmd::InsertComments:
            OnInsertComments();
            return true;
        case cmd::EditClear:
            OnEditDelete();
            return true;
        case cmd::CutJoin:
            OnCutJoinMode();
            return true;
        case cmd::Separate:
            OnSeparate();
            return true;
        case cmd::Join:
            OnJoin();
            return true;
        case cmd::GoToPartner:
            OnGoToPartner();
            return true;
        case cmd::BlockProperties:
            OnBlockProperties();
            return true;
        case cmd::EditCopy:
            OnEditCopy();
            return true;
        case cmd::EditCut:
            OnEditCut();
            return true;
        case cmd::EditPaste:
            OnEditPaste();
            return true;
        default:
            return false;
    }
}

bool CViewEditOps::OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked) {
    if (OnUpdateViewCommand(nId, bEnabled, bChecked)) return true;
    switch (nId) {
        case cmd::InsertComments:
            bEnabled = true;
            bChecked = m_editor.m_nEditMode == MODE_INSERT_COMMENT;
            return true;
        case cmd::EditClear:
            bEnabled = HasSelection() && !Doc().m_bSimulating;
            bChecked = false;
            return true;
        case cmd::CutJoin:
            bEnabled = !Doc().m_listLines.empty();
            bChecked = m_editor.m_nEditMode == MODE_CUT_JOIN;
            return true;
        case cmd::BlockProperties:
            bEnabled = m_editor.m_pCurBlock != nullptr || m_editor.m_pCurComment != nullptr;
            bChecked = false;
            return true;
        case cmd::EditCopy:
        case cmd::EditCut:
            bEnabled = CanCopy();
            bChecked = false;
            return true;
        case cmd::EditPaste:
            bEnabled = CanPaste();
            bChecked = false;
            return true;
        default:
            return false;
    }
}

bool CViewEditOps::HasSelection() const {
    return !m_editor.SelectedBlocks().empty() || !m_editor.SelectedLines().empty() ||
           !m_editor.SelectedComments().empty();
}

QString CViewEditOps::LoadText(int nId, const QString& strEnglish) const {
    const QString strText = m_pfnLoadText ? m_pfnLoadText(nId) : QString();
    return strText.isEmpty() ? strEnglish : strText;
}

void CViewEditOps::StopBox(const QString& strText) {
    m_ui.MessageBox(strText, QString(), MsgIcon::stop, MsgButtons::ok);
}

#include "view/vieweditops.h"

#include "view/vieweditor.h"

CViewEditOps::CViewEditOps(CViewEditor& editor, IViewHost& host, IUiServices& ui)
    : m_editor(editor), m_host(host), m_ui(ui) {}

CViewEditOps::~CViewEditOps() = default;

CDorvaDoc& CViewEditOps::Doc() const { return m_editor.Doc(); }

void CViewEditOps::ShowAnalogValuePopup(CBlockObj& block) { m_host.ShowAnalogValuePopup(block); }

bool CViewEditOps::OnCommand(int nId) {
    switch (nId) {
        default:
            return false;
    }
}

bool CViewEditOps::OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked) {
    switch (nId) {
        default:
            return false;
    }
}

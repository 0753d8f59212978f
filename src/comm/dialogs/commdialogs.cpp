#include "comm/dialogs/commdialogs.h"

#include <QMetaObject>
#include <QProgressBar>

#include "comm/dialogs/transferprogressdlg.h"
#include "comm/paintingwait.h"
#include "platform/commandids.h"

CProgressWindow::CProgressWindow(IUiServices& ui, StringLoader loadString,
                                 std::function<void(int)> pfnPostRequest, QWidget* pParent)
    : m_ui(ui),
      m_loadString(std::move(loadString)),
      m_pfnPostRequest(std::move(pfnPostRequest)),
      m_pParent(pParent) {}

CProgressWindow::~CProgressWindow() { DestroyWindow(); }

void CProgressWindow::CreateWindow() {
    if (HasWindow()) return;
    m_pDialog = new CTransferProgressDlg(
        m_ui, m_loadString, [this] { OnCancel(); }, m_pParent);
    m_pDialog->Bar()->setRange(0, 100);
    m_pDialog->OnInitDialog();
    m_pDialog->show();
}

void CProgressWindow::DestroyWindow() { delete m_pDialog.data(); }

void CProgressWindow::PostProgress(int nValue, int nPhase) {
    if (!HasWindow()) return;
    // Bound to the window: a message still queued when it goes is dropped.
    QPointer<CTransferProgressDlg> pDialog = m_pDialog;
    QMetaObject::invokeMethod(
        m_pDialog.data(), [pDialog, nValue, nPhase] { pDialog->OnProgress(nValue, nPhase); },
        Qt::QueuedConnection);
}

void CProgressWindow::SendProgress(int nValue, int nPhase) {
    if (!HasWindow()) return;
    m_pDialog->OnProgress(nValue, nPhase);
    KeepPainting();
}

void CProgressWindow::OnCancel() {
    if (m_pfnPostRequest) m_pfnPostRequest(commop::Cancel);
    // The window is inside its own key handling: it goes once that has returned.
    CTransferProgressDlg* pDialog = m_pDialog;
    m_pDialog.clear();
    pDialog->hide();
    pDialog->deleteLater();
}

CCommDialogs::CCommDialogs(IUiServices& ui, CProgressWindow::StringLoader loadString,
                           std::function<void(int)> pfnPostRequest, QWidget* pParent)
    : m_progress(ui, std::move(loadString), std::move(pfnPostRequest), pParent) {}

void CCommDialogs::ShowModeless(int nNumber) {
    if (const auto it = m_modeless.find(nNumber); it != m_modeless.end() && it->second) it->second();
}

int CCommDialogs::RunPasswordDialog(QString& strPassword) {
    return m_pfnPassword ? m_pfnPassword(strPassword) : 2;
}

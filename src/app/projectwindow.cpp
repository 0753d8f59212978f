#include "app/projectwindow.h"

#include <QCloseEvent>

#include "app/dorvaapp.h"
#include "app/shellview.h"
#include "model/dorvadoc.h"

CProjectWindow::CProjectWindow(CDorvaApp& app, std::unique_ptr<CDorvaDoc> pDoc)
    : m_app(app), m_pDoc(std::move(pDoc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    UpdateTitle();
}

CProjectWindow::~CProjectWindow() { CloseDocument(); }

void CProjectWindow::CloseDocument() {
    if (!m_pDoc) return;
    // The view goes before the document it shows; the document's destructor
    // then updates the frame (document count, Information Window, panes).
    delete widget();
    m_app.OnProjectWindowDestroyed(this);
    m_pDoc.reset();
}

IShellView* CProjectWindow::View() const { return m_pDoc ? dynamic_cast<IShellView*>(widget()) : nullptr; }

void CProjectWindow::SetView(QWidget* pView) { setWidget(pView); }

void CProjectWindow::UpdateTitle() { setWindowTitle(m_pDoc->m_strTitle); }

void CProjectWindow::CloseWithoutAsking() {
    m_bSkipSaveQuestion = true;
    close();
}

void CProjectWindow::closeEvent(QCloseEvent* pEvent) {
    if (!m_bSkipSaveQuestion && !m_app.SaveModified(*m_pDoc)) {
        pEvent->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(pEvent);
    // The project is closed now; the window itself goes when control returns to the event loop.
    if (pEvent->isAccepted()) CloseDocument();
}

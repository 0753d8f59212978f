#include "app/projectwindow.h"

#include <QCloseEvent>
#include <QMainWindow>

#include "app/dorvaapp.h"
#include "view/shellview.h"
#include "model/dorvadoc.h"

CProjectWindow::CProjectWindow(CDorvaApp& app, std::unique_ptr<CDorvaDoc> pDoc)
    : m_app(app), m_pDoc(std::move(pDoc)) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_pDockHost = new QMainWindow;
    m_pDockHost->setObjectName(QStringLiteral("ProjectDockHost"));
    // Bars dock here only; the inner window is no window of its own.
    m_pDockHost->setWindowFlags(Qt::Widget);
    setWidget(m_pDockHost);
    UpdateTitle();
}

CProjectWindow::~CProjectWindow() { CloseDocument(); }

void CProjectWindow::CloseDocument() {
    if (!m_pDoc) return;
    // The view goes first (its simulation still takes down the bars of the
    // inner window), then the inner window, then the document, whose
    // destructor updates the frame (document count, Information Window, panes).
    delete ViewWidget();
    delete m_pDockHost;
    m_pDockHost = nullptr;
    m_app.OnProjectWindowDestroyed(this);
    m_pDoc.reset();
}

QWidget* CProjectWindow::ViewWidget() const { return m_pDockHost ? m_pDockHost->centralWidget() : nullptr; }

IShellView* CProjectWindow::View() const {
    return m_pDoc ? dynamic_cast<IShellView*>(ViewWidget()) : nullptr;
}

void CProjectWindow::SetView(QWidget* pView) { m_pDockHost->setCentralWidget(pView); }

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

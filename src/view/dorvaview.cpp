#include "view/dorvaview.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/appcursors.h"
#include "platform/uiservices.h"
#include "toolkit/balloontip.h"
#include "view/commentsheet.h"
#include "view/viewzoom.h"

namespace {

// The project window that holds a view: the nearest enclosing MDI child, if any.
QMdiSubWindow* ProjectWindow(const QWidget* pView) {
    for (QWidget* p = pView->parentWidget(); p; p = p->parentWidget())
        if (auto* pSub = qobject_cast<QMdiSubWindow*>(p)) return pSub;
    return nullptr;
}

// The balloon tip's icon (resource 133): a blue disc with a white "i".
QPixmap BalloonIcon() {
    QPixmap icon(16, 16);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 90, 200));
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(6.5, 3, 3, 3));
    painter.drawRect(QRectF(6.5, 7, 3, 6));
    return icon;
}

// The tip's font: 12 units high, fixed pitch, the system's face.
QFont BalloonFont() {
    QFont font;
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(12);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

CDorvaView::CDorvaView(CDorvaDoc& doc, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_doc(doc), m_editor(doc, *this) {
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setMouseTracking(true);
    // Every paint covers its area from the back buffer: no background erase.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    m_pBalloon = std::make_unique<CBalloonTip>();
    m_pBalloon->Create(this);
    m_pBalloon->SetIcon(BalloonIcon());
    m_pBalloon->SetFont(BalloonFont());
    OnInitialUpdate();
}

CDorvaView::~CDorvaView() {
    // A view destroyed while simulating ends the document's simulation.
    if (m_editor.m_nEditMode == MODE_SIMULATION) {
        if (m_pScan) m_pScan->OnViewClosed();
        m_doc.m_bSimulating = 0;
        m_editor.m_nEditMode = MODE_SELECT;
    }
}

// ---- Initial update, zoom and scrolling

void CDorvaView::OnInitialUpdate() {
    // The factor comes from the project file: keep it within the range the
    // mapping and the scroll sizes work in.
    SetZoom(m_doc.m_fZoom);
    UpdateScrollSizes();
    m_editor.OnInitialUpdate(m_pfnLoadString);
    m_bInitialised = true;
    ResizeBackBuffer();
}

void CDorvaView::SetUiServices(IUiServices* pUi) {
    m_pUi = pUi;
    m_editor.SetOperations(nullptr);
    m_pEditOps.reset();
    if (!pUi) return;
    m_pEditOps = std::make_unique<CViewEditOps>(m_editor, *this, *pUi);
    m_pEditOps->SetCommentSheetRunner([this](CInsCommentsData& data) {
        CInsCommentsPropSh sheet(QStringLiteral("Property"), this, data);
        return sheet.exec() == QDialog::Accepted;
    });
    InstallCommandDialogs();
    m_pEditOps->SetDiagramClipboard(&m_clipboard);
    m_editor.SetOperations(m_pEditOps.get());
}

void CDorvaView::SetStringLoader(CPinLabelTable::StringLoader loader) {
    m_pfnLoadString = std::move(loader);
    m_editor.OnInitialUpdate(m_pfnLoadString);
}

void CDorvaView::SetZoom(float fZoom) { m_doc.m_fZoom = ViewZoom::Clamp(fZoom); }

void CDorvaView::UpdateScrollSizes() {
    m_sizeExtent = ViewZoom::Extent(m_doc.m_rcExtent, m_doc.m_fZoom);
    const QSize client = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, m_sizeExtent.width() - client.width()));
    v->setRange(0, std::max(0, m_sizeExtent.height() - client.height()));
    // Default sizes of a scroll view: a page is a tenth of the total, a line a tenth of a page.
    h->setPageStep(std::max(1, m_sizeExtent.width() / 10));
    v->setPageStep(std::max(1, m_sizeExtent.height() / 10));
    h->setSingleStep(std::max(1, m_sizeExtent.width() / 100));
    v->setSingleStep(std::max(1, m_sizeExtent.height() / 100));
}

void CDorvaView::ZoomTo(float fZoom) {
    CloseHoverTip();
    const float fOld = m_doc.m_fZoom;
    const QPoint ptScroll = ScrollPosition();
    SetZoom(fZoom);
    UpdateScrollSizes();
    ScrollTo(ViewZoom::ScrollAfterZoom(ptScroll, viewport()->size(), fOld, m_doc.m_fZoom));
    InvalidateView();
}

QPoint CDorvaView::ScrollPosition() const {
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void CDorvaView::ShowDiagramStart() {
    constexpr int kClear = 20;
    const QPoint ptTopLeft = DeviceToDocument(QPoint(0, 0));
    const QPoint ptBottomRight = DeviceToDocument(QPoint(viewport()->width(), viewport()->height()));
    const DiagramRect visible{ptTopLeft.x(), ptTopLeft.y(), ptBottomRight.x(), ptBottomRight.y()};
    const CBlockObj* pFirst = nullptr;
    for (const auto& p : m_doc.m_listObjects) {
        DiagramRect body;
        p->GetBodyRect(body);
        if (body.Normalized().Intersects(visible)) return;
        if (!pFirst ||
            std::pair(p->m_ptPos.y(), p->m_ptPos.x()) < std::pair(pFirst->m_ptPos.y(), pFirst->m_ptPos.x()))
            pFirst = p.get();
    }
    if (!pFirst) return;
    const double dScale = ViewZoom::PaintScale(m_doc.m_fZoom);
    ScrollTo(QPoint(ViewZoom::Nearest(std::max(0, pFirst->m_ptPos.x() - kClear) * dScale),
                    ViewZoom::Nearest(std::max(0, pFirst->m_ptPos.y() - kClear) * dScale)));
}

void CDorvaView::ScrollTo(QPoint pt) {
    horizontalScrollBar()->setValue(pt.x());
    verticalScrollBar()->setValue(pt.y());
}

QPoint CDorvaView::DeviceToDocument(QPoint ptViewport) const {
    return ViewZoom::DeviceToDocument(ptViewport, ScrollPosition(), m_doc.m_fZoom);
}

void CDorvaView::scrollContentsBy(int, int) {
    CloseHoverTip();
    InvalidateView();
}

void CDorvaView::wheelEvent(QWheelEvent* pEvent) {
    // A turn of the wheel is the hand at work, as a press is, even where the
    // diagram cannot move further.
    CloseHoverTip();
    QAbstractScrollArea::wheelEvent(pEvent);
}

void CDorvaView::CloseHoverTip() {
    m_tipSubject = {};
    m_pBalloon->Dismiss();
}

void CDorvaView::resizeEvent(QResizeEvent* pEvent) {
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollSizes();
    if (!m_bInitialised) return;
    ResizeBackBuffer();
    if (m_editor.m_nEditMode == MODE_SIMULATION && m_pScan) m_pScan->OnViewResized();
}

void CDorvaView::ResizeBackBuffer() {
    const QSize size = viewport()->size().expandedTo(QSize(1, 1));
    if (m_backBuffer.size() == size) return;
    m_backBuffer = QImage(size, QImage::Format_RGB32);
    // Until the view paints (an inactive view keeps its last picture) the buffer shows grey.
    m_backBuffer.fill(QColor(128, 128, 128));
    // The new buffer holds none of the kept picture, even at the size of the
    // last paint: a window resized away and back while hidden (a maximised
    // project window behind another) comes back to this.
    m_picture.Forget();
}

// ---- Painting

void CDorvaView::PaintBackBuffer() {
    // Every view paints, the active one and the others beside it (tiled or
    // cascaded project windows), so that none shows a blank buffer. Every
    // paint brings the whole buffer up to date (in simulation it is the
    // scan); only what changed since the last paint is painted again.
    m_picture.Paint(m_backBuffer, m_editor, {ScrollPosition(), m_doc.m_fZoom, m_sizeExtent}, m_pScan);
}

void CDorvaView::paintEvent(QPaintEvent* pEvent) {
    const QRect rcClip = pEvent->rect();
    if (rcClip.isEmpty()) return;
    ResizeBackBuffer();
    PaintBackBuffer();
    QPainter painter(viewport());
    painter.drawImage(rcClip, m_backBuffer, rcClip);
}

QImage CDorvaView::RenderNow() {
    ResizeBackBuffer();
    PaintBackBuffer();
    return m_backBuffer;
}

void CDorvaView::InvalidateView() {
    // Every edit ends here: a tip about an object it removed goes with it.
    CloseTipOfRemovedObject();
    viewport()->update();
}

void CDorvaView::CloseTipOfRemovedObject() {
    if (m_tipSubject.nAddress == 0) return;
    if (!m_pBalloon->isVisible() && m_pBalloon->RunningTimer() != CBalloonTip::kShowTimer) {
        m_tipSubject = {};  // the tip has gone by itself
        return;
    }
    const auto isSubject = [this](const std::unique_ptr<CBlockObj>& p) {
        return reinterpret_cast<quintptr>(p.get()) == m_tipSubject.nAddress &&
               p->m_nType == m_tipSubject.nType;
    };
    if (std::any_of(m_doc.m_listObjects.begin(), m_doc.m_listObjects.end(), isSubject) ||
        std::any_of(m_doc.m_listPowerRail.begin(), m_doc.m_listPowerRail.end(), isSubject))
        return;
    m_tipSubject = {};
    m_pBalloon->Dismiss();
}

// ---- Activation

bool CDorvaView::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::ParentChange || pEvent->type() == QEvent::Show) WatchProjectWindow();
    return QAbstractScrollArea::event(pEvent);
}

void CDorvaView::WatchProjectWindow() {
    QMdiSubWindow* pSub = ProjectWindow(this);
    if (pSub == m_pWatchedWindow) return;
    if (m_pWatchedWindow) disconnect(m_pWatchedWindow, nullptr, this, nullptr);
    m_pWatchedWindow = pSub;
    if (!pSub) return;
    connect(pSub, &QMdiSubWindow::windowStateChanged, this,
            [this](Qt::WindowStates old, Qt::WindowStates now) {
                if ((now & Qt::WindowActive) && !(old & Qt::WindowActive)) OnActivateView();
            });
}

void CDorvaView::OnActivateView() {
    if (IShellServices* pShell = m_doc.Shell()) {
        QString strSeries;
        int nVersion = 0;
        pShell->GetSeriesInfo(m_doc.HardwareType(), strSeries, nVersion);
        pShell->SetSeriesPaneText(strSeries);
    }
    if (m_pfnActivated) m_pfnActivated();
    InvalidateView();
}

// ---- Commands

bool CDorvaView::OnCommand(int nId) {
    // Every command passes here first, the frame's and the application's too
    // (the frame offers each to the active view before it handles it): a drag
    // under way ends before any of them reads or changes the diagram.
    m_editor.EndDrag();
    // A pending tip does not appear over a property sheet.
    if (nId == cmd::BlockProperties) m_pBalloon->Show(QString());
    // Undo and redo rebuild every object of the diagram: no tip names one of them.
    if (nId == cmd::EditUndo || nId == cmd::EditRedo) m_pBalloon->Dismiss();
    switch (nId) {
        case cmd::ToolChanged: {
            const auto pick = m_pfnPalettePick ? m_pfnPalettePick() : std::pair<int, int>(0, 0);
            m_editor.OnToolChanged(pick.first, pick.second);
            return true;
        }
        case cmd::Connect:
            m_editor.OnConnect();
            return true;
        case cmd::Selection:
            m_editor.OnSelection(true);
            return true;
        case cmd::SelectionMenu:
            m_editor.OnSelection(false);
            return true;
        case cmd::ZoomIn:
            if (ViewZoom::CanZoomIn(m_doc.m_fZoom)) ZoomTo(ViewZoom::ZoomInFactor(m_doc.m_fZoom));
            return true;
        case cmd::ZoomOut:
            if (ViewZoom::CanZoomOut(m_doc.m_fZoom)) ZoomTo(ViewZoom::ZoomOutFactor(m_doc.m_fZoom));
            return true;
        case cmd::Simulation:
            ToggleSimulation();
            return true;
        case cmd::Download:
            // PC->Device downloads this view's project; the request waits in the queue.
            if (!m_pfnCommRequest) return false;
            m_pfnCommRequest(commop::Download);
            return true;
        default:
            return OnPrintCommand(nId) || (m_pEditOps && m_pEditOps->OnCommand(nId));
    }
}

bool CDorvaView::OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked) {
    switch (nId) {
        case cmd::Connect:
            bEnabled = !m_doc.m_listObjects.empty();
            bChecked = m_editor.m_nEditMode == MODE_CONNECT;
            return true;
        case cmd::Selection:
            bEnabled = true;
            bChecked = m_editor.m_nEditMode == MODE_SELECT;
            return true;
        case cmd::SelectionMenu:
            bEnabled = true;
            bChecked = false;
            return true;
        case cmd::ZoomIn:
            bEnabled = ViewZoom::CanZoomIn(m_doc.m_fZoom);
            bChecked = false;
            return true;
        case cmd::ZoomOut:
            bEnabled = ViewZoom::CanZoomOut(m_doc.m_fZoom);
            bChecked = false;
            return true;
        case cmd::Simulation:
            if (!m_pfnUpdateSimulation) return false;
            m_pfnUpdateSimulation(bEnabled, bChecked);
            return true;
        default:
            return OnUpdatePrintCommand(nId, bEnabled) ||
                   (m_pEditOps && m_pEditOps->OnUpdateCommand(nId, bEnabled, bChecked));
    }
}

// ---- IViewHost

void CDorvaView::SetCapture() {
    if (viewport()->isVisible() && QWidget::mouseGrabber() != viewport()) viewport()->grabMouse();
}

void CDorvaView::ReleaseCapture() {
    if (QWidget::mouseGrabber() == viewport()) viewport()->releaseMouse();
}

void CDorvaView::SetFocus() { setFocus(); }

void CDorvaView::SetViewCursor(int nCursorId) {
    // Modes set their cursor on every mouse move; only a change reaches the window.
    if (nCursorId == m_nCursorId) return;
    m_nCursorId = nCursorId;
    switch (nCursorId) {
        case ViewCursor::kConnect:
            viewport()->setCursor(Qt::CrossCursor);
            break;
        case ViewCursor::kConnectOverPin:
            viewport()->setCursor(Qt::PointingHandCursor);
            break;
        case ViewCursor::kCutJoin:
            viewport()->setCursor(Qt::SplitHCursor);
            break;
        case ViewCursor::kInsertComment:
            viewport()->setCursor(Qt::IBeamCursor);
            break;
        case ViewCursor::kPlaceBlock:
            viewport()->setCursor(BlockInsertCursor());
            break;
        default:
            viewport()->unsetCursor();
            break;
    }
}

void CDorvaView::ScrollPage(int nDirection) {
    QScrollBar* v = verticalScrollBar();
    v->setValue(v->value() + nDirection * v->pageStep());
}

void CDorvaView::ScrollToEnd(bool bBottom) {
    QScrollBar* v = verticalScrollBar();
    v->setValue(bBottom ? v->maximum() : v->minimum());
}

DiagramRect CDorvaView::VisibleArea() const {
    const QPoint pt = ScrollPosition();
    const QSize client = viewport()->size();
    return {pt.x(), pt.y(), pt.x() + client.width(), pt.y() + client.height()};
}

void CDorvaView::ScrollBy(int dx, int dy) { ScrollTo(ScrollPosition() + QPoint(dx, dy)); }

void CDorvaView::MoveCursorBy(int dx, int dy) { QCursor::setPos(QCursor::pos() + QPoint(dx, dy)); }

void CDorvaView::PostViewCommand(int nId) {
    QTimer::singleShot(0, this, [this, nId] {
        if (m_pfnFrameCommand)
            m_pfnFrameCommand(nId);
        else
            OnCommand(nId);
    });
}

void CDorvaView::PostFrameCommand(int nId) {
    QTimer::singleShot(0, this, [this, nId] {
        if (m_pfnFrameCommand) m_pfnFrameCommand(nId);
    });
}

void CDorvaView::ToggleSimulation() {
    if (m_pfnToggleSimulation) {
        m_pfnToggleSimulation();
    } else if (m_editor.m_nEditMode == MODE_SIMULATION) {
        m_doc.m_bSimulating = 0;
        m_editor.m_nEditMode = MODE_SELECT;
    }
}

void CDorvaView::ShowBalloonTip(const QString& strText, QPoint ptDevice, const CBlockObj* pAbout) {
    m_tipSubject = strText.isEmpty() || !pAbout
                       ? TipSubject{}
                       : TipSubject{reinterpret_cast<quintptr>(pAbout), pAbout->m_nType};
    m_pBalloon->Show(strText, viewport()->mapToGlobal(ptDevice - ScrollPosition()));
}

void CDorvaView::OnApplyBlockParams(int nTypeCode, const BlockParamRecord& record) {
    if (m_pfnApplyBlockParams) m_pfnApplyBlockParams(nTypeCode, record);
}

void CDorvaView::CloseValuePopup() {
    if (m_pfnCloseValuePopup) m_pfnCloseValuePopup();
}

void CDorvaView::ChangeKeepingRooms(const std::function<void()>& change) {
    m_pEditOps->ChangeKeepingRooms(change);
}

void CDorvaView::ShowAnalogValuePopup(CBlockObj& block) {
    if (m_pfnShowAnalogValuePopup) m_pfnShowAnalogValuePopup(block);
}

bool CDorvaView::IsPowerButtonHeld() const { return m_pfnPowerButtonHeld && m_pfnPowerButtonHeld(); }

void CDorvaView::OnPowerButtonUp() {
    if (m_pfnPowerButtonUp) m_pfnPowerButtonUp();
}

SimRunState CDorvaView::SimulationState() const {
    return m_pfnSimulationState ? m_pfnSimulationState() : IViewHost::SimulationState();
}

// ---- Mouse and keys

MouseKeys CDorvaView::KeysOf(const QMouseEvent& event) const {
    return MouseKeys{(event.buttons() & Qt::LeftButton) != 0, (event.modifiers() & Qt::ControlModifier) != 0};
}

void CDorvaView::mousePressEvent(QMouseEvent* pEvent) {
    m_pBalloon->RelayEvent(pEvent->type());
    const QPoint pt = pEvent->position().toPoint();
    const QPoint ptDoc = DeviceToDocument(pt);
    if (pEvent->button() == Qt::LeftButton)
        m_editor.OnLButtonDown(ptDoc, KeysOf(*pEvent), viewport()->rect().contains(pt));
    else if (pEvent->button() == Qt::RightButton)
        m_editor.OnRButtonDown(ptDoc, KeysOf(*pEvent));
}

void CDorvaView::mouseReleaseEvent(QMouseEvent* pEvent) {
    const QPoint ptDoc = DeviceToDocument(pEvent->position().toPoint());
    if (pEvent->button() == Qt::LeftButton) {
        m_editor.OnLButtonUp(ptDoc, KeysOf(*pEvent));
    } else if (pEvent->button() == Qt::RightButton) {
        m_editor.OnRButtonUp(ptDoc, KeysOf(*pEvent));
    }
    // A grab outlives no press: a drag that a right press ended leaves the
    // left release nothing to do, and a grab left behind would take every
    // click of the application.
    if (pEvent->buttons() == Qt::NoButton) ReleaseCapture();
    if (pEvent->button() == Qt::RightButton) OnContextMenu(pEvent->globalPosition().toPoint());
}

void CDorvaView::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    m_pBalloon->RelayEvent(pEvent->type());
    // A double click may open a property sheet: a pending tip does not appear over it.
    m_pBalloon->Show(QString());
    if (pEvent->button() == Qt::LeftButton)
        m_editor.OnLButtonDblClk(DeviceToDocument(pEvent->position().toPoint()), KeysOf(*pEvent));
}

void CDorvaView::mouseMoveEvent(QMouseEvent* pEvent) {
    m_pBalloon->RelayEvent(pEvent->type());
    const QPoint pt = pEvent->position().toPoint();
    const QSize client = viewport()->size();
    const bool bInside = pt.x() > 0 && pt.y() > 0 && pt.x() < client.width() && pt.y() < client.height();
    try {
        m_editor.OnMouseMove(DeviceToDocument(pt), ScrollPoint(pt), KeysOf(*pEvent), bInside);
    } catch (const std::exception& e) {
        ReportMouseMoveError(QString::fromLocal8Bit(e.what()));
    }
}

void CDorvaView::ReportMouseMoveError(const QString& strMessage) {
    const QString strText = QStringLiteral("The because of this error: ") + strMessage;
    if (m_pUi)
        m_pUi->MessageBox(strText, QStringLiteral("ERROR"), MsgIcon::stop, MsgButtons::ok);
    else
        QMessageBox::critical(this, QStringLiteral("ERROR"), strText);
}

void CDorvaView::focusOutEvent(QFocusEvent* pEvent) {
    // A dialog, a menu or another window took the keyboard: the release of a
    // drag under way would go to it, so the drag ends now.
    m_editor.EndDrag();
    QAbstractScrollArea::focusOutEvent(pEvent);
}

void CDorvaView::keyPressEvent(QKeyEvent* pEvent) {
    // Alt closes the analog value popup before anything else sees the key.
    if (pEvent->key() == Qt::Key_Alt) {
        CloseValuePopup();
        return;
    }
    m_editor.OnKeyDown(pEvent->key(), (pEvent->modifiers() & Qt::ControlModifier) != 0);
}

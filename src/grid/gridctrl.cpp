#include "grid/gridctrl.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QDrag>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include "platform/printmodule.h"

CGridCtrl::CGridCtrl(QWidget* pParent, int nRows, int nCols, int nFixedRows, int nFixedCols)
    : QAbstractScrollArea(pParent), CGridCore(nRows, nCols, nFixedRows, nFixedCols) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    SetSystemColors(GridSystemColors::FromPalette(palette()));
    SetWheelScrollLines(QApplication::wheelScrollLines());
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    m_autoScrollTimer.setInterval(kAutoScrollInterval);
    connect(&m_autoScrollTimer, &QTimer::timeout, this,
            [this] { AutoScrollStep(viewport()->mapFromGlobal(QCursor::pos())); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(SB_HORZ, nAction); });
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int nAction) { OnScrollAction(SB_VERT, nAction); });
    for (int nBar : {int(SB_HORZ), int(SB_VERT)}) {
        QScrollBar* pBar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
        connect(pBar, &QScrollBar::valueChanged, this, [this, nBar](int nValue) {
            if (m_bSyncingBars || nValue == GetScrollPos32(nBar)) return;
            SetScrollPos32(nBar, nValue, false);
            RefreshGrid();
        });
    }
    // As when a host attaches the grid: the default cells take the grid's font.
    OnSetFont(DefaultCell().GetFontObject());
    ResetScrollBars();
}

CGridCtrl::~CGridCtrl() { m_autoScrollTimer.stop(); }

QSize CGridCtrl::ClientSize() const { return viewport()->size(); }

int CGridCtrl::ScrollBarExtent() const {
    return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CGridCtrl::InvalidateArea(const GridRect* pRect) {
    if (pRect)
        viewport()->update(pRect->FillArea());
    else
        viewport()->update();
}

void CGridCtrl::ScrollBarsChanged() {
    if (m_bSyncingBars) return;
    m_bSyncingBars = true;
    // Showing or hiding a bar resizes the viewport, which sets the bars up
    // again; repeat until they agree with the core.
    for (int nTry = 0; nTry < 3; ++nTry) {
        const int nShown = ScrollBarsShown();
        setHorizontalScrollBarPolicy((nShown & 0x1) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy((nShown & 0x2) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (ScrollBarsShown() == nShown) break;
    }
    for (int nBar : {int(SB_HORZ), int(SB_VERT)}) {
        QScrollBar* pBar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
        pBar->setRange(0, ScrollLimit(nBar));
        pBar->setPageStep(std::max(1, ScrollPage(nBar)));
        pBar->setValue(GetScrollPos32(nBar));
    }
    m_bSyncingBars = false;
}

void CGridCtrl::OnScrollAction(int nBar, int nAction) {
    QScrollBar* pBar = nBar == SB_HORZ ? horizontalScrollBar() : verticalScrollBar();
    switch (nAction) {
        case QAbstractSlider::SliderSingleStepAdd:
            OnScroll(nBar, SB_LINERIGHT);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            OnScroll(nBar, SB_LINELEFT);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            OnScroll(nBar, SB_PAGERIGHT);
            break;
        case QAbstractSlider::SliderPageStepSub:
            OnScroll(nBar, SB_PAGELEFT);
            break;
        case QAbstractSlider::SliderToMinimum:
            OnScroll(nBar, SB_LEFT);
            break;
        case QAbstractSlider::SliderToMaximum:
            OnScroll(nBar, SB_RIGHT);
            break;
        case QAbstractSlider::SliderMove:
            OnScroll(nBar, SB_THUMBTRACK, pBar->sliderPosition());
            break;
        default:
            return;
    }
    pBar->setSliderPosition(GetScrollPos32(nBar));
}

void CGridCtrl::paintEvent(QPaintEvent* pEvent) {
    const QRect rcClip = pEvent->rect();
    if (rcClip.isEmpty()) return;
    QPainter painter(viewport());
    if (GetDoubleBuffering()) {
        // The clip box is drawn off screen and copied in one piece.
        QImage buffer(rcClip.size(), QImage::Format_RGB32);
        buffer.fill(palette().color(QPalette::Button));
        {
            QPainter bufferPainter(&buffer);
            bufferPainter.translate(-rcClip.topLeft());
            DeviceContext dc(bufferPainter);
            OnDraw(dc, rcClip);
        }
        painter.drawImage(rcClip.topLeft(), buffer);
    } else {
        painter.setClipRect(rcClip);
        DeviceContext dc(painter);
        OnDraw(dc, rcClip);
    }
}

void CGridCtrl::resizeEvent(QResizeEvent* pEvent) {
    QAbstractScrollArea::resizeEvent(pEvent);
    if (m_bInResize) return;
    m_bInResize = true;
    EndCellEdit();
    ResetScrollBars();
    if (Host()) Host()->OnGridSized();
    m_bInResize = false;
}

void CGridCtrl::changeEvent(QEvent* pEvent) {
    QAbstractScrollArea::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange) OnSysColorChange(GridSystemColors::FromPalette(palette()));
}

bool CGridCtrl::focusNextPrevChild(bool bNext) {
    // Tab moves within the grid (the key handler sees it) unless Ctrl is held.
    if (GetHandleTabKey() && !(QApplication::keyboardModifiers() & Qt::ControlModifier)) return false;
    return QAbstractScrollArea::focusNextPrevChild(bNext);
}

void CGridCtrl::SaveKeyboardFocus() { m_pFocusBefore = QApplication::focusWidget(); }

void CGridCtrl::RestoreKeyboardFocus() {
    if (m_pFocusBefore && m_pFocusBefore != QApplication::focusWidget()) m_pFocusBefore->setFocus();
    m_pFocusBefore = nullptr;
}

void CGridCtrl::SetGridCursor(GridCursor cursor) {
    switch (cursor) {
        case GridCursor::arrow:
            viewport()->setCursor(Qt::ArrowCursor);
            break;
        case GridCursor::sizeWE:
            viewport()->setCursor(Qt::SizeHorCursor);
            break;
        case GridCursor::sizeNS:
            viewport()->setCursor(Qt::SizeVerCursor);
            break;
        case GridCursor::hand:
            viewport()->setCursor(Qt::PointingHandCursor);
            break;
        case GridCursor::keep:
            break;
    }
}

void CGridCtrl::UpdateCursor(QPoint pt) { SetGridCursor(OnSetCursor(pt)); }

void CGridCtrl::PostGridCommand() {
    // Posted: the owner hears of the click after the button handling is done.
    QMetaObject::invokeMethod(
        this, [this] { CGridCore::PostGridCommand(); }, Qt::QueuedConnection);
}

void CGridCtrl::mousePressEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(pEvent);
        return;
    }
    OnLButtonDown(pEvent->position().toPoint(), pEvent->modifiers() & Qt::ShiftModifier,
                  pEvent->modifiers() & Qt::ControlModifier);
    UpdateCursor(pEvent->position().toPoint());
}

void CGridCtrl::mouseMoveEvent(QMouseEvent* pEvent) {
    const QPoint pt = pEvent->position().toPoint();
    OnMouseMove(pt, pEvent->buttons() & Qt::LeftButton);
    UpdateCursor(pt);
}

void CGridCtrl::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseReleaseEvent(pEvent);
        return;
    }
    OnLButtonUp(pEvent->position().toPoint());
    UpdateCursor(pEvent->position().toPoint());
}

void CGridCtrl::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    // The double-click takes the place of the second press.
    if (pEvent->button() == Qt::LeftButton) OnLButtonDblClk(pEvent->position().toPoint());
}

void CGridCtrl::wheelEvent(QWheelEvent* pEvent) {
    OnMouseWheel(pEvent->angleDelta().y());
    pEvent->accept();
}

namespace {

int EffectOf(Qt::DropAction action) {
    return action == Qt::CopyAction   ? DROPEFFECT_COPY
           : action == Qt::MoveAction ? DROPEFFECT_MOVE
                                      : DROPEFFECT_NONE;
}

Qt::DropAction ActionOf(int nEffect) {
    return nEffect == DROPEFFECT_COPY   ? Qt::CopyAction
           : nEffect == DROPEFFECT_MOVE ? Qt::MoveAction
                                        : Qt::IgnoreAction;
}

void Answer(QDropEvent* pEvent, int nEffect) {
    if (nEffect == DROPEFFECT_NONE) {
        pEvent->ignore();
        return;
    }
    pEvent->setDropAction(ActionOf(nEffect));
    pEvent->accept();
}

}  // namespace

void CGridCtrl::dragEnterEvent(QDragEnterEvent* pEvent) {
    const int nEffect = DragEnter(*pEvent->mimeData(), pEvent->modifiers() & Qt::ControlModifier,
                                  pEvent->position().toPoint());
    // Entering is accepted whenever the data is ours or text, so that the moves are heard.
    if (nEffect == DROPEFFECT_NONE &&
        (pEvent->mimeData()->hasFormat(FieldMimeType()) || pEvent->mimeData()->hasText())) {
        pEvent->setDropAction(Qt::IgnoreAction);
        pEvent->accept();
        return;
    }
    Answer(pEvent, nEffect);
}

void CGridCtrl::dragMoveEvent(QDragMoveEvent* pEvent) {
    Answer(pEvent, DragOver(*pEvent->mimeData(), pEvent->modifiers() & Qt::ControlModifier,
                            pEvent->position().toPoint()));
}

void CGridCtrl::dragLeaveEvent(QDragLeaveEvent* pEvent) {
    DragLeave();
    pEvent->accept();
}

void CGridCtrl::dropEvent(QDropEvent* pEvent) {
    const int nEffect = EffectOf(pEvent->dropAction());
    if (DropData(*pEvent->mimeData(), nEffect, pEvent->position().toPoint()))
        Answer(pEvent, nEffect);
    else
        pEvent->ignore();
}

int CGridCtrl::DoDragDrop(const QMimeData& data, int nAllowedEffects) {
    if (GridDragLoopSet()) return CGridCore::DoDragDrop(data, nAllowedEffects);
    auto* pDrag = new QDrag(this);
    auto* pData = new QMimeData;
    for (const QString& strFormat : data.formats()) pData->setData(strFormat, data.data(strFormat));
    pDrag->setMimeData(pData);
    Qt::DropActions actions;
    if (nAllowedEffects & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (nAllowedEffects & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    return EffectOf(pDrag->exec(actions, Qt::MoveAction));
}

void CGridCtrl::StartAutoScroll() {
    if (!m_autoScrollTimer.isActive()) m_autoScrollTimer.start();
}

void CGridCtrl::StopAutoScroll() { m_autoScrollTimer.stop(); }

void CGridCtrl::AutoScrollStep(QPoint pt) {
    const QSize client = ClientSize();
    const int right = client.width() - 1;
    const int bottom = client.height() - 1;
    // The key handler moves the focus; the selection follows the pointer's cell.
    auto pressKey = [this](int nKey) {
        QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
        keyPressEvent(&event);
    };
    if (pt.y() > bottom) {
        pressKey(Qt::Key_Down);
        TrackSelection(CellAtPoint(QPoint(std::clamp(pt.x(), 0, right), bottom)));
    } else if (pt.y() < FixedRowHeight()) {
        pressKey(Qt::Key_Up);
        TrackSelection(CellAtPoint(QPoint(std::clamp(pt.x(), 0, right), FixedRowHeight() + 1)));
    }
    if (pt.x() > right) {
        pressKey(Qt::Key_Right);
        TrackSelection(CellAtPoint(QPoint(right, std::clamp(pt.y(), 0, bottom))));
    } else if (pt.x() < FixedColumnWidth()) {
        pressKey(Qt::Key_Left);
        TrackSelection(CellAtPoint(QPoint(FixedColumnWidth() + 1, std::clamp(pt.y(), 0, bottom))));
    }
}

void CGridCtrl::OnCaptureChanged() {
    StopAutoScroll();
    if (GetMouseMode() == MOUSE_DRAGGING) SetMouseMode(MOUSE_NOTHING);
}

QPixmap CGridCtrl::CreateDragImage() {
    const CCellID focus = GetFocusCell();
    CGridCellBase* pCell = GetCellObject(focus.row, focus.col);
    GridRect rc;
    if (!pCell || !CellRect(focus.row, focus.col, rc)) return QPixmap();
    const QColor mask = ColorFromRef(DefaultCell().GetBackColor());
    QImage image(rc.right - rc.left + 1, rc.bottom - rc.top + 1, QImage::Format_RGB32);
    image.fill(mask);
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        pCell->Draw(dc, focus.row, focus.col, {0, 0, rc.right - rc.left, rc.bottom - rc.top}, true);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setMask(QBitmap::fromImage(image.createMaskFromColor(mask.rgb(), Qt::MaskInColor)));
    return pixmap;
}

namespace {

// The grid's key code for a Qt key; 0 for keys the grid leaves alone.
int GridKeyFor(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return VK_BACK;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_End:
            return VK_END;
        case Qt::Key_Home:
            return VK_HOME;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        case Qt::Key_Insert:
            return VK_INSERT;
        case Qt::Key_Delete:
            return VK_DELETE;
        case Qt::Key_A:
            return VK_KEY_A;
        case Qt::Key_C:
            return VK_KEY_C;
        case Qt::Key_V:
            return VK_KEY_V;
        case Qt::Key_X:
            return VK_KEY_X;
        case Qt::Key_Plus:
            return (event.modifiers() & Qt::KeypadModifier) ? VK_ADD : 0;
        default:
            return 0;
    }
}

}  // namespace

void CGridCtrl::keyPressEvent(QKeyEvent* pEvent) {
    const bool bShift = pEvent->modifiers() & Qt::ShiftModifier;
    const bool bCtrl = pEvent->modifiers() & Qt::ControlModifier;
    const int nKey = GridKeyFor(*pEvent);
    const bool bHandled = nKey != 0 && OnKeyDown(nKey, bShift || pEvent->key() == Qt::Key_Backtab, bCtrl);
    // Delete and the navigation keys type nothing; every other key's text is
    // typed character by character.
    const QString strText = pEvent->text();
    if (nKey != VK_DELETE && !strText.isEmpty()) {
        SetShiftHeld(bShift);
        for (char32_t c : strText.toUcs4()) OnChar(uint32_t(c), bCtrl);
        pEvent->accept();
        return;
    }
    if (!bHandled) QAbstractScrollArea::keyPressEvent(pEvent);
}

void CGridCtrl::inputMethodEvent(QInputMethodEvent* pEvent) {
    const bool bCtrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
    SetShiftHeld(QApplication::keyboardModifiers() & Qt::ShiftModifier);
    for (char32_t c : pEvent->commitString().toUcs4()) OnImeChar(uint32_t(c), bCtrl);
    pEvent->accept();
}

void CGridCtrl::OnEndInPlaceEdit(int nRow, int nCol, const QString& strText, uint32_t nLastKey) {
    CellEditDone(nRow, nCol, strText);
    const bool bMoves = nLastKey == VK_TAB || (nLastKey >= 0x21 && nLastKey <= 0x28);  // PgUp to Down
    if (!bMoves) return;
    OnKeyDown(int(nLastKey), false, false);
    const CCellID focus = GetFocusCell();
    BeginCellEdit(focus.row, focus.col, QPoint(-1, -1), nLastKey);
}

int CGridCtrl::PrintGrid(QPrinter& printer, const QString& strAppTitle) {
    IPrintModule* pModule = PrintModule();
    return PrintGrid(printer, strAppTitle, pModule && pModule->IsGrayScale(printer));
}

int CGridCtrl::PrintGrid(QPagedPaintDevice& device, const QString& strAppTitle, bool bTwoColour) {
    QString strTitle;
    for (QWidget* pAncestor = parentWidget(); pAncestor && strTitle.isEmpty();
         pAncestor = pAncestor->parentWidget())
        strTitle = pAncestor->windowTitle();
    return Print(device, strTitle, strAppTitle, bTwoColour);
}

#include "app/workspaceview.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "app/appglobals.h"
#include "app/stringtable.h"
#include "platform/appcursors.h"
#include "platform/dc.h"

CWorkspaceView::CWorkspaceView(Hooks hooks, QWidget* pParent)
    : QAbstractScrollArea(pParent), m_hooks(std::move(hooks)) {
    viewport()->setMouseTracking(true);
    // Every paint covers the viewport from the back buffer: no background erase.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    OnInitialUpdate();
}

void CWorkspaceView::OnInitialUpdate() {
    UpdateScrollSizes();
    for (int nRow = 0; nRow < kPaletteNameRows; ++nRow) {
        const std::vector<int> ids = PaletteNameIds(nRow, g_bChineseUi);
        for (size_t i = 0; i < ids.size() && i < kPaletteNameColumns; ++i)
            m_names[static_cast<size_t>(nRow)][i] = LoadStringRes(ids[i]);
    }
}

void CWorkspaceView::UpdateScrollSizes() {
    // Page and line steps as a scroll view's defaults: a tenth of the total and a tenth of that.
    const QSize client = viewport()->size();
    QScrollBar* h = horizontalScrollBar();
    QScrollBar* v = verticalScrollBar();
    h->setRange(0, std::max(0, kTotalWidth - client.width()));
    v->setRange(0, std::max(0, kTotalHeight - client.height()));
    h->setPageStep(kTotalWidth / 10);
    h->setSingleStep(std::max(1, kTotalWidth / 100));
    v->setPageStep(kTotalHeight / 10);
    v->setSingleStep(kTotalHeight / 100);
}

PaletteContext CWorkspaceView::Context() const {
    if (m_hooks.pfnContext) return m_hooks.pfnContext();
    return {g_wHardwareType >> 8, 1};
}

QPoint CWorkspaceView::ScrollPosition() const {
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

QRect CWorkspaceView::GetItemRect(int i) {
    return {kBoxLeft, kItemPitch * i + kBoxTop, kBoxWidth, kBoxHeight};
}

bool CWorkspaceView::HitTest(QPoint ptView, int& nPickFlag, unsigned& nType) const {
    nPickFlag = 1;
    const std::vector<unsigned> codes = PaletteCodes(m_nCategory, Context());
    for (size_t i = 0; i < codes.size(); ++i) {
        if (GetItemRect(static_cast<int>(i)).contains(ptView)) {
            nType = codes[i];
            return true;
        }
    }
    return false;
}

QImage CWorkspaceView::RenderNow() {
    QImage buffer(viewport()->size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    QPainter painter(&buffer);
    Paint(painter, buffer.rect());
    return buffer;
}

void CWorkspaceView::Paint(QPainter& painter, const QRect& rcViewport) {
    painter.fillRect(rcViewport, m_hooks.pfnBackground ? m_hooks.pfnBackground() : QColor(Qt::white));
    painter.translate(-ScrollPosition());
    DeviceContext dc(painter);
    DrawCategory(dc, Context().nDiagramKind);
}

void CWorkspaceView::paintEvent(QPaintEvent*) {
    // Straight into the window's own back buffer: a picture of our own
    // would only be filled, drawn and copied once more.
    QPainter painter(viewport());
    Paint(painter, viewport()->rect());
}

void CWorkspaceView::resizeEvent(QResizeEvent* pEvent) {
    QAbstractScrollArea::resizeEvent(pEvent);
    UpdateScrollSizes();
}

void CWorkspaceView::scrollContentsBy(int, int) { viewport()->update(); }

void CWorkspaceView::mousePressEvent(QMouseEvent* pEvent) {
    QAbstractScrollArea::mousePressEvent(pEvent);
    if (pEvent->button() != Qt::LeftButton) return;
    int nPickFlag = 0;
    unsigned nType = 0;
    if (!HitTest(pEvent->position().toPoint() + ScrollPosition(), nPickFlag, nType)) return;
    m_nSelectedType = nType;
    // The pick arms placement in the active diagram before the click is over.
    if (m_hooks.pfnPick) m_hooks.pfnPick(nPickFlag, nType);
    viewport()->update();
    pEvent->accept();
}

void CWorkspaceView::mouseMoveEvent(QMouseEvent* pEvent) {
    int nPickFlag = 0;
    unsigned nType = 0;
    const bool bOver = HitTest(pEvent->position().toPoint() + ScrollPosition(), nPickFlag, nType);
    if (bOver != m_bOverItem || !viewport()->testAttribute(Qt::WA_SetCursor)) {
        m_bOverItem = bOver;
        viewport()->setCursor(bOver ? BlockInsertCursor() : QCursor(Qt::ArrowCursor));
    }
    viewport()->update();
    QAbstractScrollArea::mouseMoveEvent(pEvent);
}

#include "toolkit/tippopupwnd.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QToolTip>

namespace {

bool SameFont(const QFont& a, const QFont& b) {
    return a.weight() == b.weight() && a.italic() == b.italic() && a.pointSizeF() == b.pointSizeF() &&
           a.pixelSize() == b.pixelSize() && a.family() == b.family();
}

}  // namespace

CTipPopupWnd::CTipPopupWnd()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                           Qt::WindowDoesNotAcceptFocus),
      m_font(QToolTip::font()) {
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_timerShow.setInterval(m_nShowDelay);
    m_timerCheck.setInterval(m_nCheckPeriod);
    connect(&m_timerShow, &QTimer::timeout, this, [this] { OnTimer(kShowTimer); });
    connect(&m_timerCheck, &QTimer::timeout, this, [this] { OnTimer(kCheckTimer); });
}

CTipPopupWnd::~CTipPopupWnd() {
    if (qApp) qApp->removeEventFilter(this);
}

bool CTipPopupWnd::Create(QWidget* pParent) {
    if (!pParent) return false;
    m_pParent = pParent;
    // Owned by the host's window: a window of its own that goes with the host.
    setParent(pParent, windowFlags());
    setGeometry(0, 0, 10, 10);
    // Every event of the host's windows reaches the application's filters,
    // also mouse moves over controls without mouse tracking and over
    // disabled ones, which their host never sees.
    qApp->installEventFilter(this);
    return true;
}

bool CTipPopupWnd::AddTool(QWidget* pControl, std::optional<QString> text, std::optional<QRect> rcTool,
                           int nToolId) {
    if (!pControl || !m_pParent) return false;
    auto pTool = std::make_unique<TipToolRecord>();
    pTool->pControl = pControl;
    pTool->nToolId = nToolId;
    pTool->nTextKind = text ? 0 : -1;
    pTool->strText = text.value_or(QString());
    pTool->rect = rcTool;
    m_tools.push_back(std::move(pTool));
    // A destroyed control takes its tools with it, so no record points at it.
    connect(pControl, &QObject::destroyed, this, [this, pControl] { DropToolsOf(pControl); });
    return true;
}

void CTipPopupWnd::DropToolsOf(const QObject* pControl) {
    if (m_pCurrent && m_pCurrent->pControl == pControl) {
        Hide();
        m_pCurrent = nullptr;
    }
    std::erase_if(m_tools, [pControl](const auto& pTool) { return pTool->pControl == pControl; });
}

void CTipPopupWnd::DelTool(QWidget* pControl, int nToolId) {
    const auto it = std::find_if(m_tools.begin(), m_tools.end(), [&](const auto& pTool) {
        return pTool->pControl == pControl && pTool->nToolId == nToolId;
    });
    if (it == m_tools.end()) return;
    if (it->get() == m_pCurrent) {
        Hide();
        m_pCurrent = nullptr;
    }
    m_tools.erase(it);
}

QPoint CTipPopupWnd::CursorPos() const { return QCursor::pos(); }

QWidget* CTipPopupWnd::WindowFromPoint(QPoint ptGlobal) const { return QApplication::widgetAt(ptGlobal); }

QRect CTipPopupWnd::ScreenRect(QPoint ptGlobal) const {
    const QScreen* pScreen = QGuiApplication::screenAt(ptGlobal);
    if (!pScreen) pScreen = QGuiApplication::primaryScreen();
    return pScreen ? pScreen->geometry() : QRect(0, 0, 1 << 16, 1 << 16);
}

QWidget* CTipPopupWnd::WindowUnderPoint(QPoint ptGlobal) const {
    if (!m_pParent) return nullptr;
    QWidget* pWindow = WindowFromPoint(ptGlobal);
    if (pWindow == m_pParent) pWindow = m_pParent->childAt(m_pParent->mapFromGlobal(ptGlobal));
    return pWindow && pWindow != m_pParent && m_pParent->isAncestorOf(pWindow) ? pWindow : nullptr;
}

const TipToolRecord* CTipPopupWnd::ToolTest(QWidget* pWindow, QPoint ptGlobal) const {
    if (!pWindow || !m_pParent) return nullptr;
    const auto covers = [](const QWidget* pControl, const QWidget* pWnd) {
        return pWnd && (pControl == pWnd || pControl->isAncestorOf(pWnd));
    };
    const auto it = std::find_if(m_tools.begin(), m_tools.end(),
                                 [&](const auto& pTool) { return covers(pTool->pControl, pWindow); });
    if (it == m_tools.end()) return nullptr;
    const TipToolRecord& tool = **it;
    if (!covers(tool.pControl, WindowUnderPoint(ptGlobal))) return nullptr;
    const QRect rcTool = tool.rect.value_or(tool.pControl->rect());
    return rcTool.contains(tool.pControl->mapFromGlobal(ptGlobal)) ? &tool : nullptr;
}

const TipToolRecord* CTipPopupWnd::ToolFromPoint(QPoint ptGlobal) const {
    const TipToolRecord* pFound = ToolTest(WindowUnderPoint(ptGlobal), ptGlobal);
    if (!pFound) return nullptr;
    for (const auto& pTool : m_tools)
        if (pTool->pControl == pFound->pControl && pTool->nToolId == pFound->nToolId) return pTool.get();
    return nullptr;
}

bool CTipPopupWnd::IsCursorInTool(const TipToolRecord& tool) const {
    return ToolTest(tool.pControl, CursorPos()) != nullptr;
}

bool CTipPopupWnd::IsCursorOverPopup() const {
    return !m_bDismissed && isVisible() && geometry().contains(CursorPos());
}

bool CTipPopupWnd::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (m_pParent && pWatched->isWidgetType()) {
        auto* pWidget = static_cast<QWidget*>(pWatched);
        if (pWidget == m_pParent || m_pParent->isAncestorOf(pWidget)) RelayEvent(pEvent);
    }
    return false;
}

void CTipPopupWnd::RelayEvent(QEvent* pEvent) {
    switch (pEvent->type()) {
        case QEvent::MouseMove: {
            const QPoint ptGlobal = static_cast<QMouseEvent*>(pEvent)->globalPosition().toPoint();
            const TipToolRecord* pTool = ToolFromPoint(ptGlobal);
            if (pTool) {
                if ((m_pCurrent && pTool == m_pCurrent) || IsCursorOverPopup()) return;
                Arm(pTool);
            } else if (m_bDismissed) {
                m_pCurrent = nullptr;
            }
            break;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(pEvent)->button() == Qt::LeftButton) {
                if (!IsCursorOverPopup()) Hide();
            } else {
                Hide();
            }
            break;
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            Hide();
            break;
        default:
            break;
    }
}

void CTipPopupWnd::Arm(const TipToolRecord* pTool) {
    m_timerShow.stop();
    m_timerCheck.stop();
    Hide();
    m_bDismissed = false;
    m_pCurrent = pTool;
    m_timerShow.start(m_nShowDelay);
}

void CTipPopupWnd::Hide() {
    hide();
    m_bDismissed = true;
}

bool CTipPopupWnd::IsTimerRunning(int nId) const {
    return (nId == kShowTimer ? m_timerShow : m_timerCheck).isActive();
}

void CTipPopupWnd::OnTimer(int nId) {
    if (!m_pCurrent || m_bDismissed) {
        Timer(nId).stop();
        Hide();
        return;
    }
    if (nId == kShowTimer) {
        m_timerShow.stop();
        if (!IsCursorInTool(*m_pCurrent)) {
            m_pCurrent = nullptr;
            return;
        }
        ShowTip(CursorPos() + m_ptCursorOffset, 0);
        m_nElapsed = 0;
        m_timerCheck.start(m_nCheckPeriod);
        return;
    }
    m_nElapsed += m_nCheckPeriod;
    const QPoint ptCursor = CursorPos();
    if (const TipToolRecord* pTool = ToolFromPoint(ptCursor); pTool && pTool != m_pCurrent) {
        m_timerCheck.stop();
        Hide();
        return;
    }
    // Over its tool the tip stays until the auto-hide time; over the tip
    // itself it stays without a limit.
    if (IsCursorInTool(*m_pCurrent) && m_nElapsed < m_nAutoHideTime) return;
    if (IsCursorOverPopup()) return;
    m_timerCheck.stop();
    Hide();
}

QString CTipPopupWnd::CurrentTipText() {
    if (!m_pCurrent) return {};
    QString strText = m_pCurrent->strText;
    if (m_pCurrent->nTextKind == -1) {
        TipTextRequest request{m_pCurrent->pControl, m_pCurrent->nToolId, {}, 0};
        if (m_pfnTextRequest) m_pfnTextRequest(request);
        if (request.nStringId != 0)
            strText = m_pfnLoadString ? m_pfnLoadString(request.nStringId).left(512) : QString();
        else
            strText = request.strText;
    }
    const tippopup::PageText page = tippopup::TipPageText(strText, m_nPage);
    m_bTwoPages = page.bTwoPages;
    return page.strText;
}

QRect CTipPopupWnd::CalcTipRect(const QString& strText, int nWidth) const {
    return tippopup::CalcTipRect(strText, nWidth, m_font);
}

QRect CTipPopupWnd::AdjustTipPosition(QPoint ptPos, const TipToolRecord& tool, const QRect& rc) const {
    const QRect rcToolWindow(tool.pControl->mapToGlobal(QPoint(0, 0)), tool.pControl->size());
    return tippopup::AdjustTipPosition(ptPos, rcToolWindow, rc, ScreenRect(ptPos));
}

void CTipPopupWnd::ShowTip(QPoint ptPos, int nPage) {
    if (!m_pCurrent) return;
    m_nPage = nPage;
    const QString strText = CurrentTipText();
    if (strText.isEmpty()) return;
    const QRect rc = AdjustTipPosition(ptPos, *m_pCurrent, CalcTipRect(strText, m_pCurrent->nWidth));
    hide();
    setGeometry(rc);
    show();
}

void CTipPopupWnd::paintEvent(QPaintEvent*) {
    if (!m_pCurrent) return;
    const QString strText = CurrentTipText();
    if (strText.isEmpty()) return;
    const QPalette pal = QToolTip::palette();
    QPainter painter(this);
    const QRect rc = rect();
    painter.fillRect(
        rc, m_pCurrent->crBackground.isValid() ? m_pCurrent->crBackground : pal.color(QPalette::ToolTipBase));
    painter.setPen(Qt::black);
    painter.drawRect(rc.adjusted(0, 0, -1, -1));
    const QRect rcText = rc.adjusted(tippopup::kMarginLeft, tippopup::kMarginTop, -tippopup::kMarginRight,
                                     -tippopup::kMarginBottom);
    painter.setFont(m_font);
    painter.setPen(m_pCurrent->crText.isValid() ? m_pCurrent->crText : pal.color(QPalette::ToolTipText));
    painter.drawText(rcText, tippopup::kTextFormat, strText);
    if (m_bTwoPages) {
        const std::array<QPoint, 3> arrow = tippopup::PageArrow(rcText, m_nPage, m_font);
        painter.setPen(Qt::black);
        painter.setBrush(Qt::black);
        painter.drawPolygon(arrow.data(), static_cast<int>(arrow.size()));
    }
}

void CTipPopupWnd::mousePressEvent(QMouseEvent* pEvent) {
    pEvent->accept();
    if (!m_pCurrent || m_bDismissed) return;
    if (m_bTwoPages) ShowTip(pos(), 1 - m_nPage);
}

void CTipPopupWnd::SetTipFont(const QFont& font, bool bRedraw) {
    m_font = font;
    m_bFollowsSystemFont = SameFont(font, QToolTip::font());
    if (bRedraw) update();
}

bool CTipPopupWnd::event(QEvent* pEvent) {
    // A changed system font is taken over while the popup follows it.
    if (pEvent->type() == QEvent::ApplicationFontChange && m_bFollowsSystemFont) m_font = QToolTip::font();
    return QWidget::event(pEvent);
}

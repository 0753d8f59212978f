#include "toolkit/iconbutton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

using namespace iconbutton;

// The icons live in the toolkit's own resource file.
static void InitIconResources() { Q_INIT_RESOURCE(toolkiticons); }

namespace {

// A rectangle's top and left lines in one colour, its bottom and right in another.
void Draw3dRect(QPainter& painter, const QRect& rc, const QColor& clrTopLeft, const QColor& clrBottomRight) {
    painter.setPen(clrTopLeft);
    painter.drawLine(rc.left(), rc.top(), rc.right() - 1, rc.top());
    painter.drawLine(rc.left(), rc.top(), rc.left(), rc.bottom() - 1);
    painter.setPen(clrBottomRight);
    painter.drawLine(rc.right(), rc.top(), rc.right(), rc.bottom());
    painter.drawLine(rc.left(), rc.bottom(), rc.right(), rc.bottom());
}

QPixmap LoadIconResource(int nId) {
    static const bool bInit = (InitIconResources(), true);
    (void)bInit;
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(nId));
}

}  // namespace

CIconButton::CIconButton(QWidget* pParent) : QAbstractButton(pParent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    ResetColors();
}

void CIconButton::ResetColors() {
    const QPalette& pal = palette();
    m_colors[BkIn] = m_colors[BkOut] = m_colors[BkFocus] = pal.color(QPalette::Button);
    m_colors[FgIn] = m_colors[FgOut] = m_colors[FgFocus] = pal.color(QPalette::ButtonText);
}

int CIconButton::SetIcon(int nHotIconId, int nNormalIconId) {
    const QPixmap hot = LoadIconResource(nHotIconId);
    const QPixmap normal = nNormalIconId ? LoadIconResource(nNormalIconId) : QPixmap();
    if (hot.isNull() || (nNormalIconId && normal.isNull())) {
        SetIcon(QPixmap(), QPixmap());
        return InvalidResource;
    }
    return SetIcon(hot, normal);
}

int CIconButton::SetIcon(const QPixmap& hot, const QPixmap& normal) {
    m_pmHot = hot;
    m_pmNormal = hot.isNull() ? QPixmap() : normal;
    update();
    return hot.isNull() ? InvalidResource : Ok;
}

QSize CIconButton::IconSize() const {
    return m_pmHot.isNull() ? QSize() : m_pmHot.deviceIndependentSize().toSize();
}

void CIconButton::SetFlat(bool bFlat, bool bRedraw) {
    m_bFlat = bFlat;
    if (bRedraw) update();
}

int CIconButton::SetAlign(int nAlign, bool bRedraw) {
    if (nAlign < AlignLeft || nAlign > AlignTopLeft) return InvalidAlign;
    m_nAlign = nAlign;
    if (bRedraw) update();
    return Ok;
}

void CIconButton::SetCheck(int nCheck, bool bRedraw) {
    if (!isCheckable()) return;
    setChecked(nCheck == 1 || nCheck == 2);
    if (bRedraw) update();
}

int CIconButton::OffsetColor(int nIndex, int nOffset, bool bRedraw) {
    if (nIndex < 0 || nIndex >= ColorCount) return InvalidIndex;
    if (nOffset < -255 || nOffset > 255) return BadParam;
    m_colors[nIndex] = iconbutton::OffsetColor(m_colors[nIndex], nOffset);
    if (bRedraw) update();
    return Ok;
}

QColor CIconButton::GetColor(int nIndex) const {
    return nIndex >= 0 && nIndex < ColorCount ? m_colors[nIndex] : QColor();
}

void CIconButton::SetTooltipText(const QString& strText, bool bActivate) {
    if (strText.isNull()) return;
    m_strTooltip = strText;
    setToolTip(bActivate ? m_strTooltip : QString());
}

void CIconButton::SetDefaultButton(bool bDefault) {
    m_bDefault = bDefault;
    update();
}

QSize CIconButton::sizeHint() const {
    const QSize szIcon = IconSize().isValid() ? IconSize() : QSize(0, 0);
    const QSize szText = text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    const bool bBeside = m_nAlign == AlignLeft || m_nAlign == AlignRight;
    const int w = bBeside ? szIcon.width() + szText.width() : std::max(szIcon.width(), szText.width());
    const int h = bBeside ? std::max(szIcon.height(), szText.height()) : szIcon.height() + szText.height();
    return QSize(w + 4 * kMarginX, h + 4 * kMarginY);
}

void CIconButton::MouseOver(bool bLeftDown) {
    // A drag that started elsewhere does not light the button up.
    if (!m_bFlat || m_bMouseOver || bLeftDown || !isEnabled()) return;
    m_bMouseOver = true;
    update();
}

void CIconButton::EndHover() {
    if (!m_bFlat || !m_bMouseOver) return;
    m_bMouseOver = false;
    update();
}

void CIconButton::enterEvent(QEnterEvent* pEvent) {
    QAbstractButton::enterEvent(pEvent);
    MouseOver(QGuiApplication::mouseButtons() & Qt::LeftButton);
}

void CIconButton::mouseMoveEvent(QMouseEvent* pEvent) {
    QAbstractButton::mouseMoveEvent(pEvent);
    if (rect().contains(pEvent->position().toPoint()))
        MouseOver(pEvent->buttons() & Qt::LeftButton);
    else if (!isDown())
        EndHover();
}

void CIconButton::leaveEvent(QEvent* pEvent) {
    QAbstractButton::leaveEvent(pEvent);
    EndHover();
}

void CIconButton::mouseDoubleClickEvent(QMouseEvent* pEvent) {
    // The second press of a double click is a press of its own.
    mousePressEvent(pEvent);
}

void CIconButton::focusOutEvent(QFocusEvent* pEvent) {
    QAbstractButton::focusOutEvent(pEvent);
    EndHover();
}

void CIconButton::changeEvent(QEvent* pEvent) {
    QAbstractButton::changeEvent(pEvent);
    switch (pEvent->type()) {
        case QEvent::EnabledChange:
            // Qt has already moved the focus on from a disabled button.
            if (!isEnabled()) EndHover();
            break;
        case QEvent::ActivationChange:
            if (!isActiveWindow()) EndHover();
            break;
        case QEvent::PaletteChange:
            // New system colours replace the owner's offsets.
            ResetColors();
            update();
            break;
        default:
            break;
    }
}

void CIconButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect rc = rect();
    OnDrawBackground(painter, rc);
    OnDrawBorder(painter, rc);
    QRect rcCaption = rect();
    const bool bHasCaption = !text().isEmpty();
    if (!m_pmHot.isNull()) DrawTheIcon(painter, bHasCaption, rect(), rcCaption);
    if (bHasCaption) DrawTheText(painter, rcCaption);
    if (hasFocus() && (!m_bFlat || m_bDrawFlatFocus)) {
        QPen pen(palette().color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc.adjusted(3, 3, -4, -4));
    }
}

void CIconButton::OnDrawBackground(QPainter& painter, QRect& rc) {
    if (!m_bFlat && (hasFocus() || m_bDefault)) {
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rc.adjusted(0, 0, -1, -1));
        rc.adjust(1, 1, -1, -1);
    }
    const QColor color = (m_bMouseOver || IsPressedState()) ? m_colors[BkIn]
                         : hasFocus()                       ? m_colors[BkFocus]
                                                            : m_colors[BkOut];
    painter.fillRect(rc, color);
}

void CIconButton::OnDrawBorder(QPainter& painter, const QRect& rc) {
    const QPalette& pal = palette();
    if (IsPressedState()) {
        if (!m_bFlat) {
            painter.setPen(pal.color(QPalette::Dark));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rc.adjusted(0, 0, -1, -1));
        } else if (m_bDrawBorder) {
            Draw3dRect(painter, rc, pal.color(QPalette::Dark), pal.color(QPalette::Light));
        }
    } else if (!m_bFlat) {
        Draw3dRect(painter, rc, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
        Draw3dRect(painter, rc.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight),
                   pal.color(QPalette::Dark));
    } else if (m_bMouseOver && m_bDrawBorder) {
        Draw3dRect(painter, rc, pal.color(QPalette::Light), pal.color(QPalette::Dark));
    }
}

void CIconButton::DrawTheIcon(QPainter& painter, bool bHasCaption, const QRect& rcItem, QRect& rcCaption) {
    // The hot icon while a push button is pressed or hovered, and while a
    // check button is checked; it also serves when there is no normal icon.
    const bool bHot = isCheckable() ? isChecked() : (isDown() || m_bMouseOver);
    const QPixmap& pm = (bHot || m_pmNormal.isNull()) ? m_pmHot : m_pmNormal;
    const QRect rcImage =
        PlaceIcon(m_nAlign, rcItem, IconSize(), bHasCaption, isDown() && !isCheckable(), rcCaption);
    if (isEnabled()) {
        painter.drawPixmap(rcImage, pm);
    } else {
        QStyleOption option;
        option.initFrom(this);
        painter.drawPixmap(rcImage, style()->generatedIconPixmap(QIcon::Disabled, pm, &option));
    }
}

void CIconButton::DrawTheText(QPainter& painter, const QRect& rcCaption) {
    QRect rcArea = rcCaption;
    if (isDown() && !isCheckable()) rcArea.translate(kPressedOffset, kPressedOffset);
    const int nFlags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::TextShowMnemonic;
    const QRect rcMeasured = painter.fontMetrics().boundingRect(rcArea, nFlags, text());
    const QRect rcText(rcArea.left() + (rcArea.width() - rcMeasured.width()) / 2,
                       rcArea.top() + (rcArea.height() - rcMeasured.height()) / 2, rcMeasured.width(),
                       rcMeasured.height());
    if (!isEnabled()) {
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(rcText.translated(1, 1), nFlags, text());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(rcText, nFlags, text());
        return;
    }
    const QColor color = (m_bMouseOver || IsPressedState()) ? m_colors[FgIn]
                         : hasFocus()                       ? m_colors[FgFocus]
                                                            : m_colors[FgOut];
    painter.setPen(color);
    painter.drawText(rcText, nFlags, text());
}

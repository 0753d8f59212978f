#include "toolkit/sizingcontrolbarcf.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>

namespace {
bool g_bGradientCaptions = true;
}

CSizingControlBarCF::CSizingControlBarCF(const QString& strTitle, QWidget* pParent)
    : CSizingControlBarG(strTitle, pParent), m_strFontFace(ChooseCaptionFontFace()) {
    connect(qApp, &QApplication::focusChanged, this, &CSizingControlBarCF::OnFocusChanged);
    connect(this, &QDockWidget::windowTitleChanged, this, [this] { CaptionStrip()->update(); });
}

void CSizingControlBarCF::SetGradientCaptions(bool bOn) { g_bGradientCaptions = bOn; }

bool CSizingControlBarCF::GradientCaptions() { return g_bGradientCaptions; }

QString CSizingControlBarCF::ChooseCaptionFontFace() {
    return QFontDatabase::families().contains(QStringLiteral("Tahoma"), Qt::CaseInsensitive)
               ? QStringLiteral("Tahoma")
               : QStringLiteral("Arial");
}

QColor CSizingControlBarCF::CaptionBandColor(const QColor& start, const QColor& end, int i) {
    auto mix = [i](int s, int e) { return (s * 64 + i * (e - s)) / 64; };
    return QColor(mix(start.red(), end.red()), mix(start.green(), end.green()),
                  mix(start.blue(), end.blue()));
}

QColor CSizingControlBarCF::CaptionStartColor(bool bActive) {
    return bActive ? QColor(10, 36, 106) : QColor(128, 128, 128);
}

QColor CSizingControlBarCF::CaptionEndColor(bool bActive) {
    return bActive ? QColor(166, 202, 240) : QColor(192, 192, 192);
}

QColor CSizingControlBarCF::CaptionTextColor(bool bActive) {
    return bActive ? QColor(255, 255, 255) : QColor(212, 208, 200);
}

void CSizingControlBarCF::OnFocusChanged(QWidget*, QWidget* pNow) {
    const bool bActive = pNow && isAncestorOf(pNow);
    if (bActive == m_bActive) return;
    m_bActive = bActive;
    CaptionStrip()->update();
}

void CSizingControlBarCF::PaintCaptionArea(QPainter& painter, const QRect& rcStrip, bool bVertical) {
    painter.fillRect(rcStrip, palette().color(QPalette::Button));
    const QRect rcClose = CaptionStrip()->CloseButtonRect();
    const QRect rcCaption =
        bVertical ? QRect(rcStrip.left() + 1, rcClose.bottom() + 4, rcStrip.width() - 2,
                          rcStrip.bottom() - rcClose.bottom() - 4)
                  : QRect(rcStrip.left(), rcStrip.top() + 1, rcClose.left() - 3, rcStrip.height() - 2);
    if (rcCaption.width() > 0 && rcCaption.height() > 0) {
        const QColor start = CaptionStartColor(m_bActive);
        if (g_bGradientCaptions) {
            // 64 bands from the start colour (left, or bottom) to the end colour.
            const QColor end = CaptionEndColor(m_bActive);
            const int nLength = bVertical ? rcCaption.height() : rcCaption.width();
            for (int i = 0; i < 64; ++i) {
                const int nFrom = i * nLength / 64;
                const int nTo = (i + 1) * nLength / 64;
                if (nTo == nFrom) continue;
                const QRect band = bVertical ? QRect(rcCaption.left(), rcCaption.bottom() + 1 - nTo,
                                                     rcCaption.width(), nTo - nFrom)
                                             : QRect(rcCaption.left() + nFrom, rcCaption.top(), nTo - nFrom,
                                                     rcCaption.height());
                painter.fillRect(band, CaptionBandColor(start, end, i));
            }
        } else {
            painter.fillRect(rcCaption, start);
        }
        // The title, reading upward in a vertical strip.
        QFont font(m_strFontFace);
        font.setPointSizeF(8.5);
        painter.save();
        painter.setFont(font);
        painter.setPen(CaptionTextColor(m_bActive));
        painter.setClipRect(rcCaption);
        if (bVertical) {
            painter.translate(rcCaption.left(), rcCaption.bottom() - 3);
            painter.rotate(-90);
            painter.drawText(QRect(0, 0, rcCaption.height(), rcCaption.width()),
                             Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
        } else {
            painter.drawText(rcCaption.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, windowTitle());
        }
        painter.restore();
    }
    PaintCloseButton(painter, rcClose);
}

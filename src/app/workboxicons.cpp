#include "app/workboxicons.h"

#include <QPainter>

namespace {
const QColor kInk(40, 40, 40);
const QColor kBoxFill(245, 217, 129);
const QColor kBlue(20, 70, 170);

QPixmap Blank(int nSize) {
    QPixmap pixmap(nSize, nSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// A small block box with a short label, as the palette draws its items.
QPixmap LabelledBox(const QString& strLabel) {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setPen(kInk);
    p.setBrush(kBoxFill);
    p.drawRect(2, 1, 11, 13);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(strLabel.size() > 1 ? 6 : 9);
    font.setBold(true);
    p.setFont(font);
    p.drawText(QRect(2, 1, 12, 14), Qt::AlignCenter, strLabel);
    return pixmap;
}

QPixmap TimerIcon() {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(kInk);
    p.setBrush(QColor(255, 223, 140));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(12, 8));
    return pixmap;
}

QPixmap IoIcon() {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setPen(QPen(kBlue, 2));
    p.drawLine(1, 5, 7, 5);
    p.drawLine(9, 11, 15, 11);
    p.setPen(kInk);
    p.setBrush(kBoxFill);
    p.drawRect(5, 2, 6, 12);
    return pixmap;
}

QPixmap ProfileIcon() {
    QPixmap pixmap = Blank(16);
    QPainter p(&pixmap);
    p.setPen(kInk);
    p.setBrush(Qt::white);
    p.drawRect(2, 1, 11, 13);
    p.setPen(kBlue);
    for (int y = 4; y <= 11; y += 3) p.drawLine(4, y, 11, y);
    return pixmap;
}

QPixmap CaptionGlyph(int nKind) {
    QPixmap pixmap = Blank(13);
    QPainter p(&pixmap);
    p.setPen(QPen(kInk, 1.5));
    p.setRenderHint(QPainter::Antialiasing);
    if (nKind == 0) {  // close
        p.drawLine(QPointF(3, 3), QPointF(10, 10));
        p.drawLine(QPointF(10, 3), QPointF(3, 10));
    } else if (nKind == 1) {  // expand
        p.drawRect(QRectF(3, 3, 7, 7));
    } else {  // contract
        p.drawLine(QPointF(3, 9), QPointF(10, 9));
    }
    return pixmap;
}
}  // namespace

ImageList PaletteTabImages() {
    return {LabelledBox(QStringLiteral("&")),
            TimerIcon(),
            IoIcon(),
            LabelledBox(QStringLiteral("+-")),
            LabelledBox(QStringLiteral("01")),
            LabelledBox(QStringLiteral("fx")),
            ProfileIcon()};
}

ImageList CaptionButtonImages() { return {CaptionGlyph(0), CaptionGlyph(1), CaptionGlyph(2)}; }

#include "simulation/simicons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 16;

void DrawPlay(QPainter& p, QColor colour) {
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    const QPointF tri[3] = {{4, 2}, {13, 8}, {4, 14}};
    p.drawPolygon(tri, 3);
}

void DrawStop(QPainter& p) {
    p.setBrush(QColor(200, 0, 0));
    p.setPen(QColor(120, 0, 0));
    p.drawRect(3, 3, 10, 10);
}

void DrawPause(QPainter& p) {
    p.setBrush(QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.drawRect(3, 3, 4, 10);
    p.drawRect(9, 3, 4, 10);
}

void DrawPower(QPainter& p, bool bHot) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(bHot ? QColor(220, 120, 0) : QColor(0, 110, 0), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(2.5, 3.5, 11, 11), 125 * 16, 290 * 16);
    p.drawLine(QPointF(8, 1.5), QPointF(8, 8));
}

void DrawClock(QPainter& p, bool bHot) {
    p.setBrush(bHot ? QColor(255, 250, 200) : Qt::white);
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.drawLine(QPointF(8, 8), QPointF(8, 3.5));
    p.drawLine(QPointF(8, 8), QPointF(11.5, 9.5));
}

// The step icon: a bar and an arrow; the animation frames move the arrow on.
void DrawStep(QPainter& p, int nFrame) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 160));
    p.drawRect(2, 3, 2, 10);
    const double x = 5 + (nFrame < 0 ? 0 : nFrame * 1.5);
    p.setBrush(nFrame < 0 ? QColor(0, 130, 0) : QColor(230, 140, 0));
    const QPointF tri[3] = {{x, 3}, {x + 7, 8}, {x, 13}};
    p.drawPolygon(tri, 3);
}

// The lamp of an input or output: 204 on (red), 209 off (grey).
void DrawLamp(QPainter& p, bool bOn) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(bOn ? QColor(230, 0, 0) : QColor(200, 200, 200));
    p.drawEllipse(QRectF(3.5, 3.5, kSize - 7, kSize - 7));
}

}  // namespace

QIcon SimPanelIcon(int nId) {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (nId) {
        case 176:
            DrawPlay(p, QColor(0, 150, 0));
            break;
        case 177:
            DrawStop(p);
            break;
        case 184:
            DrawPlay(p, QColor(0, 0, 160));
            break;
        case 186:
            DrawPause(p);
            break;
        case 187:
        case 188:
            DrawPower(p, nId == 187);
            break;
        case 191:
        case 192:
            DrawClock(p, nId == 191);
            break;
        case 196:
        case 197:
        case 198:
        case 199: {
            // Frames 0..3 show icons 197, 196, 199, 198.
            static constexpr int kFrameOf[4] = {1, 0, 3, 2};
            DrawStep(p, kFrameOf[nId - 196]);
            break;
        }
        case 200:
            DrawStep(p, -1);
            break;
        case 204:
        case 209:
            DrawLamp(p, nId == 204);
            break;
        default:
            return QIcon();
    }
    p.end();
    return QIcon(pixmap);
}

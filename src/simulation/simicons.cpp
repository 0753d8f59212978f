#include "simulation/simicons.h"

#include <QPainter>
#include <QPixmap>

#include "toolkit/iconbutton.h"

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

// The icons drawn here; a null pixmap for the others.
QPixmap DrawnIcon(int nId) {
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
        default:
            return QPixmap();
    }
    p.end();
    return pixmap;
}

}  // namespace

void ShowSimPanelIcon(CIconButton& button, int nHotId, int nNormalId) {
    const QPixmap drawn = DrawnIcon(nHotId);
    if (drawn.isNull())
        button.SetIcon(nHotId, nNormalId);
    else
        button.SetIcon(drawn, DrawnIcon(nNormalId));
    button.SetIconId(nHotId);
}

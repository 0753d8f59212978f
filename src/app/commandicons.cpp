#include "app/commandicons.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "platform/commandids.h"

namespace {
const QColor kInk(40, 40, 40);
const QColor kBlue(20, 70, 170);
const QColor kPaper(255, 255, 255);
const QColor kYellow(230, 190, 60);
const QColor kRed(190, 30, 30);
const QColor kGreen(30, 140, 50);

void Page(QPainter& p, int x, int y, int w, int h) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    QPolygon poly;
    poly << QPoint(x, y) << QPoint(x + w - 4, y) << QPoint(x + w, y + 4) << QPoint(x + w, y + h)
         << QPoint(x, y + h);
    p.drawPolygon(poly);
    p.drawLine(x + w - 4, y, x + w - 4, y + 4);
    p.drawLine(x + w - 4, y + 4, x + w, y + 4);
}

void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& color) {
    p.setPen(QPen(color, 2));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::max(1.0, std::hypot(to.x() - from.x(), to.y() - from.y()));
    const QPointF n(-d.y(), d.x());
    QPolygonF head;
    head << to + d * 1.5 << to - d * 3 + n * 3 << to - d * 3 - n * 3;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(head);
}

void Letters(QPainter& p, const QString& text, const QColor& color, int nPixel = 8) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(nPixel);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, text);
}

void Magnifier(QPainter& p, bool bPlus) {
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
    p.setPen(QPen(kBlue, 1.5));
    p.drawLine(QPointF(3.5, 6), QPointF(8.5, 6));
    if (bPlus) p.drawLine(QPointF(6, 3.5), QPointF(6, 8.5));
}

void Draw(QPainter& p, int nId) {
    switch (nId) {
        case cmd::FileNew:
            Page(p, 3, 1, 10, 14);
            break;
        case cmd::FileOpen:
            p.setPen(kInk);
            p.setBrush(kYellow);
            p.drawRect(1, 5, 12, 9);
            p.drawLine(1, 5, 3, 3);
            p.drawLine(3, 3, 7, 3);
            break;
        case cmd::FileSave:
            p.setPen(kInk);
            p.setBrush(kBlue);
            p.drawRect(1, 1, 14, 14);
            p.setBrush(kPaper);
            p.drawRect(4, 1, 8, 5);
            p.drawRect(3, 9, 10, 6);
            break;
        case cmd::EditCut:
            p.setPen(QPen(kInk, 1.2));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(2, 10, 4, 4));
            p.drawEllipse(QRectF(10, 10, 4, 4));
            p.drawLine(QPointF(5, 10), QPointF(11, 1));
            p.drawLine(QPointF(11, 10), QPointF(5, 1));
            break;
        case cmd::EditCopy:
            Page(p, 1, 1, 9, 10);
            Page(p, 6, 5, 9, 10);
            break;
        case cmd::EditPaste:
            p.setPen(kInk);
            p.setBrush(QColor(170, 120, 60));
            p.drawRect(2, 2, 10, 13);
            Page(p, 7, 6, 8, 9);
            break;
        case cmd::EditClear:
            p.setPen(QPen(kRed, 2.5));
            p.drawLine(3, 3, 13, 13);
            p.drawLine(13, 3, 3, 13);
            break;
        case cmd::EditUndo:
            Arrow(p, QPointF(13, 9), QPointF(4, 9), kBlue);
            break;
        case cmd::EditRedo:
            Arrow(p, QPointF(3, 9), QPointF(12, 9), kBlue);
            break;
        case cmd::Connect:
            p.setPen(QPen(kInk, 1.5));
            p.drawLine(2, 4, 8, 4);
            p.drawLine(8, 4, 8, 12);
            p.drawLine(8, 12, 14, 12);
            p.setBrush(kInk);
            p.drawEllipse(QPointF(2, 4), 1.5, 1.5);
            p.drawEllipse(QPointF(14, 12), 1.5, 1.5);
            break;
        case cmd::CutJoin:
            p.setPen(QPen(kInk, 1.5));
            p.drawLine(1, 8, 6, 8);
            p.drawLine(10, 8, 15, 8);
            p.setPen(QPen(kRed, 1.5));
            p.drawLine(7, 4, 9, 12);
            break;
        case cmd::Selection: {
            QPainterPath path;
            path.moveTo(4, 1);
            path.lineTo(4, 14);
            path.lineTo(7, 11);
            path.lineTo(10, 15);
            path.lineTo(12, 14);
            path.lineTo(9, 10);
            path.lineTo(13, 10);
            path.closeSubpath();
            p.setPen(kInk);
            p.setBrush(kPaper);
            p.drawPath(path);
            break;
        }
        case cmd::InsertComments:
            p.setPen(kInk);
            p.setBrush(QColor(255, 255, 200));
            p.drawRect(1, 2, 14, 12);
            Letters(p, QStringLiteral("T"), kInk, 10);
            break;
        case cmd::Simulation: {
            QPolygon tri;
            tri << QPoint(4, 2) << QPoint(13, 8) << QPoint(4, 14);
            p.setPen(kInk);
            p.setBrush(kGreen);
            p.drawPolygon(tri);
            break;
        }
        case cmd::Download:
            p.setPen(kInk);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(9, 3, 6, 10);
            Arrow(p, QPointF(1, 8), QPointF(7, 8), kRed);
            break;
        case cmd::Upload:
            p.setPen(kInk);
            p.setBrush(QColor(200, 200, 200));
            p.drawRect(1, 3, 6, 10);
            Arrow(p, QPointF(9, 8), QPointF(14, 8), kGreen);
            break;
        case cmd::IoStatus:
            Letters(p, QStringLiteral("I/O"), kBlue, 7);
            break;
        case cmd::ZoomIn:
            Magnifier(p, true);
            break;
        case cmd::ZoomOut:
            Magnifier(p, false);
            break;
        case cmd::PageLayout:
            p.setPen(kInk);
            p.setBrush(kPaper);
            p.drawRect(1, 1, 14, 14);
            p.drawLine(8, 1, 8, 15);
            p.drawLine(1, 8, 15, 8);
            break;
        case cmd::ConvertToFbd:
            Letters(p, QStringLiteral("L>F"), kBlue, 7);
            break;
        case cmd::Properties:
            Page(p, 2, 1, 12, 14);
            p.setPen(kBlue);
            for (int y = 5; y <= 12; y += 3) p.drawLine(4, y, 11, y);
            break;
        case cmd::AlignVertically:
            p.setPen(QPen(kInk, 1));
            p.drawLine(2, 1, 2, 15);
            p.setBrush(kBlue);
            p.drawRect(3, 3, 10, 3);
            p.drawRect(3, 10, 6, 3);
            break;
        case cmd::AlignHorizontally:
            p.setPen(QPen(kInk, 1));
            p.drawLine(1, 2, 15, 2);
            p.setBrush(kBlue);
            p.drawRect(3, 3, 3, 10);
            p.drawRect(10, 3, 3, 6);
            break;
        default:
            break;
    }
}
}  // namespace

std::vector<QIcon> CommandIcons(std::span<const int> ids) {
    // One image and one painter serve every icon: each is drawn at the
    // image's origin, as CommandIcon draws it, copied out, and wiped.
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::vector<QIcon> icons;
    icons.reserve(ids.size());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int nId : ids) {
        painter.save();
        Draw(painter, nId);
        painter.restore();
        icons.emplace_back(QPixmap::fromImage(image.copy()));
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(image.rect(), Qt::transparent);
        painter.restore();
    }
    return icons;
}

QIcon CommandIcon(int nId) { return CommandIcons({&nId, 1}).front(); }

QIcon PaneButtonIcon() {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // A small device with its display.
    painter.setPen(kInk);
    painter.setBrush(QColor(200, 200, 200));
    painter.drawRect(1, 3, 14, 10);
    painter.setBrush(QColor(120, 200, 120));
    painter.drawRect(3, 5, 7, 4);
    return QIcon(pixmap);
}

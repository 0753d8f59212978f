#include "platform/appcursors.h"

#include <QPainter>
#include <QPixmap>

QImage DrawBlockInsertCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The arrow, its tip at the hot spot, pointing up and to the left.
    const int x = AppCursor::kBlockInsertHotX;
    const int y = AppCursor::kBlockInsertHotY;
    const QPoint arrow[] = {{x, y},          {x, y + 15},     {x + 4, y + 11}, {x + 7, y + 18},
                            {x + 9, y + 17}, {x + 6, y + 10}, {x + 11, y + 10}};
    painter.setPen(Qt::white);
    painter.setBrush(Qt::black);
    painter.drawPolygon(arrow, std::size(arrow));
    // The box: four cells in a square, white with black lines, at the lower right.
    const QRect box(x + 12, y + 16, 10, 10);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.drawLine(box.left() + 5, box.top(), box.left() + 5, box.bottom());
    painter.drawLine(box.left(), box.top() + 5, box.right(), box.top() + 5);
    return image;
}

const QCursor& BlockInsertCursor() {
    static const QCursor cursor(QPixmap::fromImage(DrawBlockInsertCursor()), AppCursor::kBlockInsertHotX,
                                AppCursor::kBlockInsertHotY);
    return cursor;
}

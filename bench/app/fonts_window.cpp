// The text window that also draws once with the fonts the editor's first
// frame uses, sized the way the editor sizes them: the palette's Arial (by
// cell height and average width) and the bold letters of the tool bar and
// palette icons. No other widget is made, so beside the bare window it
// measures what the first frame's text alone costs.
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <algorithm>
#include <cmath>

namespace {

QFont Arial(int nCellHeight, int nAverageWidth) {
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    font.setPixelSize(100);
    const QFontMetricsF metrics100(font);
    const double dCellPerPixel = (metrics100.ascent() + metrics100.descent()) / 100.0;
    font.setPixelSize(std::max(1, int(std::lround(nCellHeight / dCellPerPixel))));
    const QFontMetricsF metrics(font);
    font.setStretch(
        std::clamp(int(std::lround(100.0 * nAverageWidth / metrics.averageCharWidth())), 1, 4000));
    return font;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    QImage image(200, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(Arial(14, 8));
        painter.drawText(0, 14, QStringLiteral("AND OR NOT XOR"));
        QFont letters(QStringLiteral("DejaVu Sans"));
        letters.setPixelSize(8);
        letters.setBold(true);
        painter.setFont(letters);
        painter.drawText(0, 30, QStringLiteral("FBD"));
    }
    window.showMaximized();
    return QApplication::exec();
}

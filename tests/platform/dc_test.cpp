// The device-context layer over QPainter: fonts given as cell height and
// average width, text extents, dots from zero-length wide lines, dotted pens,
// lines never narrower than a pixel under a zoom, XOR drawing, arcs and the
// painter state it leaves behind.
#include "platform/dc.h"

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QRegularExpression>
#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <random>
#include <utility>
#include <vector>

#include "linepixels.h"
#include "platform/dcdisplaylist.h"

namespace {

class DeviceContextTest : public testing::Test {
protected:
    DeviceContextTest() : image(120, 80, QImage::Format_RGB32) {
        static int argc = 1;
        static char arg0[] = "dc_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        image.fill(Qt::white);
    }
    QColor At(int x, int y) const { return image.pixelColor(x, y); }
    QImage image;
};

TEST_F(DeviceContextTest, FixedPitchFontsAdvanceByTheirWidth) {
    QPainter painter(&image);
    DeviceContext dc(painter);
    for (const auto& [h, w] : {std::pair{12, 6}, std::pair{12, 8}, std::pair{10, 4}, std::pair{12, 5}}) {
        dc.SelectFont(DcFont::FixedPitch(h, w, QStringLiteral("Arial")));
        for (int n : {1, 4, 10}) {
            const QSize ext = dc.GetTextExtent(QString(n, QLatin1Char('W')));
            EXPECT_NEAR(ext.width(), n * w, 1) << h << "x" << w << " n " << n;
            EXPECT_EQ(ext.height(), h);
        }
    }
    dc.SelectFont(DcFont::Swiss(12, 5));
    EXPECT_LT(dc.GetTextExtent(QStringLiteral("iiii")).width(),
              dc.GetTextExtent(QStringLiteral("WWWW")).width())
        << "a proportional face keeps its proportions";
}

// A fixed-pitch face measures texts of printable ASCII characters by their
// count without laying them out: every such width, and those of other texts,
// is the one the font's layout gives.
TEST_F(DeviceContextTest, TextWidthsAreThoseTheFontLaysOut) {
    std::vector<QString> texts;
    for (char16_t a = 0x20; a < 0x7F; ++a)
        for (char16_t b = 0x20; b < 0x7F; ++b) texts.push_back(QString(QChar(a)) + QChar(b));
    std::mt19937 random(124);
    for (int i = 0; i < 400; ++i) {
        QString s;
        const int n = 1 + int(random() % 40);
        for (int k = 0; k < n; ++k) s.append(QChar(char16_t(0x20 + random() % 0x5F)));
        texts.push_back(s);
    }
    texts.insert(texts.end(), {QStringLiteral("B12 \u4E2D\u6587"), QStringLiteral("\u00C4nderung=5"),
                               QStringLiteral("Gain=\u00B11.00"), QStringLiteral("\u4E2D")});
    for (const DcFont& font :
         {DcFont::FixedPitch(12, 6, QStringLiteral("Arial")), DcFont::FixedPitch(12, 6),
          DcFont::FixedPitch(12, 8), DcFont::FixedPitch(10, 4), DcFont::FixedPitch(12, 5),
          DcFont::FixedPitch(16, 8, QStringLiteral("Courier New"), 700), DcFont::Swiss(12, 6)}) {
        // Scaled, the context hands its font to the painter to draw with.
        QPainter painter(&image);
        painter.scale(2, 2);
        DeviceContext dc(painter);
        dc.SelectFont(font);
        dc.TextOut(0, 0, QStringLiteral("A"));
        const QFontMetricsF metrics(painter.font());
        for (const QString& s : texts)
            ASSERT_EQ(DeviceContext::TextExtentIn(font, s).width(), std::lround(metrics.horizontalAdvance(s)))
                << font.nHeight << "x" << font.nWidth << (font.bFixedPitch ? " fixed" : " swiss") << " \""
                << s.toStdString() << "\"";
        // Line ends that some texts carry are not drawn, so they take no room.
        for (const QString& s : {QStringLiteral("Rem=on\n"), QStringLiteral("\tB12 \u4E2D\r\n")}) {
            QString strShown = s;
            strShown.remove(QRegularExpression(QStringLiteral("[\\x00-\\x1F]")));
            EXPECT_EQ(DeviceContext::TextExtentIn(font, s), DeviceContext::TextExtentIn(font, strShown));
        }
    }
}

TEST_F(DeviceContextTest, TextSitsBelowItsTopAndOpaqueTextFillsItsCell) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectFont(DcFont::FixedPitch(12, 6));
        dc.SetBkColor(QColor(180, 180, 180));
        dc.TextOut(10, 10, QStringLiteral("MM"));
        dc.SetTransparent(true);
        dc.TextOut(60, 10, QStringLiteral("MM"));
    }
    EXPECT_EQ(At(10, 10), QColor(180, 180, 180)) << "opaque background from the top-left corner";
    EXPECT_EQ(At(10, 9), QColor(Qt::white));
    EXPECT_EQ(At(60, 10), QColor(Qt::white)) << "transparent text leaves the background";
    int nInk = 0;
    for (int y = 10; y < 22; ++y)
        for (int x = 60; x < 72; ++x) nInk += image.pixelColor(x, y) != QColor(Qt::white);
    EXPECT_GT(nInk, 10) << "glyphs drawn inside the cell";
    for (int x = 55; x < 80; ++x) EXPECT_EQ(At(x, 8), QColor(Qt::white)) << "nothing above the cell";
}

TEST_F(DeviceContextTest, ZeroLengthLineIsADotOnlyWhenThePenIsWide) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(Qt::red, 5));
        dc.Line(20, 20, 20, 20);
        dc.SelectPen(DeviceContext::SolidPen(Qt::red, 1));
        dc.Line(50, 20, 50, 20);
    }
    EXPECT_EQ(At(20, 20), QColor(Qt::red));
    EXPECT_EQ(At(18, 20), QColor(Qt::red));
    EXPECT_EQ(At(22, 21), QColor(Qt::red));
    EXPECT_EQ(At(22, 22), QColor(Qt::white)) << "round";
    EXPECT_EQ(At(23, 20), QColor(Qt::white));
    EXPECT_EQ(At(50, 20), QColor(Qt::white));
}

TEST_F(DeviceContextTest, OneUnitLinesLeaveOutTheirLastPoint) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.Line(10, 30, 20, 30);
    }
    EXPECT_EQ(At(10, 30), QColor(Qt::black));
    EXPECT_EQ(At(19, 30), QColor(Qt::black));
    EXPECT_EQ(At(20, 30), QColor(Qt::white));
}

TEST_F(DeviceContextTest, SlantedOneUnitLinesLeaveOutTheirLastPointToo) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.Line(40, 10, 50, 20);
        dc.Line(70, 20, 64, 14);
    }
    EXPECT_EQ(At(40, 10), QColor(Qt::black));
    EXPECT_EQ(At(49, 19), QColor(Qt::black));
    EXPECT_EQ(At(50, 20), QColor(Qt::white));
    EXPECT_EQ(At(70, 20), QColor(Qt::black));
    EXPECT_EQ(At(65, 15), QColor(Qt::black));
    EXPECT_EQ(At(64, 14), QColor(Qt::white));

    // One unit per step along the longer axis, whichever way the line runs.
    for (const auto& [a, b] :
         {std::pair{QPoint(10, 60), QPoint(13, 64)}, std::pair{QPoint(40, 70), QPoint(30, 66)},
          std::pair{QPoint(90, 60), QPoint(97, 57)}}) {
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DeviceContext dc(painter);
            dc.Line(a.x(), a.y(), b.x(), b.y());
        }
        int nInk = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) nInk += At(x, y) != QColor(Qt::white);
        EXPECT_EQ(nInk, std::max(std::abs(b.x() - a.x()), std::abs(b.y() - a.y())));
        EXPECT_EQ(At(a.x(), a.y()), QColor(Qt::black));
        EXPECT_EQ(At(b.x(), b.y()), QColor(Qt::white));
    }
}

// Coordinates and fonts from a damaged file: lines from far outside, dots and
// text at the ends of int, and a long text in the largest font. They draw what
// falls on the device, quickly and without overflow or a huge glyph image.
TEST_F(DeviceContextTest, FarCoordinatesAndHugeTextsDrawWhatTheDeviceShows) {
    const auto start = std::chrono::steady_clock::now();
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.Line(-1000000000, -1000000000, 1000000000, 1000000000);  // through (40, 40)
        dc.Polyline({QPoint(60, INT_MIN), QPoint(60, INT_MAX), QPoint(INT_MIN, 70)});
        dc.SelectPen(DeviceContext::SolidPen(Qt::black, 3));
        dc.MoveTo(INT_MAX, INT_MAX);
        dc.LineTo(INT_MAX, INT_MAX);
        dc.SelectFont(DcFont::FixedPitch(2048, 2048));
        dc.SetTransparent(true);
        dc.TextOut(INT_MAX, INT_MIN, QString(500, QLatin1Char('W')));
        dc.TextOut(-10, -10, QString(300, QLatin1Char('W')));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(At(40, 40), QColor(Qt::black));
    EXPECT_EQ(At(60, 10), QColor(Qt::black));
}

TEST_F(DeviceContextTest, DottedPenAlternates) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::DottedPen(Qt::black));
        dc.Line(10, 40, 30, 40);
    }
    int nOn = 0;
    for (int x = 10; x < 30; ++x) nOn += At(x, 40) == QColor(Qt::black);
    EXPECT_EQ(nOn, 10);
    EXPECT_NE(At(10, 40), At(11, 40));
}

// Under a zoom that shrinks, lines of every pen the diagrams use keep at
// least one pixel along their whole length, whether the context writes the
// image's pixels itself, leaves them to the painter or replays a display list.
TEST_F(DeviceContextTest, LinesKeepAPixelWhenTheZoomShrinksThem) {
    using Segment = std::pair<QPoint, QPoint>;
    struct Case {
        const char* pszName;
        std::function<void(DeviceContext&)> draw;
        std::vector<Segment> lines;
    };
    const QColor fill(255, 222, 140);
    const std::vector<Case> cases = {
        {"one-unit lines across and down",
         [](DeviceContext& dc) {
             dc.Line(5, 10, 125, 10);
             dc.Line(10, 5, 10, 95);
         },
         {{{5, 10}, {125, 10}}, {{10, 5}, {10, 95}}}},
        {"a two-unit route",
         [](DeviceContext& dc) {
             dc.SelectPen(DeviceContext::SolidPen(Qt::black, 2));
             dc.Polyline({QPoint(5, 30), QPoint(60, 30), QPoint(60, 90), QPoint(125, 90)});
         },
         {{{5, 30}, {60, 30}}, {{60, 30}, {60, 90}}, {{60, 90}, {125, 90}}}},
        {"a three-unit line",
         [](DeviceContext& dc) {
             dc.SelectPen(DeviceContext::SolidPen(Qt::black, 3));
             dc.Line(120, 5, 120, 95);
         },
         {{{120, 5}, {120, 95}}}},
        {"one- and two-unit lines at a slant",
         [](DeviceContext& dc) {
             dc.Line(20, 20, 120, 70);
             dc.SelectPen(DeviceContext::SolidPen(Qt::black, 2));
             dc.Line(20, 95, 120, 40);
         },
         {{{20, 20}, {120, 70}}, {{20, 95}, {120, 40}}}},
        {"dotted lines",
         [](DeviceContext& dc) {
             dc.SelectPen(DeviceContext::DottedPen(Qt::black));
             dc.Polyline({QPoint(5, 50), QPoint(125, 50), QPoint(125, 98)});
             dc.Line(5, 60, 120, 100);
         },
         {{{5, 50}, {125, 50}}, {{125, 50}, {125, 98}}, {{5, 60}, {120, 100}}}},
        {"a framed body",
         [&](DeviceContext& dc) {
             dc.SelectBrush(fill);
             dc.Polygon({QPoint(30, 20), QPoint(30, 60), QPoint(55, 60), QPoint(55, 20)});
         },
         {{{30, 20}, {55, 20}}, {{30, 60}, {55, 60}}, {{30, 20}, {30, 60}}, {{55, 20}, {55, 60}}}},
        {"an outlined triangle",
         [&](DeviceContext& dc) {
             dc.SelectBrush(fill);
             dc.Polygon({QPoint(40, 70), QPoint(100, 70), QPoint(70, 95)});
         },
         {{{40, 70}, {100, 70}}, {{100, 70}, {70, 95}}}},
    };
    // How the calls reach the image.
    const std::vector<std::pair<const char*, std::function<void(QPainter&, const Case&)>>> ways = {
        {"written into the image",
         [](QPainter& painter, const Case& c) {
             DeviceContext dc(painter);
             c.draw(dc);
         }},
        {"through the painter (a clip of many rectangles)",
         [](QPainter& painter, const Case& c) {
             // The clip is given in pixels.
             const QTransform zoom = painter.transform();
             painter.resetTransform();
             const QRect rcDevice(0, 0, painter.device()->width(), painter.device()->height());
             painter.setClipRegion(
                 QRegion(rcDevice).subtracted(QRegion(rcDevice.right(), rcDevice.bottom(), 1, 1)));
             painter.setTransform(zoom);
             DeviceContext dc(painter);
             c.draw(dc);
         }},
        {"replayed from a display list",
         [](QPainter& painter, const Case& c) {
             DcDisplayList list;
             {
                 QImage unused(1, 1, QImage::Format_RGB32);
                 QPainter recorder(&unused);
                 DeviceContext dc(recorder);
                 dc.StartRecording(list);
                 c.draw(dc);
             }
             DeviceContext dc(painter);
             dc.Replay(list, QRect(0, 0, 140, 110));
         }},
    };
    for (const double dScale : {0.25, 0.5, 0.75, 1.0})
        for (const auto& [pszWay, draw] : ways)
            for (const Case& c : cases) {
                QImage zoomed(int(140 * dScale), int(110 * dScale), QImage::Format_RGB32);
                zoomed.fill(Qt::white);
                {
                    QPainter painter(&zoomed);
                    painter.scale(dScale, dScale);
                    draw(painter, c);
                }
                for (const auto& [a, b] : c.lines) {
                    const std::vector<QPoint> gaps =
                        GapsAlongLine(zoomed, a, b, dScale, QPoint(0, 0), Qt::black);
                    EXPECT_TRUE(gaps.empty())
                        << c.pszName << ", " << pszWay << ", at zoom " << dScale << ": the line from "
                        << a.x() << "," << a.y() << " to " << b.x() << "," << b.y() << " misses "
                        << gaps.size() << " pixels, the first at " << gaps.front().x() << ","
                        << gaps.front().y();
                }
            }
}

TEST_F(DeviceContextTest, XorTwiceRestoresTheImage) {
    image.fill(QColor(10, 200, 30));
    const QImage before = image;
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SetXorMode(true);
        dc.SelectPen(DeviceContext::SolidPen(QColor(255, 255, 255)));
        dc.Line(5, 5, 60, 5);
        EXPECT_EQ(image.pixelColor(10, 5), QColor(245, 55, 225)) << "pen XOR target";
        dc.Line(5, 5, 60, 5);
    }
    EXPECT_EQ(image, before);
}

TEST_F(DeviceContextTest, ArcToDrawsFromTheCurrentPointAndEndsOnTheArc) {
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.MoveTo(10, 50);
        // Upper half of the circle in (10, 40)-(30, 60), counter-clockwise from the right to the left end.
        dc.ArcTo(10, 40, 30, 60, QPoint(40, 50), QPoint(0, 50), false);
        dc.LineTo(10, 70);
    }
    EXPECT_EQ(At(20, 40), QColor(Qt::black)) << "top of the arc";
    EXPECT_EQ(At(20, 59), QColor(Qt::white)) << "not the lower half";
    EXPECT_EQ(At(10, 60), QColor(Qt::black)) << "the next line starts at the arc's end";
}

TEST_F(DeviceContextTest, PainterStateIsRestored) {
    QPainter painter(&image);
    painter.setPen(QPen(Qt::green, 3));
    {
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(Qt::red));
        dc.SetXorMode(true);
    }
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver);
}

TEST_F(DeviceContextTest, PainterStateIsRestoredAfterDrawingThroughThePainter) {
    // Under a zoom every call goes through the painter, which then holds the
    // context's pen, brush and font until the context ends.
    QPainter painter(&image);
    painter.scale(2, 2);
    const QPen pen(Qt::green, 3);
    const QBrush brush(Qt::cyan);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.setFont(font);
    {
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(Qt::red, 2));
        dc.SelectBrush(QColor(Qt::blue));
        dc.SelectFont(DcFont::FixedPitch(12, 6));
        dc.Line(2, 2, 30, 20);
        dc.Ellipse(5, 5, 20, 20);
        dc.TextOut(2, 20, QStringLiteral("Q1"));
        EXPECT_NE(painter.pen(), pen);
        EXPECT_NE(painter.brush(), brush);
        EXPECT_NE(painter.font(), font);
    }
    EXPECT_EQ(painter.pen(), pen);
    EXPECT_EQ(painter.brush(), brush);
    EXPECT_EQ(painter.font(), font);
}

TEST_F(DeviceContextTest, TextLogRecordsWhatWasWritten) {
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(DcFont::FixedPitch(12, 6));
    dc.SetTextColor(Qt::red);
    DeviceContext::TextLog outer;
    {
        DeviceContext::TextLog inner;
        dc.TextOut(3, 4, QStringLiteral("in"));
        ASSERT_EQ(inner.entries.size(), 1u);
        EXPECT_EQ(inner.entries[0].x, 3);
        EXPECT_EQ(inner.entries[0].colour, QColor(Qt::red));
    }
    dc.TextOut(5, 6, QStringLiteral("out"));
    ASSERT_EQ(outer.entries.size(), 1u);
    EXPECT_EQ(outer.entries[0].strText, QStringLiteral("out"));
}

}  // namespace

namespace {

// Many different texts (values changing on every scan) pass through the
// kept layouts; a text drawn again afterwards still gives the same pixels.
TEST_F(DeviceContextTest, TextDrawsTheSameAfterManyOthers) {
    auto draw = [&](const QString& s) {
        QImage out(80, 20, QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter painter(&out);
        DeviceContext dc(painter);
        dc.SelectFont(DcFont::FixedPitch(12, 6));
        dc.SetTransparent(true);
        dc.TextOut(2, 2, s);
        return out;
    };
    const QImage first = draw(QStringLiteral("B12 Pump"));
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectFont(DcFont::FixedPitch(12, 6));
        for (int i = 0; i < 10000; ++i) dc.TextOut(0, 0, QString::number(i));
    }
    EXPECT_EQ(draw(QStringLiteral("B12 Pump")), first);
}

}  // namespace

namespace {

// Bounding box of the pixels that are not white.
QRect InkBounds(const QImage& image) {
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::white)) bounds |= QRect(x, y, 1, 1);
    return bounds;
}

TEST_F(DeviceContextTest, EllipseStaysInsideItsRectangleWithoutRightAndBottomEdges) {
    for (const QRect& rc : {QRect(QPoint(18, 2), QPoint(25, 8)), QRect(QPoint(11, 4), QPoint(24, 17)),
                            QRect(QPoint(30, 20), QPoint(70, 60))}) {
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            DeviceContext dc(painter);
            dc.SelectPen(DeviceContext::SolidPen(Qt::black));
            dc.SelectBrush(QColor(255, 222, 140));
            dc.Ellipse(rc.left(), rc.top(), rc.right(), rc.bottom());
        }
        // The given right and bottom are the first units outside the figure.
        EXPECT_EQ(InkBounds(image),
                  QRect(QPoint(rc.left(), rc.top()), QPoint(rc.right() - 1, rc.bottom() - 1)))
            << rc.left() << "," << rc.top() << " - " << rc.right() << "," << rc.bottom();
    }
}

TEST_F(DeviceContextTest, DrawTextAlignsInItsRectangle) {
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(DcFont::Swiss(12, 5));
    const QString text = QStringLiteral("ab");
    const QSize ext = dc.GetTextExtent(text);
    const QRect rc(10, 20, 60, 30);
    struct Case {
        uint32_t format;
        QPoint expected;
    };
    const Case cases[] = {
        {DT_LEFT | DT_TOP | DT_SINGLELINE, {10, 20}},
        {DT_RIGHT | DT_SINGLELINE, {70 - ext.width(), 20}},
        {DT_CENTER | DT_VCENTER | DT_SINGLELINE, {10 + (60 - ext.width()) / 2, 20 + (30 - ext.height()) / 2}},
        {DT_BOTTOM | DT_SINGLELINE, {10, 50 - ext.height()}},
        {DT_VCENTER, {10, 20}},  // vertical placement needs a single line
    };
    for (const Case& c : cases) {
        DeviceContext::TextLog log;
        dc.DrawText(text, rc, c.format);
        ASSERT_EQ(log.entries.size(), 1u);
        EXPECT_EQ(QPoint(log.entries[0].x, log.entries[0].y), c.expected) << std::hex << c.format;
    }
    // Several lines, one below the other.
    DeviceContext::TextLog log;
    dc.DrawText(QStringLiteral("a\nb"), rc, DT_LEFT);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[1].y, 20 + ext.height());
}

TEST_F(DeviceContextTest, DrawTextClipsToItsRectangleAndCutsWithAnEllipsis) {
    const QString text = QStringLiteral("WWWWWWWWWW");
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectFont(DcFont::Swiss(12, 6));
        dc.SetTextColor(Qt::black);
        dc.SetTransparent(true);
        dc.DrawText(text, QRect(10, 10, 20, 14), DT_LEFT | DT_SINGLELINE);
    }
    EXPECT_TRUE(QRect(10, 10, 20, 14).contains(InkBounds(image)));
    EXPECT_GT(InkBounds(image).width(), 10);

    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter);
    dc.SelectFont(DcFont::Swiss(12, 6));
    DeviceContext::TextLog log;
    dc.DrawText(text, QRect(0, 0, 40, 14), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    dc.DrawText(QStringLiteral("ok"), QRect(0, 0, 40, 14), DT_LEFT | DT_SINGLELINE | DT_END_ELLIPSIS);
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_TRUE(log.entries[0].strText.endsWith(QStringLiteral("...")));
    EXPECT_LE(dc.GetTextExtent(log.entries[0].strText).width(), 40);
    EXPECT_EQ(log.entries[1].strText, QStringLiteral("ok"));
}

}  // namespace

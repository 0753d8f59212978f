// Display lists of the device context: calls recorded and drawn again set the
// pixels the calls set when drawn directly, under any zoom, move and clip;
// every pixel they set lies within the list's parts; the same calls compare
// equal, and two drawings made alike differ only within their changed parts.
// Rectangles filled under a zoom take the painter's pixels, and a fresh state
// draws as a new context would.
#include "platform/dcdisplaylist.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QTransform>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/dc.h"

namespace {

// Where a drawing lands on the image: a clip (device pixels, empty: none),
// a move and a zoom.
struct Placement {
    QRect clip;
    QPoint move;
    double dZoom;
};

class DisplayListTest : public testing::Test {
protected:
    DisplayListTest() {
        static int argc = 1;
        static char arg0[] = "dcdisplaylist_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }

    static QImage Blank() {
        QImage image(160, 120, QImage::Format_RGB32);
        image.fill(QColor(1, 2, 3));
        return image;
    }

    static void Place(QPainter& painter, const Placement& at) {
        if (!at.clip.isEmpty()) painter.setClipRect(at.clip);
        painter.translate(at.move);
        painter.scale(at.dZoom, at.dZoom);
    }

    static QImage Direct(const std::function<void(DeviceContext&)>& draw, const Placement& at) {
        QImage image = Blank();
        QPainter painter(&image);
        Place(painter, at);
        DeviceContext dc(painter);
        draw(dc);
        return image;
    }

    static DcDisplayList Record(const std::function<void(DeviceContext&)>& draw) {
        QImage unused(1, 1, QImage::Format_RGB32);
        QPainter painter(&unused);
        DeviceContext dc(painter);
        DcDisplayList list;
        dc.StartRecording(list);
        draw(dc);
        dc.StopRecording();
        return list;
    }

    static QImage Replayed(const DcDisplayList& list, const Placement& at) {
        QImage image = Blank();
        QPainter painter(&image);
        Place(painter, at);
        DeviceContext dc(painter);
        dc.Replay(list);
        return image;
    }
};

// What the diagram code draws, one kind of call each.
const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>>& Drawings() {
    static const std::vector<std::pair<const char*, std::function<void(DeviceContext&)>>> drawings = {
        {"one-unit lines, upright and slanted",
         [](DeviceContext& dc) {
             dc.Line(10, 10, 60, 10);
             dc.Line(10, 20, 60, 45);
             dc.SelectPen(DeviceContext::SolidPen(QColor(255, 0, 0)));
             dc.MoveTo(70, 70);
             dc.LineTo(20, 90);
         }},
        {"wide lines and dots",
         [](DeviceContext& dc) {
             dc.SelectPen(DeviceContext::SolidPen(QColor(0, 0, 255), 2));
             dc.Line(5, 50, 90, 50);
             dc.SelectPen(DeviceContext::SolidPen(Qt::black, 8));
             dc.Line(40, 30, 40, 30);
             dc.SelectPen(DeviceContext::SolidPen(QColor(255, 0, 0), 5));
             dc.Line(70, 60, 70, 60);
         }},
        {"route and dotted pen",
         [](DeviceContext& dc) {
             dc.Polyline({QPoint(5, 5), QPoint(50, 5), QPoint(50, 80), QPoint(100, 80)});
             dc.SelectPen(DeviceContext::DottedPen(QColor(0, 128, 0)));
             dc.Polyline({QPoint(5, 90), QPoint(60, 100), QPoint(110, 60)});
         }},
        {"bodies, handles and a triangle",
         [](DeviceContext& dc) {
             dc.SelectBrush(QColor(255, 222, 140));
             dc.Polygon({QPoint(20, 20), QPoint(20, 60), QPoint(45, 60), QPoint(45, 20)});
             dc.SelectPen(DeviceContext::NullPen());
             dc.Polygon({QPoint(60, 20), QPoint(60, 60), QPoint(85, 60), QPoint(85, 20)});
             dc.SelectPen(DeviceContext::SolidPen(QColor(0, 0, 255)));
             dc.SelectBrush(QColor(64, 192, 64));
             dc.Polygon({QPoint(90, 10), QPoint(120, 40), QPoint(95, 70)});
         }},
        {"long routes of narrow and wide pens",
         [](DeviceContext& dc) {
             const std::initializer_list<QPoint> route = {QPoint(2, 8),   QPoint(118, 8),  QPoint(118, 19),
                                                          QPoint(12, 19), QPoint(12, 28),  QPoint(29, 28),
                                                          QPoint(29, 96), QPoint(71, 96),  QPoint(71, 57),
                                                          QPoint(96, 57), QPoint(96, 110), QPoint(6, 110)};
             for (int nWidth : {1, 2, 3}) {
                 dc.SelectPen(DeviceContext::SolidPen(QColor(40 * nWidth, 0, 255), nWidth));
                 dc.Polyline(route);
                 dc.Polyline({QPoint(3 + nWidth, 40), QPoint(19, 67 + nWidth), QPoint(84, 71)});
             }
         }},
        {"ellipse and arc",
         [](DeviceContext& dc) {
             dc.SelectBrush(QColor(200, 0, 200));
             dc.Ellipse(10, 10, 50, 40);
             dc.MoveTo(60, 60);
             dc.ArcTo(60, 50, 100, 90, QPoint(100, 70), QPoint(60, 70), false);
             dc.LineTo(110, 100);
         }},
        {"texts, opaque, transparent and cut to a rectangle",
         [](DeviceContext& dc) {
             dc.SelectFont(DcFont::FixedPitch(12, 6, QStringLiteral("Arial")));
             dc.SetBkColor(QColor(255, 255, 204));
             dc.TextOut(5, 5, QStringLiteral("B12 Pump"));
             dc.SetTransparent(true);
             dc.SetTextColor(QColor(255, 0, 0));
             dc.TextOut(5, 25, QStringLiteral("T=00:05s"));
             dc.SelectFont(DcFont::Swiss(14, 0));
             dc.DrawText(QStringLiteral("A comment far too long"), QRect(5, 50, 70, 20),
                         DT_SINGLELINE | DT_END_ELLIPSIS);
         }},
        {"filled rectangles and XOR",
         [](DeviceContext& dc) {
             dc.FillSolidRect(QRect(10, 10, 30, 12), QColor(255, 255, 204));
             dc.SetXorMode(true);
             dc.SelectPen(DeviceContext::SolidPen(Qt::white));
             dc.Line(0, 15, 100, 15);
             dc.SetXorMode(false);
             dc.FillSolidRect(QRect(50, 40, 9, 3), QColor(0, 0, 255));
         }},
    };
    return drawings;
}

const std::vector<Placement>& Placements() {
    static const std::vector<Placement> placements = {
        {QRect(), QPoint(0, 0), 1.0},
        {QRect(), QPoint(-7, 5), 1.0},
        {QRect(13, 9, 61, 47), QPoint(3, -2), 1.0},
        {QRect(), QPoint(-3, 2), 0.25},
        {QRect(), QPoint(1, 1), 0.5},
        {QRect(20, 10, 50, 70), QPoint(-11, -6), 0.75},
        {QRect(), QPoint(-40, -30), 1.5},
        {QRect(5, 5, 90, 90), QPoint(-60, -20), 2.5},
    };
    return placements;
}

TEST_F(DisplayListTest, ReplayedCallsSetThePixelsOfTheCallsThemselves) {
    for (const auto& [pszName, draw] : Drawings()) {
        const DcDisplayList list = Record(draw);
        ASSERT_FALSE(list.IsEmpty()) << pszName;
        for (const Placement& at : Placements())
            EXPECT_EQ(Replayed(list, at), Direct(draw, at))
                << pszName << " zoom " << at.dZoom << " moved " << at.move.x() << "," << at.move.y();
    }
}

TEST_F(DisplayListTest, EveryPixelSetLiesInAPartOfTheList) {
    for (const auto& [pszName, draw] : Drawings()) {
        const DcDisplayList list = Record(draw);
        for (const Placement& at : Placements()) {
            const QImage image = Direct(draw, {QRect(), at.move, at.dZoom});
            QTransform t;
            t.translate(at.move.x(), at.move.y());
            t.scale(at.dZoom, at.dZoom);
            std::vector<QRect> parts;
            for (const QRect& rc : list.Parts()) parts.push_back(t.mapRect(QRectF(rc)).toAlignedRect());
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    if (image.pixel(x, y) == Blank().pixel(0, 0)) continue;
                    const bool bCovered = std::any_of(parts.begin(), parts.end(),
                                                      [&](const QRect& rc) { return rc.contains(x, y); });
                    ASSERT_TRUE(bCovered) << pszName << " zoom " << at.dZoom << " pixel " << x << "," << y;
                }
        }
    }
}

TEST_F(DisplayListTest, ReplayWithinAVisibleAreaDrawsThatAreaAlike) {
    // The visible area in drawing units: the clip mapped back, one unit wider for the rounding.
    for (const Placement& at : Placements()) {
        if (at.clip.isEmpty()) continue;
        QTransform t;
        t.translate(at.move.x(), at.move.y());
        t.scale(at.dZoom, at.dZoom);
        const QRect rcVisible = t.inverted().mapRect(QRectF(at.clip)).toAlignedRect().adjusted(-1, -1, 1, 1);
        for (const auto& [pszName, draw] : Drawings()) {
            const DcDisplayList list = Record(draw);
            QImage image = Blank();
            {
                QPainter painter(&image);
                Place(painter, at);
                DeviceContext dc(painter);
                dc.Replay(list, rcVisible);
            }
            EXPECT_EQ(image, Direct(draw, at)) << pszName << " zoom " << at.dZoom;
        }
    }
}

TEST_F(DisplayListTest, TheSameCallsCompareEqualAndAChangedCallDoesNot) {
    auto body = [](QColor pen, QString strLabel) {
        return [=](DeviceContext& dc) {
            dc.SelectPen(DeviceContext::SolidPen(pen));
            dc.SelectBrush(QColor(255, 222, 140));
            dc.Polygon({QPoint(20, 20), QPoint(20, 60), QPoint(45, 60), QPoint(45, 20)});
            dc.SelectFont(DcFont::FixedPitch(12, 6));
            dc.TextOut(20, 4, strLabel);
        };
    };
    const DcDisplayList red = Record(body(QColor(255, 0, 0), QStringLiteral("B1")));
    EXPECT_TRUE(red == Record(body(QColor(255, 0, 0), QStringLiteral("B1"))));
    EXPECT_FALSE(red == Record(body(QColor(0, 0, 255), QStringLiteral("B1"))));
    EXPECT_FALSE(red == Record(body(QColor(255, 0, 0), QStringLiteral("B2"))));
    DcDisplayList cleared = red;
    cleared.Clear();
    EXPECT_TRUE(cleared.IsEmpty());
    EXPECT_TRUE(cleared.Extent().isEmpty());
}

TEST_F(DisplayListTest, DrawingsMadeAlikeDifferOnlyWithinTheirChangedParts) {
    using Draw = std::function<void(DeviceContext&)>;
    // A route with a junction dot on it and a label, in a pen.
    auto line = [](QPen pen, std::vector<QPoint> route, QString strLabel = QStringLiteral("I1")) -> Draw {
        return [=](DeviceContext& dc) {
            dc.SelectPen(pen);
            dc.Polyline(route.data(), int(route.size()));
            dc.SelectPen(DeviceContext::SolidPen(Qt::black, 5));
            dc.Line(50, 40, 50, 40);
            dc.SelectFont(DcFont::FixedPitch(12, 6));
            dc.TextOut(60, 90, strLabel);
        };
    };
    const QPen thin = DeviceContext::SolidPen(QColor(255, 0, 0));
    const QPen wide = DeviceContext::SolidPen(QColor(0, 0, 255), 3);
    const std::vector<QPoint> route = {QPoint(5, 10), QPoint(50, 10), QPoint(50, 70), QPoint(110, 70)};
    // bPartly: the changed parts leave part of the drawings out.
    struct Case {
        const char* pszName;
        Draw before;
        Draw after;
        bool bPartly;
    };
    const std::vector<Case> cases = {
        {"one end of a route moved", line(thin, route),
         line(thin, {QPoint(5, 10), QPoint(50, 10), QPoint(50, 71), QPoint(111, 71)}), true},
        {"a wide route's segment under the dot moved", line(wide, route),
         line(wide, {QPoint(5, 10), QPoint(51, 10), QPoint(51, 70), QPoint(110, 70)}), true},
        {"the route drawn the other way", line(thin, route),
         line(thin, {QPoint(110, 70), QPoint(50, 70), QPoint(50, 10), QPoint(5, 10)}), true},
        {"a segment more", line(thin, route),
         line(thin, {QPoint(5, 10), QPoint(50, 10), QPoint(50, 70), QPoint(110, 70), QPoint(110, 100)}),
         true},
        {"the label changed", line(thin, route), line(thin, route, QStringLiteral("I2")), true},
        {"the pen's colour changed", line(thin, route),
         line(DeviceContext::SolidPen(QColor(0, 128, 0)), route), true},
        {"a slanted segment", line(thin, {QPoint(5, 10), QPoint(50, 30), QPoint(50, 70)}),
         line(thin, {QPoint(5, 10), QPoint(50, 30), QPoint(50, 71)}), true},
        {"a dotted route's first segment shortened", line(DeviceContext::DottedPen(QColor(0, 128, 0)), route),
         line(DeviceContext::DottedPen(QColor(0, 128, 0)),
              {QPoint(8, 10), QPoint(50, 10), QPoint(50, 70), QPoint(110, 70)}),
         true},
        {"a pen too wide to fill", line(DeviceContext::SolidPen(Qt::black, 6), route),
         line(DeviceContext::SolidPen(Qt::black, 6),
              {QPoint(5, 10), QPoint(50, 10), QPoint(50, 70), QPoint(109, 70)}),
         true},
    };
    for (const Case& c : cases) {
        const DcDisplayList before = Record(c.before);
        const DcDisplayList after = Record(c.after);
        std::vector<QRect> changed;
        ASSERT_TRUE(DcDisplayList::ChangedParts(before, after, changed)) << c.pszName;
        EXPECT_FALSE(changed.empty()) << c.pszName;
        if (c.bPartly) EXPECT_LT(changed.size(), before.Parts().size() + after.Parts().size()) << c.pszName;
        for (const Placement& at : Placements()) {
            const QImage imageBefore = Direct(c.before, {QRect(), at.move, at.dZoom});
            const QImage imageAfter = Direct(c.after, {QRect(), at.move, at.dZoom});
            QTransform t;
            t.translate(at.move.x(), at.move.y());
            t.scale(at.dZoom, at.dZoom);
            std::vector<QRect> parts;
            for (const QRect& rc : changed) parts.push_back(t.mapRect(QRectF(rc)).toAlignedRect());
            for (int y = 0; y < imageBefore.height(); ++y)
                for (int x = 0; x < imageBefore.width(); ++x) {
                    if (imageBefore.pixel(x, y) == imageAfter.pixel(x, y)) continue;
                    const bool bCovered = std::any_of(parts.begin(), parts.end(),
                                                      [&](const QRect& rc) { return rc.contains(x, y); });
                    ASSERT_TRUE(bCovered) << c.pszName << " zoom " << at.dZoom << " pixel " << x << "," << y;
                }
        }
    }
    // Drawings not made alike, or drawn in XOR, may differ anywhere.
    std::vector<QRect> changed;
    EXPECT_FALSE(
        DcDisplayList::ChangedParts(Record(line(thin, route)), Record(Drawings()[0].second), changed));
    EXPECT_FALSE(
        DcDisplayList::ChangedParts(Record(Drawings()[7].second), Record(Drawings()[7].second), changed));
}

TEST_F(DisplayListTest, ZoomedRectanglesTakeThePaintersPixels) {
    QRandomGenerator random(56);
    for (double dZoom : {0.25, 0.3, 0.5, 0.75, 1.5, 2.0, 2.5, 3.5, 4.0}) {
        for (int n = 0; n < 200; ++n) {
            const QRect rc(random.bounded(-40, 200), random.bounded(-40, 200), random.bounded(0, 30),
                           random.bounded(0, 30));
            const Placement at{n % 2 ? QRect(random.bounded(60), random.bounded(60), 70, 50) : QRect(),
                               QPoint(-random.bounded(80), -random.bounded(80)), dZoom};
            QImage painted = Blank();
            {
                QPainter painter(&painted);
                Place(painter, at);
                painter.fillRect(rc, QColor(0, 0, 255));
            }
            EXPECT_EQ(Direct([&](DeviceContext& dc) { dc.FillSolidRect(rc, QColor(0, 0, 255)); }, at),
                      painted)
                << "zoom " << dZoom << " rectangle " << rc.x() << "," << rc.y() << " " << rc.width() << "x"
                << rc.height();
        }
    }
}

TEST_F(DisplayListTest, AFreshStateDrawsAsANewContextAndPutsTheOldOneBack) {
    auto lines = [](DeviceContext& dc) {
        dc.Line(10, 10, 50, 10);
        dc.SelectFont(DcFont::FixedPitch(12, 6));
        dc.TextOut(10, 20, QStringLiteral("ON"));
        dc.SelectBrush(QColor(200, 200, 0));
        dc.Polygon({QPoint(10, 40), QPoint(10, 60), QPoint(40, 60), QPoint(40, 40)});
    };
    const Placement at{QRect(), QPoint(0, 0), 1.0};
    QImage image = Blank();
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(QColor(255, 0, 0), 3));
        dc.SelectBrush(QColor(0, 0, 255));
        dc.SetTextColor(QColor(0, 255, 0));
        dc.SetTransparent(true);
        dc.MoveTo(99, 99);
        {
            const DeviceContext::FreshState fresh(dc);
            lines(dc);
        }
        EXPECT_EQ(dc.TextColor(), QColor(0, 255, 0));
        dc.LineTo(99, 119);
    }
    QImage expected = Direct(lines, at);
    {
        QPainter painter(&expected);
        DeviceContext dc(painter);
        dc.SelectPen(DeviceContext::SolidPen(QColor(255, 0, 0), 3));
        dc.Line(99, 99, 99, 119);
    }
    EXPECT_EQ(image, expected);
}

}  // namespace

#include "view/viewzoom.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewZoomTest, NearestRoundsHalvesAwayFromZero) {
    EXPECT_EQ(ViewZoom::Nearest(2.5), 3);
    EXPECT_EQ(ViewZoom::Nearest(2.49), 2);
    EXPECT_EQ(ViewZoom::Nearest(-2.5), -3);
    EXPECT_EQ(ViewZoom::Nearest(-2.49), -2);
}

TEST(ViewZoomTest, StepsAndLimits) {
    const struct {
        float f;
        float in;
        float out;
    } steps[] = {{0.25f, 0.5f, 0.0f},
                 {0.75f, 1.0f, 0.5f},
                 {1.0f, 1.5f, 0.75f},
                 {1.5f, 2.0f, 1.0f},
                 {4.0f, 4.5f, 3.5f}};
    for (const auto& s : steps) {
        EXPECT_FLOAT_EQ(ViewZoom::ZoomInFactor(s.f), s.in);
        EXPECT_FLOAT_EQ(ViewZoom::ZoomOutFactor(s.f), s.out);
    }
    EXPECT_FALSE(ViewZoom::CanZoomOut(0.25f));
    EXPECT_FALSE(ViewZoom::CanZoomIn(4.0f));
    EXPECT_TRUE(ViewZoom::CanZoomIn(3.5f));
    EXPECT_FLOAT_EQ(ViewZoom::Clamp(0.25f), 0.25f);
    EXPECT_FLOAT_EQ(ViewZoom::Clamp(0.1f), 0.25f);
    EXPECT_FLOAT_EQ(ViewZoom::Clamp(4.5f), 4.0f);
    EXPECT_FLOAT_EQ(ViewZoom::Clamp(1.5f), 1.5f);
}

TEST(ViewZoomTest, DeviceToDocumentDividesAndTruncates) {
    EXPECT_EQ(ViewZoom::DeviceToDocument({100, 40}, {0, 0}, 0.5f), QPoint(200, 80));
    EXPECT_EQ(ViewZoom::DeviceToDocument({100, 40}, {50, 10}, 1.5f), QPoint(100, 33));
    EXPECT_EQ(ViewZoom::DeviceToDocument({7, 7}, {0, 0}, 2.0f), QPoint(3, 3));
}

TEST(ViewZoomTest, ExtentScalesTheDrawingBase) {
    EXPECT_EQ(ViewZoom::Extent({0, 0, 1024, 768}, 1.5f), QSize(1536, 1152));
    EXPECT_EQ(ViewZoom::Extent({0, 0, 1025, 767}, 0.5f), QSize(513, 384));
}

TEST(ViewZoomTest, ZoomKeepsTheCentre) {
    const QSize client(400, 300);
    const QPoint scroll(100, 50);
    // Centre (300, 200) at 1.0 is document (300, 200); at 2.0 it lies at device (600, 400).
    const QPoint after = ViewZoom::ScrollAfterZoom(scroll, client, 1.0f, 2.0f);
    EXPECT_EQ(after + QPoint(200, 150), QPoint(600, 400));
    const QPoint back = ViewZoom::ScrollAfterZoom(after, client, 2.0f, 1.0f);
    EXPECT_EQ(back, scroll);
    // From a factor below 1.0 the view goes to the top left corner.
    EXPECT_EQ(ViewZoom::ScrollAfterZoom(scroll, client, 0.75f, 1.0f), QPoint(0, 0));
}

}  // namespace

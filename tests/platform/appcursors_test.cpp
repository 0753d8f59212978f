// The block-insert cursor: an arrow whose tip is the hot spot and a small
// four-cell box at its lower right.
#include "platform/appcursors.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

TEST(BlockInsertCursor, ArrowWithAFourCellBox) {
    const QImage image = DrawBlockInsertCursor();
    ASSERT_EQ(image.size(), QSize(32, 32));
    // The arrow's tip sits on the hot spot; the corner beside it is transparent.
    EXPECT_EQ(qAlpha(image.pixel(AppCursor::kBlockInsertHotX, AppCursor::kBlockInsertHotY)), 255);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    // The box: black grid lines around and across four white cells.
    const QPoint box(AppCursor::kBlockInsertHotX + 12, AppCursor::kBlockInsertHotY + 16);
    EXPECT_EQ(image.pixel(box), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box + QPoint(5, 2)), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(box + QPoint(2, 5)), qRgb(0, 0, 0));
    for (const QPoint& cell : {QPoint(2, 2), QPoint(8, 2), QPoint(2, 8), QPoint(8, 8)})
        EXPECT_EQ(image.pixel(box + cell), qRgb(255, 255, 255));
}

TEST(BlockInsertCursor, MadeOnceWithItsHotSpot) {
    int argc = 1;
    char arg0[] = "appcursors_test";
    char* argv[] = {arg0, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QCursor& cursor = BlockInsertCursor();
    EXPECT_EQ(&cursor, &BlockInsertCursor());
    EXPECT_EQ(cursor.hotSpot(), QPoint(6, 3));
    EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
}

// The diagram view in place mode shows the block-insert cursor of the palette.
#include <gtest/gtest.h>

#include <QTest>

#include "platform/appcursors.h"
#include "view/dorvaview.h"
#include "viewtestsupport.h"

TEST(PlaceCursor, PlaceModeShowsTheBlockInsertCursor) {
    TestApplication();
    CDorvaDoc doc{nullptr};
    doc.m_rcExtent = {0, 0, 400, 300};
    doc.m_sizePage = QSize(400, 300);
    CDorvaView view(doc);
    view.resize(520, 420);
    view.show();
    view.m_pfnPalettePick = [] { return std::pair(1, 300); };
    ASSERT_TRUE(view.OnCommand(cmd::ToolChanged));
    ASSERT_EQ(view.EditMode(), MODE_PLACE_BLOCK);
    QTest::mouseMove(view.viewport(), QPoint(100, 100));
    const QCursor cursor = view.viewport()->cursor();
    EXPECT_EQ(cursor.hotSpot(), QPoint(AppCursor::kBlockInsertHotX, AppCursor::kBlockInsertHotY));
    EXPECT_EQ(cursor.pixmap().toImage(), BlockInsertCursor().pixmap().toImage());

    // Back in select mode the window shows its arrow.
    view.m_pfnPalettePick = [] { return std::pair(0, 0); };
    view.OnCommand(cmd::ToolChanged);
    QTest::mouseMove(view.viewport(), QPoint(110, 100));
    EXPECT_EQ(view.viewport()->cursor().shape(), Qt::ArrowCursor);
}

// The program's own toolbar images: several drawn with one painter are the
// images each command gets when drawn alone.
#include "app/commandicons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

#include "app/apptestsupport.h"
#include "platform/commandids.h"

namespace {

QImage Picture(const QIcon& icon) { return icon.pixmap(16, 16).toImage(); }

TEST(CommandIcons, EachAsWhenDrawnAlone) {
    TestApplication();
    // Letters, lines, filled shapes and antialiased arrows, in an order where
    // each follows a differently drawn one.
    const std::vector<int> ids = {cmd::FileSave,       cmd::IoStatus, cmd::EditUndo, cmd::Selection,
                                  cmd::InsertComments, cmd::EditCut,  cmd::ZoomIn,   cmd::ConvertToFbd,
                                  cmd::FileNew,        cmd::AppExit};
    const std::vector<QIcon> icons = CommandIcons(ids);
    ASSERT_EQ(icons.size(), ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const QImage alone = Picture(CommandIcons({&ids[i], 1}).front());
        EXPECT_EQ(Picture(icons[i]), alone) << ids[i];
        EXPECT_EQ(Picture(CommandIcon(ids[i])), alone) << ids[i];
    }
    // A command without an image gets a clear one, even after a drawn one.
    QImage clear(16, 16, QImage::Format_ARGB32_Premultiplied);
    clear.fill(Qt::transparent);
    EXPECT_EQ(Picture(icons.back()).convertToFormat(QImage::Format_ARGB32_Premultiplied), clear);
}

}  // namespace

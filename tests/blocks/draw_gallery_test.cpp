// Writes a gallery of every block type, as edited and as simulated, to
// block_gallery.png in the build folder, for people to look at.
#include <QDir>

#include "blocks/blocktypetable.h"
#include "drawfixture.h"
#include "platform/dc.h"

namespace {

class DrawGallery : public DrawFixture {};

TEST_F(DrawGallery, WritesEveryBlockTypeNormalAndSimulated) {
    constexpr int kColumns = 8;
    constexpr int kCellW = 190;
    constexpr int kCellH = 130;
    const auto types = AllBlockTypes();
    const int nRows = (int(types.size()) + kColumns - 1) / kColumns;
    QImage image = Blank(2 * kColumns * kCellW + 20, nRows * kCellH + 20);
    QPainter painter(&image);
    std::vector<CBlockObj*> blocks;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < int(types.size()); ++i) {
            const int x = pass * kColumns * kCellW + (i % kColumns) * kCellW + 120;
            const int y = (i / kColumns) * kCellH + 50;
            CBlockObj& block = Place(types[i].nType, x, y);
            block.m_strComment = QString::fromLatin1(types[i].pszDisplayName);
            if (pass == 1) {
                block.m_bInvert[0] = 1;
                blocks.push_back(&block);
            }
        }
    }
    view.nEditMode = MODE_SELECT;
    for (const auto& pObj : doc.m_listObjects)
        if (std::find(blocks.begin(), blocks.end(), pObj.get()) == blocks.end()) {
            DeviceContext dc(painter);
            pObj->Draw(view, dc, 1, Qt::black);
        }
    view.nEditMode = MODE_SIMULATION;
    for (CBlockObj* pBlock : blocks) {
        DeviceContext dc(painter);
        pBlock->SimulateAndDraw(view, &dc);
    }
    painter.end();
    const QString path =
        QDir(QStringLiteral(TAMSO_TEST_BINARY_DIR)).filePath(QStringLiteral("block_gallery.png"));
    ASSERT_TRUE(image.save(path));
    EXPECT_EQ(int(doc.m_listObjects.size()), 2 * int(types.size()));
}

}  // namespace

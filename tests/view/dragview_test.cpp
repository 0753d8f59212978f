// The diagram view widget offscreen: F11 and a click on a line cut it into a
// connector pair, and a drag near the window's edge scrolls the view.
#include <gtest/gtest.h>

#include <QCursor>
#include <QScrollBar>
#include <QTest>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "view/dorvaview.h"
#include "viewtestsupport.h"

namespace {

constexpr int kAnd = 300;
constexpr int kMale = 900;
constexpr int kFemale = 901;

int CountOfType(const CDorvaDoc& doc, int nType) {
    return int(std::count_if(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                             [nType](const auto& p) { return p->m_nType == nType; }));
}

class DragViewTest : public ::testing::Test {
protected:
    DragViewTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        a = Place(QPoint(100, 100));
        b = Place(QPoint(500, 260));
        line = AddLine(doc, a, b);
        view = std::make_unique<CDorvaView>(doc);
        view->SetUiServices(&ui);
        view->resize(600, 450);
        view->show();
    }
    CBlockObj* Place(QPoint pt) {
        auto p = CreateBlockByType(kAnd, nullptr);
        p->m_ptPos = pt;
        return doc.AddObject(std::move(p));
    }
    // The point of the viewport over a document point (zoom 1, not scrolled).
    QPoint Device(QPoint ptDoc) const { return ptDoc - view->ScrollPosition(); }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    CConnectLineObj* line = nullptr;
    std::unique_ptr<CDorvaView> view;
};

TEST_F(DragViewTest, F11AndAClickOnALineMakeAConnectorPair) {
    ASSERT_FLOAT_EQ(doc.m_fZoom, 1.0f);
    bool bEnabled = false, bChecked = false;
    ASSERT_TRUE(view->OnUpdateCommand(cmd::CutJoin, bEnabled, bChecked));
    EXPECT_TRUE(bEnabled);
    EXPECT_FALSE(bChecked);

    QTest::keyClick(view.get(), Qt::Key_F11);
    QCoreApplication::processEvents();  // the key posts its command to the view
    ASSERT_EQ(view->EditMode(), MODE_CUT_JOIN);
    view->OnUpdateCommand(cmd::CutJoin, bEnabled, bChecked);
    EXPECT_TRUE(bChecked);
    const QPoint ptOnLine(line->m_route[1].x(), (line->m_route[1].y() + line->m_route[2].y()) / 2);
    QTest::mouseMove(view->viewport(), Device(ptOnLine));
    EXPECT_EQ(view->viewport()->cursor().shape(), Qt::SplitHCursor);

    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, Device(ptOnLine));

    EXPECT_EQ(CountOfType(doc, kMale), 1);
    EXPECT_EQ(CountOfType(doc, kFemale), 1);
    ASSERT_EQ(doc.m_listLines.size(), 2u);
    for (const auto& p : doc.m_listLines) {
        const bool bDriver = p->m_pSrc == a || p->m_pDst == a;
        const bool bDriven = p->m_pSrc == b || p->m_pDst == b;
        EXPECT_TRUE(bDriver != bDriven) << "each line ends at one of the two blocks";
    }
    EXPECT_TRUE(ui.messages.empty());

    QTest::keyClick(view.get(), Qt::Key_F11);
    QCoreApplication::processEvents();
    EXPECT_EQ(view->EditMode(), MODE_SELECT);
}

TEST_F(DragViewTest, ConnectingNearTheRightEdgeScrollsAndMovesTheCursorBack) {
    view->resize(300, 200);
    QCoreApplication::processEvents();
    ASSERT_EQ(view->ScrollPosition(), QPoint(0, 0));
    const QSize client = view->viewport()->size();
    view->Editor().m_nEditMode = MODE_CONNECT;
    const QPoint ptNearEdge(client.width() - 5, client.height() / 2);
    QTest::mouseMove(view->viewport(), ptNearEdge);
    EXPECT_EQ(view->ScrollPosition(), QPoint(100, 0));

    // The host's cursor move, alone: by the distance given, on the screen.
    QCursor::setPos(QPoint(400, 300));
    if (QCursor::pos() != QPoint(400, 300)) GTEST_SKIP() << "this platform does not move the cursor";
    view->MoveCursorBy(-100, 0);
    EXPECT_EQ(QCursor::pos(), QPoint(300, 300));
}

}  // namespace

// The diagram view widget rendered offscreen: the painting order, the zoom
// mapping of the picture and of mouse points, and the zoom commands.
#include "view/dorvaview.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <limits>
#include <stdexcept>

#include "platform/uiservices.h"
#include "viewtestsupport.h"

namespace {

// The shell as far as the view's activation reaches it.
class FakeShell : public IShellServices {
public:
    int GetSeriesInfo(uint16_t w, QString& strText, int& nVersion) override {
        strText = QStringLiteral("Series %1").arg(w >> 8, 2, 16);
        nVersion = 0;
        return 5;
    }
    int DocumentCount() const override { return nDocs; }
    void SetDocumentCount(int n) override { nDocs = n; }
    int NextDiagramKind() const override { return 1; }
    void SetNextDiagramKind(int) override {}
    bool IsInfoWindowVisible() const override { return false; }
    void OnViewInfoWindow() override {}
    bool HasSeriesPane() const override { return true; }
    void AddStatusBarPane(int, int) override {}
    void RemoveStatusBarPane(int) override {}
    void SetSeriesPaneText(const QString& strText) override { strSeriesPane = strText; }
    uint16_t CurrentHardwareType() const override { return 0x5188; }
    void SetCurrentHardwareType(uint16_t) override {}
    bool PropertiesOnNew() const override { return false; }
    bool IsChineseUi() const override { return false; }
    bool AreMenusTranslated() const override { return false; }
    void TranslateMenus() override {}
    bool PromptProjectFileName(QString&, const QString&, int) override { return false; }
    void ShowError(const QString&, const QString&) override {}

    int nDocs = 0;
    QString strSeriesPane;
};

class RecordingUi : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                         MsgButtons) override {
        boxes.push_back(strCaption + QLatin1Char('|') + strText);
        lastIcon = icon;
        return MsgAnswer::ok;
    }
    void Beep(BeepKind) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    QStringList boxes;
    MsgIcon lastIcon = MsgIcon::none;
};

class DorvaViewTest : public ::testing::Test {
protected:
    DorvaViewTest() {
        TestApplication();
        doc.m_rcExtent = {0, 0, 400, 300};
        doc.m_sizePage = QSize(400, 300);
        a = AddBlock(doc, 300, {100, 100});
        b = AddBlock(doc, 300, {200, 100});
        line = AddLine(doc, a, b);
        view = std::make_unique<CDorvaView>(doc);
        view->resize(520, 420);
        view->show();
    }

    QColor Pixel(const QImage& image, QPoint pt) const { return image.pixelColor(pt); }

    CDorvaDoc doc{nullptr};
    CBlockObj* a = nullptr;
    CBlockObj* b = nullptr;
    CConnectLineObj* line = nullptr;
    std::unique_ptr<CDorvaView> view;
};

const QColor kGrey(128, 128, 128);
const QColor kBase(180, 180, 180);

TEST_F(DorvaViewTest, RendersPagesBlocksAndLinesAtFullSize) {
    const QImage image = view->RenderNow();
    image.save(QStringLiteral(TAMSO_TEST_BINARY_DIR "/dorvaview_render.png"));
    EXPECT_EQ(Pixel(image, {450, 350}), kGrey);            // outside the drawing base
    EXPECT_EQ(Pixel(image, {350, 250}), kBase);            // the drawing base's background
    EXPECT_EQ(Pixel(image, {200, 0}), QColor(Qt::black));  // its frame
    EXPECT_NE(Pixel(image, {102, 138}), kBase);            // the block's body
    EXPECT_EQ(Pixel(image, {150, line->m_route.front().y()}), QColor(Qt::black));  // the line
}

TEST_F(DorvaViewTest, SelectedLineAndRubberBandAreDrawn) {
    view->Editor().SelectLine(*line);
    view->Editor().m_nEditMode = MODE_RUBBER_BAND;
    view->Editor().m_rcBand = {300, 200, 340, 240};
    const QImage image = view->RenderNow();
    EXPECT_EQ(Pixel(image, {300, 220}), QColor(128, 0, 0));
    EXPECT_EQ(Pixel(image, {320, 200}), QColor(128, 0, 0));
    EXPECT_EQ(Pixel(image, {320, 220}), kBase);
}

TEST_F(DorvaViewTest, ZoomScalesThePictureAndTheMousePoints) {
    view->ZoomTo(2.0f);
    EXPECT_FLOAT_EQ(doc.m_fZoom, 2.0f);
    EXPECT_EQ(view->Extent(), QSize(800, 600));
    view->ScrollTo({0, 0});
    const QImage image = view->RenderNow();
    EXPECT_EQ(Pixel(image, {300, 2 * line->m_route.front().y()}), QColor(Qt::black));
    EXPECT_EQ(view->DeviceToDocument({220, 240}), QPoint(110, 120));
    view->ScrollTo({100, 60});
    EXPECT_EQ(view->DeviceToDocument({120, 180}), QPoint(110, 120));
    // Zoom commands go by the steps and stop at the limits.
    EXPECT_TRUE(view->OnCommand(6021));
    EXPECT_FLOAT_EQ(doc.m_fZoom, 1.5f);
    doc.m_fZoom = 4.0f;
    bool bEnabled = true, bChecked = true;
    ASSERT_TRUE(view->OnUpdateCommand(6020, bEnabled, bChecked));
    EXPECT_FALSE(bEnabled);
}

TEST_F(DorvaViewTest, ZoomKeepsTheDocumentPointAtTheCentre) {
    doc.m_rcExtent = {0, 0, 2000, 1500};
    view->UpdateScrollSizes();
    view->ScrollTo({300, 200});
    const QSize client = view->viewport()->size();
    const QPoint centre(client.width() / 2, client.height() / 2);
    const QPoint before = view->DeviceToDocument(centre);
    view->ZoomTo(2.0f);
    EXPECT_EQ(view->DeviceToDocument(centre), before);
    view->ZoomTo(1.5f);
    EXPECT_LE((view->DeviceToDocument(centre) - before).manhattanLength(), 1);
    // From below 100 % the view goes to the top left corner.
    view->ZoomTo(0.5f);
    view->ScrollTo({100, 100});
    view->ZoomTo(1.0f);
    EXPECT_EQ(view->ScrollPosition(), QPoint(0, 0));
}

// A diagram the program has laid out opens on its blocks: where the view
// shows none of them it scrolls to the topmost, a few units clear of its
// corner, at the zoom too; where it shows one it stays.
TEST_F(DorvaViewTest, ADiagramStartOutOfViewIsScrolledTo) {
    doc.m_rcExtent = {0, 0, 3000, 2000};
    a->m_ptPos = a->m_ptOrigPos = {2400, 60};
    b->m_ptPos = b->m_ptOrigPos = {60, 1500};
    view->UpdateScrollSizes();
    view->ShowDiagramStart();
    EXPECT_EQ(view->ScrollPosition(), QPoint(2380, 40));
    view->ScrollTo({0, 1400});
    view->ShowDiagramStart();
    EXPECT_EQ(view->ScrollPosition(), QPoint(0, 1400)) << "a block in view: the view stays";
    view->ZoomTo(2.0f);
    view->ScrollTo({0, 0});
    view->ShowDiagramStart();
    EXPECT_EQ(view->ScrollPosition(), QPoint(4760, 80));
}

TEST_F(DorvaViewTest, ZoomFactorOfAProjectFileIsKeptInRange) {
    const struct {
        float fStored;
        float fUsed;
    } cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.25f}, {-2.0f, 0.25f}, {1.0e30f, 4.0f}, {1.5f, 1.5f}};
    for (const auto& c : cases) {
        doc.m_fZoom = c.fStored;
        CDorvaView opened(doc);
        EXPECT_FLOAT_EQ(doc.m_fZoom, c.fUsed) << c.fStored;
        EXPECT_EQ(opened.Extent(), QSize(qRound(400 * c.fUsed), qRound(300 * c.fUsed))) << c.fStored;
    }
}

TEST_F(DorvaViewTest, MouseClicksReachTheEditor) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 120));
    EXPECT_EQ(view->Editor().m_pCurBlock, a);
    EXPECT_EQ(view->EditMode(), MODE_SELECT);
    EXPECT_TRUE(view->Editor().IsBlockSelected(a));
    QTest::keyClick(view.get(), Qt::Key_Right);
    EXPECT_EQ(a->m_ptPos, QPoint(101, 100));
}

TEST_F(DorvaViewTest, SimulatingViewPaintsThroughTheScan) {
    struct CountingScan : IDiagramScan {
        void ScanAndDraw(IDiagramCanvas&, CViewEditor&, const ViewContext& ctx) override {
            ++nScans;
            nMode = ctx.nEditMode;
        }
        void OnViewResized() override { ++nResizes; }
        int nScans = 0;
        int nMode = -1;
        int nResizes = 0;
    } scan;
    view->SetScan(&scan);
    view->RenderNow();
    EXPECT_EQ(scan.nScans, 0);
    view->Editor().m_nEditMode = MODE_SIMULATION;
    const QImage image = view->RenderNow();
    EXPECT_EQ(scan.nScans, 1);
    EXPECT_EQ(scan.nMode, MODE_SIMULATION);
    // The pages are still drawn; the objects are the scan's.
    EXPECT_EQ(Pixel(image, {350, 250}), kBase);
    view->resize(500, 400);
    EXPECT_EQ(scan.nResizes, 1);
    view->Editor().m_nEditMode = MODE_SELECT;
    view->SetScan(nullptr);
}

TEST_F(DorvaViewTest, ErrorOfAMouseMoveIsShownAndTheViewGoesOn) {
    struct ThrowingOps : IEditOperations {
        void UpdateHoverTip(QPoint, QPoint) override { throw std::runtime_error("no tip"); }
    } ops;
    RecordingUi ui;
    view->SetUiServices(&ui);
    view->Editor().SetOperations(&ops);
    const QPointF pt(50, 50);
    QMouseEvent move(QEvent::MouseMove, pt, view->viewport()->mapToGlobal(pt), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes.front(), QStringLiteral("ERROR|The because of this error: no tip"));
    EXPECT_EQ(ui.lastIcon, MsgIcon::stop);
    view->Editor().SetOperations(nullptr);
}

TEST_F(DorvaViewTest, ActivationFillsTheSeriesPaneAndInactiveViewsPaintToo) {
    FakeShell shell;
    CDorvaDoc doc1(&shell);
    CDorvaDoc doc2(&shell);
    doc2.m_hardware.wHardwareType = 0x6188;
    for (CDorvaDoc* p : {&doc1, &doc2}) p->m_rcExtent = {0, 0, 300, 200};
    AddBlock(doc1, 300, {100, 100});
    QMdiArea area;
    area.resize(600, 400);
    auto* pView1 = new CDorvaView(doc1);
    auto* pView2 = new CDorvaView(doc2);
    int nActivations = 0;
    pView2->m_pfnActivated = [&nActivations] { ++nActivations; };
    QMdiSubWindow* pSub1 = area.addSubWindow(pView1);
    QMdiSubWindow* pSub2 = area.addSubWindow(pView2);
    area.show();
    area.setActiveSubWindow(pSub1);
    nActivations = 0;
    const QImage before = pView1->RenderNow();
    area.setActiveSubWindow(pSub2);
    EXPECT_EQ(shell.strSeriesPane, QStringLiteral("Series 61"));
    EXPECT_EQ(nActivations, 1);
    // The inactive view shows its block where it is now.
    doc1.m_listObjects.front()->m_ptPos = QPoint(20, 20);
    const QImage moved = pView1->RenderNow();
    EXPECT_NE(moved, before);
    area.setActiveSubWindow(pSub1);
    EXPECT_EQ(shell.strSeriesPane, QStringLiteral("Series 51"));
    EXPECT_EQ(pView1->RenderNow(), moved);
}

// Project windows side by side (Window > Tile) or stacked (Window > Cascade):
// what the screen shows of every view, grabbed through its paint events,
// holds its diagram, whichever window is active.
TEST_F(DorvaViewTest, TiledAndCascadedViewsAllShowTheirDiagrams) {
    CDorvaDoc fbd(nullptr);
    CDorvaDoc ladder(nullptr);
    ladder.m_nDiagramKind = DIAGRAM_LAD;
    for (CDorvaDoc* p : {&fbd, &ladder}) {
        p->m_rcExtent = {0, 0, 400, 300};
        AddBlock(*p, 300, {30, 30});
    }
    QMdiArea area;
    area.resize(700, 400);
    auto* pFbdView = new CDorvaView(fbd);
    auto* pLadderView = new CDorvaView(ladder);
    area.addSubWindow(pFbdView);
    area.addSubWindow(pLadderView);
    area.show();
    const auto showsItsBlock = [](CDorvaView* pView) {
        const QImage image = pView->viewport()->grab().toImage();
        const QColor body = image.pixelColor(32, 68);
        return body != kBase && body != kGrey;
    };
    for (bool bTile : {true, false}) {
        SCOPED_TRACE(bTile ? "tiled" : "cascaded");
        if (bTile)
            area.tileSubWindows();
        else
            area.cascadeSubWindows();
        QCoreApplication::processEvents();
        EXPECT_TRUE(showsItsBlock(pFbdView));
        EXPECT_TRUE(showsItsBlock(pLadderView));
        EXPECT_FALSE(ladder.m_listPowerRail.empty());
    }
}

// A maximised project window behind another is made smaller and larger
// again without a paint in between: when it comes back it shows its
// diagram, not the grey of a new buffer.
TEST_F(DorvaViewTest, ViewResizedAwayAndBackUnpaintedShowsItsDiagram) {
    const QImage shown = view->RenderNow();
    view->resize(480, 360);
    view->resize(520, 420);
    EXPECT_EQ(view->RenderNow(), shown);
}

TEST_F(DorvaViewTest, LadderDiagramGetsItsPowerRailOnFirstPaint) {
    CDorvaDoc ladder(nullptr);
    ladder.m_nDiagramKind = DIAGRAM_LAD;
    ladder.m_rcExtent = {0, 0, 400, 300};
    CDorvaView ladderView(ladder);
    ladderView.resize(300, 200);
    ASSERT_TRUE(ladder.m_listPowerRail.empty());
    ladderView.RenderNow();
    ASSERT_EQ(ladder.m_listPowerRail.size(), 1u);
    EXPECT_EQ(ladder.m_listPowerRail.front()->m_nWidth, 4);
    EXPECT_EQ(ladder.m_listPowerRail.front()->m_nHeight, 300 - 4);
}

TEST_F(DorvaViewTest, NoMouseGrabOutlivesThePress) {
    QWidget* pViewport = view->viewport();
    QTest::mousePress(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(110, 120));
    ASSERT_EQ(view->EditMode(), MODE_DRAG_BLOCKS);
    EXPECT_EQ(QWidget::mouseGrabber(), pViewport);
    // A right press ends the drag; the left release then has nothing to finish.
    QMouseEvent rightPress(QEvent::MouseButtonPress, QPointF(110, 120),
                           pViewport->mapToGlobal(QPointF(110, 120)), Qt::RightButton,
                           Qt::LeftButton | Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(pViewport, &rightPress);
    QMouseEvent rightRelease(QEvent::MouseButtonRelease, QPointF(110, 120),
                             pViewport->mapToGlobal(QPointF(110, 120)), Qt::RightButton, Qt::LeftButton,
                             Qt::NoModifier);
    QApplication::sendEvent(pViewport, &rightRelease);
    EXPECT_EQ(view->EditMode(), MODE_SELECT);
    QTest::mouseRelease(pViewport, Qt::LeftButton, Qt::NoModifier, QPoint(110, 120));
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

}  // namespace

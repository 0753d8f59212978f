// The palette view offscreen: hit tests, picks, cursor, and what its
// painters draw (the text log and a few pixels), in both languages.
#include "app/workspaceview.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/globaltables.h"
#include "platform/appcursors.h"
#include "platform/dc.h"

namespace {
const QColor kFill(245, 217, 129);
const QColor kRed(200, 0, 0);

class Palette : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        BuildPaletteTables();
    }
    void TearDown() override { g_bChineseUi = false; }

    // A view of the category for the series and kind, 160 x 400 pixels.
    std::unique_ptr<CWorkspaceView> Make(int nCategory, int nSeries, int nKind = 1) {
        context = {nSeries, nKind};
        CWorkspaceView::Hooks hooks;
        hooks.pfnContext = [this] { return context; };
        hooks.pfnBackground = [this] { return background; };
        hooks.pfnPick = [this](int nMode, unsigned nType) { picks.emplace_back(nMode, nType); };
        auto pView = std::make_unique<CWorkspaceView>(hooks);
        pView->SetCategory(nCategory);
        pView->resize(160, 400);
        pView->show();
        QCoreApplication::processEvents();
        return pView;
    }

    // The text log of one paint of the whole list.
    std::vector<DeviceContext::TextLog::Entry> Texts(CWorkspaceView& view) {
        QImage image(200, CWorkspaceView::kTotalHeight, QImage::Format_RGB32);
        QPainter painter(&image);
        DeviceContext dc(painter);
        DeviceContext::TextLog log;
        view.DrawCategory(dc, context.nDiagramKind);
        return log.entries;
    }

    // The names in the log: the texts drawn 5 pixels right of the boxes.
    static QStringList Names(const std::vector<DeviceContext::TextLog::Entry>& entries) {
        QStringList names;
        for (const auto& e : entries)
            if (e.x == 40) names << e.strText;
        return names;
    }

    static const DeviceContext::TextLog::Entry* Find(
        const std::vector<DeviceContext::TextLog::Entry>& entries, const QString& strText) {
        for (const auto& e : entries)
            if (e.strText == strText) return &e;
        return nullptr;
    }

    PaletteContext context;
    QColor background{255, 255, 255};
    std::vector<std::pair<int, unsigned>> picks;
};
}  // namespace

TEST_F(Palette, HitTestsAtEdgesBetweenAndBesideTheBoxes) {
    struct Case {
        int nCategory;
        int nSeries;
        int nKind;
        QPoint pt;
        bool bFound;
        unsigned nType;
    };
    const Case kCases[] = {
        {PALETTE_BSC, 0x51, 1, {10, 15}, true, 300},  // top left corner of the first box
        {PALETTE_BSC, 0x51, 1, {34, 50}, true, 300},  // its last pixel
        {PALETTE_BSC, 0x51, 1, {35, 30}, false, 0},   // right of the box, where the name is drawn
        {PALETTE_BSC, 0x51, 1, {9, 30}, false, 0},    // left of it
        {PALETTE_BSC, 0x51, 1, {20, 51}, false, 0},   // between two boxes
        {PALETTE_BSC, 0x51, 1, {20, 60}, false, 0},
        {PALETTE_BSC, 0x51, 1, {20, 61}, true, 301},  // the second box
        {PALETTE_BSC, 0x51, 1, {20, 46 * 7 + 30}, true, 307},
        {PALETTE_BSC, 0x51, 1, {20, 46 * 8 + 30}, false, 0},  // below the last item
        {PALETTE_BSC, 0x51, 2, {20, 30}, true, 301},          // the ladder list
        {PALETTE_BSC, 0x51, 2, {20, 61}, true, 303},
        {PALETTE_BSC, 0x51, 2, {20, 46 * 2 + 30}, false, 0},
        {PALETTE_IO, 0x21, 1, {20, 61}, true, 602},  // the older I/O list has no function key
        {PALETTE_IO, 0x51, 1, {20, 61}, true, 611},
        {PALETTE_IO, 0x51, 2, {20, 61}, true, 701},
        {PALETTE_TMR, 0x11, 1, {20, 46 * 11 + 30}, true, 411},
        {PALETTE_TMR, 0x11, 1, {20, 46 * 12 + 30}, false, 0},
        {PALETTE_TMR, 0x61, 1, {20, 46 * 12 + 30}, true, 412},
        {PALETTE_MISC, 0x52, 1, {20, 46 * 26 + 30}, true, 827},
        {PALETTE_MISC, 0x51, 1, {20, 46 * 26 + 30}, false, 0},
        {PALETTE_AUX, 0x21, 1, {20, 30}, false, 0},  // empty on an older series
        {PALETTE_MATH, 0x11, 1, {20, 30}, false, 0},
        {PALETTE_PROFILE, 0x21, 1, {20, 30}, false, 0},
        {PALETTE_PROFILE, 0x52, 1, {20, 30}, true, 911},
    };
    for (const Case& c : kCases) {
        auto pView = Make(c.nCategory, c.nSeries, c.nKind);
        int nPick = 0;
        unsigned nType = 0;
        const bool bFound = pView->HitTest(c.pt, nPick, nType);
        SCOPED_TRACE(testing::Message()
                     << "category " << c.nCategory << " series 0x" << std::hex << c.nSeries << std::dec
                     << " kind " << c.nKind << " at " << c.pt.x() << "," << c.pt.y());
        EXPECT_EQ(bFound, c.bFound);
        EXPECT_EQ(nPick, 1);
        if (c.bFound) {
            EXPECT_EQ(nType, c.nType);
        }
    }
    EXPECT_EQ(CWorkspaceView::GetItemRect(3), QRect(QPoint(10, 46 * 3 + 15), QPoint(34, 46 * 3 + 50)));
}

TEST_F(Palette, ClickPicksTheItemUnderThePointerAfterScrolling) {
    auto pView = Make(PALETTE_AUX, 0x51);
    // A miss picks nothing and selects nothing.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, QPoint(60, 30));
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(pView->SelectedType(), 0u);
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks.back(), std::make_pair(1, 830u));
    EXPECT_EQ(pView->SelectedType(), 830u);
    // A second click on the selected item picks it again.
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(picks.size(), 2u);
    EXPECT_EQ(pView->SelectedType(), 830u);

    // Scrolled by ten items: the same client point lies over item 10.
    pView->verticalScrollBar()->setValue(460);
    EXPECT_EQ(pView->ScrollPosition(), QPoint(0, 460));
    QTest::mouseClick(pView->viewport(), Qt::LeftButton, {}, QPoint(20, 30));
    EXPECT_EQ(picks.back(), std::make_pair(1, 840u));
    EXPECT_EQ(pView->SelectedType(), 840u);
    EXPECT_EQ(pView->verticalScrollBar()->maximum(),
              CWorkspaceView::kTotalHeight - pView->viewport()->height());
}

TEST_F(Palette, BlockInsertCursorOverItemsOnly) {
    auto pView = Make(PALETTE_BSC, 0x51);
    QTest::mouseMove(pView->viewport(), QPoint(20, 30));
    EXPECT_EQ(pView->viewport()->cursor().hotSpot(), QPoint(6, 3));
    EXPECT_EQ(pView->viewport()->cursor().pixmap().toImage(), BlockInsertCursor().pixmap().toImage());
    QTest::mouseMove(pView->viewport(), QPoint(80, 30));
    EXPECT_EQ(pView->viewport()->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(Palette, BasicListsNamesLabelsAndPositions) {
    auto pView = Make(PALETTE_BSC, 0x51, 1);
    auto texts = Texts(*pView);
    EXPECT_EQ(Names(texts),
              (QStringList{"AND", "AND(Edge)", "NAND", "NAND(Edge)", "OR", "NOR", "XOR", "NOT"}));
    // Names in Arial 14 x 8, centred on the box by the 14-pixel labels.
    const auto* pName = Find(texts, QStringLiteral("XOR"));
    ASSERT_TRUE(pName);
    EXPECT_EQ(pName->y, 46 * 6 + 15 + 11);
    EXPECT_EQ(pName->font, DcFont::Swiss(14, 8, QStringLiteral("Arial")));
    // Labels centred both ways in Arial 14 x 8.
    int nAmpersands = 0;
    for (const auto& e : texts) {
        if (e.strText != QLatin1String("&")) continue;
        ++nAmpersands;
        EXPECT_EQ(e.font, DcFont::Swiss(14, 8, QStringLiteral("Arial")));
        EXPECT_EQ((e.y - 15) % 46, 11);
    }
    EXPECT_EQ(nAmpersands, 4);
    const auto* pEq = Find(texts, QStringLiteral("=1"));
    ASSERT_TRUE(pEq);
    EXPECT_EQ(pEq->y, 46 * 6 + 15 + 11);

    // The ladder list: the two edge gates in the first two boxes.
    context.nDiagramKind = 2;
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts), (QStringList{"AND(Edge)", "NAND(Edge)"}));
    EXPECT_EQ(Find(texts, QStringLiteral("NAND(Edge)"))->y, 46 + 15 + 11);
}

TEST_F(Palette, TimerListsBySeries) {
    auto pView = Make(PALETTE_TMR, 0x51);
    auto texts = Texts(*pView);
    QStringList names = Names(texts);
    ASSERT_EQ(names.size(), 14);
    EXPECT_EQ(names[12], QStringLiteral("Astronomical clock"));
    EXPECT_EQ(names[13], QStringLiteral("Stopwatch"));
    // Names at box y 16; labels in their own fonts at their tops.
    EXPECT_EQ(Find(texts, QStringLiteral("Stopwatch"))->y, 46 * 13 + 15 + 16);
    const struct {
        const char* pszLabel;
        int nIndex;
        int nTop;
        DcFont font;
    } kLabels[] = {
        {"ON-D", 0, 25, DcFont::Swiss(10, 5)},  {"OFF-D", 1, 25, DcFont::Swiss(9, 4)},
        {"ON/OFF", 2, 25, DcFont::Swiss(9, 3)}, {"W-R", 4, 23, DcFont::Swiss(10, 5)},
        {"S-L-S", 8, 13, DcFont::Swiss(10, 5)}, {"R-G", 7, 24, DcFont::Swiss(14, 8)},
        {"AC", 12, 20, DcFont::Swiss(14, 8)},   {"*", 12, 4, DcFont::Swiss(20, 12)},
    };
    for (const auto& label : kLabels) {
        const auto* p = Find(texts, QString::fromLatin1(label.pszLabel));
        ASSERT_TRUE(p) << label.pszLabel;
        EXPECT_EQ(p->y, 46 * label.nIndex + 15 + label.nTop) << label.pszLabel;
        EXPECT_EQ(p->font, label.font) << label.pszLabel;
    }
    EXPECT_EQ(Find(texts, QStringLiteral("*"))->x, 11);

    context.nSeriesByte = 0x21;
    names = Names(Texts(*pView));
    ASSERT_EQ(names.size(), 12);
    EXPECT_FALSE(names.contains(QStringLiteral("Astronomical clock")));
}

TEST_F(Palette, IoListsKeepNamesWithCodes) {
    auto pView = Make(PALETTE_IO, 0x21);
    auto texts = Texts(*pView);
    EXPECT_EQ(Names(texts),
              (QStringList{"Input", "Shift Register Bit", "Status 0 (low)", "Status 1 (high)", "Output",
                           "Open Connector", "Flag", "Analog Input", "Analog Output", "Analog Flag"}));
    EXPECT_EQ(Find(texts, QStringLiteral("S"))->y, 46 + 15 + 11);
    EXPECT_EQ(Find(texts, QStringLiteral("F")), nullptr);
    context.nSeriesByte = 0x51;
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts).at(1), QStringLiteral("Function Key"));
    EXPECT_EQ(Find(texts, QStringLiteral("F"))->y, 46 + 15 + 11);

    // Ladder: no labels but the coil parentheses in Arial 24 x 8.
    context.nDiagramKind = 2;
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts), (QStringList{"Make Contact", "Break contact", "Analog contact", "Relay coil",
                                         "Inverted output", "Analog output"}));
    int nParentheses = 0;
    for (const auto& e : texts) {
        if (e.strText != QLatin1String("(") && e.strText != QLatin1String(")")) continue;
        ++nParentheses;
        EXPECT_EQ(e.font, DcFont::Swiss(24, 8));
        EXPECT_EQ((e.y - 15) % 46, 6);
        EXPECT_EQ(e.x, e.strText == QLatin1String("(") ? 16 : 29);
    }
    EXPECT_EQ(nParentheses, 6);
    EXPECT_EQ(Find(texts, QStringLiteral("Relay coil"))->y, 46 * 3 + 15 + 11);
}

TEST_F(Palette, MiscListsBySeries) {
    auto pView = Make(PALETTE_MISC, 0x52);
    auto texts = Texts(*pView);
    QStringList names = Names(texts);
    ASSERT_EQ(names.size(), 27);
    EXPECT_EQ(names[3], QStringLiteral("Mathematical instruction"));
    EXPECT_EQ(names[20], QStringLiteral("Mathematical instruction error detection"));
    EXPECT_EQ(names.mid(23), (QStringList{"WiFi Digital Read", "WiFi Digital Write", "WiFi Analog Read",
                                          "WiFi Analog Write"}));
    EXPECT_EQ(Find(texts, QStringLiteral("WiFi Analog Write"))->y, 46 * 26 + 15 + 16);
    // Texts at fixed box positions.
    const auto* pUd = Find(texts, QStringLiteral("U/D"));
    ASSERT_TRUE(pUd);
    EXPECT_EQ(QPoint(pUd->x, pUd->y), QPoint(12, 15 + 18));
    EXPECT_EQ(pUd->font, DcFont::Swiss(12, 7));
    const auto* pText = Find(texts, QStringLiteral("Text"));
    ASSERT_TRUE(pText);
    EXPECT_EQ(QPoint(pText->x, pText->y), QPoint(10, 46 * 18 + 15 + 12));
    const auto* pAq = Find(texts, QStringLiteral("AQ"));
    ASSERT_TRUE(pAq);
    EXPECT_EQ(QPoint(pAq->x, pAq->y), QPoint(13, 46 * 26 + 15 + 14));

    context.nSeriesByte = 0x61;
    EXPECT_EQ(Names(Texts(*pView)).size(), 23);
    context.nSeriesByte = 0x11;
    names = Names(Texts(*pView));
    EXPECT_EQ(names,
              (QStringList{"Up/Down Counter", "Hours Counter", "Threshold Trigger", "Analog Comparator",
                           "Analog Threshold Trigger", "Analog Amplifier", "Analog Watchdog",
                           "Analog Differential Trigger", "Latching Relay", "Pulse Relay", "Message Texts",
                           "Shift Register", "Modbus Read", "Modbus Write"}));
}

TEST_F(Palette, AuxMathAndProfileOnlyOnTheNewerSeries) {
    auto pView = Make(PALETTE_AUX, 0x51);
    auto texts = Texts(*pView);
    const QStringList names = Names(texts);
    ASSERT_EQ(names.size(), 27);
    EXPECT_EQ(names.front(), QStringLiteral("Boolean function"));
    EXPECT_EQ(names.back(), QStringLiteral("CRC16"));
    const auto* pBool = Find(texts, QStringLiteral("BOOL"));
    ASSERT_TRUE(pBool);
    EXPECT_EQ(pBool->y, 15 + 24);
    EXPECT_EQ(pBool->font, DcFont::Swiss(9, 3));
    EXPECT_EQ(Find(texts, QStringLiteral("Boolean function"))->y, 15 + 13);  // centred by the 9-pixel label
    const auto* pMask = Find(texts, QStringLiteral("MASK"));
    ASSERT_TRUE(pMask);
    EXPECT_EQ(pMask->font, DcFont::Swiss(10, 4, QStringLiteral("Arial"), 900));
    EXPECT_EQ(pMask->y, 46 * 8 + 15 + 24);
    EXPECT_EQ(Find(texts, QStringLiteral("SMCE"))->font, DcFont::Swiss(11, 4, QStringLiteral("Arial"), 900));
    EXPECT_EQ(Find(texts, QStringLiteral("Rand"))->font, DcFont::Swiss(12, 5));
    EXPECT_EQ(Find(texts, QStringLiteral("Encoder"))->y, 46 * 18 + 15 + 12);

    pView->SetCategory(PALETTE_MATH);
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts).size(), 20);
    EXPECT_EQ(Find(texts, QStringLiteral("QUAD"))->font, DcFont::Swiss(12, 5));
    EXPECT_EQ(Find(texts, QStringLiteral("QUAD"))->y, 46 * 19 + 15 + 12);
    EXPECT_EQ(Find(texts, QStringLiteral("Quadratic equation"))->y, 46 * 19 + 15 + 12);

    pView->SetCategory(PALETTE_PROFILE);
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts), QStringList{QStringLiteral("Data Log")});
    EXPECT_EQ(Find(texts, QStringLiteral("Data Log"))->y, 15 + 11);

    // An older series draws nothing at all on these tabs.
    context.nSeriesByte = 0x21;
    for (int nCategory : {PALETTE_AUX, PALETTE_MATH, PALETTE_PROFILE}) {
        pView->SetCategory(nCategory);
        EXPECT_TRUE(Texts(*pView).empty()) << nCategory;
        background = QColor(10, 120, 30);
        const QImage image = pView->RenderNow();
        bool bPlain = true;
        for (int y = 0; y < image.height() && bPlain; ++y)
            for (int x = 0; x < image.width() && bPlain; ++x) bPlain = image.pixelColor(x, y) == background;
        EXPECT_TRUE(bPlain) << nCategory;
    }
}

TEST_F(Palette, PixelsOfBoxesAndSelection) {
    auto pView = Make(PALETTE_BSC, 0x51);
    background = QColor(255, 255, 255);
    QImage image = pView->RenderNow();
    EXPECT_EQ(image.pixelColor(12, 17), kFill);
    EXPECT_EQ(image.pixelColor(10, 30), QColor(Qt::black));  // outline, left side
    EXPECT_EQ(image.pixelColor(20, 15), QColor(Qt::black));  // outline, top
    EXPECT_EQ(image.pixelColor(6, 30), QColor(Qt::white));   // no selection yet
    EXPECT_EQ(image.pixelColor(40, 5), QColor(Qt::white));   // background

    pView->SetSelectedType(301);
    image = pView->RenderNow();
    EXPECT_EQ(image.pixelColor(6, 46 + 30), kRed);
    EXPECT_EQ(image.pixelColor(39, 46 + 30), kRed);
    EXPECT_EQ(image.pixelColor(20, 46 + 11), kRed);
    EXPECT_EQ(image.pixelColor(6, 30), QColor(Qt::white));

    // Ladder element boxes are filled without an outline.
    pView->SetCategory(PALETTE_IO);
    context.nDiagramKind = 2;
    image = pView->RenderNow();
    const int top = 46 * 3 + 15;
    EXPECT_EQ(image.pixelColor(10, top + 5), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(20, top), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(12, top + 3), kFill);
    EXPECT_EQ(image.pixelColor(12, top + 18), QColor(Qt::black));  // the lead
    // Function block I/O boxes have one.
    context.nDiagramKind = 1;
    image = pView->RenderNow();
    EXPECT_EQ(image.pixelColor(10, top + 5), QColor(Qt::black));
}

TEST_F(Palette, ChineseNamesWithTheSameSymbols) {
    g_bChineseUi = true;
    auto pView = Make(PALETTE_BSC, 0x51);
    auto texts = Texts(*pView);
    const QStringList names = Names(texts);
    ASSERT_EQ(names.size(), 8);
    EXPECT_EQ(names[0], QStringLiteral("AND (与)"));
    EXPECT_EQ(names[7], QStringLiteral("NOT (非)"));
    EXPECT_EQ(Find(texts, QStringLiteral("=1"))->y, 46 * 6 + 15 + 11);

    context.nDiagramKind = 2;
    EXPECT_EQ(Names(Texts(*pView)),
              (QStringList{QStringLiteral("AND (沿触发与)"), QStringLiteral("(沿触发与非)")}));

    pView->SetCategory(PALETTE_MISC);
    context = {0x52, 1};
    const QStringList misc = Names(Texts(*pView));
    ASSERT_EQ(misc.size(), 27);
    EXPECT_EQ(misc[0], QStringLiteral("加/减计数器"));
    EXPECT_EQ(misc[3], QStringLiteral("数学运算指令"));
    EXPECT_EQ(misc[26], QStringLiteral("WiFi Analog Write"));

    pView->SetCategory(PALETTE_IO);
    context = {0x11, 1};
    const QStringList io = Names(Texts(*pView));
    EXPECT_EQ(io.at(1), QStringLiteral("移位寄存器位"));
    context = {0x11, 2};
    EXPECT_EQ(Names(Texts(*pView)).at(0), QStringLiteral("常开触点"));

    for (int nCategory : {PALETTE_AUX, PALETTE_MATH, PALETTE_PROFILE}) {
        pView->SetCategory(nCategory);
        context = {0x51, 1};
        for (const QString& strName : Names(Texts(*pView))) EXPECT_FALSE(strName.isEmpty()) << nCategory;
    }
    pView->SetCategory(PALETTE_AUX);
    texts = Texts(*pView);
    EXPECT_EQ(Names(texts).front(), QStringLiteral("布尔函数"));
    EXPECT_TRUE(Find(texts, QStringLiteral("BOOL")));
}

TEST_F(Palette, RendersEveryTab) {
    // One picture per tab of the newest series, kept beside the test for a look.
    for (int nCategory = 0; nCategory < kPaletteCategoryCount; ++nCategory) {
        auto pView = Make(nCategory, 0x52);
        pView->resize(260, CWorkspaceView::kTotalHeight + 4);
        QCoreApplication::processEvents();
        const QImage image = pView->RenderNow();
        EXPECT_EQ(image.pixelColor(12, 17), kFill) << nCategory;
        image.save(QStringLiteral(TAMSO_TEST_BINARY_DIR "/palette_%1.png").arg(nCategory));
    }
}

TEST_F(Palette, PaintedViewportIsTheRenderedPicture) {
    // Scrolled, so that the painter's offset counts too.
    auto pView = Make(PALETTE_TMR, 0x52);
    background = QColor(10, 120, 30);
    pView->verticalScrollBar()->setValue(100);
    QCoreApplication::processEvents();
    const QImage painted = pView->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, pView->RenderNow());
}

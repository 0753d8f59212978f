// Everything a block draws stays whole inside the drawing area: its
// parameter legends left of and below it, its label with its name and its
// comment lines, each text as wide as its font draws it (Chinese characters
// about twice a Latin one). Blocks are keyed to every edge and placed by a
// click there in a real view; what they draw is painted and compared pixel
// for pixel with the same block drawn in the middle of the area. Page Layout
// refuses a grid that would cut any of it.
#include <QImage>
#include <QPainter>
#include <random>
#include <set>

#include "areainvariantdriver.h"
#include "blocks/blocktypetable.h"
#include "drawnink.h"
#include "model/drawingparts.h"

namespace {

constexpr QSize kPage(1000, 800);

// A timer, the analog comparator, the PI controller and the analog watchdog:
// the widest legends left of the block and the longest below it.
constexpr int kTimer = 400;
constexpr int kComparator = 803;
constexpr int kAnalogWatchdog = 806;
constexpr int kPiController = 818;

enum class Edge { kLeft, kTop, kRight, kBottom };
const char* EdgeName(Edge e) {
    switch (e) {
        case Edge::kLeft:
            return "left";
        case Edge::kTop:
            return "top";
        case Edge::kRight:
            return "right";
        case Edge::kBottom:
            return "bottom";
    }
    return "";
}
int KeyTowards(Edge e) {
    switch (e) {
        case Edge::kLeft:
            return Qt::Key_Left;
        case Edge::kTop:
            return Qt::Key_Up;
        case Edge::kRight:
            return Qt::Key_Right;
        case Edge::kBottom:
            return Qt::Key_Down;
    }
    return 0;
}

class DrawnExtentTest : public ::testing::Test {
protected:
    explicit DrawnExtentTest(int nAcross = 1) : d(kPage, nAcross, 1) {}

    QPoint Middle() const { return QPoint(d.Width() / 2, d.Height() / 2); }
    // A point on the area's edge, at the middle of the other direction.
    QPoint OnEdge(Edge e) const {
        switch (e) {
            case Edge::kLeft:
                return QPoint(1, d.Height() / 2);
            case Edge::kTop:
                return QPoint(d.Width() / 2, 1);
            case Edge::kRight:
                return QPoint(d.Width() - 1, d.Height() / 2);
            case Edge::kBottom:
                return QPoint(d.Width() / 2, d.Height() - 1);
        }
        return {};
    }
    // Selected by a click, the key pressed until the block moves no more.
    void KeyAsFarAsItGoes(const CBlockObj& b, int nKey) {
        d.SelectMode();
        d.Click(AreaInvariantDriver::BodyCentre(b));
        for (int i = 0; i < 2000; ++i) {
            const QPoint pt = b.m_ptPos;
            d.Key(nKey);
            if (b.m_ptPos == pt) return;
        }
        ADD_FAILURE() << "the key moved the block on and on";
    }
    // The block placed by a click near the edge, then keyed to it.
    CBlockObj* KeyedTo(int nType, Edge e) {
        const QPoint ptNear = Middle() + (OnEdge(e) - Middle()) * 9 / 10;
        CBlockObj* p = d.PlaceBlock(nType, ptNear);
        if (p) KeyAsFarAsItGoes(*p, KeyTowards(e));
        return p;
    }

    AreaInvariantDriver d;
};

// Each of the four blocks keyed to each edge and placed by a click on it:
// what it draws there is, pixel for pixel, what it draws in the middle, and
// its legend is part of it.
TEST_F(DrawnExtentTest, BlocksWithLegendsKeyedToEachEdgeOrPlacedThereDrawAllOfThemInside) {
    for (const int nType : {kTimer, kComparator, kPiController, kAnalogWatchdog}) {
        for (const Edge e : {Edge::kLeft, Edge::kTop, Edge::kRight, Edge::kBottom}) {
            for (const bool bKeyed : {true, false}) {
                SCOPED_TRACE(std::to_string(nType) +
                             (bKeyed ? " keyed to the " : " placed by a click on the ") + EdgeName(e) +
                             " edge");
                d.Command(cmd::EditSelectAll);
                d.Command(cmd::EditClear);
                ASSERT_TRUE(d.doc.m_listObjects.empty());
                CBlockObj* p = bKeyed ? KeyedTo(nType, e) : d.PlaceBlock(nType, OnEdge(e));
                ASSERT_NE(p, nullptr);
                const DrawnComparison c = CompareWithMiddle(d.doc, *p, d.editor.MakeContext());
                EXPECT_GT(c.nLegendPixels, 0) << "the legend is drawn";
                EXPECT_EQ(c.strDifference, "") << "at (" << p->m_ptPos.x() << "," << p->m_ptPos.y() << ")";
            }
        }
    }
}

// A block with a seven-character Chinese comment keyed to the right edge:
// the comment, drawn about twice as wide as seven Latin characters, is whole.
TEST_F(DrawnExtentTest, AChineseCommentKeyedToTheRightEdgeIsWholeInside) {
    CBlockObj* p = d.PlaceBlock(300, Middle());
    ASSERT_NE(p, nullptr);
    d.EditBlockAt(AreaInvariantDriver::BodyCentre(*p), std::nullopt, QStringLiteral("水泵主回路控制"));
    ASSERT_EQ(p->m_strComment, QStringLiteral("水泵主回路控制"));
    KeyAsFarAsItGoes(*p, Qt::Key_Right);
    const DrawnComparison c = CompareWithMiddle(d.doc, *p, d.editor.MakeContext());
    EXPECT_EQ(c.strDifference, "") << "at (" << p->m_ptPos.x() << "," << p->m_ptPos.y() << ")";
    EXPECT_GT(c.nRightmost, p->m_ptPos.x() + 7 * 6 + 20) << "the comment is wider than 6 units a character";
    EXPECT_LT(c.nRightmost, d.Width());
}

class DrawnExtentTwoPagesTest : public DrawnExtentTest {
protected:
    DrawnExtentTwoPagesTest() : DrawnExtentTest(2) {}
};

// Two pages across, a block in the first whose comment reaches into the
// second: Page Layout 1 x 1 is refused with its message, or else the
// comment is whole in the one page.
TEST_F(DrawnExtentTwoPagesTest, PageLayoutRefusesAGridThatWouldCutABlocksComment) {
    CBlockObj* p = d.PlaceBlock(300, QPoint(880, 400));
    ASSERT_NE(p, nullptr);
    const QString strComment = QStringLiteral("Main pump circuit, level control");
    d.EditBlockAt(AreaInvariantDriver::BodyCentre(*p), std::nullopt, strComment);
    ASSERT_EQ(p->m_strComment, strComment);
    ASSERT_LT(p->m_ptPos.x() + p->m_nWidth + 6, kPage.width()) << "the block itself fits the first page";
    ASSERT_GT(p->m_ptPos.x() + 6 * int(strComment.size()), kPage.width()) << "its comment does not";
    d.ui.TakeTexts();
    d.PageLayout(1, 1);
    const InkOutside ink = PaintedInkOutside(d.doc, d.editor.MakeContext());
    EXPECT_EQ(ink.nPixels, 0) << ink.where;
    EXPECT_EQ(d.doc.m_nPageLayout[0], 2) << "refused";
    EXPECT_EQ(d.ui.TakeTexts(),
              std::vector<std::string>{
                  "There are not enough pages to contain all Block(s),so size update fail!!!"});
}

// Every type of block, with a Chinese name and a two-line comment: each text
// its drawing puts down in its text font (label, comment, legends) lies,
// as wide as that font draws it, inside the block's drawn extent.
TEST_F(DrawnExtentTest, EveryTextABlockDrawsLiesInItsDrawnExtent) {
    const ViewContext view = d.editor.MakeContext();
    int nTypes = 0;
    for (const BlockTypeInfo& info : AllBlockTypes()) {
        std::unique_ptr<CBlockObj> p = d.ops.CreateBlockByType(info.nType);
        if (!p) continue;
        ++nTypes;
        SCOPED_TRACE("type " + std::to_string(info.nType));
        p->m_ptPos = Middle();
        p->m_strName = QStringLiteral("加热器");
        p->m_strComment = QStringLiteral("水泵主回路控制\r\nLevel");
        const DiagramRect drawn = DrawnExtent(*p, view);
        DeviceContext::TextLog log;
        {
            QImage image(8, 8, QImage::Format_RGB32);
            QPainter painter(&image);
            DeviceContext dc(painter);
            p->Draw(view, dc, 0, Qt::black);
        }
        for (const DeviceContext::TextLog::Entry& e : log.entries) {
            if (!(e.font == TextFontOfBlock(*p))) continue;
            const QSize size = DeviceContext::TextExtentIn(e.font, e.strText);
            if (size.width() == 0) continue;
            EXPECT_TRUE(e.x >= drawn.left && e.y >= drawn.top && e.x + size.width() <= drawn.right &&
                        e.y + size.height() <= drawn.bottom)
                << "\"" << e.strText.toStdString() << "\" at (" << e.x << "," << e.y << ") size "
                << size.width() << "x" << size.height() << " outside (" << drawn.left << "," << drawn.top
                << ")-(" << drawn.right << "," << drawn.bottom << ")";
        }
    }
    EXPECT_GT(nTypes, 100);
}

std::string Describe(const std::array<DiagramRect, 3>& texts) {
    std::string s;
    for (const DiagramRect& rc : texts)
        s += "(" + std::to_string(rc.left) + "," + std::to_string(rc.top) + ")-(" + std::to_string(rc.right) +
             "," + std::to_string(rc.bottom) + ") ";
    return s;
}

// The rebuild of an upload measures what each block draws once and moves it
// with the block: for every type of block, with names, comments and
// parameters of every width, what the memo gives after the block has moved
// is what measuring it there gives, and so is what it gives for a block
// renumbered since; its label alone as well.
TEST_F(DrawnExtentTest, TheRebuildsMemoGivesWhatMeasuringGivesWhereverABlockMoves) {
    const ViewContext view = d.editor.MakeContext();
    std::mt19937 random(0x124);
    const std::vector<QString> texts = {QString(), QStringLiteral("P"), QStringLiteral("加热器"),
                                        QStringLiteral("Tank level\r\n高位"), QStringLiteral("WWWWWWWWWWWW")};
    for (const BlockTypeInfo& info : AllBlockTypes()) {
        for (int nCase = 0; nCase < 4; ++nCase) {
            std::unique_ptr<CBlockObj> p = d.ops.CreateBlockByType(info.nType);
            if (!p) continue;
            SCOPED_TRACE("type " + std::to_string(info.nType) + " case " + std::to_string(nCase));
            p->m_strName = texts[random() % texts.size()];
            p->m_strComment = texts[random() % texts.size()];
            p->m_nNumber = 9000 + int(random() % 1024);
            for (int* pPar : {&p->m_nPar8, &p->m_nPar9, &p->m_nPar13, &p->m_nPar14, &p->m_nPar19})
                *pPar = int(random() % 100000) - 1000;
            const QPoint ptFirst = Middle() + QPoint(int(random() % 200) - 100, int(random() % 200) - 100);
            const QPoint ptThen = Middle() + QPoint(int(random() % 400) - 200, int(random() % 400) - 200);
            p->m_ptPos = ptFirst;
            const std::array<DiagramRect, 3> first = DrawnTexts(*p, view);
            EXPECT_EQ(Describe({DrawnLabelRect(*p, view)}), Describe({first[0]}));
            p->m_ptPos = ptThen;
            const std::array<DiagramRect, 3> then = DrawnTexts(*p, view);
            p->m_nNumber += 1;
            const std::array<DiagramRect, 3> renumbered = DrawnTexts(*p, view);
            p->m_nNumber -= 1;

            const DrawnTextsMemo memo;
            p->m_ptPos = ptFirst;
            EXPECT_EQ(Describe(DrawnTexts(*p, view)), Describe(first));
            p->m_ptPos = ptThen;
            EXPECT_EQ(Describe(DrawnTexts(*p, view)), Describe(then));
            EXPECT_EQ(Describe({DrawnLabelRect(*p, view)}), Describe({then[0]}));
            p->m_nNumber += 1;
            EXPECT_EQ(Describe(DrawnTexts(*p, view)), Describe(renumbered));
            EXPECT_EQ(Describe({DrawnLabelRect(*p, view)}), Describe({renumbered[0]}));
        }
    }
}

// ---- The randomized suite

// Blocks that draw legends (timers, counters, analog, PWM, PI, data blocks)
// and one that draws none.
const std::vector<int> kLegendTypes = {300, 400, 401, 402, 405, 407, 408, 409, 411, 800, 801, 802, 803,
                                       804, 805, 806, 807, 815, 817, 818, 819, 821, 822, 823, 844, 879};
// Comments and names, Latin and Chinese, one and two lines.
const std::vector<QString> kComments = {QString(),
                                        QStringLiteral("Pump"),
                                        QStringLiteral("水泵主回路控制"),
                                        QStringLiteral("液位\r\n高低报警延时"),
                                        QStringLiteral("WWWWWWWWWWWWWWWW"),
                                        QStringLiteral("Tank level\r\n高位"),
                                        QStringLiteral("ii")};
const std::vector<QString> kNames = {QString(), QStringLiteral("泵"), QStringLiteral("加热器控制"),
                                     QStringLiteral("MAXLEVEL")};

// Seeded sequences of edits near the edges: blocks placed by clicks on and
// near the edges, keyed to an edge, dragged there, renamed and commented
// through their sheets, copied and pasted there, the page grid shrunk and grown. After every step
// nothing any block draws lies outside the drawing area.
TEST(DrawnExtentRandomTest, EditsNearTheEdgesKeepEverythingABlockDrawsInside) {
    const int nSequences = 8;
    const int nSteps = 16;
    for (int nSeed = 1; nSeed <= nSequences; ++nSeed) {
        std::mt19937 rng(uint32_t(nSeed) * 7919u);
        const auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
        const int nAcross = 1 + pick(2);
        AreaInvariantDriver d(kPage, nAcross, 1);
        std::vector<std::string> log;
        const auto edgePoint = [&] {
            const int w = d.Width(), h = d.Height();
            const int nBand = pick(3) == 0 ? 1 : 40;
            switch (pick(4)) {
                case 0:
                    return QPoint(1 + pick(nBand), 1 + pick(h - 2));
                case 1:
                    return QPoint(1 + pick(w - 2), 1 + pick(nBand));
                case 2:
                    return QPoint(w - 1 - pick(nBand), 1 + pick(h - 2));
                default:
                    return QPoint(1 + pick(w - 2), h - 1 - pick(nBand));
            }
        };
        const auto someBlock = [&]() -> CBlockObj* {
            if (d.doc.m_listObjects.empty()) return nullptr;
            return d.doc.m_listObjects[size_t(pick(int(d.doc.m_listObjects.size())))].get();
        };
        for (int nStep = 0; nStep < nSteps; ++nStep) {
            std::ostringstream s;
            switch (pick(7)) {
                case 0:
                case 1: {
                    const int nType = kLegendTypes[size_t(pick(int(kLegendTypes.size())))];
                    const QPoint pt = edgePoint();
                    s << "place " << nType << " by a click at (" << pt.x() << "," << pt.y() << ")";
                    d.PlaceBlock(nType, pt);
                    break;
                }
                case 2: {
                    CBlockObj* p = someBlock();
                    if (!p) continue;
                    const int nKey = std::array<int, 4>{Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                                                        Qt::Key_Down}[size_t(pick(4))];
                    s << "key #" << p->m_nNumber << " with key " << nKey << " up to 250 times";
                    d.SelectMode();
                    d.Click(AreaInvariantDriver::BodyCentre(*p));
                    for (int i = 0; i < 250; ++i) {
                        const QPoint pt = p->m_ptPos;
                        d.Key(nKey);
                        if (p->m_ptPos == pt) break;
                    }
                    break;
                }
                case 3: {
                    CBlockObj* p = someBlock();
                    if (!p) continue;
                    const QString strComment = kComments[size_t(pick(int(kComments.size())))];
                    const QString strName = kNames[size_t(pick(int(kNames.size())))];
                    s << "sheet of #" << p->m_nNumber << ": name \"" << strName.toStdString()
                      << "\", comment \"" << strComment.toStdString() << "\"";
                    d.EditBlockAt(AreaInvariantDriver::BodyCentre(*p), strName, strComment);
                    break;
                }
                case 4: {
                    CBlockObj* p = someBlock();
                    if (!p) continue;
                    const QPoint ptFrom = AreaInvariantDriver::BodyCentre(*p);
                    const QPoint ptTo = edgePoint();
                    s << "drag #" << p->m_nNumber << " to (" << ptTo.x() << "," << ptTo.y() << ")";
                    d.SelectMode();
                    d.Click(ptFrom);
                    d.Drag(ptFrom, ptTo, 6);
                    break;
                }
                case 5: {
                    CBlockObj* p = someBlock();
                    if (!p) continue;
                    const QPoint pt = edgePoint();
                    s << "copy #" << p->m_nNumber << ", paste at (" << pt.x() << "," << pt.y() << ")";
                    d.SelectMode();
                    d.Click(AreaInvariantDriver::BodyCentre(*p));
                    d.Command(cmd::EditCopy);
                    d.PasteAt(pt);
                    break;
                }
                default: {
                    const int nNew = 1 + pick(2);
                    s << "Page Layout " << nNew << " x 1";
                    d.PageLayout(nNew, 1);
                    break;
                }
            }
            log.push_back(s.str());
            const InkOutside ink = PaintedInkOutside(d.doc, d.editor.MakeContext());
            if (ink.nPixels > 0) {
                std::string steps;
                for (size_t i = 0; i < log.size(); ++i)
                    steps += "\n  " + std::to_string(i + 1) + ". " + log[i];
                FAIL() << "seed " << nSeed << ", " << nAcross << " x 1 pages: after step " << log.size()
                       << ", " << ink.nPixels << " pixels drawn outside the area " << d.Width() << "x"
                       << d.Height() << ", " << ink.where << steps;
            }
        }
    }
}

}  // namespace

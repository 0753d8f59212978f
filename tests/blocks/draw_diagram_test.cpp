// Family symbols inside the block bodies, and the drawing of connectors,
// connection lines, comments and the power rail.
#include <algorithm>

#include "drawfixture.h"
#include "model/blockcomment.h"
#include "model/blockfemale.h"
#include "model/commentdrawing.h"
#include "model/connectlineobj.h"
#include "model/linedrawing.h"
#include "model/powerbusobj.h"
#include "platform/dc.h"

namespace {

constexpr int kX = 100;
constexpr int kY = 60;

class DrawSymbols : public DrawFixture {
protected:
    std::vector<DeviceContext::TextLog::Entry> Texts(CBlockObj& block) {
        DeviceContext::TextLog log;
        DrawOne(block);
        return log.entries;
    }
    static bool Has(const std::vector<DeviceContext::TextLog::Entry>& entries, const QString& s,
                    int x = INT_MIN, int y = INT_MIN) {
        for (const auto& e : entries)
            if (e.strText == s && (x == INT_MIN || e.x == x) && (y == INT_MIN || e.y == y)) return true;
        return false;
    }
    int Width(const DcFont& font, const QString& s) {
        QImage scratch = Blank(10, 10);
        QPainter painter(&scratch);
        DeviceContext dc(painter);
        dc.SelectFont(font);
        return dc.GetTextExtent(s).width();
    }
};

TEST_F(DrawSymbols, IoElementLetterIsCentredInTheBody) {
    CBlockObj& input = Place(600, kX, kY);
    const QSize ext(Width(DcFont::FixedPitch(12, 6, QStringLiteral("Arial")), QStringLiteral("I")), 12);
    EXPECT_TRUE(Has(Texts(input), QStringLiteral("I"), kX + (25 - ext.width()) / 2, kY + (36 - 12) / 2));
}

TEST_F(DrawSymbols, NandShowsTheOperatorWithABarOneUnitAbove) {
    CBlockObj& nand = Place(302, kX, kY);
    const DcFont font = DcFont::FixedPitch(12, 8, QStringLiteral("Arial"));
    const int cx = Width(font, QStringLiteral("&"));
    const int tx = kX + (25 - cx) / 2;
    const int ty = kY + (40 - 12) / 2;
    const auto texts = Texts(nand);
    EXPECT_TRUE(Has(texts, QStringLiteral("&"), tx, ty));
    const QImage image = DrawOne(nand);
    EXPECT_EQ(At(image, tx + 1, ty - 1), kBlack);
    EXPECT_EQ(At(image, tx + cx - 1, ty - 1), kBlack);
}

TEST_F(DrawSymbols, NorUnderlinesTheFirstHalf) {
    CBlockObj& nor = Place(305, kX, kY);
    const int cx = Width(DcFont::FixedPitch(12, 8, QStringLiteral("Arial")), QStringLiteral(">1"));
    const int tx = kX + (25 - cx) / 2;
    const int ty = kY + 14;
    const QImage image = DrawOne(nor);
    EXPECT_EQ(At(image, tx + 1, ty + 12), kBlack) << "underline of the first half";
    EXPECT_EQ(At(image, tx + cx - 2, ty + 12), kBodyFill);
    EXPECT_EQ(At(image, tx + cx - 2, ty - 1), kBlack) << "bar over the whole text";
}

TEST_F(DrawSymbols, OnDelayPictogram) {
    CBlockObj& onDelay = Place(400, kX, kY);
    onDelay.m_nHeight = 40;
    const QImage image = DrawOne(onDelay);
    for (int y = kY + 4; y <= kY + 14; ++y)
        EXPECT_EQ(At(image, kX + 6, y), kBlack) << "trigger arrow, y " << y;
    // Head lines from the tip (x + 6, y + 3) down to (x + 3, y + 7) and (x + 9, y + 7), ends left out.
    EXPECT_EQ(At(image, kX + 6, kY + 3), kBlack) << "tip";
    EXPECT_EQ(At(image, kX + 4, kY + 6), kBlack);
    EXPECT_EQ(At(image, kX + 8, kY + 6), kBlack);
    EXPECT_EQ(At(image, kX + 3, kY + 7), kBodyFill);
    EXPECT_EQ(At(image, kX + 9, kY + 7), kBodyFill);
    EXPECT_EQ(At(image, kX + 8, kY + 23), kBlack) << "low step";
    EXPECT_EQ(At(image, kX + 14, kY + 18), kBlack) << "rising edge";
    EXPECT_EQ(At(image, kX + 20, kY + 14), kBlack) << "high step";
    // The name, wider in this font than the frame, narrowed and moved in to keep its ink inside.
    const auto texts = Texts(onDelay);
    const auto name =
        std::find_if(texts.begin(), texts.end(), [](const auto& e) { return e.strText == "ON-D"; });
    ASSERT_NE(name, texts.end());
    EXPECT_EQ(name->y, kY + 40 - 2 - 10);
    EXPECT_LT(name->font.nWidth, 5);
    const QRect ink = DeviceContext::TextInkIn(name->font, name->strText).translated(name->x, name->y);
    EXPECT_GT(ink.left(), kX);
    EXPECT_LT(ink.right(), kX + 25);
}

TEST_F(DrawSymbols, SpecialFunctionNames) {
    CBlockObj& counter = Place(800, kX, kY);
    EXPECT_TRUE(Has(Texts(counter), QStringLiteral("U/D"), kX + (25 - 18) / 2, kY + 40 - 12));
    CBlockObj& latch = Place(808, kX, kY);
    EXPECT_TRUE(Has(Texts(latch), QStringLiteral("L-R"), kX + (25 - 18) / 2, kY + (36 - 12) / 2));
    CBlockObj& wifi = Place(824, kX, kY);
    EXPECT_TRUE(Has(Texts(wifi), QStringLiteral("I"), kX + 10 - 2, kY + 36 - 21));
    CBlockObj softkey(811, 4);
    softkey.m_ptPos = QPoint(kX, kY);
    softkey.m_nWidth = 25;
    softkey.m_nHeight = 40;
    softkey.m_nNumber = 9050;
    const auto texts = Texts(softkey);
    ASSERT_EQ(texts.size(), 1u) << "only the label";
    EXPECT_EQ(texts[0].strText, QStringLiteral("B50"));
}

TEST_F(DrawSymbols, WordMathAndDataLogSymbolsOnlyInTheNewerSeries) {
    CBlockObj& rol = Place(834, kX, kY);
    CBlockObj& abs = Place(866, kX, kY);
    CBlockObj& log = Place(911, kX, kY);
    const int cxAbs = Width(DcFont::FixedPitch(12, 5, QStringLiteral("Arial")), QStringLiteral("ABS"));
    EXPECT_TRUE(Has(Texts(rol), QStringLiteral("ROL")));
    EXPECT_TRUE(Has(Texts(abs), QStringLiteral("ABS"), kX + 1 + (25 - cxAbs) / 2, kY + 12));
    EXPECT_TRUE(Has(Texts(log), QStringLiteral("L")));
    abs.m_nWidth = 40;
    EXPECT_TRUE(Has(Texts(abs), QStringLiteral("ABS"), kX + 1 + (25 - cxAbs) / 2, kY + 12))
        << "centred on 25 units";
    doc.m_hardware.wHardwareType = 0x2188;
    EXPECT_FALSE(Has(Texts(rol), QStringLiteral("ROL")));
    EXPECT_FALSE(Has(Texts(abs), QStringLiteral("ABS")));
    EXPECT_FALSE(Has(Texts(log), QStringLiteral("L")));
}

TEST_F(DrawSymbols, LadderCoilAndAnalogContact) {
    CBlockObj& coil = Place(703, kX, kY);
    const auto texts = Texts(coil);
    EXPECT_TRUE(Has(texts, QStringLiteral("("), kX + 3, kY));
    EXPECT_TRUE(Has(texts, QStringLiteral(")"), kX + 25 - 7, kY));
    const QImage coilImage = DrawOne(coil);
    EXPECT_EQ(At(coilImage, kX + 2, kY + 18), kBlack) << "rung stub x .. x + 5";
    EXPECT_EQ(At(coilImage, kX + 10, kY + 18), kBodyFill);

    CBlockObj& contact = Place(702, kX, kY);
    const QImage image = DrawOne(contact);
    EXPECT_EQ(At(image, kX + 8, kY + 10), kBlack) << "left plate";
    EXPECT_EQ(At(image, kX + 16, kY + 10), kBlack) << "right plate";
    EXPECT_EQ(At(image, kX + 18, kY + 5), kBlack) << "mark outline at its left end";
    EXPECT_EQ(At(image, kX + 24, kY + 5), kBlack) << "mark outline at its right end";
    EXPECT_EQ(At(image, kX + 25, kY + 5), kWhite) << "the mark stays inside the body";
}

TEST_F(DrawSymbols, MakeContactBodyTakesTheContactStateWhileSimulating) {
    CBlockObj& contact = Place(700, kX, kY);
    contact.m_nOperand = 1005;
    const auto texts = Texts(contact);
    EXPECT_TRUE(Has(texts, QStringLiteral("S0.5"), kX + (25 - 24) / 2, kY - 12));
    view.nEditMode = MODE_SIMULATION;
    contact.m_nLadderState = 1;
    EXPECT_EQ(At(DrawOne(contact), kX, kY + 30), kRed);
    contact.m_nLadderState = 0;
    EXPECT_EQ(At(DrawOne(contact), kX, kY + 30), kBlue);
}

class DrawDiagram : public DrawFixture {};

TEST_F(DrawDiagram, ConnectorPairMarksAndLabels) {
    CBlockObj& feeder = Place(300, 40, 40);  // B0
    CBlockObj& fed = Place(304, 300, 40);    // B1
    auto male = std::make_unique<CBlockMale>(900, &view);
    auto female = std::make_unique<CBlockFemale>(901, &view);
    for (CBlockObj* c : {static_cast<CBlockObj*>(male.get()), static_cast<CBlockObj*>(female.get())}) {
        c->m_nWidth = 15;
        c->m_nHeight = 10;
    }
    male->m_ptPos = QPoint(120, 100);
    female->m_ptPos = QPoint(200, 100);
    CBlockObj& m = *doc.AddObject(std::move(male));
    CBlockObj& f = *doc.AddObject(std::move(female));
    ASSERT_EQ(f.m_nNumber, m.m_nNumber + 2000);
    auto into = std::make_unique<CConnectLineObj>();
    into->m_nSrcNumber = feeder.m_nNumber;
    into->m_nSrcPin = 10;
    into->m_pSrc = &feeder;
    into->m_nDstNumber = m.m_nNumber;
    into->m_nDstPin = 0;
    into->m_pDst = &m;
    doc.AddLine(std::move(into));
    auto out = std::make_unique<CConnectLineObj>();
    out->m_nSrcNumber = fed.m_nNumber;
    out->m_nSrcPin = 1;
    out->m_pSrc = &fed;
    out->m_nDstNumber = f.m_nNumber;
    out->m_nDstPin = 10;
    out->m_pDst = &f;
    doc.AddLine(std::move(out));

    QImage image = Blank(400, 200);
    DeviceContext::TextLog log;
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            m.Draw(view, dc, 0, kRed);
        }
        {
            DeviceContext dc(painter);
            f.Draw(view, dc, 0, Qt::black);
        }
    }
    const QColor green(64, 192, 64);
    EXPECT_EQ(At(image, 123, 105), green) << "male arrow filled";
    EXPECT_EQ(At(image, 120, 102), kBlack) << "male outline";
    EXPECT_EQ(At(image, 117, 105), kRed) << "male stub in the call colour";
    EXPECT_EQ(At(image, 212, 105), green) << "female box filled";
    EXPECT_EQ(At(image, 201, 105), kWhite) << "female notch";
    EXPECT_EQ(At(image, 218, 105), kBlack) << "female stub black";
    ASSERT_NE(log.Find(QStringLiteral("B1/1")), nullptr) << "male: the block and input the pair feeds";
    EXPECT_EQ(log.Find(QStringLiteral("B1/1"))->x, 120 + (15 - 24) / 2);
    EXPECT_EQ(log.Find(QStringLiteral("B1/1"))->y, 100 - 12);
    ASSERT_NE(log.Find(QStringLiteral("B0")), nullptr) << "female: the block that feeds the pair";

    // A half-deleted pair draws without a label.
    doc.m_listLines.clear();
    DeviceContext::TextLog empty;
    QPainter painter(&image);
    {
        DeviceContext dc(painter);
        m.Draw(view, dc, 0, Qt::black);
    }
    EXPECT_EQ(empty.Find(QStringLiteral("B1/1")), nullptr);
}

TEST_F(DrawDiagram, LineWidthFollowsThePinKindsAndJunctionsAreDots) {
    CBlockObj& gate = Place(300, 40, 40);
    CBlockObj& out = Place(605, 200, 40);
    CBlockObj& abs = Place(866, 200, 120);
    CConnectLineObj bit;
    bit.m_pSrc = &gate;
    bit.m_nSrcPin = 10;
    bit.m_pDst = &out;
    bit.m_nDstPin = 0;
    bit.m_route = {QPoint(70, 60), QPoint(120, 60), QPoint(120, 140), QPoint(190, 140)};
    bit.m_junctions[2] = QPoint(1, 1);
    CConnectLineObj word = bit;
    word.m_pDst = &abs;
    word.m_route = {QPoint(70, 30), QPoint(190, 30)};
    word.m_junctions.assign(6, QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
    QImage image = Blank(300, 200);
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            DrawConnectLine(bit, dc, Qt::black);
        }
        {
            DeviceContext dc(painter);
            DrawConnectLine(word, dc, kRed);
        }
    }
    EXPECT_EQ(At(image, 90, 60), kBlack);
    EXPECT_EQ(At(image, 90, 59), kWhite);
    EXPECT_EQ(At(image, 90, 61), kWhite);
    EXPECT_TRUE(At(image, 90, 29) == kRed || At(image, 90, 31) == kRed) << "word line two wide";
    EXPECT_EQ(At(image, 90, 30), kRed);
    // Junction dot of width 8 at route point 2, whatever the entry holds.
    EXPECT_EQ(At(image, 116, 140), kBlack);
    EXPECT_EQ(At(image, 117, 137), kBlack);
    EXPECT_EQ(At(image, 121, 142), kBlack);
    EXPECT_EQ(At(image, 115, 140), kWhite);
    EXPECT_EQ(At(image, 123, 143), kWhite) << "round, not square";

    // Pin kinds come from the project file as they stand; unknown ones draw a bit wire.
    for (int nKind : {1000, -7}) {
        gate.m_nPinKind[10] = nKind;
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            {
                DeviceContext dc(painter);
                DrawConnectLine(bit, dc, Qt::black);
            }
        }
        EXPECT_EQ(At(image, 90, 60), kBlack) << nKind;
        EXPECT_EQ(At(image, 90, 59), kWhite) << nKind;
        EXPECT_EQ(At(image, 90, 61), kWhite) << nKind;
    }
}

TEST_F(DrawDiagram, SelectedLineHandles) {
    CConnectLineObj line;
    line.m_route = {QPoint(20, 20), QPoint(80, 20), QPoint(80, 60)};
    QImage image = Blank(120, 100);
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            DrawConnectLineSelected(line, dc, Qt::black);
        }
    }
    EXPECT_EQ(At(image, 21, 21), kBlue) << "end point handle";
    EXPECT_EQ(At(image, 81, 21), kRed) << "bend handle";
    EXPECT_EQ(At(image, 81, 61), kBlue);
    EXPECT_EQ(At(image, 16, 16), kBlack) << "handle outline";
}

TEST_F(DrawDiagram, CommentShowsItsLinesOnGrey) {
    CBlockComment comment;
    comment.m_ptPos = QPoint(20, 20);
    comment.m_sizeBox = QSize(80, 40);
    comment.m_strText = QStringLiteral("Comment\r\nsecond");
    comment.m_nLineCount = 2;
    QImage image = Blank(150, 100);
    DeviceContext::TextLog log;
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            DrawComment(comment, dc);
        }
    }
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].y, 20);
    EXPECT_EQ(log.entries[1].y, 40);
    EXPECT_EQ(log.entries[0].font.nHeight, 12);
    EXPECT_EQ(log.entries[0].font.strFace, QStringLiteral("Arial"));
    EXPECT_EQ(log.entries[0].colour, kBlack);
    EXPECT_EQ(At(image, 21, 21), QColor(180, 180, 180)) << "opaque grey behind the text";

    comment.m_nLineCount = 0;
    QImage plain = Blank(150, 100);
    DeviceContext::TextLog none;
    {
        QPainter painter(&plain);
        {
            DeviceContext dc(painter);
            DrawCommentSelected(comment, dc);
        }
    }
    EXPECT_TRUE(none.entries.empty());
    EXPECT_EQ(At(plain, 22, 22), kRed) << "handle at the top-left corner";
    EXPECT_EQ(At(plain, 102, 62), kRed) << "handle at the bottom-right corner";
}

// A damaged project file can hold any font size: the comment is drawn in a
// font bounded to 2048 units, and a negative height counts as its magnitude.
TEST_F(DrawDiagram, CommentFontSizesFromTheFileAreBounded) {
    struct Case {
        int32_t lfHeight, lfWidth;
        int nHeight, nWidth;
    };
    for (const Case& c : {Case{-20, 7, 20, 7}, Case{0, -5, 12, 0}, Case{INT32_MIN, INT32_MAX, 2048, 2048},
                          Case{INT32_MAX, INT32_MIN, 2048, 0}}) {
        CBlockComment comment;
        comment.m_ptPos = QPoint(20, 20);
        comment.m_sizeBox = QSize(80, 40);
        comment.m_logFont.lfHeight = c.lfHeight;
        comment.m_logFont.lfWidth = c.lfWidth;
        QImage image = Blank(150, 100);
        DeviceContext::TextLog log;
        {
            QPainter painter(&image);
            {
                DeviceContext dc(painter);
                DrawComment(comment, dc);
            }
        }
        ASSERT_EQ(log.entries.size(), 1u) << c.lfHeight;
        EXPECT_EQ(log.entries[0].font.nHeight, c.nHeight) << c.lfHeight;
        EXPECT_EQ(log.entries[0].font.nWidth, c.nWidth) << c.lfWidth;
    }
}

TEST_F(DrawDiagram, CommentLinesOfAnyBoxHeightAndLineCount) {
    CBlockComment comment;
    comment.m_ptPos = QPoint(20, 20);
    comment.m_strText = QStringLiteral("a\r\nb\r\nc");
    for (const auto& [nHeight, nLineCount] :
         {std::pair{INT32_MAX, 1}, std::pair{INT32_MIN, -1}, std::pair{60, 3}}) {
        comment.m_sizeBox = QSize(80, nHeight);
        comment.m_nLineCount = nLineCount;
        QImage image = Blank(150, 100);
        DeviceContext::TextLog log;
        {
            QPainter painter(&image);
            {
                DeviceContext dc(painter);
                DrawComment(comment, dc);
            }
        }
        ASSERT_EQ(log.entries.size(), 3u) << nHeight;
        EXPECT_EQ(log.entries[0].y, 20) << nHeight;
    }
}

TEST_F(DrawDiagram, PowerRailIsFourWide) {
    CPowerBusObj rail(951, &view);
    rail.m_nWidth = 4;
    rail.m_nHeight = 150;
    QImage image = Blank(100, 200);
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            rail.Draw(view, dc, 0, Qt::black);
        }
    }
    EXPECT_EQ(At(image, 24, 100), kBlack);
    EXPECT_EQ(At(image, 23, 100), kBlack);
    EXPECT_EQ(At(image, 25, 100), kBlack);
    EXPECT_EQ(At(image, 20, 100), kWhite);
    EXPECT_EQ(At(image, 28, 100), kWhite);
    EXPECT_EQ(At(image, 24, 160), kWhite);
}

}  // namespace

// Block drawing checked on the pixels and texts that the layout fixes: frames,
// pin stubs, simulation colours, inversion dots, outlines, labels, comments,
// state texts, selection handles, symbols and value boxes.
#include "blocks/blocktimers.h"
#include "blocks/pulsetimers.h"
#include "drawfixture.h"
#include "platform/dc.h"

namespace {

class DrawBlocks : public DrawFixture {};

constexpr int kX = 100;
constexpr int kY = 60;

TEST_F(DrawBlocks, AndGateFrameAndInputStubs) {
    CBlockObj& gate = Place(300, kX, kY);  // 25 x 40, four inputs: pins every 8 units
    const QImage image = DrawOne(gate);
    EXPECT_EQ(At(image, kX, kY + 4), kBlack) << "left frame edge";
    EXPECT_EQ(At(image, kX + 25, kY + 4), kBlack) << "right frame edge";
    EXPECT_EQ(At(image, kX + 4, kY), kBlack) << "top frame edge";
    EXPECT_EQ(At(image, kX + 4, kY + 40), kBlack) << "bottom frame edge";
    EXPECT_EQ(At(image, kX + 2, kY + 2), kBodyFill);
    for (int k = 1; k <= 4; ++k) {
        const int p = kY + 8 * k;
        EXPECT_EQ(At(image, kX - 5, p), kBlack) << "stub starts 5 left of the body, pin " << k;
        EXPECT_EQ(At(image, kX - 1, p), kBlack);
        EXPECT_EQ(At(image, kX - 6, p), kWhite);
        EXPECT_EQ(At(image, kX - 3, p + 1), kWhite) << "one unit wide";
    }
    EXPECT_EQ(At(image, kX + 29, kY + 20), kBlack) << "output stub at half height";
    EXPECT_EQ(At(image, kX + 31, kY + 20), kWhite);
}

TEST_F(DrawBlocks, TwoInputBlockOf36PutsItsPinsAtThirds) {
    CBlockObj& xorGate = Place(306, kX, kY);
    ASSERT_EQ(xorGate.m_nHeight, 36);
    const QImage image = DrawOne(xorGate);
    EXPECT_EQ(At(image, kX - 3, kY + 12), kBlack);
    EXPECT_EQ(At(image, kX - 3, kY + 24), kBlack);
    EXPECT_EQ(At(image, kX - 3, kY + 18), kWhite);
}

TEST_F(DrawBlocks, SimulationColoursFollowEachPinValue) {
    CBlockObj& gate = Place(304, kX, kY);
    gate.m_nValue[0] = 1;
    gate.m_nValue[1] = 0;
    gate.m_nValue[kFirstOutputSlot] = 1;
    const QImage image = DrawOne(gate, kRed);
    EXPECT_EQ(At(image, kX - 3, kY + 8), kRed) << "input with value 1";
    EXPECT_EQ(At(image, kX - 3, kY + 16), kBlue) << "input with value 0";
    EXPECT_EQ(At(image, kX, kY + 4), kRed) << "frame in the call colour";
    EXPECT_EQ(At(image, kX + 28, kY + 20), kRed) << "output stub in the call colour";
}

TEST_F(DrawBlocks, InversionDotsSitTwoUnitsOutsideTheBody) {
    CBlockObj& gate = Place(300, kX, kY);
    gate.m_bInvert[kFirstOutputSlot] = 1;
    gate.m_bInvert[1] = 1;
    const QImage image = DrawOne(gate);
    // Output: a dot of diameter 5 centred at x + 27.
    EXPECT_EQ(At(image, kX + 27, kY + 20), kBlack);
    EXPECT_EQ(At(image, kX + 27, kY + 22), kBlack);
    EXPECT_EQ(At(image, kX + 27, kY + 18), kBlack);
    EXPECT_EQ(At(image, kX + 27, kY + 24), kWhite);
    EXPECT_EQ(At(image, kX + 27, kY + 16), kWhite);
    // Input slot 1 at x - 2.
    EXPECT_EQ(At(image, kX - 2, kY + 18), kBlack);
    EXPECT_EQ(At(image, kX - 2, kY + 14), kBlack);
    EXPECT_EQ(At(image, kX - 2, kY + 12), kWhite);
}

TEST_F(DrawBlocks, WordPinsStayBlackAndTwoWide) {
    CBlockObj& mod = Place(862, kX, kY);  // word input 0, parameter pin 1, word output
    mod.m_nValue[0] = 1;
    const QImage image = DrawOne(mod, kRed);
    const int p = kY + 12;
    EXPECT_EQ(At(image, kX - 3, p), kBlack);
    EXPECT_TRUE(At(image, kX - 3, p - 1) == kBlack || At(image, kX - 3, p + 1) == kBlack) << "two units wide";
    EXPECT_EQ(At(image, kX + 28, kY + 18), kBlack) << "word output stub";
}

TEST_F(DrawBlocks, AnalogElementsAreOutlinedBlackWhateverTheCallColour) {
    for (int nType : {606, 608, 609, 610}) {
        CBlockObj& element = Place(nType, kX, kY);
        const QImage image = DrawOne(element, kRed);
        EXPECT_EQ(At(image, kX, kY + 4), kBlack) << nType;
    }
    CBlockObj& input = Place(600, kX, kY);
    EXPECT_EQ(At(DrawOne(input, kRed), kX, kY + 4), kRed);
}

TEST_F(DrawBlocks, LadderCoilIsOutlinedOnlyWhileSimulating) {
    CBlockObj& coil = Place(703, kX, kY);
    view.nEditMode = MODE_SELECT;
    EXPECT_EQ(At(DrawOne(coil), kX, kY + 30), kBodyFill);
    view.nEditMode = MODE_SIMULATION;
    EXPECT_EQ(At(DrawOne(coil), kX, kY + 30), kBlack);
}

TEST_F(DrawBlocks, LabelsAreCentredSixteenAboveTheBlock) {
    struct Case {
        int nType;
        int nNumber;
        QString strName;
        QString strLabel;
    };
    const Case cases[] = {
        {300, 9003, QString(), QStringLiteral("B3")},
        {300, 9003, QStringLiteral("Pump"), QStringLiteral("B3 Pump")},
        {603, 1872, QString(), QStringLiteral("lo2")},
        {605, 617, QString(), QStringLiteral("Q101")},
        {600, 100 + 32 + 5, QString(), QStringLiteral("I105")},
        {602, 1000 + 21, QString(), QStringLiteral("S1.5")},
        {608, 4000 + 9, QString(), QStringLiteral("AI101")},
    };
    for (const Case& c : cases) {
        CBlockObj& block = Place(c.nType, kX, kY);
        block.m_nNumber = c.nNumber;
        block.m_strName = c.strName;
        DeviceContext::TextLog log;
        DrawOne(block);
        const auto* pEntry = log.Find(c.strLabel);
        ASSERT_NE(pEntry, nullptr) << c.strLabel.toStdString();
        EXPECT_EQ(pEntry->x, kX + (25 - 6 * int(c.strLabel.size())) / 2) << c.strLabel.toStdString();
        EXPECT_EQ(pEntry->y, kY - 16);
        EXPECT_EQ(pEntry->font, DcFont::FixedPitch(12, 6, QStringLiteral("Arial")));
    }
}

TEST_F(DrawBlocks, CommentLinesStackUpwardsFromTwentyFourAbove) {
    CBlockObj& gate = Place(300, kX, kY);
    gate.m_strComment = QStringLiteral("first\r\nsecond");
    {
        DeviceContext::TextLog log;
        DrawOne(gate);
        ASSERT_NE(log.Find(QStringLiteral("first")), nullptr);
        ASSERT_NE(log.Find(QStringLiteral("second")), nullptr);
        EXPECT_EQ(log.Find(QStringLiteral("first"))->y, kY - 36);
        EXPECT_EQ(log.Find(QStringLiteral("second"))->y, kY - 24);
        EXPECT_EQ(log.Find(QStringLiteral("second"))->x, kX);
    }
    gate.m_bShowComment = 0;
    DeviceContext::TextLog log;
    DrawOne(gate);
    EXPECT_EQ(log.Find(QStringLiteral("second")), nullptr);
}

TEST_F(DrawBlocks, StateTextBesideTheOutputExceptForFlags) {
    CBlockObj& output = Place(605, kX, kY);
    output.m_nValue[kFirstOutputSlot] = 1;
    QImage image = Blank();
    {
        QPainter painter(&image);
        DeviceContext::TextLog log;
        {
            DeviceContext dc(painter);
            output.DrawStateText(view, dc);
        }
        const auto* pOn = log.Find(QStringLiteral("ON"));
        ASSERT_NE(pOn, nullptr);
        DiagramRect rc;
        output.GetPinRect(rc, kFirstOutputSlot, 5);
        EXPECT_EQ(pOn->x, rc.left + 3);
        EXPECT_EQ(pOn->y, rc.bottom + 3);
        EXPECT_EQ(pOn->colour, kRed);
    }
    output.m_nValue[kFirstOutputSlot] = 0;
    CBlockObj& flag = Place(607, kX, kY);
    flag.m_nValue[kFirstOutputSlot] = 1;
    QPainter painter(&image);
    DeviceContext::TextLog log;
    {
        DeviceContext dc(painter);
        output.DrawStateText(view, dc);
    }
    ASSERT_NE(log.Find(QStringLiteral("OFF")), nullptr);
    EXPECT_EQ(log.Find(QStringLiteral("OFF"))->colour, kBlack);
    log.entries.clear();
    {
        DeviceContext dc(painter);
        flag.DrawStateText(view, dc);
    }
    EXPECT_EQ(log.Find(QStringLiteral("ON")), nullptr);
    EXPECT_EQ(log.Find(QStringLiteral("OFF")), nullptr);
}

TEST_F(DrawBlocks, SelectedBlockShowsFourRedHandles) {
    CBlockObj& gate = Place(300, kX, kY);
    QImage image = Blank();
    QPainter painter(&image);
    {
        DeviceContext dc(painter);
        gate.DrawSelected(view, dc);
    }
    painter.end();
    for (QPoint corner :
         {QPoint(kX, kY), QPoint(kX, kY + 40), QPoint(kX + 25, kY + 40), QPoint(kX + 25, kY)}) {
        EXPECT_EQ(At(image, corner.x() - 2, corner.y() - 2), kRed);
        EXPECT_EQ(At(image, corner.x() + 2, corner.y() + 2), kRed);
        EXPECT_EQ(At(image, corner.x() - 4, corner.y() - 4), kBlack);
    }
}

TEST_F(DrawBlocks, SelectedBlockInSimulationTakesItsOutputColour) {
    CBlockObj& gate = Place(300, kX, kY);
    gate.m_nValue[kFirstOutputSlot] = 1;
    view.nEditMode = MODE_SIMULATION;
    QImage image = Blank();
    QPainter painter(&image);
    {
        DeviceContext dc(painter);
        gate.DrawSelected(view, dc);
    }
    painter.end();
    EXPECT_EQ(At(image, kX, kY + 20), kRed);
}

TEST_F(DrawBlocks, PinUnderTheCursorIsOutlinedWhileConnecting) {
    CBlockObj& gate = Place(300, kX, kY);
    DiagramRect rc;
    gate.GetPinRect(rc, 0, 5);
    view.ptCursor = QPoint(rc.left + 1, rc.top + 1);
    view.nEditMode = MODE_CONNECT;
    QImage image = DrawOne(gate);
    EXPECT_EQ(At(image, rc.left, rc.top + 1), kBlack);
    EXPECT_EQ(At(image, rc.left + 3, rc.bottom), kBlack);
    view.nEditMode = MODE_SELECT;
    image = DrawOne(gate);
    EXPECT_EQ(At(image, rc.left, rc.top + 1), kWhite);
    // A connected input of a function block diagram is not highlighted.
    view.nEditMode = MODE_CONNECT;
    gate.m_nSource[0] = 9100;
    image = DrawOne(gate);
    EXPECT_EQ(At(image, rc.left, rc.top + 1), kWhite);
}

TEST_F(DrawBlocks, ValueBoxOfAWordBlockIsFilledPaleYellow) {
    CBlockObj& abs = Place(866, kX, kY);
    view.nEditMode = MODE_SIMULATION;
    QImage image = Blank();
    {
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            abs.SimulateAndDraw(view, &dc);
        }
    }
    const int b = kY + abs.m_nHeight;
    EXPECT_EQ(At(image, kX + 30, b + 8), kValueBoxFill);
    EXPECT_EQ(At(image, kX + 30, b + 1), kWhite);
    EXPECT_EQ(At(image, kX + 30, b + 15), kWhite);
}

TEST_F(DrawBlocks, OnDelayTimeText) {
    CBlockObj& onDelay = Place(400, kX, kY);
    onDelay.m_dCurrent = 75500;
    onDelay.m_nPar10 = 2;
    QString strText;
    onDelay.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("75:50s"));
    onDelay.m_dCurrent = 0;
    onDelay.m_nPar10 = 0;
    onDelay.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("00:00h"));
    CBlockObj& gate = Place(300, kX, kY);
    QString strUnchanged = QStringLiteral("x");
    gate.FormatTimeParam(view, strUnchanged);
    EXPECT_EQ(strUnchanged, QStringLiteral("x"));
}

}  // namespace

namespace {

// Units written straight into the image and units drawn by the painter (a
// clip that is not one rectangle sends everything through the painter) must agree.
TEST_F(DrawBlocks, DirectAndPainterPathsGiveTheSamePixels) {
    for (int nType : {300, 400, 605, 803, 866}) {
        CBlockObj& block = Place(nType, kX, kY);
        block.m_bInvert[kFirstOutputSlot] = 1;
        view.nEditMode = MODE_SELECT;
        const QImage direct = DrawOne(block);
        QImage painted = Blank();
        {
            QPainter painter(&painted);
            const QRegion clip = QRegion(0, 0, 100, 160) + QRegion(100, 1, 100, 159);
            ASSERT_GT(clip.rectCount(), 1);
            painter.setClipRegion(clip);
            {
                DeviceContext dc(painter);
                block.Draw(view, dc, 1, Qt::black);
            }
        }
        int nDiffering = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x) nDiffering += direct.pixel(x, y) != painted.pixel(x, y);
        EXPECT_EQ(nDiffering, 0) << "type " << nType;
    }
}

}  // namespace

namespace {

// The view's zoom scales every unit; text goes through the painter then.
TEST_F(DrawBlocks, ZoomScalesTheDrawing) {
    CBlockObj& gate = Place(300, 50, 30);
    QImage image = Blank(400, 300);
    DeviceContext::TextLog log;
    {
        QPainter painter(&image);
        painter.scale(2, 2);
        {
            DeviceContext dc(painter);
            gate.Draw(view, dc, 1, Qt::black);
        }
    }
    EXPECT_EQ(At(image, 100, 70), kBlack) << "left frame edge at twice its units";
    EXPECT_EQ(At(image, 104, 64), kBodyFill);
    EXPECT_EQ(At(image, 91, 76), kBlack) << "first input stub, two units thick";
    EXPECT_EQ(At(image, 91, 77), kBlack);
    ASSERT_NE(log.Find(QStringLiteral("B0")), nullptr);
    int nInk = 0;
    for (int y = 2 * 14; y < 2 * 26; ++y)
        for (int x = 2 * 56; x < 2 * 70; ++x) nInk += At(image, x, y) == kBlack;
    EXPECT_GT(nInk, 20) << "the label is drawn, scaled";
}

}  // namespace

namespace {

// The time text follows the parameter that is running: the on/off delay shows
// its off time (parameter 2's base) while idle after the pulse, the multiple
// function switch by its switch state.
TEST_F(DrawBlocks, TimeTextTakesTheBaseOfTheRunningParameter) {
    auto& onOff = static_cast<CBlockMPLR&>(Place(402, kX, kY));
    onOff.m_nPar10 = 0;  // parameter 1 in hours:minutes
    onOff.m_nPar15 = 1;  // parameter 2 in minutes:seconds
    onOff.m_dCurrent = 125000;
    QString strText;
    onOff.m_nTimerRunning = 1;
    onOff.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("00:02h"));
    onOff.m_nTimerRunning = 0;
    onOff.m_nShowParamFlag = 1;
    onOff.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("02:05m"));

    auto& mfs = static_cast<CBlockMFS&>(Place(409, kX, kY));
    mfs.m_nPar10 = 1;
    mfs.m_nPar15 = 2;
    mfs.m_dCurrent = 1990;
    mfs.m_nSwitchState = CBlockMFS::TRG_HELD;
    mfs.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("00:01m"));
    mfs.m_nSwitchState = CBlockMFS::LIGHT_TIME;
    mfs.FormatTimeParam(view, strText);
    EXPECT_EQ(strText, QStringLiteral("01:99s"));
}

}  // namespace

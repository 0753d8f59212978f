// The value boxes and state texts that the blocks of this library draw during
// simulation.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blockscanfixture.h"
#include "platform/dc.h"

namespace {

class BlockValuesDraw : public BlockScanFixture {
protected:
    BlockValuesDraw() {
        static int argc = 1;
        static char arg0[] = "blockvalues_draw_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
    }
    // A block placed at (10, 10) with the placed size.
    CBlockObj& Placed(int nType, int nNumber) {
        CBlockObj& block = Add(nType, nNumber);
        block.m_ptPos = QPoint(10, 10);
        block.m_nWidth = 26;
        block.m_nHeight = block.m_nInputCount == 4 ? 40 : 36;
        return block;
    }
    // One scan of the block with painting; the texts written are logged.
    QImage ScanAndPaint(CBlockObj& block) {
        QImage image(200, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            block.SimulateAndDraw(view, &dc);
        }
        return image;
    }
    static void ExpectText(const DeviceContext::TextLog& log, const QString& strText, QPoint pt) {
        const DeviceContext::TextLog::Entry* p = log.Find(strText);
        ASSERT_TRUE(p) << strText.toStdString();
        EXPECT_EQ(QPoint(p->x, p->y), pt) << strText.toStdString();
        EXPECT_EQ(p->font.nHeight, 12);
        EXPECT_EQ(p->font.nWidth, 6);
        EXPECT_TRUE(p->font.bFixedPitch);
    }
    const QColor kPale{255, 255, 204};
};

TEST_F(BlockValuesDraw, TimerShowsItsElapsedTimeInTheParameterBase) {
    auto& timer = Placed(400, 9000);
    timer.m_nPar10 = 2;
    timer.m_nPar9 = 99;  // 99.00 s, far away
    timer.m_dCurrent = 75500;
    timer.m_stPause = view.stSimNow;  // holds the elapsed time
    DeviceContext::TextLog log;
    const QImage image = ScanAndPaint(timer);
    ExpectText(log, QStringLiteral("75:50s"), QPoint(10, 10 + 36 + 2));
    // 1.5 x the width (39), 12 high.
    EXPECT_EQ(image.pixelColor(10 + 38, 10 + 36 + 13), kPale);
    EXPECT_EQ(image.pixelColor(10 + 39, 10 + 36 + 13), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(10 + 38, 10 + 36 + 14), QColor(Qt::white));
}

TEST_F(BlockValuesDraw, CounterShowsItsCount) {
    auto& counter = Placed(800, 9000);
    counter.m_dCurrent = 1234;
    counter.m_nSource[0] = 4711;  // R reads 0
    DeviceContext::TextLog log;
    ScanAndPaint(counter);
    ExpectText(log, QStringLiteral("  1234"), QPoint(10, 10 + 40 + 2));
}

TEST_F(BlockValuesDraw, HoursCounterShowsThreeLines) {
    auto& hours = static_cast<CBlockHCOUNTER&>(Placed(801, 9000));
    hours.m_nPar9 = 12;
    hours.m_nPar8 = 5;
    hours.m_nMiSetpoint = 12 * 60 + 5;
    hours.m_nMnRemaining = 125;
    hours.m_nOtMinutes = 61;
    {
        DeviceContext::TextLog log;
        const QImage image = ScanAndPaint(hours);
        ExpectText(log, QStringLiteral("MI=   12h 5m"), QPoint(10, 52));
        ExpectText(log, QStringLiteral("MN=    2h 5m"), QPoint(10, 64));
        ExpectText(log, QStringLiteral("OT=    1h 1m"), QPoint(10, 76));
        EXPECT_EQ(image.pixelColor(10 + 77, 10 + 40 + 37), kPale);
        EXPECT_EQ(image.pixelColor(10 + 78, 10 + 40 + 37), QColor(Qt::white));
    }
    auto& reference = Add(800, 9012);
    hours.m_pRefBlock[0] = &reference;
    DeviceContext::TextLog log;
    ScanAndPaint(hours);
    ExpectText(log, QStringLiteral("MI=     B12h"), QPoint(10, 52));
}

TEST_F(BlockValuesDraw, ThresholdTriggerShowsCountAndGateTime) {
    auto& trigger = static_cast<CBlockTHTRG&>(Placed(802, 9000));
    EnterSimulation();
    ScanAndPaint(trigger);
    AddMsToSystemTime(view.stSimNow, 430, view.stSimNow);
    trigger.m_nLastCount = 17;
    DeviceContext::TextLog log;
    ScanAndPaint(trigger);
    ExpectText(log, QStringLiteral("    17"), QPoint(10, 48));
    ExpectText(log, QStringLiteral("00:43s"), QPoint(10, 60));
}

TEST_F(BlockValuesDraw, AnalogInputShowsItsValueAndWord) {
    auto& ai = Placed(608, 4000);
    ai.m_nSimValue = 250;
    ai.m_nWordValue = -3;
    {
        DeviceContext::TextLog log;
        const QImage image = ScanAndPaint(ai);
        ExpectText(log, QStringLiteral("250   "), QPoint(10, 48));
        EXPECT_EQ(log.Find(QStringLiteral("-3    ")), nullptr);
        EXPECT_EQ(image.pixelColor(11, 10 + 36 + 13), kPale);
        EXPECT_EQ(image.pixelColor(11, 10 + 36 + 14), QColor(Qt::white));
    }
    ai.m_nWordValue = 40;
    DeviceContext::TextLog log;
    const QImage image = ScanAndPaint(ai);
    ExpectText(log, QStringLiteral("40    "), QPoint(10, 60));
    EXPECT_EQ(image.pixelColor(11, 10 + 36 + 25), kPale);
}

TEST_F(BlockValuesDraw, StateTextsOfInputsAndConstants) {
    auto paintState = [this](CBlockObj& block) {
        QImage image(200, 160, QImage::Format_RGB32);
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            block.DrawStateText(view, dc);
        }
    };
    auto& in = static_cast<CBlockIn&>(Placed(600, 100));
    in.m_fInputVoltage = 3.7f;
    {
        DeviceContext::TextLog log;
        paintState(in);
        ASSERT_TRUE(log.Find(QStringLiteral("OFF---3.7 v")));
        EXPECT_EQ(log.Find(QStringLiteral("OFF---3.7 v"))->colour, QColor(Qt::black));
    }
    in.m_nValue[kFirstOutputSlot] = 1;
    {
        DeviceContext::TextLog log;
        paintState(in);
        ASSERT_TRUE(log.Find(QStringLiteral("ON---3.7 v")));
        EXPECT_EQ(log.Find(QStringLiteral("ON---3.7 v"))->colour, QColor(255, 0, 0));
    }
    in.m_nNumber = 400;  // not one of the device's inputs: no voltage
    {
        DeviceContext::TextLog log;
        paintState(in);
        EXPECT_TRUE(log.Find(QStringLiteral("ON")));
    }
    auto& ai = Placed(608, 4000);
    {
        DeviceContext::TextLog log;
        paintState(ai);
        EXPECT_TRUE(log.Find(QStringLiteral("OFF---0.0 v")));
    }
    for (int nType : {602, 603, 604}) {
        DeviceContext::TextLog log;
        paintState(Placed(nType, 1000 + nType));
        EXPECT_EQ(log.Find(QStringLiteral("ON")), nullptr) << nType;
        EXPECT_EQ(log.Find(QStringLiteral("OFF")), nullptr) << nType;
    }
}

}  // namespace

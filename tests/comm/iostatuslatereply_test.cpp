// The I/O status poll against a device that answers a request late, at 9600
// baud and with the overview's own waits (they really last): a reply that
// comes after its read gave up is never shown as another request's values.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <ostream>
#include <utility>

#include "comm/iostatuspoll.h"
#include "comm/paintingwait.h"
#include "recordingiosink.h"
#include "settingsexchangerig.h"

namespace {

using Space = EmulatedDevice::Space;
using CellTexts = std::map<std::pair<int, int>, QString>;

constexpr int kBaud = 9600;
constexpr int kPollDelayMs = kMinPollDelayMs;  // the overview's default
// The device answers the late request after its read has given up, and the
// repeat of it a little late too.
constexpr int kFirstReplyLateMs = 1300;
constexpr int kRepeatReplyLateMs = 200;

const QString kTimeOutLine = QStringLiteral("Time Out! Can't Read Data in 1 Seconds, Please check!\r\n");

// Values that differ from block to block and from area to area.
void FillDevice(EmulatedDevice& device) {
    std::vector<bool> bits(1024);
    for (size_t n = 0; n < bits.size(); ++n) bits[n] = n % 3 == 0;
    device.SetDiscreteInputs(0, bits);
    device.SetCoils(0, bits);
    std::vector<uint16_t> words(1200);
    for (size_t n = 0; n < words.size(); ++n) words[n] = uint16_t(1000 + n);
    device.SetRegisters(Space::Input, 0, words);
    // From the AQ area on: the clock's registers lie below it.
    device.SetRegisters(Space::Holding, 564, std::span(words).subspan(564));
    const uint16_t clock[] = {2026, 12, 13, 8, 5, 9};  // 2026-12-13 08:05:09
    device.SetRegisters(Space::Holding, 301, clock);
}

// Every value cell of the view with the text of the device's own value.
CellTexts DeviceCells(const EmulatedDevice& device, IoStatusView view) {
    CellTexts cells;
    for (const IoStatusArea& area : IoStatusAreasOf(view)) {
        const bool bBits = area.byFunction == 1 || area.byFunction == 2;
        const int nValues = bBits ? 8 * area.nDataBytes : area.nDataBytes / 2;
        for (int i = 0; i < nValues; ++i) {
            const uint16_t wAt = uint16_t(area.wFirstRegister + i);
            int nValue = 0;
            switch (area.byFunction) {
                case 1:
                    nValue = device.Coil(wAt);
                    break;
                case 2:
                    nValue = device.DiscreteInput(wAt);
                    break;
                case 3:
                    nValue = device.Register(Space::Holding, wAt);
                    break;
                default:
                    nValue = device.Register(Space::Input, wAt);
                    break;
            }
            cells[{i / area.nPerRow + 1, area.nColumnOffset + i % area.nPerRow + 1}] =
                QString::number(nValue);
        }
    }
    return cells;
}

// The cells that show another value than the device's and those not shown,
// the first few of each.
QString Differences(const CellTexts& shown, const CellTexts& device) {
    QStringList wrong, missing;
    for (const auto& [cell, strDevice] : device) {
        const auto it = shown.find(cell);
        const QString strPlace = QStringLiteral("row %1 column %2").arg(cell.first).arg(cell.second);
        if (it == shown.end())
            missing << strPlace;
        else if (it->second != strDevice)
            wrong << QStringLiteral("%1 shows %2, the device holds %3").arg(strPlace, it->second, strDevice);
    }
    QString strText;
    if (!wrong.isEmpty())
        strText += QStringLiteral("%1 cells show another value:\n").arg(wrong.size()) +
                   wrong.mid(0, 6).join(QLatin1Char('\n')) + QLatin1Char('\n');
    if (!missing.isEmpty())
        strText += QStringLiteral("%1 cells not shown, from %2\n").arg(missing.size()).arg(missing.front());
    return strText;
}

struct LateCase {
    const char* pszName;
    IoStatusView view;
    int nFunction;  // the function of the late request; 0 when every reply is in time
    int nSkip;      // requests of that function answered in time before it
};

void PrintTo(const LateCase& c, std::ostream* pOut) { *pOut << c.pszName; }

const LateCase kCases[] = {
    {"InTime_IQAIAQ", IoStatusView::inputsOutputs, 0, 0},
    {"InTime_Flags", IoStatusView::flags, 0, 0},
    {"InTime_AnalogFlags", IoStatusView::analogFlags, 0, 0},
    {"LateFirstBlock_IQAIAQ", IoStatusView::inputsOutputs, 2, 0},
    {"LateFirstBlock_Flags", IoStatusView::flags, 1, 0},
    // The clock's read (function 3 as well) comes first.
    {"LateFirstBlock_AnalogFlags", IoStatusView::analogFlags, 3, 1},
    {"LateClock", IoStatusView::inputsOutputs, 3, 0},
};

class IoStatusLateReplyTest : public ::testing::TestWithParam<LateCase>, protected SettingsExchangeRig {
protected:
    void SetUp() override {
        EnsureCoreApplication();
        m_device.SetAddress(1);
        m_device.SetBaudRate(kBaud);
        FillDevice(m_device);
        m_dispatcher.SetChosenPort({1, m_device.Path()});
        ASSERT_TRUE(m_dispatcher.OpenPort(kBaud, 8, 0, 0));
        // The overview's waits: they last, painting meanwhile.
        m_poll.m_pfnDelayMs = PaintingPauseInputQueued;
        m_dispatcher.Link().m_pfnWhileWaiting = KeepPaintingInputQueued;
    }
    void TearDown() override { m_dispatcher.CloseTransferPort(); }

    CellTexts ShownCells() const {
        CellTexts cells;
        for (const auto& [cell, shown] : m_sink.m_cells) cells[cell] = shown.strText;
        return cells;
    }

    CIOStatusPoll m_poll{m_dispatcher, m_exchange};
    RecordingSink m_sink;
};

TEST_P(IoStatusLateReplyTest, EveryValueShownIsTheDevicesOwn) {
    const LateCase& c = GetParam();
    const bool bLate = c.nFunction != 0;
    if (bLate) {
        m_device.InjectFault({.kind = DeviceFault::LateReply,
                              .function = c.nFunction,
                              .skip = c.nSkip,
                              .delayMs = kFirstReplyLateMs});
        m_device.InjectFault(
            {.kind = DeviceFault::LateReply, .function = c.nFunction, .delayMs = kRepeatReplyLateMs});
    }
    EXPECT_TRUE(m_poll.PollOnce({1, kPollDelayMs, c.view}, m_sink));
    EXPECT_EQ(m_frame.m_log.toStdString(), (bLate ? kTimeOutLine : QString()).toStdString())
        << "one read timed out, its repeat did not";
    EXPECT_EQ(m_sink.m_strTime.toStdString(), "8:5:9");
    const QString strDifferences = Differences(ShownCells(), DeviceCells(m_device, c.view));
    EXPECT_TRUE(strDifferences.isEmpty()) << strDifferences.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Replies, IoStatusLateReplyTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LateCase>& info) { return info.param.pszName; });

}  // namespace

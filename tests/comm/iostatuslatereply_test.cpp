// The I/O status poll against a device that answers a request late, at 9600
// baud and with the overview's own waits (they really last): the device
// answers every send of a request, the first one late and each further one a
// little after the one before, as a busy device works through what it was
// sent. Whenever the first reply comes within the poll's attempts at the
// request, no cell ever shows another request's value, and the replies still
// owed are never read by a later request, of the same poll or of the next.
#include <gtest/gtest.h>

#include <QStringList>
#include <map>
#include <ostream>
#include <tuple>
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
// Each further send of the late request is answered this long after the reply before.
constexpr int kRepeatReplyLateMs = 200;
// Long enough for a reply that has left the device to be counted as sent.
constexpr int kReplyCountedMs = 50;

const QString kTimeOutLine = QStringLiteral("Time Out! Can't Read Data in 1 Seconds, Please check!\r\n");
const QString kCheckSumError = QStringLiteral("Check Sum Error!\r\n");
const QString kReadDataError = QStringLiteral("Read Data Error!\r\n");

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

// The request answered late: the first of those with `nFunction` after
// `nSkip` of them answered in time. Its first send is answered `nFirstDelayMs`
// late (the fault `kind` applied to that reply), and each of its `nRepeats`
// further sends kRepeatReplyLateMs after the reply before.
void AnswerLate(EmulatedDevice& device, int nFunction, int nSkip, int nFirstDelayMs, int nRepeats,
                DeviceFault kind = DeviceFault::LateReply) {
    device.InjectFault({.kind = kind, .function = nFunction, .skip = nSkip, .delayMs = nFirstDelayMs});
    if (nRepeats > 0)
        device.InjectFault({.kind = DeviceFault::LateReply,
                            .function = nFunction,
                            .times = nRepeats,
                            .delayMs = kRepeatReplyLateMs});
}

// When the late request's first reply comes. The poll reads for a time-out,
// waits one more before it sends again, and tries three times: sends at 0, 2
// and 4 s, reads until 1, 3 and 5 s.
struct FirstReply {
    const char* pszName;
    int nDelayMs;   // 0: every reply in time
    int nTimeOuts;  // reads of the late request that time out, each followed by a repeat
};

const FirstReply kFirstReplies[] = {
    {"InTime", 0, 0},
    // Dropped while the poll waits before its repeat; the repeat reads its own reply.
    {"WhileWaitingToRepeat", 1300, 1},
    // Read by the repeat, whose own reply is still owed.
    {"DuringTheRepeat", 2300, 1},
    // Read by the last attempt, with the replies to both repeats still owed.
    {"DuringTheLastAttempt", 4300, 2},
};

struct LateRequest {
    const char* pszName;
    IoStatusView view;
    int nFunction;
    int nSkip;
};

// The clock's read (function 3 as well) comes first.
constexpr LateRequest kFirstBlockOfAnalogFlags{"FirstBlockOfAnalogFlags", IoStatusView::analogFlags, 3, 1};
constexpr LateRequest kClock{"Clock", IoStatusView::inputsOutputs, 3, 0};

const LateRequest kLateRequests[] = {
    {"FirstBlockOfIQAIAQ", IoStatusView::inputsOutputs, 2, 0},
    {"FirstBlockOfFlags", IoStatusView::flags, 1, 0},
    kFirstBlockOfAnalogFlags,
    kClock,
};

using LateCase = std::tuple<FirstReply, LateRequest>;

void PrintTo(const FirstReply& c, std::ostream* pOut) { *pOut << c.pszName; }
void PrintTo(const LateRequest& c, std::ostream* pOut) { *pOut << c.pszName; }

class IoStatusLateReplyTest : public ::testing::Test, protected SettingsExchangeRig {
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

    // Polls with a fresh record of what is shown.
    bool Poll(IoStatusView view) {
        m_sink = RecordingSink();
        return m_poll.PollOnce({1, kPollDelayMs, view}, m_sink);
    }
    CellTexts ShownCells() const {
        CellTexts cells;
        for (const auto& [cell, shown] : m_sink.m_cells) cells[cell] = shown.strText;
        return cells;
    }
    // Every reply the device owed had come before the poll ended.
    bool NothingOwed() const { return m_device.WaitForReplies(m_device.Requests().size(), kReplyCountedMs); }
    void ExpectTheDevicesValues(IoStatusView view) const {
        EXPECT_EQ(m_sink.m_strTime.toStdString(), "8:5:9");
        const QString strDifferences = Differences(ShownCells(), DeviceCells(m_device, view));
        EXPECT_TRUE(strDifferences.isEmpty()) << strDifferences.toStdString();
    }

    CIOStatusPoll m_poll{m_dispatcher, m_exchange};
    RecordingSink m_sink;
};

class IoStatusLateReplyTable : public IoStatusLateReplyTest,
                               public ::testing::WithParamInterface<LateCase> {};

TEST_P(IoStatusLateReplyTable, EveryValueShownIsTheDevicesOwn) {
    const auto& [first, late] = GetParam();
    if (first.nDelayMs > 0) AnswerLate(m_device, late.nFunction, late.nSkip, first.nDelayMs, first.nTimeOuts);
    EXPECT_TRUE(Poll(late.view)) << m_frame.m_log.toStdString();
    QString strTimeOuts;
    for (int n = 0; n < first.nTimeOuts; ++n) strTimeOuts += kTimeOutLine;
    EXPECT_EQ(m_frame.m_log.toStdString(), strTimeOuts.toStdString())
        << "the reads that gave up log their time-out, nothing else";
    ExpectTheDevicesValues(late.view);
    EXPECT_TRUE(NothingOwed()) << "the poll ended before every reply owed had come";
}

INSTANTIATE_TEST_SUITE_P(Replies, IoStatusLateReplyTable,
                         ::testing::Combine(::testing::ValuesIn(kFirstReplies),
                                            ::testing::ValuesIn(kLateRequests)),
                         [](const ::testing::TestParamInfo<LateCase>& info) {
                             return std::string(std::get<0>(info.param).pszName) + "_" +
                                    std::get<1>(info.param).pszName;
                         });

// A poll that fails on a late reply it read, whose CRC is wrong, while the
// replies to its repeats are still owed: the next poll on the port, which
// stays open, reads only its own replies.
struct FailingCase {
    LateRequest late;
    int nFirstDelayMs;
    int nRepeats;
    QString strLog;
};

void PrintTo(const FailingCase& c, std::ostream* pOut) { *pOut << c.late.pszName; }

const FailingCase kFailingCases[] = {
    {kFirstBlockOfAnalogFlags, 2300, 1, kTimeOutLine + kCheckSumError + kReadDataError},
    {kClock, 4300, 2, kTimeOutLine + kTimeOutLine + kCheckSumError},
};

class IoStatusFailedPollTest : public IoStatusLateReplyTest,
                               public ::testing::WithParamInterface<FailingCase> {};

TEST_P(IoStatusFailedPollTest, HandsNoReplyToTheNextPoll) {
    const FailingCase& c = GetParam();
    AnswerLate(m_device, c.late.nFunction, c.late.nSkip, c.nFirstDelayMs, c.nRepeats,
               DeviceFault::CorruptCrc);
    EXPECT_FALSE(Poll(c.late.view));
    EXPECT_EQ(m_frame.m_log.toStdString(), c.strLog.toStdString());
    EXPECT_TRUE(NothingOwed()) << "the failed poll ended before every reply owed had come";

    m_frame.m_log.clear();
    EXPECT_TRUE(Poll(c.late.view)) << m_frame.m_log.toStdString();
    EXPECT_EQ(m_frame.m_log.toStdString(), "");
    ExpectTheDevicesValues(c.late.view);
}

INSTANTIATE_TEST_SUITE_P(Replies, IoStatusFailedPollTest, ::testing::ValuesIn(kFailingCases),
                         [](const ::testing::TestParamInfo<FailingCase>& info) {
                             return info.param.late.pszName;
                         });

}  // namespace

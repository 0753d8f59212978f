// One poll of the I/O status overview against the emulated device on a
// pseudo-terminal, paced to a 9600 baud line, with the overview's default
// 10 ms delay between polls and waits that really last. The device answers
// every request in time: the figure is what a poll costs when nothing goes
// wrong, per view.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "comm/commdispatcher.h"
#include "comm/devicesettings.h"
#include "comm/devicesettingsexchange.h"
#include "comm/iostatuspoll.h"
#include "commbenchfakes.h"
#include "emulateddevice.h"
#include "recordingui.h"

namespace {

constexpr int kBaud = 9600;
constexpr int kPollDelayMs = 10;

class NoSink : public IIoStatusSink {
public:
    void ShowDeviceTime(const QString&) override {}
    void ShowCells(std::span<const IoStatusCell>) override {}
};

void BM_PollOnce(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_comm_iostatuspoll";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const auto view = IoStatusView(state.range(0));
    EmulatedDevice device;
    device.SetBaudRate(kBaud);
    RecordingUi ui;
    BenchFrame frame;
    NoDialogs dialogs;
    CCommDispatcher comm(ui, frame, dialogs);
    DeviceSettings settings;
    CDeviceSettingsExchange exchange(comm, settings);
    CIOStatusPoll poll(comm, exchange);
    comm.SetChosenPort({1, device.Path()});
    if (!comm.OpenPort(kBaud, 8, 0, 0)) {
        state.SkipWithError("the pseudo-terminal did not open");
        return;
    }
    NoSink sink;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool bOk = poll.PollOnce({1, kPollDelayMs, view}, sink);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!bOk) {
            state.SkipWithError(frame.m_log.toStdString().c_str());
            break;
        }
    }
    comm.CloseTransferPort();
}
BENCHMARK(BM_PollOnce)
    ->ArgName("view")
    ->Arg(int(IoStatusView::inputsOutputs))
    ->Arg(int(IoStatusView::flags))
    ->Arg(int(IoStatusView::analogFlags))
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace

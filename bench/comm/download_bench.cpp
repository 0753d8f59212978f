// The download of the largest program image (0x6000 bytes of block code and
// 16 message texts) to the emulated device on a pseudo-terminal, paced to the
// line time of every request and reply at 115200 baud, without the fixed
// pause before the read-back. The figure to watch: wall time over the wire
// time of all frames (goal: at most 1.1). Run unpaced (baud 0), the time per
// exchange is what the program and the emulated device add to the line.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <chrono>

#include "comm/commdispatcher.h"
#include "comm/programtransfer.h"
#include "commbenchfakes.h"
#include "emulateddevice.h"
#include "image/dorvacorerule.h"
#include "image/imagechecksum.h"
#include "image/imageregions.h"
#include "model/dorvadoc.h"
#include "recordingui.h"

namespace {

constexpr int kMessageTexts = 16;

// The largest image the device holds, filled with a pattern.
DownloadImage LargestImage() {
    DownloadImage image;
    image.pBuilder = std::make_unique<CDorvaCoreRule>();
    CDorvaCoreRule& b = *image.pBuilder;
    b.m_nCodeSize = kMaxCodeBytes;
    b.m_pSection[0].assign(kSettingsImageBytes, 0);
    b.m_pSection[1].assign(kMaxCodeBytes, 0);
    b.m_pMsgText.assign(size_t(kMessageTexts) * CDorvaCoreRule::kMsgTextRecordBytes, 0);
    uint8_t n = 0;
    for (auto* pArea : {&b.m_pSection[0], &b.m_pSection[1], &b.m_pMsgText})
        for (uint8_t& by : *pArea) by = n += 37;
    const int nWords = int(b.m_pMsgText.size()) / 2;
    b.m_pSection[0][0x3F2] = uint8_t(nWords);
    b.m_pSection[0][0x3F3] = uint8_t(nWords >> 8);
    MakeWireCopy(b.m_pSection[0], b.m_pWire[0]);
    MakeWireCopy(b.m_pSection[1], b.m_pWire[1]);
    MakeWireCopy(b.m_pMsgText, b.m_pMsgTextWire);
    return image;
}

void BM_DownloadLargestImage(benchmark::State& state) {
    static int argc = 1;
    static char name[] = "bench_comm_download";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const DownloadImage image = LargestImage();
    CDorvaDoc doc;
    doc.m_hardware.wHardwareType = 0x5288;
    doc.m_hardware.wVersion = 0xC100;
    // Every frame with its reply: the identification, start, the writes, the read-back, the end.
    const size_t nFrames =
        (kSettingsImageBytes + kMaxCodeBytes) / 128 + image.pBuilder->m_pMsgText.size() / 128;
    const size_t nWireBytes = (8 + 11) + (8 + 19) + nFrames * (137 + 8) + nFrames * (8 + 133) + (8 + 8);
    const size_t nExchanges = 2 * nFrames + 3;
    const int nBaud = int(state.range(0));
    const double dWireSeconds =
        std::chrono::duration<double>(EmulatedDevice::WireTime(nWireBytes, nBaud)).count();

    for (auto _ : state) {
        EmulatedDevice device;
        device.SetBaudRate(nBaud);
        RecordingUi ui;
        BenchFrame frame;
        NoDialogs dialogs;
        CCommDispatcher comm(ui, frame, dialogs);
        comm.SetChosenPort({1, device.Path()});
        CProgramTransfer transfer(comm, ui);
        transfer.m_pauses.nBeforeVerifyMs = 0;
        if (!comm.OpenTransferPort()) {
            state.SkipWithError("the pseudo-terminal did not open");
            break;
        }
        const auto start = std::chrono::steady_clock::now();
        const TransferEnd end = transfer.WriteProgramToDevice(image, doc);
        const double dSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        comm.CloseTransferPort();
        if (end != TransferEnd::succeeded) {
            state.SkipWithError(frame.m_log.toStdString().c_str());
            break;
        }
        state.SetIterationTime(dSeconds);
        if (nBaud > 0) {
            state.counters["wire_s"] = dWireSeconds;
            state.counters["wall_over_wire"] = dSeconds / dWireSeconds;
        }
        state.counters["ms_per_exchange"] = 1000 * dSeconds / double(nExchanges);
    }
}
BENCHMARK(BM_DownloadLargestImage)
    ->Arg(115200)
    ->Arg(0)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

}  // namespace

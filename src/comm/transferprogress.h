#pragma once

#include <QString>
#include <functional>

// What a progress message tells the progress dialog to show (its lParam).
enum ProgressPhase : int {
    PHASE_FAILURE = -1,
    PHASE_WAITING = 0,
    PHASE_START = 1,
    PHASE_PERCENT = 2,
    PHASE_COMMUNICATION = 3,
    PHASE_NO_CANCEL = 5,  // Cancel is refused
    PHASE_UPLOAD = 6,
    PHASE_DOWNLOAD = 7,
    PHASE_READ_DISPLAY = 8,
    PHASE_WRITE_DISPLAY = 9,
};

// String-table ids of the progress dialog's texts.
namespace progresstext {
constexpr int Waiting = 620;
constexpr int Start = 621;
constexpr int Failure = 631;
constexpr int Upload = 638;    // "Device->PC"
constexpr int Download = 639;  // "PC->Device"
constexpr int Communication = 618;
constexpr int ReadDisplay = 619;
constexpr int WriteDisplay = 623;
constexpr int CancelRefused = 644;
}  // namespace progresstext

// The contents of the transfer progress dialog: status message, bar position
// (0..100), caption and percentage text. Built headless so that the phase
// table is tested without a window.
struct TransferProgressView {
    QString strStatus = QStringLiteral("Data is transferring...");
    int nBar = 0;
    QString strCaption = QStringLiteral("PC-->PLC");
    QString strPercent;

    // The window's initial percentage text, from the bar's position.
    void Init();
    // Applies one progress message (value, phase) as its phase says; texts by
    // number come from `loadString`.
    void Apply(int nValue, int nPhase, const std::function<QString(int)>& loadString);
};

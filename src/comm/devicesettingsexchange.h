#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "comm/commresult.h"
#include "comm/devicesettings.h"
#include "comm/transfersequences.h"

class CCommDispatcher;

// What the exchange needs of the clock dialog: after a clock or calibration
// read the dialog's window (when it has one) shows the new field values.
class IClockDialogRefresh {
public:
    virtual ~IClockDialogRefresh() = default;
    // `bDateTime`: the date and time were read (the picker follows them), else
    // the calibration.
    virtual void OnClockFieldsRead(bool bDateTime) = 0;
};

// The exchange of device settings with the dialogs' fields: one request of
// the device dialogs, with the transfer port open, moves the clock, its
// calibration, the summer/winter time rule, the WiFi module's settings or the
// remote WiFi module's block between the fields and the device. Replies are
// checked before use, and a failed read leaves every field as it was.
class CDeviceSettingsExchange : public ISettingsExchange {
public:
    // How long a settings read waits for its reply.
    static constexpr int kSettingsReadTimeoutMs = 1000;

    CDeviceSettingsExchange(CCommDispatcher& comm, DeviceSettings& settings);

    void SetClockRefresh(IClockDialogRefresh* pRefresh) { m_pClockRefresh = pRefresh; }

    // Performs the first operation whose flag is set, in the order clock write,
    // calibration write, WiFi write, summer/winter write, remote WiFi write,
    // clock read, calibration read, summer/winter read, WiFi read, remote WiFi
    // read. XCHG_DONE on success and when no known flag is set, XCHG_FAILED on
    // any failure.
    int DeviceSettingsExchange(int nFlags) override;

    // Reads `nBytes` of a settings area into `data` (the reply's data bytes):
    // kind 2 the clock (register 301), 0x20 the calibration (262), 0x80 the
    // WiFi module (9160), 8 the summer/winter memory (function 0xF9), any other
    // kind register 0. Time-out kSettingsReadTimeoutMs; a failing check logs its text.
    bool ReadSettingsRecord(std::vector<uint8_t>& data, int nBytes, CommResult& error, int nKind);
    // Writes a record with function 220 (kind 0x1, `wRegister` in its register
    // field), 234 (0x10) or 233 (0x4, 0x40), logs its start line and judges the
    // reply; `nFlags` chooses the WiFi texts of the 233 lines.
    bool WriteSettingsRecord(std::span<const uint8_t> record, CommResult& error, int nKind, int nFlags,
                             uint16_t wRegister = 0);

private:
    // The identification's device type and second byte when the device answers
    // (and, with `nRequiredType` not 0, is of that type; else the mismatch line).
    bool Identify(uint8_t& byType, uint8_t& bySecond, uint8_t nRequiredType = 0);
    int WriteClock();
    int WriteCalibration();
    int WriteSummerWinter(int nFlags);
    int WriteWifi();
    int WriteRemoteWifi();
    int ReadClock();
    int ReadCalibration();
    int ReadSummerWinter();
    bool ReadSummerWinterInto(SummerWinterSettings& dst);
    int ReadWifi();
    int ReadRemoteWifi();
    bool SendAndReceive(std::span<const uint8_t> frame, std::vector<uint8_t>& reply, uint16_t wLength,
                        int nTimeoutMs, CommResult& error);

    CCommDispatcher& m_comm;
    DeviceSettings& m_settings;
    IClockDialogRefresh* m_pClockRefresh = nullptr;
};

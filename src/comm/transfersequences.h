#pragma once

class CDorvaDoc;

// The device sequences that the request dispatcher runs with the transfer port
// open. Each is installed by the part that builds it; a request whose sequence
// is not installed ends without touching the port.

// Program download, upload and clear.
class IProgramTransfer {
public:
    virtual ~IProgramTransfer() = default;
    // The diagram check before a download; shows its own refusal.
    virtual bool CheckDownloadable(CDorvaDoc& doc) = 0;
    virtual bool DownloadProgram(CDorvaDoc& doc) = 0;
    virtual bool UploadProgram() = 0;
    virtual bool ClearDeviceProgram() = 0;
};

// One exchange of device settings with the device dialogs' fields.
class ISettingsExchange {
public:
    virtual ~ISettingsExchange() = default;
    // `nFlags`: the XCHG_ flags; the result is an ExchangeResult (0 failed, 2 done).
    virtual int DeviceSettingsExchange(int nFlags) = 0;
};

// The I/O status overview, a modal dialog that opens and closes the port itself.
class IIoStatusDialog {
public:
    virtual ~IIoStatusDialog() = default;
    virtual void RunModal() = 0;
};

#pragma once

#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "comm/commport.h"
#include "comm/commresult.h"
#include "comm/modbus.h"
#include "comm/seriallink.h"
#include "comm/seriallinkhost.h"

class CDorvaDoc;
class ICommFrame;
class IDeviceDialogs;
class IIoStatusDialog;
class IProgramTransfer;
class ISettingsExchange;
class IUiServices;

// Result of a port check by ProbeDevicePort.
enum class ProbeResult { answered, silent, notOpened };

// The main frame's device communication: every device request arrives here
// (OnCommRequest) and is carried out on the UI thread with the transfer port
// opened before and closed after its sequence. It owns the serial link and the
// frame's Modbus frame layer and holds the routines every sequence shares: the
// transfer port, the progress reporter, the transfer log, the device-dialog
// launcher and the device identification.
//
// While an operation runs, its waits for the device and its pauses keep the
// program painting, so queued calls are delivered; the user's input meanwhile,
// a window's close request among it, is dropped (KeepPainting). One operation
// runs at a time: a request that arrives while one runs waits and runs after
// it, in arrival order.
class CCommDispatcher : public ISerialLinkHost {
public:
    static constexpr int kTransferBaudRate = 115200;

    CCommDispatcher(IUiServices& ui, ICommFrame& frame, IDeviceDialogs& dialogs);
    CCommDispatcher(const CCommDispatcher&) = delete;
    CCommDispatcher& operator=(const CCommDispatcher&) = delete;

    // The sequences of the other parts; null: not installed.
    void SetProgramTransfer(IProgramTransfer* pTransfer) { m_pProgramTransfer = pTransfer; }
    void SetSettingsExchange(ISettingsExchange* pExchange) { m_pSettingsExchange = pExchange; }
    void SetIoStatusDialog(IIoStatusDialog* pDialog) { m_pIoStatusDialog = pDialog; }

    // A device request: the operation code and its parameter.
    void OnCommRequest(int nOperation, int nParam);
    // An operation is running.
    bool IsBusy() const { return m_bBusy; }

    // Opens the chosen port with the given line settings (parity code 0 none,
    // 1 odd, 2 even; stop-bits code 0 one, 2 two); a port that does not open is
    // named in a message box. Without a chosen port nothing is opened and the
    // open flag is returned.
    bool OpenPort(int nBaudRate, int nByteSize, int nParity, int nStopBits);
    // The transfer port: 115200 baud, 8 data bits, no parity, one stop bit.
    bool OpenTransferPort() { return OpenPort(kTransferBaudRate, 8, 0, 0); }
    void CloseTransferPort();
    // COM Configuration: runs the configuration dialog; OK takes its port.
    void OnComConfiguration();

    void ReportProgress(int nKind, int nValue) override;
    // Appends a fixed text (never used as a format) to the log.
    void AppendTransferLog(const QString& strText) override;

    // The device-dialog launcher: the result of the number's action (-1 when
    // it has none). Number 2 fills `password` with one byte per character of
    // the password dialog's text; number 13 sets `nFlag` to 1.
    int ShowDeviceDialog(int nNumber, int* pFlag = nullptr, std::vector<uint8_t>* pPassword = nullptr);
    // File/New of a function block diagram.
    void SendFileNew();

    // Checks whether a device answers on `port`: opens it as the transfer port,
    // sends the end-of-download frame with the status byte and waits 3 s for an
    // 8-byte reply. The chosen port is the same afterwards, whatever happened.
    ProbeResult ProbeDevicePort(CommResult& error, uint8_t byStatus, const CommPort& port);

    // Reads the device identification (function 3, register 210, 3 registers)
    // into `reply` (11 bytes: byte 3 the device type). A failing reply check
    // logs its text; failures of the port layer keep its code unlogged here.
    bool ReadDeviceIdent(std::vector<uint8_t>& reply, CommResult& error);

    CSerialLink& Link() { return m_link; }
    ICommFrame& Frame() { return m_frame; }
    // The chosen port: number and device path (the number 0: none).
    CommPort ChosenPort() const { return {m_link.m_nComPort, m_link.m_strDevicePath}; }
    void SetChosenPort(const CommPort& port);

    CModBus m_modbus;
    // The operation last recorded; the progress reporter chooses phases by it.
    int m_nCommOp = 0;
    // The wait between steps, painting meanwhile (PaintingPause); tests replace it.
    std::function<void(int nMs)> m_pfnDelayMs;

private:
    void Dispatch(int nOperation, int nParam);
    // The port frame of an operation: chooses a port when none is, opens the
    // transfer port, runs the work and closes the port. False when the port did
    // not open (the work did not run).
    bool WithPort(const std::function<void()>& work);
    void RunDownload();
    // Checks the diagram and downloads it with the port, then waits a second.
    void DownloadDocument(CDorvaDoc& doc);
    // Read the settings of a device dialog, then show it.
    void ReadThenShow(int nOperation);
    void RunExchange(int nFlags);
    void RunRemoteWifiReset();
    void ShowFailureBox();

    IUiServices& m_ui;
    ICommFrame& m_frame;
    IDeviceDialogs& m_dialogs;
    CSerialLink m_link;
    IProgramTransfer* m_pProgramTransfer = nullptr;
    ISettingsExchange* m_pSettingsExchange = nullptr;
    IIoStatusDialog* m_pIoStatusDialog = nullptr;
    bool m_bBusy = false;
    std::deque<std::pair<int, int>> m_pending;
};

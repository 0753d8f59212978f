#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "comm/commresult.h"
#include "comm/transfersequences.h"
#include "image/downloadimage.h"
#include "image/imagerebuildoutcome.h"
#include "platform/uiservices.h"

class CCommDispatcher;
class CDorvaCoreRule;
class CDorvaDoc;

// What the upload needs of the shell and the diagram view: the new project it
// rebuilds the uploaded program into. The application implements it; tests
// use the view's editing logic over a document of their own.
class IUploadTarget {
public:
    virtual ~IUploadTarget() = default;
    // A new, empty function block diagram that becomes the active project
    // (File/New without the Properties sheet; the extra status-bar panes are
    // added when no project window is open yet). Null when none could be made.
    virtual CDorvaDoc* CreateUploadDocument() = 0;
    // Rebuilds the new document from the uploaded image in working byte
    // order through its view: the settings regions, then the diagram.
    virtual ImageRebuildOutcome RebuildDocument(CDorvaCoreRule& builder, CDorvaDoc& doc) = 0;
    // After the rebuild: the one undo snapshot, the current hardware code and
    // the series pane follow the new document.
    virtual void FinishUploadDocument(CDorvaDoc& doc) = 0;
};

// The fixed pauses of the sequences; tests and the benchmark shorten them.
struct TransferPauses {
    int nBeforeVerifyMs = 5000;  // the device stores the download before it is read back
    int nAfterClearMs = 2000;    // the device erases before the next request
};

// How a transfer ended.
enum class TransferEnd {
    succeeded,  // end frame with status 1
    refused,    // the device refused or the read-back differed: end frame with status 0
    suspended,  // stopped early: no end frame, or a time-out or exception reply on the way
};

// The program transfers of the Tools menu and the view's PC->Device, run by
// the request dispatcher with the transfer port open: the download with its
// read-back comparison, the upload that rebuilds a new project, and the clear
// of the device program and password. Every step is logged, every failure
// ends with a message box, and nothing beyond the received bytes is read.
class CProgramTransfer : public IProgramTransfer {
public:
    CProgramTransfer(CCommDispatcher& comm, IUiServices& ui);

    void SetUploadTarget(IUploadTarget* pTarget) { m_pUploadTarget = pTarget; }
    // The project's start-up logo file converted to the display picture;
    // unset or empty: the logo stored in the project is sent.
    std::function<std::optional<StartupLogo>(const CDorvaDoc&)> m_pfnConvertLogo;
    // The download time stamp; empty: the local time.
    std::optional<QDateTime> m_timeStamp;
    // The pauses and their wait (by default one that keeps the progress
    // dialog painting).
    TransferPauses m_pauses;
    std::function<void(int nMs)> m_pfnPause;

    // ---- IProgramTransfer
    bool CheckDownloadable(CDorvaDoc& doc) override;
    bool DownloadProgram(CDorvaDoc& doc) override;
    bool UploadProgram() override;
    bool ClearDeviceProgram() override;

    // ---- Download
    // The bytes the whole exchange sends and receives: the percentage's base.
    static int WriteProgramTotal(int nMsgBytes, int nCodeSize);
    TransferEnd WriteProgramToDevice(const DownloadImage& image, const CDorvaDoc& doc);
    // Identification and function 100; mode 1 download (checked against the
    // document), 4 clear (the reply judged against itself).
    bool BeginDownload(CommResult& e, int nMode, const CDorvaDoc* pDoc);
    bool EndDownload(CommResult& e, uint8_t byStatus, int nMode);
    // 64-register frames of `area` from `wRegister` with function 16 (120 for
    // the message texts), and their read-back with function 3 (121).
    bool WriteRegisterBlocks(std::span<const uint8_t> area, uint16_t wRegister, int& nCounter, int nTotal,
                             CommResult& e);
    bool VerifyRegisterBlocks(std::span<const uint8_t> area, uint16_t wRegister, int& nCounter, int nTotal,
                              CommResult& e);
    bool WriteMessageTexts(std::span<const uint8_t> area, int& nCounter, int nTotal, CommResult& e);
    bool VerifyMessageTexts(std::span<const uint8_t> area, int& nCounter, int nTotal, CommResult& e);

    // ---- Clear
    TransferEnd WriteClearImage(CDorvaCoreRule& builder);

    // ---- Upload
    TransferEnd ReadProgramFromDevice(CDorvaCoreRule& builder);
    // 0 failure, 1 no password, 2 password set.
    int BeginUpload(CDorvaCoreRule& builder, CommResult& e);
    bool SendProgramPassword(CommResult& e);
    bool ReadRegisterBlocks(CDorvaCoreRule& builder, uint16_t wRegister, int nBytes, CommResult& e,
                            int nTotal);
    bool ReadMessageTexts(CDorvaCoreRule& builder, uint16_t wRegister, int nBytes, CommResult& e, int nTotal);
    bool EndUpload(uint8_t byStatus, CommResult& e, const CDorvaCoreRule& builder);

    // 1 at the start; the password step's dialog result (1 OK, 2 Cancel), 0
    // when the device rejected the password.
    int m_nPasswordState = 1;

    // The sizes an upload accepts before it allocates anything.
    static bool IsAcceptedUploadSize(int nProgramBytes, int nMsgBytes);

private:
    // One 64-register exchange: writes (function 16 or 120) or reads (3 or 121).
    bool WriteBlocks(std::span<const uint8_t> area, uint16_t wRegister, uint8_t byFunction, bool bLongFirst,
                     int& nCounter, int nTotal, CommResult& e);
    bool VerifyBlocks(std::span<const uint8_t> area, uint16_t wRegister, uint8_t byFunction, int& nCounter,
                      int nTotal, CommResult& e);
    bool ReadBlocks(uint16_t wRegister, int nBytes, uint8_t byFunction, int nPercentBase, int nTotal,
                    CommResult& e, const std::function<bool(std::span<const uint8_t>, int nDone)>& store);
    bool Exchange(std::span<const uint8_t> frame, std::vector<uint8_t>& reply, uint16_t wLength,
                  int nTimeoutMs, CommResult& e);
    void Log(const char* pszText);
    void Log(const QString& strText);
    void Box(int nStringId, MsgIcon icon);
    // The end of a failed transfer: a suspended one closes the progress
    // window, logs pszSuspended and points at the cable; then the failure
    // text nFailedText. Returns false.
    bool ReportFailure(TransferEnd end, const char* pszSuspended, int nFailedText);
    // A transfer that threw: the progress window closes and nFailedText shows. Returns false.
    bool ReportAbort(int nFailedText);
    void Pause(int nMs);
    QString Text(int nId) const;

    CCommDispatcher& m_comm;
    IUiServices& m_ui;
    IUploadTarget* m_pUploadTarget = nullptr;
    // Upload: the program size the device announced, and a start refusal's code.
    int m_nProgramBytes = 0;
    int m_nStartRefusal = 0;
};

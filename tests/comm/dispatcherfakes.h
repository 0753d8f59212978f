#pragma once

#include <QString>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/devicedialogs.h"
#include "comm/transfersequences.h"
#include "commtestsupport.h"
#include "model/dorvadoc.h"

// The English text of string 631, which the dispatcher shows as its box.
inline QString CheckCableText() {
    return QStringLiteral(
        "Please check if cable connects Device and PC, Initial/Run Mode Setting, ComPort is selected "
        "correctly, "
        "and Machine type(Device/PC) matches!");
}

// The main frame as the dispatcher sees it: records the log and the commands,
// answers the configuration dialog from a script and switches the active
// document when told to convert.
class FakeCommFrame : public ICommFrame {
public:
    void AppendLog(const QString& strText) override { m_log += strText; }
    QString LoadString(int nId) const override {
        return nId == 631 ? CheckCableText() : QStringLiteral("<%1>").arg(nId);
    }
    bool RunCommConfigDialog(CommPort& port) override {
        ++m_nConfigRuns;
        m_configPreset = port;
        if (!m_bConfigOk) return false;
        port = m_configChoice;
        return true;
    }
    CDorvaDoc* ActiveDocument() const override { return m_pActive; }
    void SendCommand(int nId) override {
        m_commands.push_back(nId);
        if (nId == 3015 && m_pConverted) m_pActive = m_pConverted;
        if (nId == 57602) m_pActive = nullptr;
    }
    bool CanConvertToFbd() const override { return m_bCanConvert; }

    QString m_log;
    std::vector<int> m_commands;
    int m_nConfigRuns = 0;
    CommPort m_configPreset;
    bool m_bConfigOk = false;
    CommPort m_configChoice;
    CDorvaDoc* m_pActive = nullptr;
    CDorvaDoc* m_pConverted = nullptr;  // the document Convert to FBD makes active
    bool m_bCanConvert = true;
};

// The progress dialog's window: records what the reporter does to it.
class FakeProgressWindow : public IProgressWindow {
public:
    struct Delivery {
        bool bSent;
        int nValue;
        int nPhase;
        bool operator==(const Delivery&) const = default;
    };
    bool HasWindow() const override { return m_bWindow; }
    void CreateWindow() override {
        m_bWindow = true;
        ++m_nCreated;
    }
    void DestroyWindow() override {
        m_bWindow = false;
        ++m_nDestroyed;
    }
    void PostProgress(int nValue, int nPhase) override { m_deliveries.push_back({false, nValue, nPhase}); }
    void SendProgress(int nValue, int nPhase) override { m_deliveries.push_back({true, nValue, nPhase}); }

    bool m_bWindow = false;
    int m_nCreated = 0;
    int m_nDestroyed = 0;
    std::vector<Delivery> m_deliveries;
};

class FakeDeviceDialogs : public IDeviceDialogs {
public:
    IProgressWindow& Progress() override { return m_progress; }
    void ShowModeless(int nNumber) override { m_shown.push_back(nNumber); }
    int RunPasswordDialog(QString& strPassword) override {
        strPassword = m_strPassword;
        return m_nPasswordResult;
    }

    FakeProgressWindow m_progress;
    std::vector<int> m_shown;
    QString m_strPassword;
    int m_nPasswordResult = 2;
};

// The sequences of the other parts: record their calls as text and run a
// hook inside, while the port is open.
class FakeSequences : public IProgramTransfer, public ISettingsExchange, public IIoStatusDialog {
public:
    explicit FakeSequences(CCommDispatcher*& pDispatcher) : m_pDispatcher(pDispatcher) {}

    bool CheckDownloadable(CDorvaDoc& doc) override {
        Record("check " + Name(doc));
        return !m_refused.count(&doc);
    }
    bool DownloadProgram(CDorvaDoc& doc) override { return Run("download " + Name(doc)); }
    bool UploadProgram() override { return Run("upload"); }
    bool ClearDeviceProgram() override { return Run("clear"); }
    int DeviceSettingsExchange(int nFlags) override {
        Run("exchange " + std::to_string(nFlags));
        return m_nExchangeResult;
    }
    void RunModal() override { Record("io status"); }

    std::string Name(const CDorvaDoc& doc) const { return doc.IsLadder() ? "lad" : "fbd"; }
    void Record(const std::string& call) {
        m_calls.push_back(call + (m_pDispatcher && m_pDispatcher->Link().m_bPortOpen ? " [open]" : ""));
    }
    bool Run(const std::string& call) {
        Record(call);
        if (m_pfnDuring) m_pfnDuring();
        return true;
    }

    CCommDispatcher*& m_pDispatcher;
    std::vector<std::string> m_calls;
    std::set<const CDorvaDoc*> m_refused;
    int m_nExchangeResult = 2;
    std::function<void()> m_pfnDuring;  // runs inside every sequence
};

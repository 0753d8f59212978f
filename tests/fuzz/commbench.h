#pragma once

// The request dispatcher of device communication as the main frame holds it,
// talking to a scripted device in memory, with a frame, dialogs and a user
// that only answer: the log is kept, the password dialog answers from the
// script, and every wait passes at once.
#include <QString>

#include "comm/commdispatcher.h"
#include "comm/commframe.h"
#include "comm/devicedialogs.h"
#include "comm/devicesettings.h"
#include "quietservices.h"
#include "scripteddevice.h"

namespace fuzz {

class QuietProgress : public IProgressWindow {
public:
    bool HasWindow() const override { return m_bWindow; }
    void CreateWindow() override { m_bWindow = true; }
    void DestroyWindow() override { m_bWindow = false; }
    void PostProgress(int, int) override {}
    void SendProgress(int, int) override {}

private:
    bool m_bWindow = false;
};

class QuietDialogs : public IDeviceDialogs {
public:
    IProgressWindow& Progress() override { return m_progress; }
    void ShowModeless(int) override {}
    int RunPasswordDialog(QString& strPassword) override {
        strPassword = m_strPassword;
        return m_nPasswordResult;
    }
    QString m_strPassword;
    int m_nPasswordResult = 1;

private:
    QuietProgress m_progress;
};

class QuietFrame : public ICommFrame {
public:
    void AppendLog(const QString& strText) override { m_nLogChars += strText.size(); }
    QString LoadString(int nId) const override { return QString::number(nId); }
    bool RunCommConfigDialog(CommPort&) override { return false; }
    CDorvaDoc* ActiveDocument() const override { return nullptr; }
    void SendCommand(int) override {}
    bool CanConvertToFbd() const override { return false; }
    qsizetype m_nLogChars = 0;
};

struct CommBench {
    CommBench();
    CommBench(const CommBench&) = delete;
    CommBench& operator=(const CommBench&) = delete;

    ScriptedDevice device;
    QuietUi ui;
    QuietFrame frame;
    QuietDialogs dialogs;
    CCommDispatcher dispatcher{ui, frame, dialogs};
};

// What the dialogs' rules and the writes make of the device dialogs' fields
// (read from a device, or the defaults of the user's profile).
void UseDeviceSettings(const DeviceSettings& settings);

}  // namespace fuzz

#pragma once

#include <QString>

#include "comm/commframe.h"
#include "comm/devicedialogs.h"

// The windows around the serial exchanges, with nothing to show: the
// benchmarks time the exchanges alone (message boxes are answered by
// RecordingUi).

// Keeps the transfer log, which tells why an exchange failed.
class BenchFrame : public ICommFrame {
public:
    void AppendLog(const QString& strText) override { m_log += strText; }
    QString LoadString(int) const override { return {}; }
    bool RunCommConfigDialog(CommPort&) override { return false; }
    CDorvaDoc* ActiveDocument() const override { return nullptr; }
    void SendCommand(int) override {}
    bool CanConvertToFbd() const override { return false; }
    QString m_log;
};

class NoProgressWindow : public IProgressWindow {
public:
    bool HasWindow() const override { return false; }
    void CreateWindow() override {}
    void DestroyWindow() override {}
    void PostProgress(int, int) override {}
    void SendProgress(int, int) override {}
};

// No dialog opens; a password asked for is refused.
class NoDialogs : public IDeviceDialogs {
public:
    IProgressWindow& Progress() override { return m_progress; }
    void ShowModeless(int) override {}
    int RunPasswordDialog(QString&) override { return 2; }
    NoProgressWindow m_progress;
};

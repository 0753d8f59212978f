#pragma once

#include <QString>

// The window of the transfer progress dialog as the progress reporter drives
// it. The dialog object lives as long as the frame; its window is made on
// demand and destroyed when a transfer ends or fails.
class IProgressWindow {
public:
    virtual ~IProgressWindow() = default;
    virtual bool HasWindow() const = 0;
    // Makes the window (its bar's range 0..100) and shows it.
    virtual void CreateWindow() = 0;
    virtual void DestroyWindow() = 0;
    // Delivers a progress message (value, ProgressPhase): posted messages wait
    // for the window's event processing and are lost when the window goes
    // first; a sent one is handled before the call returns.
    virtual void PostProgress(int nValue, int nPhase) = 0;
    virtual void SendProgress(int nValue, int nPhase) = 0;
};

// The device dialogs the frame keeps: the progress dialog and the modeless
// settings dialogs, whose windows are made on demand, and the modal password
// dialog. Launcher numbers as CCommDispatcher::ShowDeviceDialog takes them.
class IDeviceDialogs {
public:
    virtual ~IDeviceDialogs() = default;
    virtual IProgressWindow& Progress() = 0;
    // Makes the window of modeless dialog 4 (clock), 5 (summer/winter time),
    // 7 (WiFi) or 8 (remote WiFi) when it has none; one that exists is left alone.
    virtual void ShowModeless(int nNumber) = 0;
    // Runs the program password dialog modally: 1 for OK with its text, 2 for Cancel.
    virtual int RunPasswordDialog(QString& strPassword) = 0;
};

#pragma once

#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "comm/devicedialogs.h"
#include "comm/dialogs/transferprogressdlg.h"

class IUiServices;
class QWidget;

// The progress dialog as the frame keeps it: the object lives with the frame,
// its window (a CTransferProgressDlg) is made on demand and destroyed when a
// transfer ends, fails or is cancelled.
class CProgressWindow : public IProgressWindow {
public:
    using StringLoader = std::function<QString(int nId)>;

    // `pfnPostRequest` posts a device request to the main window (the cancel).
    CProgressWindow(IUiServices& ui, StringLoader loadString,
                    std::function<void(int nOperation)> pfnPostRequest, QWidget* pParent);
    ~CProgressWindow() override;
    CProgressWindow(const CProgressWindow&) = delete;
    CProgressWindow& operator=(const CProgressWindow&) = delete;

    bool HasWindow() const override { return !m_pDialog.isNull(); }
    void CreateWindow() override;
    void DestroyWindow() override;
    void PostProgress(int nValue, int nPhase) override;
    // Handles the message at once, then lets the UI paint as a transfer's
    // waits do (KeepPainting): queued calls are delivered, user input is dropped.
    void SendProgress(int nValue, int nPhase) override;

    CTransferProgressDlg* Dialog() const { return m_pDialog; }

private:
    void OnCancel();

    IUiServices& m_ui;
    StringLoader m_loadString;
    std::function<void(int)> m_pfnPostRequest;
    QWidget* m_pParent;
    QPointer<CTransferProgressDlg> m_pDialog;
};

// The frame's device dialogs. The settings dialogs and the password dialog
// are installed by the parts that build them; until then the launcher makes
// no window for them and the password dialog counts as cancelled.
class CCommDialogs : public IDeviceDialogs {
public:
    CCommDialogs(IUiServices& ui, CProgressWindow::StringLoader loadString,
                 std::function<void(int nOperation)> pfnPostRequest, QWidget* pParent);

    IProgressWindow& Progress() override { return m_progress; }
    CProgressWindow& ProgressWindow() { return m_progress; }
    void ShowModeless(int nNumber) override;
    int RunPasswordDialog(QString& strPassword) override;

    // Installs the window maker of modeless dialog 4, 5, 7 or 8.
    void SetModelessDialog(int nNumber, std::function<void()> pfnShow) {
        m_modeless[nNumber] = std::move(pfnShow);
    }
    void SetPasswordDialog(std::function<int(QString&)> pfnRun) { m_pfnPassword = std::move(pfnRun); }

private:
    CProgressWindow m_progress;
    std::map<int, std::function<void()>> m_modeless;
    std::function<int(QString&)> m_pfnPassword;
};

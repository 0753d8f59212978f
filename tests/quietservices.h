#pragma once

// Stand-ins for the window and the user where tests and benchmarks drive the
// view's editing logic without a widget: every box is answered with OK and
// counted, everything else is ignored.

#include <QString>
#include <QStringList>

#include "platform/uiservices.h"
#include "view/viewhost.h"

class QuietUi : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString&, MsgIcon, MsgButtons) override {
        ++nBoxes;
        strLastText = strText;
        return MsgAnswer::ok;
    }
    void Beep(BeepKind) override { ++nBeeps; }
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    int nBoxes = 0;
    int nBeeps = 0;
    QString strLastText;
};

class QuietHost : public IViewHost {
public:
    void InvalidateView() override {}
    void SetCapture() override {}
    void ReleaseCapture() override {}
    void SetViewCursor(int) override {}
    void ScrollPage(int) override {}
    void ScrollToEnd(bool) override {}
    void PostViewCommand(int) override {}
    void PostFrameCommand(int) override {}
    void ToggleSimulation() override {}
    void UpdateScrollSizes() override { ++nScrollUpdates; }
    int nScrollUpdates = 0;
};

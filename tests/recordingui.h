#pragma once

// A stand-in for the user that answers every box with OK and records its
// text and icon, for tests that check which message a refusal shows.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/uiservices.h"

class RecordingUi : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString&, MsgIcon icon, MsgButtons) override {
        messages.push_back(strText);
        icons.push_back(icon);
        return MsgAnswer::ok;
    }
    void Beep(BeepKind) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }
    QStringList messages;
    std::vector<MsgIcon> icons;
};

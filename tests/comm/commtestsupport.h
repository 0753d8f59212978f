#pragma once

#include <QCoreApplication>
#include <QString>
#include <utility>
#include <vector>

#include "comm/seriallinkhost.h"
#include "platform/uiservices.h"

// The serial port's socket notifiers want an application object on the thread
// that uses the port; tests make one the first time they need it.
inline void EnsureCoreApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tamso_comm_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

// Records the message boxes; every box is answered with OK.
class FakeUiServices : public IUiServices {
public:
    MsgAnswer MessageBox(const QString& strText, const QString&, MsgIcon icon, MsgButtons) override {
        m_boxes.push_back(strText);
        m_icons.push_back(icon);
        return MsgAnswer::ok;
    }
    void Beep(BeepKind) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    QStringList GetOpenFileNames(const FileDialogRequest&) override { return {}; }
    QString GetSaveFileName(const FileDialogRequest&) override { return {}; }

    std::vector<QString> m_boxes;
    std::vector<MsgIcon> m_icons;
};

// Records what the serial link asks of its owning window.
class FakeSerialLinkHost : public ISerialLinkHost {
public:
    void AppendTransferLog(const QString& text) override { m_log += text; }
    void ReportProgress(int kind, int value) override { m_progress.emplace_back(kind, value); }

    QString m_log;
    std::vector<std::pair<int, int>> m_progress;
};

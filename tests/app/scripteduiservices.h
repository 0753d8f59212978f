#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/uiservices.h"

// UI services for tests: records every message box and answers from scripts.
class ScriptedUiServices : public IUiServices {
public:
    struct Message {
        QString strText;
        QString strCaption;
        MsgIcon icon;
        MsgButtons buttons;
    };

    std::vector<Message> messages;
    std::deque<MsgAnswer> answers;  // next answers; empty: ok, or yes for questions
    std::deque<QStringList> openAnswers;
    std::deque<QString> saveAnswers;
    std::vector<FileDialogRequest> openRequests;
    std::vector<FileDialogRequest> saveRequests;
    int nBeeps = 0;
    int nWaitDepth = 0;

    MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                         MsgButtons buttons) override {
        messages.push_back({strText, strCaption, icon, buttons});
        if (!answers.empty()) {
            const MsgAnswer answer = answers.front();
            answers.pop_front();
            return answer;
        }
        return buttons == MsgButtons::ok || buttons == MsgButtons::okCancel ? MsgAnswer::ok : MsgAnswer::yes;
    }
    // The texts of the message boxes shown so far, emptied.
    std::vector<std::string> TakeTexts() {
        std::vector<std::string> texts;
        for (const Message& m : messages) texts.push_back(m.strText.toStdString());
        messages.clear();
        return texts;
    }
    void Beep(BeepKind) override { ++nBeeps; }
    void BeginWaitCursor() override { ++nWaitDepth; }
    void EndWaitCursor() override { --nWaitDepth; }
    QStringList GetOpenFileNames(const FileDialogRequest& request) override {
        openRequests.push_back(request);
        if (openAnswers.empty()) return {};
        QStringList answer = openAnswers.front();
        openAnswers.pop_front();
        return answer;
    }
    QString GetSaveFileName(const FileDialogRequest& request) override {
        saveRequests.push_back(request);
        if (saveAnswers.empty()) return {};
        QString answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }
};

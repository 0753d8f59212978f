#pragma once

#include <QString>
#include <QStringList>

// Everything that asks or tells the user something goes through this
// interface: message boxes, beeps, the wait cursor and the file dialogs. The
// widget layer implements it with the toolkit's dialogs; editing, transfer and
// shell logic call only this, so that tests can script the answers.

// Icon of a message box (the framework's MB_ICON... values).
enum class MsgIcon { none, stop, question, exclamation, information };

// Buttons of a message box (MB_OK, MB_OKCANCEL, MB_YESNO, MB_YESNOCANCEL).
enum class MsgButtons { ok, okCancel, yesNo, yesNoCancel };

// The button that ended a message box (IDOK, IDCANCEL, IDYES, IDNO).
enum class MsgAnswer { ok, cancel, yes, no };

// Sound of a beep (MessageBeep's MB_ICON... values, simple for 0xFFFFFFFF).
enum class BeepKind { simple, stop, question, exclamation, information };

// One file dialog's settings.
struct FileDialogRequest {
    QString strTitle;           // dialog caption; empty: the toolkit's default
    QString strFolder;          // initial folder; empty: the current one
    QString strFileName;        // initial file name (save dialogs)
    QStringList listFilters;    // Qt filter entries, "Name (*.ext *.ext2)"
    int nFilterIndex = 0;       // entry selected at the start
    QString strDefaultSuffix;   // extension added to a name without one ("vfb")
    bool bMultiSelect = false;  // open dialogs: several files may be chosen
    // The filter names show their patterns themselves: the dialog shows each
    // name as it is, without the patterns Qt filters by appended again.
    bool bFilterNamesShowPatterns = false;
};

class IUiServices {
public:
    virtual ~IUiServices() = default;

    // A modal message box; the caption empty means the application name.
    virtual MsgAnswer MessageBox(const QString& strText, const QString& strCaption, MsgIcon icon,
                                 MsgButtons buttons) = 0;
    virtual void Beep(BeepKind kind) = 0;

    // The wait cursor over every window; calls nest, each begin needs an end.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;

    // Open dialog: the chosen paths, empty when cancelled.
    virtual QStringList GetOpenFileNames(const FileDialogRequest& request) = 0;
    // Save dialog: the chosen path, empty when cancelled.
    virtual QString GetSaveFileName(const FileDialogRequest& request) = 0;

    // Shorthands for the common boxes.
    void Inform(const QString& strText) {
        MessageBox(strText, QString(), MsgIcon::information, MsgButtons::ok);
    }
    void Stop(const QString& strText) { MessageBox(strText, QString(), MsgIcon::stop, MsgButtons::ok); }
};

// Holds the wait cursor for one scope.
class CWaitCursor {
public:
    explicit CWaitCursor(IUiServices& ui) : m_ui(ui) { m_ui.BeginWaitCursor(); }
    ~CWaitCursor() { m_ui.EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    IUiServices& m_ui;
};

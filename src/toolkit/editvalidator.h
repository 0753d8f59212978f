#pragma once

#include <QChar>
#include <QString>

#include "platform/uiservices.h"

// The edit window a validator works on: its text and selection and the
// edit's own (default) handling of keys, characters, focus and the
// clipboard. The line-edit widgets implement it over QLineEdit; CEditBuffer
// implements it over a plain text and selection, so the rules run headless.
class IValidEditHost {
public:
    virtual ~IValidEditHost() = default;

    virtual bool WindowExists() const = 0;
    virtual QString WindowText() const = 0;
    // Sets the text without any validation (the edit's own handling of a
    // set-text request); the caret goes to the start.
    virtual void RawSetText(const QString& strText) = 0;
    virtual void GetSel(int& nStart, int& nEnd) const = 0;
    virtual void SetSel(int nStart, int nEnd) = 0;
    // Replaces the selection, undoably, and leaves the caret after the new
    // text, scrolled into view.
    virtual void ReplaceSel(const QString& strText) = 0;
    virtual bool IsReadOnly() const = 0;

    // The edit's default processing of a character (insert over the
    // selection, backspace) and of a key-down (Delete, caret moves).
    virtual void DefaultChar(QChar ch) = 0;
    virtual void DefaultKeyDown(int nKey) = 0;
    virtual void DefaultKillFocus() = 0;
    // The edit's own paste of the clipboard text over the selection.
    virtual void DefaultPaste() = 0;
    // Copies the selection to the clipboard.
    virtual void CopySelection() = 0;
    // Gives the keyboard focus back to the edit after it was left.
    virtual void TakeFocusBack() = 0;
    // Beeps and message boxes of the validators.
    virtual IUiServices* UiServices() const = 0;

    // The edit's re-validation of its shown text and its character hook.
    virtual void Revalidate() = 0;
    virtual bool AllowChar(QChar ch) = 0;
};

// The rules of a validating edit: what it may show, and how it takes
// characters, keys, leaving and pasting. The edit routes those to it.
class CEditValidator {
public:
    CEditValidator() = default;
    virtual ~CEditValidator() = default;
    CEditValidator(const CEditValidator&) = delete;
    CEditValidator& operator=(const CEditValidator&) = delete;

    // The owning edit (not owned); the validator does nothing without one.
    void SetEdit(IValidEditHost* pEdit) { m_pEdit = pEdit; }
    IValidEditHost* Edit() const { return m_pEdit; }

    // The corrected form of the window text.
    virtual QString GetValidText() const = 0;
    virtual void OnChar(QChar ch, int nRepeat = 1, int nFlags = 0) = 0;
    // By default: the edit's default processing.
    virtual void OnKeyDown(int nKey, int nRepeat = 1, int nFlags = 0);
    virtual void OnKillFocus();
    // Remembers the selection, lets the edit paste, and cuts what it pasted
    // to its valid form, putting the selection back.
    virtual void OnPaste();
    virtual void Revalidate();
    virtual bool AllowChar(QChar ch);

    // new flags = add | (old & ~remove); false when nothing changed,
    // otherwise stores them and re-validates.
    bool ModifyFlags(unsigned dwAdd, unsigned dwRemove);
    unsigned GetFlags() const { return m_dwFlags; }

    // The edit's set-text, cut and clear requests, routed through the rules:
    // a set text is cut to its valid form; a cut or clear leaves a valid text.
    void RouteSetText(const QString& strText);
    void RouteCut();
    void RouteClear();

protected:
    // Replaces the characters from nStart to nEnd (undoably).
    void Replace(int nStart, int nEnd, const QString& strText);
    // Re-validation after an edit of the text; CNumericValidator marks it busy.
    virtual void RevalidateAfterEdit();
    bool ReadOnly() const { return m_pEdit && m_pEdit->IsReadOnly(); }

    IValidEditHost* m_pEdit = nullptr;
    unsigned m_dwFlags = 0;
};

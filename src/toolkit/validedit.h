#pragma once

#include <QLineEdit>

#include "toolkit/editvalidator.h"

class QKeyEvent;
class QFocusEvent;

// The common base of the validating line edits. Every way text gets in
// (typed characters and keys, input methods, leaving the field, cut, paste,
// clear, drops, the context menu, middle-button paste and SetText) goes
// through the validator that the derived control carries, so no way in
// bypasses its rules. Without a validator it is a plain line edit.
class CValidEdit : public QLineEdit, public IValidEditHost {
    Q_OBJECT
public:
    explicit CValidEdit(QWidget* pParent = nullptr);

    // Replaces the shown text by GetValidText when that differs.
    void Revalidate() override;
    // The text the control may show: here the window text unchanged.
    virtual QString GetValidText() const;
    // Asked before a character is accepted: always yes.
    bool AllowChar(QChar ch) override;

    QString GetText() const { return text(); }
    // Sets the window text through the validator, which cuts it to its valid form.
    void SetText(const QString& strText);
    // QLineEdit's setter on this class goes the same way.
    void setText(const QString& strText) { SetText(strText); }
    bool IsReadOnly() const override { return isReadOnly(); }

    // Where beeps and the range message go; none: they are left out.
    void SetUiServices(IUiServices* pUi) { m_pUi = pUi; }

    // IValidEditHost over the line edit.
    bool WindowExists() const override { return true; }
    QString WindowText() const override { return text(); }
    void RawSetText(const QString& strText) override { QLineEdit::setText(strText); }
    void GetSel(int& nStart, int& nEnd) const override;
    void SetSel(int nStart, int nEnd) override;
    void ReplaceSel(const QString& strText) override { QLineEdit::insert(strText); }
    void DefaultChar(QChar ch) override;
    void DefaultKeyDown(int nKey) override;
    void DefaultKillFocus() override;
    void DefaultPaste() override { QLineEdit::paste(); }
    void CopySelection() override { QLineEdit::copy(); }
    void TakeFocusBack() override;
    IUiServices* UiServices() const override { return m_pUi; }

protected:
    // The derived control's validator part.
    void SetValidatorPart(CEditValidator* pValidator);

    void keyPressEvent(QKeyEvent* pEvent) override;
    void inputMethodEvent(QInputMethodEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void contextMenuEvent(QContextMenuEvent* pEvent) override;

private:
    CEditValidator* m_pValidator = nullptr;
    IUiServices* m_pUi = nullptr;
    // The key or focus event whose default processing the validator may ask for.
    QKeyEvent* m_pPendingKey = nullptr;
    QFocusEvent* m_pPendingFocus = nullptr;
};

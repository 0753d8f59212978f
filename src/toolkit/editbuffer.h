#pragma once

#include "toolkit/editvalidator.h"

// A single-line edit without a window: a text, a selection and a clipboard,
// with the edit's default handling of characters and keys, routing
// everything through its validator. Headless users of the validators (and
// their tests) type, paste and set text on it as on the line edit.
class CEditBuffer : public IValidEditHost {
public:
    explicit CEditBuffer(CEditValidator& validator, IUiServices* pUi = nullptr);
    ~CEditBuffer() override;

    // What the user and the program do, as the line edit routes them.
    void TypeChar(QChar ch) { m_validator.OnChar(ch); }
    void TypeText(const QString& strText);
    void PressKey(int nKey) { m_validator.OnKeyDown(nKey); }
    void Paste() { m_validator.OnPaste(); }
    void Cut() { m_validator.RouteCut(); }
    void Clear() { m_validator.RouteClear(); }
    void SetText(const QString& strText) { m_validator.RouteSetText(strText); }
    void KillFocus() { m_validator.OnKillFocus(); }

    QString Text() const { return m_strText; }
    int SelStart() const { return m_nStart; }
    int SelEnd() const { return m_nEnd; }
    void SetReadOnly(bool bReadOnly) { m_bReadOnly = bReadOnly; }
    // The buffer has no window until it is opened; Revalidate needs one.
    void SetWindowExists(bool bExists) { m_bExists = bExists; }
    QString m_strClipboard;
    int m_nFocusBackRequests = 0;

    // IValidEditHost.
    bool WindowExists() const override { return m_bExists; }
    QString WindowText() const override { return m_strText; }
    void RawSetText(const QString& strText) override;
    void GetSel(int& nStart, int& nEnd) const override;
    void SetSel(int nStart, int nEnd) override;
    void ReplaceSel(const QString& strText) override;
    bool IsReadOnly() const override { return m_bReadOnly; }
    void DefaultChar(QChar ch) override;
    void DefaultKeyDown(int nKey) override;
    void DefaultKillFocus() override {}
    void DefaultPaste() override { ReplaceSel(m_strClipboard); }
    void CopySelection() override;
    void TakeFocusBack() override { ++m_nFocusBackRequests; }
    IUiServices* UiServices() const override { return m_pUi; }
    void Revalidate() override;
    bool AllowChar(QChar) override { return true; }

private:
    CEditValidator& m_validator;
    IUiServices* m_pUi;
    QString m_strText;
    int m_nStart = 0;
    int m_nEnd = 0;
    bool m_bReadOnly = false;
    bool m_bExists = true;
};

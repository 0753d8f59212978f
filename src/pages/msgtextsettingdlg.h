#pragma once

#include <QDialog>
#include <map>

#include "pages/dataexchange.h"
#include "pages/msgtextsettingdata.h"

class QComboBox;
class QLineEdit;
class QSpinBox;

// The "Message Text Setting" dialog over its headless data: the language
// lists with their descriptions, the default set, the ticker times (the line
// time follows the character time), the analog input filter and the scope time.
class CMsgTextSettingDlg : public QDialog, public IDialogControls {
    Q_OBJECT
public:
    CMsgTextSettingDlg(CMsgTextSettingData& data, IUiServices* pUi, PageTexts texts = {},
                       QWidget* pParent = nullptr);

    QWidget* Control(int nId) const;
    void accept() override;

    // ---- IDialogControls
    QString GetText(int nId) const override;
    void SetText(int nId, const QString& strText) override;
    int GetCheck(int nId) const override;
    void SetCheck(int nId, int nCheck) override;
    int GetCurSel(int nId) const override;
    void SetCurSel(int nId, int nIndex) override;
    QStringList GetEntries(int nId) const override;
    void SetEntries(int nId, const QStringList& entries) override;
    void LimitText(int nId, int nChars) override;
    void ShowControl(int nId, bool bShow) override;
    bool IsControlVisible(int nId) const override;
    void EnableControl(int nId, bool bEnable) override;
    bool IsControlEnabled(int nId) const override;

private:
    void Add(int nId, QWidget* pControl) { m_controls[nId] = pControl; }
    QLineEdit* NumberEdit(int nId);

    CMsgTextSettingData& m_data;
    IUiServices* m_pUi;
    PageTexts m_texts;
    std::map<int, QWidget*> m_controls;
};

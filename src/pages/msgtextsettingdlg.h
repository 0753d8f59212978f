#pragma once

#include <QDialog>
#include <map>

#include "pages/msgtextsettingdata.h"
#include "pages/widgetcontrols.h"

class QComboBox;
class QLineEdit;

// The "Message Text Setting" dialog over its headless data: the language
// lists with their descriptions, the default set, the ticker times (the line
// time follows the character time), the analog input filter and the scope time.
class CMsgTextSettingDlg : public QDialog, public CWidgetControls {
    Q_OBJECT
public:
    CMsgTextSettingDlg(CMsgTextSettingData& data, IUiServices* pUi, PageTexts texts = {},
                       QWidget* pParent = nullptr);

    void accept() override;

private:
    QLineEdit* NumberEdit(int nId);

    CMsgTextSettingData& m_data;
    IUiServices* m_pUi;
    PageTexts m_texts;
};

#include "app/propertieswidgets.h"

#include <QLabel>
#include <QLineEdit>

#include "pages/parampage.h"
#include "toolkit/integeredit.h"

namespace PropertiesWidgets {
QLabel* AddLabel(QWidget* pPage, const QString& strText, int x, int y, int nWidth) {
    auto* pLabel = new QLabel(strText, pPage);
    pLabel->setGeometry(x, y, nWidth, kRowHeight);
    return pLabel;
}

QLabel* AddLabel(CParamPage& page, int nId, const QString& strText, int x, int y, int nWidth) {
    QLabel* pLabel = AddLabel(&page, strText, x, y, nWidth);
    page.AddControl(nId, pLabel);
    return pLabel;
}

QLineEdit* AddEdit(CParamPage& page, int nId, int x, int y, int nWidth) {
    auto* pEdit = new QLineEdit(&page);
    pEdit->setGeometry(x, y, nWidth, kRowHeight);
    page.AddControl(nId, pEdit);
    return pEdit;
}

CIntegerEdit* AddIntegerEdit(CParamPage& page, int nId, int x, int y, int nWidth, int nMaxWholeDigits) {
    auto* pEdit = new CIntegerEdit(nMaxWholeDigits, &page);
    pEdit->setGeometry(x, y, nWidth, kRowHeight);
    page.AddControl(nId, pEdit);
    return pEdit;
}

void TranslateControls(CParamPage& page, std::initializer_list<std::pair<int, int>> controlKeys) {
    for (const auto& [nId, nKey] : controlKeys) {
        const QString strChinese = page.Services().texts.Chinese(nKey);
        if (!strChinese.isEmpty()) page.SetText(nId, strChinese);
    }
}

void TranslateOwnIds(CParamPage& page, std::initializer_list<int> ids) {
    for (int nId : ids) TranslateControls(page, {{nId, nId}});
}
}  // namespace PropertiesWidgets

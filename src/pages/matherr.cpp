#include "pages/matherr.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

CMathErr::CMathErr(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CMathErrData>(), std::move(services), pParent) {
    using namespace MathErrControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 250);
    AddNameRow();
    AddStatic(kBlockLabel, QStringLiteral("Referenced mathematical instruction block"),
              QRect(12, 44, 300, 22));
    QComboBox* pList = AddDropList(kBlockList, QRect(12, 66, 250, 24));
    pList->setMaxVisibleItems(10);
    connect(pList, &QComboBox::activated, this, [this] { Page().OnBlockSelChange(*this); });

    auto* pGroup = new QGroupBox(QStringLiteral("Error to be detected"), this);
    pGroup->setGeometry(10, 96, 350, 84);
    pGroup->lower();
    auto* pKinds = new QButtonGroup(this);
    int y = 114;
    for (const auto& [nId, pszText] :
         {std::pair{kZeroDivision, "Zero division"}, std::pair{kOverflow, "OverFlow"},
          std::pair{kEither, "Zero division or Overflow"}}) {
        auto* pRadio = new QRadioButton(QString::fromLatin1(pszText), this);
        pRadio->setObjectName(QString::number(nId));
        pRadio->setGeometry(24, y, 300, 20);
        pKinds->addButton(pRadio, nId);
        AddControl(nId, pRadio);
        y += 20;
    }
    // The kind is the button that was clicked.
    connect(pKinds, &QButtonGroup::idClicked, this, [this](int nId) { Page().OnErrorKind(nId); });

    y = 186;
    for (const auto& [nId, pszText] : {std::pair{kAutoReset, "Automatically reset"},
                                       std::pair{PageControl::kRetentivityAlt, "Retentivity"},
                                       std::pair{PageControl::kProtectionAlt, "Protection Active"}}) {
        QCheckBox* p = AddCheck(nId, QString::fromLatin1(pszText), QRect(12, y, 200, 20));
        connect(p, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
        y += 20;
    }
}

#include "pages/miscrelay.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

using namespace MiscRelayControl;

CMiscRelay::CMiscRelay(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CMiscRelayData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 150);
    AddNameRow();
    const struct {
        int nId, nPriority, y;
        const char* pszText;
    } radios[] = {{kPriorityR, 0, 48, "Input R takes priority over S"},
                  {kPriorityS, 1, 74, "Input S takes priority over R"}};
    for (const auto& r : radios) {
        auto* pRadio = new QRadioButton(QString::fromLatin1(r.pszText), this);
        pRadio->setObjectName(QString::number(r.nId));
        pRadio->setGeometry(12, r.y, 246, 22);
        AddControl(r.nId, pRadio);
        connect(pRadio, &QRadioButton::clicked, this, [this, n = r.nPriority] { Page().OnPriority(n); });
    }
    QComboBox* pBit = AddDropList(kOutputBit, QRect(260, 73, 90, 24));
    connect(pBit, &QComboBox::activated, this, [this] { Page().SetModified(); });
    QComboBox* pRegister = AddDropList(kRegister, QRect(260, 47, 90, 24));
    connect(pRegister, &QComboBox::activated, this, [this] { Page().SetModified(); });
    AddStatic(kOutputBitLabel, QStringLiteral("Shift register bit at the output connector"),
              QRect(12, 74, 246, 22))
        ->hide();
    AddStatic(kRegisterLabel, QStringLiteral("Shift register index"), QRect(12, 48, 240, 22))->hide();
    pRegister->hide();
    QCheckBox* pRetentivity =
        AddCheck(PageControl::kRetentivity, QStringLiteral("Retentivity"), QRect(12, 104, 200, 22));
    connect(pRetentivity, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
    Page().FillTemplateLists(*this);
}

ValueGroupGeometry CMiscRelay::ValueGroupLayout(int) const {
    const LiveGroupLayout l = CMiscRelayData::LiveGroupOf(ControlsSize());
    return {l.rcGroup, l.rcText};
}

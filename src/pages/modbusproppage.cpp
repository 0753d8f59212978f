#include "pages/modbusproppage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "pages/coilstatedlg.h"
#include "toolkit/hexedit.h"

CModbusPropPage::CModbusPropPage(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CModbusPropPageData>(), std::move(services), pParent) {
    using namespace ModbusControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(420, 330);
    AddNameRow();
    const auto modified = [this] { Data().SetModified(); };
    connect(qobject_cast<QLineEdit*>(Control(PageControl::kName)), &QLineEdit::textEdited, this, modified);

    AddStatic(kCycleLabel, QStringLiteral("Cycle"), QRect(230, 12, 50, 22));
    AddNumberEdit(kCycle, QRect(280, 12, 50, 22));
    AddStatic(kCycleNote, QStringLiteral("(0:successive)"), QRect(334, 12, 86, 22));

    AddStatic(kSlaveLabel, QStringLiteral("Slave Address"), QRect(12, 44, 110, 22));
    AddNumberEdit(kSlave, QRect(124, 44, 60, 22));
    AddStatic(kPortLabel, QStringLiteral("Port(Master)"), QRect(200, 44, 90, 22));
    QComboBox* pPort = AddDropList(kPort, QRect(290, 44, 120, 24));
    connect(pPort, &QComboBox::activated, this, modified);

    AddStatic(kCommandLabel, QStringLiteral("Command"), QRect(12, 76, 110, 22));
    QComboBox* pCommand = AddDropList(kCommand, QRect(124, 76, 286, 24));
    connect(pCommand, &QComboBox::activated, this, [this] { Page().OnCommandChange(*this); });

    AddStatic(kRegisterLabel, QStringLiteral("Register Address"), QRect(12, 108, 110, 22));
    AddNumberEdit(kRegister, QRect(124, 108, 60, 22));
    AddStatic(kCountLabel, QStringLiteral("Count"), QRect(200, 108, 90, 22));
    QLineEdit* pCount = AddNumberEdit(kCount, QRect(290, 108, 60, 22));
    connect(pCount, &QLineEdit::textEdited, this, [this] { Page().OnCountChange(*this); });

    AddGroup(kModeGroup, QStringLiteral("Writing Mode"), QRect(10, 140, 400, 150));
    auto* pAuto = new QRadioButton(QStringLiteral("Auto"), this);
    pAuto->setObjectName(QString::number(kAuto));
    pAuto->setGeometry(22, 160, 80, 22);
    AddControl(kAuto, pAuto);
    auto* pManual = new QRadioButton(QStringLiteral("Manual"), this);
    pManual->setObjectName(QString::number(kManual));
    pManual->setGeometry(22, 224, 80, 22);
    AddControl(kManual, pManual);
    connect(pAuto, &QRadioButton::clicked, this, [this] { Page().OnAuto(*this); });
    connect(pManual, &QRadioButton::clicked, this, [this] { Page().OnManual(*this); });

    QComboBox* pArea = AddDropList(kArea, QRect(110, 160, 70, 24));
    connect(pArea, &QComboBox::activated, this, [this] { Page().OnAreaChange(*this); });
    AddStatic(kDataAddressLabel, QStringLiteral("Data Address"), QRect(190, 160, 100, 22));
    QLineEdit* pAddress = AddNumberEdit(kDataAddress, QRect(290, 160, 60, 22));
    connect(pAddress, &QLineEdit::textEdited, this, [this] { Page().OnDataAddressChange(*this); });

    AddHexEdit(kValue2, QRect(110, 224, 60, 22));
    AddHexEdit(kValue1, QRect(176, 224, 60, 22));
    AddStatic(kHexLabel, QStringLiteral("(Hex)"), QRect(242, 224, 60, 22));
    QPushButton* pConfig = AddButton(kConfig, QStringLiteral("Config"), QRect(306, 222, 80, 26));
    connect(pConfig, &QPushButton::clicked, this, [this] { Page().OnConfig(*this); });

    Page().m_pfnRunCoilDialog = [](CCoilStateDlgData& dlg) {
        CCoilStateDlg box(dlg, nullptr);
        return box.exec() == QDialog::Accepted;
    };
    Page().FillTemplateLists(*this);
}

CHexEdit* CModbusPropPage::AddHexEdit(int nId, const QRect& rc) {
    auto* p = new CHexEdit(CModbusPropPageData::kMaxHexDigits, this);
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    p->SetUiServices(Services().pUi);
    AddControl(nId, p);
    connect(p, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    return p;
}

void CModbusPropPage::SetText(int nId, const QString& strText) {
    if (auto* pHex = qobject_cast<CHexEdit*>(Control(nId)))
        pHex->ShowStoredText(strText);
    else
        CParamFramePage::SetText(nId, strText);
}

#include "pages/constantsiopar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// Start page of the project properties that shows the analog outputs.
constexpr int kAnalogOutputPropertiesPage = 2;
}  // namespace

CConstantsIOPar::CConstantsIOPar(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CConstantsIOParData>(), std::move(services), pParent) {
    using namespace IoParControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(330, 220);
    auto* pModuleLabel = new QLabel(QStringLiteral("Main/Ext. Module"), this);
    pModuleLabel->setGeometry(16, 20, 140, 22);
    AddControl(kModuleLabel, pModuleLabel);
    auto* pModules = new QComboBox(this);
    pModules->setGeometry(160, 20, 100, 24);
    AddControl(kModule, pModules);
    auto* pNumberLabel = new QLabel(QStringLiteral("Output Number:"), this);
    pNumberLabel->setGeometry(16, 56, 140, 22);
    AddControl(kNumberLabel, pNumberLabel);
    auto* pOperands = new QComboBox(this);
    pOperands->setGeometry(160, 56, 100, 24);
    AddControl(kOperand, pOperands);
    auto* pHighSpeed = new QCheckBox(QStringLiteral("High Speed"), this);
    pHighSpeed->setGeometry(160, 92, 150, 22);
    AddControl(kHighSpeed, pHighSpeed);
    auto* pStop = new QPushButton(QStringLiteral("Behavior of analog outputs in STOP mode"), this);
    pStop->setGeometry(16, 128, 298, 26);
    AddControl(kStopBehaviour, pStop);
    auto* pRange = new QPushButton(QStringLiteral("Set analog outputs value range type"), this);
    pRange->setGeometry(16, 162, 298, 26);
    AddControl(kRangeType, pRange);
    for (QWidget* p : {static_cast<QWidget*>(pModules), static_cast<QWidget*>(pOperands)})
        p->setObjectName(QString::number(p == pModules ? kModule : kOperand));
    pHighSpeed->setObjectName(QString::number(kHighSpeed));

    // User picks only: the lists the page fills itself start no reaction.
    connect(pModules, &QComboBox::activated, this,
            [this] { Page().OnModuleChange(*this, Services().texts); });
    connect(pOperands, &QComboBox::activated, this,
            [this] { Page().OnOperandChange(*this, Services().texts); });
    connect(pHighSpeed, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
    connect(pStop, &QPushButton::clicked, this, [this] { Page().OnAnalogOutputSettings(); });
    connect(pRange, &QPushButton::clicked, this, [this] { Page().OnAnalogOutputSettings(); });
    Page().m_pfnOpenAnalogOutputSettings = [this] {
        if (Services().pfnOpenProjectProperties)
            Services().pfnOpenProjectProperties(kAnalogOutputPropertiesPage);
    };
}

void CConstantsIOPar::OnInitPage() { Page().OnInitDialog(*this, Services().texts); }

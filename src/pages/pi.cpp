#include "pages/pi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "pages/scalinggroupwidgets.h"
#include "toolkit/numericedit.h"

namespace {

// Left edge of the value controls right of the labels of the controller's settings.
constexpr int kValueX = 180;

}  // namespace

CPI::CPI(PageServices services, QWidget* pParent)
    : CAnalogPage(std::make_unique<CPIData>(), std::move(services), pParent) {
    using namespace AnalogRowControl;
    using namespace PIControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(470, 520);
    AddNameRow();
    ScalingGroupWidgets::AddGroup(*this, Page().Scaling(), 44);
    AddGroup(kGroup, QStringLiteral("Set value(SP)"), QRect(10, 224, 220, 60));
    AddValueRow(0, 250, QString(), 20, 130, true);
    AddGroup(kManualOutputGroup, QStringLiteral("Manual output(Mq)"), QRect(240, 224, 220, 60));
    AddValueRow(1, 250, QString(), 250, 360, true);

    AddStatic(kParameterSetLabel, QStringLiteral("Parameter set"), QRect(12, 294, 160, 22));
    QComboBox* pSets = AddDropList(kParameterSet, QRect(kValueX, 293, 160, 24));
    connect(pSets, &QComboBox::activated, this, [this] { Page().OnParameterSetChange(*this); });

    AddStatic(kKcLabel, QStringLiteral("Controller amplification(KC)"), QRect(12, 322, kValueX - 14, 22));
    auto* pKc = new CNumericEdit(-2, 2, this);
    pKc->setObjectName(QString::number(kKc));
    pKc->setGeometry(kValueX, 322, 70, 22);
    pKc->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    pKc->setAlignment(Qt::AlignRight);
    AddControl(kKc, pKc);
    connect(pKc, &QLineEdit::textEdited, this, [this] { Page().OnEditChange(*this, kKc); });
    connect(AddArrows(kKcSpin, QRect(kValueX + 71, 322, 16, 22)), &CBuddySpin::stepped, this,
            [this](int nDelta) { Page().OnKcSpin(*this, nDelta); });

    QCheckBox* pIntegration =
        AddCheck(kIntegration, QStringLiteral("Intergration time(TI)"), QRect(12, 350, 160, 22));
    connect(pIntegration, &QCheckBox::clicked, this, [this] { Page().OnIntegralTimeClick(*this); });
    AddNumberEdit(kMinutes, QRect(kValueX, 350, 30, 22));
    AddSpin(kMinutesSpin, kMinutes, QRect(kValueX + 30, 350, 16, 22));
    AddStatic(kSeparator, QStringLiteral(":"), QRect(kValueX + 50, 350, 8, 22));
    AddNumberEdit(kSeconds, QRect(kValueX + 60, 350, 30, 22));
    AddSpin(kSecondsSpin, kSeconds, QRect(kValueX + 90, 350, 16, 22));
    AddStatic(kTimeUnit, QStringLiteral("Minutes(m:s)"), QRect(kValueX + 115, 350, 120, 22));

    AddStatic(kDirectionLabel, QStringLiteral("Direction(Dir)"), QRect(12, 378, 160, 22));
    auto* pDirections = new QButtonGroup(this);
    int x = kValueX;
    for (const auto& [nId, pszText] :
         {std::pair{kUpwards, "Upwords(+)"}, std::pair{kDownwards, "Downwords(-)"}}) {
        auto* p = new QRadioButton(QString::fromLatin1(pszText), this);
        p->setObjectName(QString::number(nId));
        p->setGeometry(x, 378, 120, 22);
        pDirections->addButton(p);
        AddControl(nId, p);
        connect(p, &QRadioButton::clicked, this,
                [this, nButton = nId] { Page().OnDirectionClick(*this, nButton); });
        x += 125;
    }

    ScalingGroupWidgets::AddDecimalsRow(*this, Page().Scaling(), 410);
    AddFrameChecks(440);
    // The retentivity only shows the block's flag.
    Control(PageControl::kRetentivity)->setEnabled(false);
    Page().FillTemplateLists(*this);
}

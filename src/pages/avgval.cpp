#include "pages/avgval.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int kTimeLabel = 12010;
constexpr int kSamplesLabel = 12011;
constexpr int kEnableNote = 12012;
constexpr int kResetNote = 12013;
}  // namespace

CAVGVAL::CAVGVAL(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CAVGVALData>(), std::move(services), pParent) {
    using namespace AvgValControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(400, 260);
    AddNameRow();
    AddStatic(kTimeLabel, QStringLiteral("Sampling time"), QRect(12, 48, 120, 22));
    QLineEdit* pTime = AddNumberEdit(kSamplingTime, QRect(140, 48, 60, 22));
    CBuddySpin* pTimeSpin = AddSpin(kTimeSpin, kSamplingTime, QRect(202, 48, 16, 22));
    QComboBox* pUnit = AddDropList(kUnit, QRect(226, 48, 100, 24));
    AddStatic(kSamplesLabel, QStringLiteral("Number of samples"), QRect(12, 80, 120, 22));
    QLineEdit* pSamples = AddNumberEdit(kSamples, QRect(140, 80, 60, 22));
    CBuddySpin* pSamplesSpin = AddSpin(kSamplesSpin, kSamples, QRect(202, 80, 16, 22));
    AddButton(kReference, QStringLiteral("Reference"), QRect(226, 80, 100, 24));
    for (const auto& [nId, pszText, y] :
         {std::tuple{PageControl::kRetentivityAlt, "Retentivity", 114},
          std::tuple{PageControl::kProtectionAlt, "Protection Active", 139}}) {
        QCheckBox* p = AddCheck(nId, QString::fromLatin1(pszText), QRect(12, y, 200, 22));
        connect(p, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    }
    QLabel* pEnable = AddStatic(kEnableNote,
                                QStringLiteral("When Enable=0,the calculation stops and the outputs hold the "
                                               "current value."),
                                QRect(12, 172, 376, 34));
    pEnable->setWordWrap(true);
    AddStatic(kResetNote, QStringLiteral("When Reset=1,all actual  values are reset to 0."),
              QRect(12, 210, 376, 22));
    Page().FillTemplateLists(*this, Services().texts);

    // Only the user's own changes react: values the page writes start nothing.
    connect(pUnit, &QComboBox::activated, this, [this] {
        Page().OnUnitChange(*this);
        Data().SetModified();
    });
    for (const auto& [pEdit, pSpin, nId] :
         {std::tuple{pTime, pTimeSpin, kSamplingTime}, std::tuple{pSamples, pSamplesSpin, kSamples}}) {
        connect(pEdit, &QLineEdit::textEdited, this,
                [this, nEdit = nId] { Page().OnTimeOrCountChange(*this, nEdit); });
        connect(pSpin, &CBuddySpin::stepped, this,
                [this, nEdit = nId] { Page().OnTimeOrCountChange(*this, nEdit); });
    }
}

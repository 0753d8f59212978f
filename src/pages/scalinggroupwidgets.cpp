#include "pages/scalinggroupwidgets.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include "pages/paramframepage.h"
#include "pages/scalinggroup.h"
#include "toolkit/integeredit.h"
#include "toolkit/numericedit.h"
#include "toolkit/tippopupwnd.h"

namespace ScalingGroupWidgets {

namespace {

using namespace ScalingControl;

constexpr int kEditWidth = 70;
constexpr int kSpinWidth = 16;
constexpr int kRowHeight = 22;

template <class W>
W* Place(CParamPage& page, W* p, int nId, const QRect& rc) {
    p->setObjectName(QString::number(nId));
    p->setGeometry(rc);
    page.AddControl(nId, p);
    return p;
}

QLabel* AddLabel(CParamPage& page, int nId, const QString& strText, const QRect& rc) {
    return Place(page, new QLabel(strText, &page), nId, rc);
}

QGroupBox* AddBox(CParamPage& page, int nId, const QString& strText, const QRect& rc) {
    QGroupBox* p = Place(page, new QGroupBox(strText, &page), nId, rc);
    p->lower();
    return p;
}

// Two radio buttons exclusive between themselves; a click reports its index.
template <class Handler>
void AddRadioPair(CParamPage& page, int nFirst, int nSecond, const char* pszFirst, const char* pszSecond,
                  int x, int y, Handler onClick) {
    auto* pGroup = new QButtonGroup(&page);
    int nIndex = 0;
    for (const auto& [nId, pszText] : {std::pair{nFirst, pszFirst}, std::pair{nSecond, pszSecond}}) {
        auto* p = Place(page, new QRadioButton(QString::fromLatin1(pszText), &page), nId,
                        QRect(x + nIndex * 100, y, 95, kRowHeight));
        pGroup->addButton(p);
        QObject::connect(p, &QRadioButton::clicked, &page, [onClick, nIndex] { onClick(nIndex); });
        ++nIndex;
    }
}

// The tips follow the layout for the sensor: the hidden range has none, and
// gain and offset are registered again at their places.
void PlaceTips(CParamPage& page, const CScalingGroup& group) {
    CTipPopupWnd* pTips = page.TipWindow();
    if (!pTips) return;
    const bool bNoSensor = group.Model().Field().nSelection == ScalingModel::kNoSensor;
    for (const PageTip& tip : group.Tips()) {
        QWidget* pControl = page.Control(tip.nControl);
        if (tip.nControl == kDecimals || !pControl) continue;
        pTips->DelTool(pControl);
        if (bNoSensor && (tip.nControl == kMinimum || tip.nControl == kMaximum)) continue;
        if (tip.bRequested)
            pTips->AddTool(pControl, std::nullopt);
        else
            pTips->AddTool(pControl, NumberTipText(page.Services().texts, tip.nMin, tip.nMax));
    }
}

}  // namespace

QLineEdit* AddIntegerEdit(CParamPage& page, int nId, const QRect& rc, int nDigits, bool bNegative) {
    auto* p = Place(page, new CIntegerEdit(nDigits, &page), nId, rc);
    p->AllowNegative(bNegative);
    p->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    p->setAlignment(Qt::AlignRight);
    return p;
}

CBuddySpin* AddSpin(CParamPage& page, int nId, int nBuddy, const QRect& rc) {
    return Place(page, new CBuddySpin(qobject_cast<QLineEdit*>(page.Control(nBuddy)), &page), nId, rc);
}

void AddGroup(CParamPage& page, CScalingGroup& group, int nTop) {
    IDialogControls& c = page;
    const bool bNegativeGain = group.Model().NegativeGain();
    AddLabel(page, 1295, QStringLiteral("Sensor"), QRect(12, nTop, 90, kRowHeight));
    auto* pSensor = Place(page, new QComboBox(&page), kSensor, QRect(104, nTop, 150, 24));
    QObject::connect(pSensor, &QComboBox::activated, &page, [&page, &group, &c] {
        group.OnSensorChange(c);
        PlaceTips(page, group);
    });

    const int y = nTop + 32;
    const struct {
        int nGroup, nFirstLabel, nFirst, nFirstSpin, nSecondLabel, nSecond, nSecondSpin, x;
        const char *pszGroup, *pszFirst, *pszSecond;
    } boxes[] = {{kRangeGroup, kMinimumLabel, kMinimum, kMinimumSpin, kMaximumLabel, kMaximum, kMaximumSpin,
                  10, "Measurement Range", "Minimum", "Maximum"},
                 {kParameterGroup, kGainLabel, kGain, kGainSpin, kOffsetLabel, kOffset, kOffsetSpin, 240,
                  "Parameter", "Gain", "Offset"}};
    for (const auto& b : boxes) {
        AddBox(page, b.nGroup, QString::fromLatin1(b.pszGroup), QRect(b.x, y, 220, 86));
        AddLabel(page, b.nFirstLabel, QString::fromLatin1(b.pszFirst),
                 QRect(b.x + 10, y + 24, 70, kRowHeight));
        AddLabel(page, b.nSecondLabel, QString::fromLatin1(b.pszSecond),
                 QRect(b.x + 10, y + 54, 70, kRowHeight));
    }
    AddIntegerEdit(page, kMinimum, QRect(96, y + 24, kEditWidth, kRowHeight), 5, true);
    AddIntegerEdit(page, kMaximum, QRect(96, y + 54, kEditWidth, kRowHeight), 5, true);
    auto* pGain =
        Place(page, new CNumericEdit(2, 2, &page), kGain, QRect(326, y + 24, kEditWidth, kRowHeight));
    pGain->AllowNegative(bNegativeGain);
    pGain->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    pGain->setAlignment(Qt::AlignRight);
    auto* pPosition =
        Place(page, new QLineEdit(&page), kGainSpinPosition, QRect(326, y + 24, 10, kRowHeight));
    pPosition->hide();
    AddIntegerEdit(page, kOffset, QRect(326, y + 54, kEditWidth, kRowHeight), 5, true);

    const struct {
        int nEdit, nSpin, nBuddy;
        void (CScalingGroup::*pHandler)(IDialogControls&);
    } rows[] = {{kMinimum, kMinimumSpin, kMinimum, &CScalingGroup::OnMinimumChange},
                {kMaximum, kMaximumSpin, kMaximum, &CScalingGroup::OnMaximumChange},
                {kGain, kGainSpin, kGainSpinPosition, &CScalingGroup::OnGainChange},
                {kOffset, kOffsetSpin, kOffset, &CScalingGroup::OnOffsetChange}};
    for (const auto& row : rows) {
        const QRect rcEdit = page.Control(row.nEdit)->geometry();
        CBuddySpin* pSpin = AddSpin(page, row.nSpin, row.nBuddy,
                                   QRect(rcEdit.right() + 1, rcEdit.top(), kSpinWidth, kRowHeight));
        auto* pEdit = qobject_cast<QLineEdit*>(page.Control(row.nEdit));
        const auto pHandler = row.pHandler;
        QObject::connect(pEdit, &QLineEdit::textEdited, &page,
                         [&group, &c, pHandler] { (group.*pHandler)(c); });
        if (row.nSpin == kGainSpin)
            QObject::connect(pSpin, &CBuddySpin::stepped, &page, [&group, &c] { group.OnGainSpin(c); });
        else
            QObject::connect(pSpin, &CBuddySpin::stepped, &page,
                             [&group, &c, pHandler] { (group.*pHandler)(c); });
    }

    const int yPt = y + 92;
    AddBox(page, kUnitGroup, QStringLiteral("Unit"), QRect(10, yPt, 220, 50));
    AddBox(page, kResolutionGroup, QStringLiteral("Resolution"), QRect(240, yPt, 220, 50));
    AddRadioPair(page, kCelsius, kFahrenheit, "Celsius", "Farenheit", 20, yPt + 20,
                 [&group, &c](int n) { group.OnUnitClick(c, n); });
    AddRadioPair(page, kResolution1, kResolution01, "x 1", "x 0.1", 250, yPt + 20,
                 [&group, &c](int n) { group.OnResolutionClick(c, n); });
}

void AddDecimalsRow(CParamPage& page, CScalingGroup& group, int y) {
    IDialogControls& c = page;
    AddLabel(page, kDecimalsLabel, QStringLiteral("Decimals in the Message text"),
             QRect(12, y, 200, kRowHeight));
    QLineEdit* pEdit = AddIntegerEdit(page, kDecimals, QRect(214, y, 30, kRowHeight), 1, false);
    CBuddySpin* pSpin = AddSpin(page, kDecimalsSpin, kDecimals, QRect(244, y, kSpinWidth, kRowHeight));
    auto* pSample = Place(page, new QLineEdit(&page), kDecimalsSample, QRect(270, y, 80, kRowHeight));
    pSample->setReadOnly(true);
    QObject::connect(pEdit, &QLineEdit::textEdited, &page, [&group, &c] { group.OnDecimalsChange(c); });
    QObject::connect(pSpin, &CBuddySpin::stepped, &page, [&group, &c] { group.OnDecimalsChange(c); });
}

}  // namespace ScalingGroupWidgets

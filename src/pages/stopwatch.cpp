#include "pages/stopwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "toolkit/numericedit.h"

using namespace StopWatchControl;

namespace {
constexpr int kWholeDigits = 5;
constexpr int kDecimalPlaces = 2;
}  // namespace

CStopWatch::CStopWatch(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CStopWatchData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 170);
    AddNameRow();
    AddStatic(kListLabel, QStringLiteral("Time Base"), QRect(12, 48, 120, 22));
    QComboBox* pList = AddDropList(kList, QRect(134, 47, 120, 24));
    connect(pList, &QComboBox::activated, this, [this] { Page().SetModified(); });
    QPushButton* pButton = AddButton(kReference, QStringLiteral("Reference"), QRect(270, 47, 80, 24));
    connect(pButton, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 0); });

    AddStatic(kAmplificationLabel, QStringLiteral("Amplification"), QRect(12, 82, 120, 22));
    m_pAmplification = new CNumericEdit(kWholeDigits, kDecimalPlaces, this);
    m_pAmplification->AllowNegative(true);
    m_pAmplification->ModifyFlags(numflag::AddDecimalAfterMaxWhole, 0);
    m_pAmplification->setObjectName(QString::number(kAmplification));
    m_pAmplification->setGeometry(134, 82, 100, 22);
    AddControl(kAmplification, m_pAmplification);
    connect(m_pAmplification, &QLineEdit::textChanged, this, [this] {
        Page().OnAmplificationUpdate(*this, m_pAmplification->hasFocus());
        Page().SetModified();
    });
    // The spin is no buddy of the edit: each step moves the value by a hundredth.
    auto* pSpin = new QWidget(this);
    pSpin->setObjectName(QString::number(kAmplificationSpin));
    pSpin->setGeometry(234, 82, 16, 22);
    auto* pLayout = new QVBoxLayout(pSpin);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    for (const bool bUp : {true, false}) {
        auto* pArrow = new QToolButton(pSpin);
        pArrow->setArrowType(bUp ? Qt::UpArrow : Qt::DownArrow);
        pArrow->setAutoRepeat(true);
        pArrow->setFocusPolicy(Qt::NoFocus);
        pArrow->setFixedHeight(11);
        pArrow->setObjectName(QLatin1String(bUp ? "up" : "down"));
        pLayout->addWidget(pArrow);
        connect(pArrow, &QToolButton::clicked, this,
                [this, bUp] { Page().OnAmplificationSpin(*this, bUp ? 1 : -1); });
    }
    AddControl(kAmplificationSpin, pSpin);

    AddCheck(PageControl::kRetentivityAlt, QStringLiteral("Retentivity"), QRect(12, 116, 200, 22));
    AddCheck(PageControl::kProtectionAlt, QStringLiteral("Protection Active"), QRect(12, 140, 200, 22));
    for (int nId : {PageControl::kRetentivityAlt, PageControl::kProtectionAlt})
        connect(qobject_cast<QAbstractButton*>(Control(nId)), &QAbstractButton::clicked, this,
                [this] { Page().SetModified(); });
}

void CStopWatch::CreateRuntimeLists() {
    if (!Page().HasReferenceSlot()) return;
    const QRect rcList = ControlRect(kList);
    const int nRight = ControlRect(kReference).left() - 3;
    QComboBox* pRefs =
        CreateRuntimeList(kRefList, QRect(rcList.left(), rcList.top(), nRight - rcList.left(), 24));
    connect(pRefs, &QComboBox::activated, this, [this] { Page().OnReferenceSelChange(*this, 0); });
}

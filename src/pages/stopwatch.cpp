#include "pages/stopwatch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

using namespace StopWatchControl;

CStopWatch::CStopWatch(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CStopWatchData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 170);
    AddNameRow();
    AddStatic(kListLabel, QStringLiteral("Time Base"), QRect(12, 48, 120, 22));
    QComboBox* pList = AddDropList(kList, QRect(134, 47, 128, 24));
    connect(pList, &QComboBox::activated, this, [this] { Page().SetModified(); });
    QPushButton* pButton = AddButton(kReference, QStringLiteral("Reference"), QRect(270, 47, 80, 24));
    connect(pButton, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 0); });

    AddStatic(kAmplificationLabel, QStringLiteral("Amplification"), QRect(12, 82, 120, 22));
    m_pAmplification = AddAmplification(kAmplification, kAmplificationSpin, QRect(134, 82, 100, 22));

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

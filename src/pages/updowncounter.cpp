#include "pages/updowncounter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

using namespace UpDownCounterControl;

CUpDownCounter::CUpDownCounter(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CUpDownCounterData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 200);
    AddNameRow();
    const struct {
        int nGroup, nEdit, nSpin, nButton, x, k;
        const char* pszTitle;
    } slotRows[] = {{1344, kOnThreshold, kOnSpin, kOnReference, 10, 0, "On Threshold"},
                    {1345, kOffThreshold, kOffSpin, kOffReference, 190, 1, "Off Threshold"}};
    for (const auto& s : slotRows) {
        AddGroup(s.nGroup, QString::fromLatin1(s.pszTitle), QRect(s.x, 44, 176, 60));
        AddNumberEdit(s.nEdit, QRect(s.x + 10, 68, 70, 22));
        AddSpin(s.nSpin, s.nEdit, QRect(s.x + 80, 68, 16, 22));
        QPushButton* pButton =
            AddButton(s.nButton, QStringLiteral("Reference"), QRect(s.x + 100, 67, 72, 24));
        connect(pButton, &QPushButton::clicked, this, [this, k = s.k] { Page().OnReference(*this, k); });
    }
    AddStatic(kStartLabel, QStringLiteral("Start Value:"), QRect(12, 114, 80, 22));
    AddNumberEdit(kStart, QRect(94, 114, 70, 22));
    AddSpin(kStartSpin, kStart, QRect(164, 114, 16, 22));
    AddStatic(kSourceLabel, QStringLiteral("Source:"), QRect(190, 114, 50, 22));
    QComboBox* pSource = AddDropList(kSource, QRect(244, 114, 110, 24));
    connect(pSource, &QComboBox::activated, this, [this] { Page().SetModified(); });
    // The encoder's values may be negative.
    for (int nId : {kOnThreshold, kOffThreshold, kStart}) {
        auto* pEdit = qobject_cast<QLineEdit*>(Control(nId));
        pEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), pEdit));
    }
    AddFrameChecks(146);
    Page().FillTemplateLists(*this);
}

void CUpDownCounter::CreateRuntimeLists() {
    const struct {
        int nList, nEdit, nSpin, k;
    } lists[] = {{kOnList, kOnThreshold, kOnSpin, 0}, {kOffList, kOffThreshold, kOffSpin, 1}};
    for (const auto& l : lists) {
        const QRect rcEdit = ControlRect(l.nEdit);
        const int nWidth = rcEdit.width() + ControlRect(l.nSpin).width() * 3 / 2;
        QComboBox* pList = CreateRuntimeList(l.nList, QRect(rcEdit.topLeft(), QSize(nWidth, 24)));
        connect(pList, &QComboBox::activated, this,
                [this, k = l.k] { Page().OnReferenceSelChange(*this, k); });
    }
}

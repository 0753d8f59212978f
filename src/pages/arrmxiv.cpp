#include "pages/arrmxiv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace ARRMXIVControl;

namespace {
constexpr int kRowHeight = 22;
constexpr int kListHeight = 24;
constexpr int kListDrop = 200;
constexpr int kFieldLeft = 104;
constexpr int kFieldWidth = 150;
constexpr int kButtonLeft = 262;
constexpr int kNoteLeft = 340;
}  // namespace

CARRMXIV::CARRMXIV(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CARRMXIVData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(480, 222);
    AddNameRow();

    AddStatic(kModeLabel, QStringLiteral("Mode"), QRect(12, 44, 90, kRowHeight));
    QComboBox* pMode = AddDropList(kMode, QRect(kFieldLeft, 42, kFieldWidth, kListHeight));
    connect(pMode, &QComboBox::activated, this, [this] { Page().OnModeChange(*this); });
    QPushButton* pRef1 = AddButton(kReference1, QStringLiteral("Reference"), QRect(kButtonLeft, 41, 72, 26));
    connect(pRef1, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 0); });
    AddStatic(kModeNote, QStringLiteral("(0.025ms/step)"), QRect(kNoteLeft, 44, 130, kRowHeight))->hide();

    AddStatic(kAddressLabel, QStringLiteral("Data Address"), QRect(12, 76, 90, kRowHeight));
    QComboBox* pArea = AddDropList(kArea, QRect(kFieldLeft, 74, 60, kListHeight));
    connect(pArea, &QComboBox::activated, this, [this] { Page().OnAreaChange(*this); });
    QLineEdit* pAddress = AddNumberEdit(kAddress, QRect(kFieldLeft + 66, 75, kFieldWidth - 66, kRowHeight));
    connect(pAddress, &QLineEdit::textEdited, this, [this] { Page().OnAddressChange(*this); });

    AddStatic(kCountLabel, QStringLiteral("Count"), QRect(12, 108, 90, kRowHeight));
    QLineEdit* pCount = AddNumberEdit(kCount, QRect(kFieldLeft, 108, kFieldWidth, kRowHeight));
    connect(pCount, &QLineEdit::textEdited, this, [this] { Page().OnCountChange(*this); });
    QPushButton* pRef2 = AddButton(kReference2, QStringLiteral("Reference"), QRect(kButtonLeft, 106, 72, 26));
    connect(pRef2, &QPushButton::clicked, this, [this] { Page().OnReference(*this, 1); });
    AddStatic(kCountNote, QStringLiteral("(60 rpm)"), QRect(kNoteLeft, 108, 138, kRowHeight))->hide();
    AddStatic(kNotePlace, QStringLiteral("(60 rpm)"), QRect(kFieldLeft, 132, 230, kRowHeight))->hide();

    AddStatic(kStepsLabel, QStringLiteral("Steps"), QRect(12, 160, 90, kRowHeight));
    QLineEdit* pSteps = AddNumberEdit(kSteps, QRect(kFieldLeft, 160, kFieldWidth, kRowHeight));
    connect(pSteps, &QLineEdit::textEdited, this, [this] { Page().OnStepsChange(*this); });

    QCheckBox* pProtection = AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"),
                                      QRect(12, 192, 200, kRowHeight));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}

QComboBox* CARRMXIV::CreateBlockList(int nId, int nCovered, int nButton, int nSlot) {
    const QRect rcCovered = ControlRect(nCovered);
    const int nRight = ControlRect(nButton).left() - 2;
    QComboBox* pList = CreateRuntimeList(
        nId, QRect(rcCovered.left(), rcCovered.top(), nRight - rcCovered.left(), kListHeight));
    pList->setMaxVisibleItems(kListDrop / kListHeight);
    connect(pList, &QComboBox::activated, this, [this, nSlot] { Page().OnReferenceSelChange(*this, nSlot); });
    return pList;
}

void CARRMXIV::CreateRuntimeLists() {
    const CARRMXIVData& data = Page();
    const bool bStepsReference = data.m_nType == 850 || data.m_nType == 852;
    if (bStepsReference) {
        const QRect rcSteps = ControlRect(kSteps);
        QRect rcButton = ControlRect(kReference1);
        rcButton.moveTop(rcSteps.top());
        rcButton.setHeight(rcSteps.height());
        MoveControl(kReference1, rcButton);
    }
    if (data.HasReference1()) CreateBlockList(kList1, bStepsReference ? kSteps : kMode, kReference1, 0);
    if (data.HasReference2()) CreateBlockList(kList2, kCount, kReference2, 1);
}

#include "pages/amathmux.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace AMathMuxControl;

namespace {
constexpr int kRowHeight = 22;
constexpr int kListHeight = 24;
constexpr int kListDrop = 200;
constexpr int kRowPitch = 50;
constexpr int kFirstRow = 44;
}  // namespace

CAMathMux::CAMathMux(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CAMathMuxData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(440, 350);
    AddNameRow();
    for (int k = 0; k < kValueCount; ++k) AddValueRow(k, kFirstRow + k * kRowPitch);
    for (int j = 0; j < kOperatorCount; ++j) AddOperatorRow(j, kFirstRow + j * kRowPitch + 28);

    const int y = kFirstRow + kValueCount * kRowPitch + 4;
    (new QLabel(QStringLiteral("Decimals in the Message text"), this))->setGeometry(12, y, 200, kRowHeight);
    QLineEdit* pDecimals = AddNumberEdit(kDecimals, QRect(214, y, 30, kRowHeight));
    CBuddySpin* pDecimalsSpin = AddSpin(kDecimalsSpin, kDecimals, QRect(244, y, 16, kRowHeight));
    AddStatic(kDecimalsSample, QString(), QRect(270, y, 80, kRowHeight))->setFrameShape(QFrame::Panel);
    connect(pDecimals, &QLineEdit::textEdited, this, [this] { Page().OnDecimalsChange(*this); });
    connect(pDecimalsSpin, &CBuddySpin::stepped, this, [this] { Page().OnDecimalsChange(*this); });

    AddStatic(kEnOffLabel, QStringLiteral("When En=\"0\", output is"), QRect(12, y + 28, 150, kRowHeight));
    const std::pair<int, const char*> radios[] = {{kEnOffZero, "0"}, {kEnOffLast, "Last Value"}};
    int x = 170;
    for (const auto& [nId, pszText] : radios) {
        // The pair is kept exclusive by hand, so that a stored value of
        // neither button can show both unchecked.
        auto* pRadio = new QRadioButton(QString::fromLatin1(pszText), this);
        pRadio->setObjectName(QString::number(nId));
        pRadio->setAutoExclusive(false);
        pRadio->setGeometry(x, y + 28, 100, kRowHeight);
        AddControl(nId, pRadio);
        connect(pRadio, &QRadioButton::clicked, this, [this, nOwn = nId] {
            SetCheck(nOwn, 1);
            SetCheck(nOwn == kEnOffZero ? kEnOffLast : kEnOffZero, 0);
            Data().SetModified();
        });
        x += 100;
    }
    QCheckBox* pProtection = AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"),
                                      QRect(12, y + 56, 200, kRowHeight));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });
    Page().FillTemplateLists(*this);
}

void CAMathMux::AddValueRow(int k, int y) {
    AddGroup(kGroups[k], QString(), QRect(10, y, 250, 46));
    // The values are plain edits: a sign is typed too, the exchange checks the number.
    QLineEdit* pEdit = AddNumberEdit(kEdits[k], QRect(20, y + 16, 90, kRowHeight));
    pEdit->setValidator(nullptr);
    AddSpin(kSpins[k], kEdits[k], QRect(110, y + 16, 16, kRowHeight));
    QPushButton* pButton = AddButton(kButtons[k], QStringLiteral("Reference"), QRect(178, y + 15, 72, 24));
    connect(pButton, &QPushButton::clicked, this, [this, k] { Page().OnReference(*this, k); });
}

void CAMathMux::AddOperatorRow(int j, int y) {
    AddStatic(kOperatorLabels[j], QStringLiteral("Operator %1").arg(j + 1),
              QRect(270, y - 12, 70, kRowHeight));
    QComboBox* pOperator = AddDropList(kOperatorLists[j], QRect(270, y + 8, 60, kListHeight));
    connect(pOperator, &QComboBox::activated, this, [this] { Data().SetModified(); });
    AddStatic(kPriorityLabels[j], QStringLiteral("Priority %1").arg(j + 1),
              QRect(350, y - 12, 70, kRowHeight));
    QComboBox* pPriority = AddDropList(kPriorityLists[j], QRect(350, y + 8, 60, kListHeight));
    connect(pPriority, &QComboBox::activated, this, [this, j] {
        Page().OnPriorityChanged(*this, j);
        UpdateData(true);
    });
}

void CAMathMux::CreateRuntimeLists() {
    for (int k = 0; k < kValueCount; ++k) {
        const QRect rcEdit = ControlRect(kEdits[k]);
        const int nRight = ControlRect(kButtons[k]).left() - 2;
        QComboBox* pList = CreateRuntimeList(
            kLists[k], QRect(rcEdit.left(), rcEdit.top(), nRight - rcEdit.left(), kListHeight));
        pList->setMaxVisibleItems(kListDrop / kListHeight);
        connect(pList, &QComboBox::activated, this, [this, k] { Page().OnReferenceSelChange(*this, k); });
    }
}

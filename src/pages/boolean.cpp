#include "pages/boolean.h"

#include <QCheckBox>
#include <QComboBox>

namespace {
constexpr int kTop = 96;
constexpr int kRowHeight = 24;
constexpr int kInputs = 4;
constexpr int kInputX = 60;
constexpr int kInputWidth = 55;
constexpr int kListX = kInputX + kInputs * kInputWidth + 10;
// Static ids of the row texts the page adds beside the template's.
constexpr int kInputLabelBase = 12000;
}  // namespace

CBoolean::CBoolean(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CBooleanData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(400, kTop + CBooleanData::kRows * kRowHeight + 12);
    AddNameRow();
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtection, QStringLiteral("Protection Active"), QRect(12, 42, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });

    for (int i = 0; i < kInputs; ++i)
        AddStatic(kInputLabelBase + i, QStringLiteral("Input%1").arg(i + 1),
                  QRect(kInputX + i * kInputWidth, kTop - 24, kInputWidth, 20));
    AddStatic(kInputLabelBase + kInputs, QStringLiteral("Output Set"), QRect(kListX, kTop - 24, 90, 20));
    AddStatic(kInputLabelBase + kInputs + 1, QStringLiteral("BIT-0"), QRect(8, kTop, 50, 20));
    AddStatic(kInputLabelBase + kInputs + 2, QStringLiteral("BIT-15"),
              QRect(8, kTop + (CBooleanData::kRows - 1) * kRowHeight, 50, 20));
    for (int k = 0; k < CBooleanData::kRows; ++k) {
        const int y = kTop + k * kRowHeight;
        // Input n of row k is bit n - 1 of k.
        for (int i = 0; i < kInputs; ++i)
            AddStatic(kInputLabelBase + 100 + k * kInputs + i, QString::number((k >> i) & 1),
                      QRect(kInputX + i * kInputWidth + 20, y, 20, 20));
        const int nId = BooleanControl::kFirstBitList + k;
        QComboBox* pList = AddDropList(nId, QRect(kListX, y, 70, 22));
        // The list that sent the change names the row.
        connect(pList, &QComboBox::activated, this, [this, nId] { Page().OnBitChange(*this, nId); });
    }
}

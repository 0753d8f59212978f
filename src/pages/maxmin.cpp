#include "pages/maxmin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "toolkit/integeredit.h"

CMaxMin::CMaxMin(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CMaxMinData>(), std::move(services), pParent) {
    using namespace MaxMinControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 250);
    AddNameRow();
    AddGroup(kGroup, QStringLiteral("Mode"), QRect(10, 44, 350, 62));
    m_pValue = new CIntegerEdit(9, this);
    m_pValue->setObjectName(QString::number(kValue));
    m_pValue->setGeometry(24, 68, 60, 22);
    m_pValue->setAlignment(Qt::AlignRight);
    AddControl(kValue, m_pValue);
    connect(m_pValue, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    connect(m_pValue, &QLineEdit::textChanged, this, [this] { OnValueUpdate(); });
    connect(AddSpin(kSpin, kValue, QRect(84, 68, 16, 22)), &CBuddySpin::stepped, this,
            [this] { Data().SetModified(); });
    connect(AddButton(kReference, QStringLiteral("Reference"), QRect(278, 67, 72, 24)), &QPushButton::clicked,
            this, [this] { Page().OnReference(*this, 0); });

    const std::pair<int, const char*> kModes[] = {{1303, "Mode=0,Output=Min;"},
                                                  {1304, "Mode=1,Output=Max;"},
                                                  {1305, "Mode=2,if S1=0,Output=Min;if S1=1,Output=Max;"},
                                                  {1306, "Otherwise,Output=Ax;"}};
    int y = 112;
    for (const auto& [nId, pszText] : kModes) {
        AddStatic(nId, QString::fromLatin1(pszText), QRect(12, y, 350, 18));
        y += 18;
    }
    const auto check = [this](int nId, const char* pszText, const QRect& rc) {
        connect(AddCheck(nId, QString::fromLatin1(pszText), rc), &QCheckBox::clicked, this,
                [this] { Data().SetModified(); });
    };
    check(kReset, "When Enable=0,reset Max/Min", QRect(12, 188, 300, 22));
    check(PageControl::kRetentivityAlt, "Retentivity", QRect(12, 216, 150, 22));
    check(PageControl::kProtectionAlt, "Protection Active", QRect(180, 216, 170, 22));
}

void CMaxMin::CreateRuntimeLists() {
    const MaxMinParam& param = Page().Param();
    m_pValue->SetMaxWholeDigits(param.nWholeDigits);
    m_pValue->AllowNegative(param.bSigned);
    const QRect rcValue = ControlRect(MaxMinControl::kValue);
    QComboBox* pList = CreateRuntimeList(
        MaxMinControl::kRefList, QRect(rcValue.left(), rcValue.top(),
                                       rcValue.width() + CMaxMinData::kRefListExtra, rcValue.height() + 2));
    connect(pList, &QComboBox::activated, this, [this] { Page().OnReferenceSelChange(*this, 0); });
}

void CMaxMin::OnValueUpdate() {
    if (const std::optional<QString> strText = Page().ClampValueText(m_pValue->text(), m_pValue->hasFocus()))
        m_pValue->SetText(*strText);
}

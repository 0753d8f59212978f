#include "pages/mask.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "pages/bitmaskdlg.h"
#include "toolkit/hexedit.h"

CMask::CMask(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CMaskData>(), std::move(services), pParent) {
    using namespace MaskControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 150);
    AddNameRow();
    AddGroup(kGroup, QStringLiteral("Mask"), QRect(10, 44, 350, 62));
    m_pMask = new CHexEdit(CMaskData::kMaskDigits, this);
    m_pMask->setObjectName(QString::number(kMask));
    m_pMask->setGeometry(24, 68, 60, 22);
    m_pMask->setAlignment(Qt::AlignRight);
    AddControl(kMask, m_pMask);
    // Every text the edit gets (typed, pasted, set by the page) gives the mask.
    connect(m_pMask, &QLineEdit::textChanged, this,
            [this](const QString& strText) { Page().OnMaskUpdate(strText); });
    connect(m_pMask, &QLineEdit::textEdited, this, [this] { Data().SetModified(); });
    connect(AddButton(kSetting, QStringLiteral("Setting"), QRect(92, 67, 64, 24)), &QPushButton::clicked,
            this, [this] { OnSetting(); });
    AddStatic(kHexLabel, QStringLiteral("(Hex)"), QRect(162, 68, 40, 22));
    connect(AddButton(kReference, QStringLiteral("Reference"), QRect(278, 67, 72, 24)), &QPushButton::clicked,
            this, [this] { Page().OnReference(*this, 0); });
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtectionAlt, QStringLiteral("Protection Active"), QRect(12, 116, 200, 22));
    connect(pProtection, &QCheckBox::clicked, this, [this] { Data().SetModified(); });

    m_pfnRunBitMask = [this](const QString& strMask) -> std::optional<QString> {
        CBitMaskDlg dlg(this);
        dlg.m_data.m_strMask = strMask;
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return dlg.m_data.m_strMask;
    };
}

void CMask::CreateRuntimeLists() {
    if (!Page().HasMask()) return;
    const QRect rcMask = ControlRect(MaskControl::kMask);
    QComboBox* pList = CreateRuntimeList(
        MaskControl::kRefList,
        QRect(rcMask.left(), rcMask.top(), rcMask.width() + CMaskData::kRefListExtra, rcMask.height() + 2));
    connect(pList, &QComboBox::activated, this, [this] { Page().OnReferenceSelChange(*this, 0); });
}

void CMask::OnSetting() { Page().OnSetting(*this, m_pfnRunBitMask); }

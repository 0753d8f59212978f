#include "pages/msgtextsettingdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "toolkit/buddyspin.h"
#include "toolkit/standardbuttons.h"

namespace {
using D = CMsgTextSettingData;
}

CMsgTextSettingDlg::CMsgTextSettingDlg(CMsgTextSettingData& data, IUiServices* pUi, PageTexts texts,
                                       QWidget* pParent)
    : QDialog(pParent), m_data(data), m_pUi(pUi), m_texts(std::move(texts)) {
    setWindowTitle(QStringLiteral("Message Text Setting"));
    auto* pTop = new QVBoxLayout(this);

    auto* pLanguage = new QGroupBox(QStringLiteral("Language setting"), this);
    auto* pLangForm = new QFormLayout(pLanguage);
    for (int nSet = 0; nSet < 2; ++nSet) {
        auto* pRow = new QHBoxLayout;
        auto* pList = new QComboBox(pLanguage);
        pList->addItems(D::LanguageNames());
        const int nListId = nSet ? D::kLanguage2 : D::kLanguage1;
        AddControl(nListId, pList);
        auto* pDefault = new QRadioButton(QStringLiteral("Default"), pLanguage);
        AddControl(nSet ? D::kDefault2 : D::kDefault1, pDefault);
        pRow->addWidget(pList);
        pRow->addWidget(pDefault);
        pLangForm->addRow(nSet ? QStringLiteral("Character Set2") : QStringLiteral("Character Set1"), pRow);
        connect(pList, &QComboBox::activated, this,
                [this, nListId] { m_data.OnLanguageChanged(*this, nListId); });
    }
    pTop->addWidget(pLanguage);

    auto* pTicker = new QGroupBox(QStringLiteral("Ticker Timer Setting"), this);
    auto* pTickerForm = new QFormLayout(pTicker);
    const auto timeRow = [this](QFormLayout* pForm, const QString& strLabel, int nEditId, int nSpinId,
                                const QString& strUnit) {
        auto* pRow = new QHBoxLayout;
        QLineEdit* pEdit = NumberEdit(nEditId);
        // The arrows share the edit's height.
        auto* pSpin = new CBuddySpin(pEdit, this, pEdit->sizeHint().height() / 2);
        pSpin->setFixedWidth(16);
        AddControl(nSpinId, pSpin);
        pRow->addWidget(pEdit);
        pRow->addWidget(pSpin);
        pRow->addWidget(new QLabel(strUnit, this));
        pForm->addRow(strLabel, pRow);
        return pSpin;
    };
    CBuddySpin* pCharSpin = timeRow(pTickerForm, QStringLiteral("Character by character"), D::kCharTime,
                                    D::kCharSpin, QStringLiteral("ms"));
    timeRow(pTickerForm, QStringLiteral("Line by line"), D::kLineTime, D::kLineSpin, QStringLiteral("ms"));
    pTop->addWidget(pTicker);

    auto* pOther = new QFormLayout;
    auto* pFilter = new QComboBox(this);
    pFilter->addItems(D::FilterNames());
    AddControl(D::kFilter, pFilter);
    auto* pFilterRow = new QHBoxLayout;
    pFilterRow->addWidget(pFilter);
    pFilterRow->addWidget(new QLabel(QStringLiteral("ms"), this));
    pOther->addRow(QStringLiteral("Analog input filter timer"), pFilterRow);
    timeRow(pOther, QStringLiteral("Scope time setting"), D::kScopeTime, D::kScopeSpin,
            QStringLiteral("(10ms)"));
    pTop->addLayout(pOther);

    auto* pSupport = new QGroupBox(QStringLiteral("Supporting Language"), this);
    auto* pSupportLayout = new QVBoxLayout(pSupport);
    for (const auto& [nId, pszText] :
         {std::pair{int(D::kDescription1), "CS1"}, std::pair{int(D::kDescription2), "CS2"}}) {
        auto* pLabel = new QLabel(QString::fromLatin1(pszText), pSupport);
        AddControl(nId, pLabel);
        pSupportLayout->addWidget(pLabel);
    }
    pTop->addWidget(pSupport);

    auto* pButtons = new QDialogButtonBox(this);
    for (const int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kHelp})
        AddStandardButton(*pButtons, nId);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CMsgTextSettingDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CMsgTextSettingDlg::reject);
    pTop->addWidget(pButtons);

    CDataExchange dx(*this, false, m_pUi, m_texts);
    m_data.DoDataExchange(dx);
    m_data.OnInitDialog(*this);
    m_data.OnCharTimeChanged(*this);

    // Each step of the character time moves the edit onto the next multiple of 100.
    pCharSpin->SetWritesBuddy(false);
    connect(pCharSpin, &CBuddySpin::stepped, this, [this](int nDelta) {
        const int nEdit = GetText(D::kCharTime).toInt();
        SetText(D::kCharTime, QString::number(D::SpinStep(nEdit, nDelta, nEdit)));
    });
    connect(static_cast<QLineEdit*>(Control(D::kCharTime)), &QLineEdit::textChanged, this,
            [this] { m_data.OnCharTimeChanged(*this); });
}

QLineEdit* CMsgTextSettingDlg::NumberEdit(int nId) {
    auto* pEdit = new QLineEdit(this);
    pEdit->setAlignment(Qt::AlignRight);
    // Digits only, as the edit's number style.
    pEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), pEdit));
    AddControl(nId, pEdit);
    return pEdit;
}

void CMsgTextSettingDlg::accept() {
    if (m_data.OnOK(*this, m_pUi, m_texts)) QDialog::accept();
}

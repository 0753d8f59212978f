#include "view/printsetupdlg.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/uiservices.h"
#include "platform/uitexts.h"
#include "toolkit/ellipsislabel.h"
#include "toolkit/noenterbutton.h"
#include "toolkit/noenteredit.h"
#include "toolkit/standardbuttons.h"

namespace {

// A radio button on which Enter does nothing, as the dialog's other
// no-Enter controls. The group's exclusiveness is the data's: the button
// only reports clicks.
class NoEnterRadio : public QRadioButton {
public:
    NoEnterRadio(const QString& strText, QWidget* pParent) : QRadioButton(strText, pParent) {
        setAutoExclusive(false);
    }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override {
        if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
            pEvent->accept();
            return;
        }
        QRadioButton::keyPressEvent(pEvent);
    }
};

}  // namespace

CPrintSetupDlg::CPrintSetupDlg(CPrintSetupData& data, IUiServices& ui, QWidget* pParent)
    : QDialog(pParent), m_data(data), m_ui(ui) {
    setWindowTitle(QStringLiteral("Print Setup"));
    const auto radio = [this](int nId, const QString& strText, QWidget* pGroup) {
        auto* pButton = new NoEnterRadio(strText, pGroup);
        m_radios[nId] = pButton;
        connect(pButton, &QAbstractButton::clicked, this, [this, nId] {
            m_data.OnRadioClicked(nId);
            ShowData();
        });
        return pButton;
    };

    auto* pNames = new QGridLayout;
    m_pPrinter = new CEllipsisLabel(Qt::AlignLeft | Qt::AlignVCenter, true, this);
    m_pPaper = new QLabel(this);
    m_pPaper->setTextFormat(Qt::PlainText);
    pNames->addWidget(new QLabel(QStringLiteral("Printer:"), this), 0, 0);
    pNames->addWidget(m_pPrinter, 0, 1);
    pNames->addWidget(new QLabel(QStringLiteral("Paper Size:"), this), 1, 0);
    pNames->addWidget(m_pPaper, 1, 1);
    pNames->setColumnStretch(1, 1);

    auto* pOrientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* pOrientationLayout = new QVBoxLayout(pOrientation);
    pOrientationLayout->addWidget(
        radio(CPrintSetupData::kHorizontal, QStringLiteral("Horizontal"), pOrientation));
    pOrientationLayout->addWidget(
        radio(CPrintSetupData::kVertical, QStringLiteral("Vertical "), pOrientation));

    auto* pPaperSize = new QGroupBox(QStringLiteral("Page size"), this);
    auto* pPaperLayout = new QVBoxLayout(pPaperSize);
    pPaperLayout->addWidget(radio(CPrintSetupData::kA4, QStringLiteral("A4"), pPaperSize));
    pPaperLayout->addWidget(radio(CPrintSetupData::kA3, QStringLiteral("A3"), pPaperSize));
    pPaperLayout->addWidget(radio(CPrintSetupData::kA2, QStringLiteral("A2"), pPaperSize));

    auto* pScale = new QGroupBox(QStringLiteral("Scale"), this);
    auto* pScaleLayout = new QVBoxLayout(pScale);
    pScaleLayout->addWidget(
        radio(CPrintSetupData::kScaleToPaper, QStringLiteral("Scale to paper size"), pScale));
    pScaleLayout->addWidget(
        radio(CPrintSetupData::kScaleToPage, QStringLiteral("Scale to page size"), pScale));
    pScaleLayout->addWidget(radio(CPrintSetupData::kScaling, QStringLiteral("Scaling"), pScale));
    m_pScale = new CNoEnterEdit(QString::number(data.m_dScale), pScale);
    pScaleLayout->addWidget(m_pScale);

    m_pPrintParameters = new QCheckBox(QStringLiteral("Print Blocks parameters after Program"), this);
    m_pPrintParameters->setChecked(data.m_bPrintParameters != 0);
    m_pPrintParameters->hide();

    auto* pGroups = new QHBoxLayout;
    pGroups->addWidget(pOrientation);
    pGroups->addWidget(pPaperSize);
    pGroups->addWidget(pScale);

    m_pOk = new QPushButton(StandardButtonText(SheetButton::kOk), this);
    m_pOk->setDefault(true);
    auto* pCancel = new QPushButton(StandardButtonText(SheetButton::kCancel), this);
    m_pSetup = new QPushButton(QStringLiteral("Setup..."), this);
    auto* pTitleBlock = new CNoEnterButton(QStringLiteral("TitleBlock"), this);
    pTitleBlock->hide();
    auto* pButtons = new QVBoxLayout;
    pButtons->addWidget(m_pOk);
    pButtons->addWidget(pCancel);
    pButtons->addWidget(m_pSetup);
    pButtons->addWidget(pTitleBlock);
    pButtons->addStretch();

    auto* pLeft = new QVBoxLayout;
    pLeft->addLayout(pNames);
    pLeft->addLayout(pGroups);
    pLeft->addWidget(m_pPrintParameters);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft, 1);
    pLayout->addLayout(pButtons);

    connect(m_pOk, &QPushButton::clicked, this, &CPrintSetupDlg::OnOK);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pSetup, &QPushButton::clicked, this, [this] {
        m_data.OnSetup();
        ShowData();
    });

    m_data.OnInitDialog();
    ShowData();
}

QAbstractButton* CPrintSetupDlg::Radio(int nId) const {
    const auto it = m_radios.find(nId);
    return it != m_radios.end() ? it->second : nullptr;
}

void CPrintSetupDlg::ShowData() {
    for (const auto& [nId, pButton] : m_radios) {
        pButton->setChecked(m_data.IsChecked(nId));
        pButton->setEnabled(m_data.IsEnabled(nId));
    }
    m_pScale->setEnabled(m_data.IsScaleEditEnabled());
    m_pPrinter->SetWindowText(m_data.m_strDeviceName);
    m_pPaper->setText(m_data.m_strFormName);
}

void CPrintSetupDlg::OnOK() {
    bool bNumber = false;
    const double dScale = m_pScale->text().trimmed().toDouble(&bNumber);
    if (!bNumber) {
        m_ui.MessageBox(UiText(61713, QStringLiteral("Please enter a number.")), QString(),
                        MsgIcon::exclamation, MsgButtons::ok);
        return;
    }
    m_data.m_dScale = dScale;
    QString strError;
    if (!m_data.OnOK(&strError)) {
        m_ui.MessageBox(strError, QString(), MsgIcon::exclamation, MsgButtons::ok);
        return;
    }
    m_data.m_bPrintParameters = m_pPrintParameters->isChecked() ? 1 : 0;
    accept();
}

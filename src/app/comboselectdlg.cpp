#include "app/comboselectdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/uiservices.h"
#include "toolkit/standardbuttons.h"

namespace {
constexpr int kFirstAnalogInput = 4000;
constexpr int kLastLadderAnalogInput = 4127;
constexpr int kFirstAnalogFlag = 4288;
constexpr int kLastLadderAnalogFlag = 4799;

bool IsLadderElement(const CBlockObj& obj) { return obj.m_nType >= 700 && obj.m_nType <= 705; }

QString AnalogInputText(int n) {
    return QStringLiteral("AI%1%2")
        .arg((n - kFirstAnalogInput) / 8)
        .arg((n - kFirstAnalogInput) % 8, 2, 10, QLatin1Char('0'));
}

QString AnalogFlagText(int n) {
    return QStringLiteral("AM%1").arg(n - kFirstAnalogFlag, 3, 10, QLatin1Char('0'));
}
}  // namespace

CComboSelectDlg::CComboSelectDlg(IUiServices& ui, Mode mode, int nSavedLanguage, const CDorvaDoc* pDoc,
                                 QWidget* pParent)
    : QDialog(pParent), m_ui(ui), m_mode(mode), m_nSavedLanguage(nSavedLanguage) {
    setWindowTitle(QStringLiteral("AI filter"));
    auto* pLayout = new QVBoxLayout(this);
    m_pLabel = new QLabel(QStringLiteral("Select AI:"), this);
    m_pCombo = new QComboBox(this);
    m_pCombo->setObjectName(QStringLiteral("combo1395"));
    pLayout->addWidget(m_pLabel);
    pLayout->addWidget(m_pCombo);
    auto* pButtons = new QDialogButtonBox(this);
    AddStandardButton(*pButtons, SheetButton::kOk);
    AddStandardButton(*pButtons, SheetButton::kCancel);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CComboSelectDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    if (mode == modeLanguage) {
        m_pCombo->addItem(QStringLiteral("English"));
        const QString strTitle = g_bChineseUi ? ChineseText(32852) : QStringLiteral("Language");
        setWindowTitle(strTitle);
        m_pLabel->setText(strTitle);
        m_pCombo->addItem(g_bChineseUi ? ChineseText(183) : QStringLiteral("Simple Chinese"));
        SetSelectedIndex(0);
        return;
    }
    // Without an active diagram the list stays empty.
    if (!pDoc) return;
    if (mode == modeAnalogFlag) setWindowTitle(QStringLiteral("AM filter"));  // the label stays "Select AI:"
    FillAnalogList(*pDoc);
    m_pCombo->setCurrentIndex(m_pCombo->count() > 0 ? 0 : -1);
}

void CComboSelectDlg::FillAnalogList(const CDorvaDoc& doc) {
    const bool bLadder = doc.IsLadder();
    for (const auto& pObj : doc.m_listObjects) {
        const CBlockObj& obj = *pObj;
        if (m_mode == modeAnalogInput) {
            if (bLadder) {
                const int n = obj.m_nOperand;
                if (!IsLadderElement(obj) || n < kFirstAnalogInput || n > kLastLadderAnalogInput) continue;
                // Several contacts may read one input; it is listed once. The operand
                // tells, not the text: "AI1000" begins with "AI100" yet is another input.
                if (m_pCombo->findData(n) < 0) m_pCombo->addItem(AnalogInputText(n), n);
            } else if (obj.IsKindOfClass("CBlockAnalogIn")) {
                m_pCombo->addItem(AnalogInputText(obj.m_nNumber), obj.m_nNumber);
            }
        } else if (bLadder) {
            const int n = obj.m_nOperand;
            if (IsLadderElement(obj) && n >= kFirstAnalogFlag && n <= kLastLadderAnalogFlag)
                m_pCombo->addItem(AnalogFlagText(n), n);
        } else if (obj.IsKindOfClass("CBlockAnalogFlag")) {
            m_pCombo->addItem(AnalogFlagText(obj.m_nNumber), obj.m_nNumber);
        }
    }
}

void CComboSelectDlg::SetSelectedIndex(int nIndex) {
    m_nSelectedIndex = nIndex;
    m_pCombo->setCurrentIndex(nIndex);
}

void CComboSelectDlg::accept() {
    if (m_mode == modeLanguage) {
        const int nChoice = m_pCombo->currentIndex();
        if (nChoice != m_nSavedLanguage) {
            m_ui.MessageBox(QStringLiteral("Chages are not applied until restart of the progam."), QString(),
                            MsgIcon::information, MsgButtons::ok);
            m_nSelectedIndex = nChoice;
        }
    } else if (m_pCombo->currentIndex() >= 0) {
        // Each item keeps its operand: read back from a text such as "AI1205"
        // (module 12) the number would name another operand.
        m_nOperand = m_pCombo->currentData().toInt();
    }
    QDialog::accept();
}

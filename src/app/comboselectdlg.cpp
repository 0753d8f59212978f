#include "app/comboselectdlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/uiservices.h"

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

// The decimal number that starts at a position of the text (0 when none).
int NumberAt(const QString& strText, int nPos) {
    int n = 0;
    for (int i = nPos; i < strText.size() && strText[i].isDigit(); ++i) n = n * 10 + strText[i].digitValue();
    return n;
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
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pLayout->addWidget(pButtons);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CComboSelectDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    if (g_bChineseUi) {
        pButtons->button(QDialogButtonBox::Ok)->setText(ChineseText(1));
        pButtons->button(QDialogButtonBox::Cancel)->setText(ChineseText(2));
    }

    if (mode == modeLanguage) {
        m_pCombo->addItem(QStringLiteral("English"));
        const QString strTitle = g_bChineseUi ? ChineseText(32852) : QStringLiteral("Language");
        setWindowTitle(strTitle);
        m_pLabel->setText(strTitle);
        m_pCombo->addItem(g_bChineseUi ? ChineseText(183) : QStringLiteral("Simple Chinese"));
        SetSelectedIndex(0);
        return;
    }
    if (mode == modeAnalogFlag) setWindowTitle(QStringLiteral("AM filter"));  // the label stays "Select AI:"
    if (pDoc) FillAnalogList(*pDoc);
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
                // Several contacts may read one input; it is listed once.
                const QString strText = AnalogInputText(n);
                bool bListed = false;
                for (int i = 0; i < m_pCombo->count(); ++i)
                    bListed |= m_pCombo->itemText(i).startsWith(strText);
                if (!bListed) m_pCombo->addItem(strText);
            } else if (obj.IsKindOfClass("CBlockAnalogIn")) {
                m_pCombo->addItem(AnalogInputText(obj.m_nNumber));
            }
        } else if (bLadder) {
            const int n = obj.m_nOperand;
            if (IsLadderElement(obj) && n >= kFirstAnalogFlag && n <= kLastLadderAnalogFlag)
                m_pCombo->addItem(AnalogFlagText(n));
        } else if (obj.IsKindOfClass("CBlockAnalogFlag")) {
            m_pCombo->addItem(AnalogFlagText(obj.m_nNumber));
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
        const QString strText = m_pCombo->currentText();
        m_nOperand = m_mode == modeAnalogInput
                         ? kFirstAnalogInput + 8 * (NumberAt(strText, 2) / 100) + NumberAt(strText, 3)
                         : kFirstAnalogFlag + NumberAt(strText, 2);
    }
    QDialog::accept();
}

#include "pages/parampage.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "model/dorvadoc.h"
#include "pages/paramframedata.h"
#include "toolkit/tippopupwnd.h"

namespace {
constexpr int kStandardValueGroup = 30;
constexpr int kNameEditHeight = 22;
}  // namespace

CParamPage::CParamPage(std::unique_ptr<CParamPageData> pData, PageServices services, QWidget* pParent)
    : QWidget(pParent), m_pData(std::move(pData)), m_data(*m_pData), m_services(std::move(services)) {}

CParamPage::~CParamPage() = default;

void CParamPage::AddControl(int nId, QWidget* pControl) { m_controls[nId] = pControl; }

QWidget* CParamPage::Control(int nId) const {
    const auto it = m_controls.find(nId);
    return it != m_controls.end() ? it->second : nullptr;
}

void CParamPage::AddNameEdit(int x, int y, int nWidth) {
    auto* pEdit = new QLineEdit(this);
    pEdit->setObjectName(QString::number(PageControl::kName));
    pEdit->setGeometry(x, y, nWidth, kNameEditHeight);
    AddControl(PageControl::kName, pEdit);
    // Only the user's typing and pasting reach the filter: texts the page
    // writes itself start no reaction.
    connect(pEdit, &QLineEdit::textEdited, this, [this, pEdit](const QString& strTyped) {
        QString strText = strTyped;
        m_data.OnNameChange(strText);
        if (strText == strTyped) return;
        const int nCursor = std::max(0, pEdit->cursorPosition() - int(strTyped.size() - strText.size()));
        pEdit->setText(strText);
        pEdit->setCursorPosition(std::min(nCursor, int(strText.size())));
    });
}

void CParamPage::OnInitDialog() {
    if (m_bInitialised) return;
    m_bInitialised = true;
    UpdateData(false);
    if (QWidget* pName = Control(PageControl::kName); pName && m_data.m_context.pDoc)
        pName->setEnabled(m_data.IsNameEditEnabled(*m_data.m_context.pDoc));
    // The tooltip window exists before the page's set-up registers its numeric fields.
    m_pTips = std::make_unique<CTipPopupWnd>();
    m_pTips->Create(this);
    OnInitPage();
    if (m_data.m_context.bSimulating && m_data.HasCurrentValueGroup())
        AddCurrentValueGroup(kStandardValueGroup);
}

bool CParamPage::UpdateData(bool bSaveAndValidate) {
    CDataExchange dx(*this, bSaveAndValidate, m_services.pUi, m_services.texts);
    m_data.DoDataExchange(dx);
    if (!dx.Failed()) return true;
    if (QWidget* pControl = Control(dx.FailedControl())) {
        pControl->setFocus();
        if (auto* pEdit = qobject_cast<QLineEdit*>(pControl)) pEdit->selectAll();
    }
    return false;
}

void CParamPage::AddCurrentValueGroup(int nHeight) {
    if (m_pValueGroup) return;
    const ValueGroupGeometry g = ValueGroupLayout(nHeight);
    m_pValueGroup = new QGroupBox(QStringLiteral("Current Parameter Value"), this);
    m_pValueGroup->setObjectName(QString::number(PageControl::kValueGroup));
    m_pValueGroup->setGeometry(g.rcGroup);
    m_pValueGroup->show();
    m_pValueLabel = new QLabel(this);
    PlaceValueLabel(*m_pValueLabel, g.rcValue);
    m_pValueLabel->setAutoFillBackground(true);
    m_pValueLabel->show();
    m_pValueLabel->raise();
}

ValueGroupGeometry CParamPage::ValueGroupLayout(int nHeight) const {
    return ComputeValueGroup(rect(), nHeight);
}

void CParamPage::PlaceValueLabel(QLabel& label, const QRect& rcValue) const {
    // The value is a label over the value rectangle less one pixel on every
    // side, indented by one average character: a shorter text replaces a
    // longer one without remains.
    const QFontMetrics metrics(font());
    label.setGeometry(rcValue.adjusted(1, 1, -1, -1));
    label.setIndent(metrics.averageCharWidth());
    label.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void CParamPage::ShowCurrentValue(const QString& strText) {
    if (m_pValueLabel && m_pValueLabel->text() != strText) m_pValueLabel->setText(strText);
}

void CParamPage::AddNumberTip(int nId, int nMin, int nMax) {
    if (m_pTips) m_pTips->AddTool(Control(nId), NumberTipText(m_services.texts, nMin, nMax));
}

void CParamPage::AddDecimalTip(int nId, double dMin, double dMax) {
    if (m_pTips) m_pTips->AddTool(Control(nId), DecimalTipText(m_services.texts, dMin, dMax));
}

// ---- IDialogControls

QString CParamPage::GetText(int nId) const {
    QWidget* p = Control(nId);
    if (auto* pEdit = qobject_cast<QLineEdit*>(p)) return pEdit->text();
    if (auto* pText = qobject_cast<QPlainTextEdit*>(p)) return pText->toPlainText();
    if (auto* pCombo = qobject_cast<QComboBox*>(p))
        return pCombo->currentIndex() >= 0 ? pCombo->currentText() : QString();
    if (auto* pButton = qobject_cast<QAbstractButton*>(p)) return pButton->text();
    if (auto* pLabel = qobject_cast<QLabel*>(p)) return pLabel->text();
    if (auto* pGroup = qobject_cast<QGroupBox*>(p)) return pGroup->title();
    return QString();
}

void CParamPage::SetText(int nId, const QString& strText) {
    QWidget* p = Control(nId);
    if (auto* pEdit = qobject_cast<QLineEdit*>(p))
        pEdit->setText(strText);
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(p))
        pText->setPlainText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(p))
        pButton->setText(strText);
    else if (auto* pLabel = qobject_cast<QLabel*>(p))
        pLabel->setText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(p))
        pGroup->setTitle(strText);
}

int CParamPage::GetCheck(int nId) const {
    auto* pButton = qobject_cast<QAbstractButton*>(Control(nId));
    return pButton && pButton->isChecked() ? 1 : 0;
}

void CParamPage::SetCheck(int nId, int nCheck) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(Control(nId))) pButton->setChecked(nCheck != 0);
}

int CParamPage::GetCurSel(int nId) const {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    return pCombo ? pCombo->currentIndex() : -1;
}

void CParamPage::SetCurSel(int nId, int nIndex) {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    if (!pCombo) return;
    const QSignalBlocker block(pCombo);
    pCombo->setCurrentIndex(nIndex >= 0 && nIndex < pCombo->count() ? nIndex : -1);
}

QStringList CParamPage::GetEntries(int nId) const {
    QStringList entries;
    if (auto* pCombo = qobject_cast<QComboBox*>(Control(nId)))
        for (int i = 0; i < pCombo->count(); ++i) entries << pCombo->itemText(i);
    return entries;
}

void CParamPage::SetEntries(int nId, const QStringList& entries) {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    if (!pCombo) return;
    const QSignalBlocker block(pCombo);
    pCombo->clear();
    pCombo->addItems(entries);
    pCombo->setCurrentIndex(-1);
}

void CParamPage::LimitText(int nId, int nChars) {
    if (auto* pEdit = qobject_cast<QLineEdit*>(Control(nId)))
        pEdit->setMaxLength(std::max(nChars, int(pEdit->text().size())));
}

void CParamPage::ShowControl(int nId, bool bShow) {
    if (QWidget* p = Control(nId)) p->setVisible(bShow);
}

bool CParamPage::IsControlVisible(int nId) const {
    QWidget* p = Control(nId);
    return p && !p->isHidden();
}

void CParamPage::EnableControl(int nId, bool bEnable) {
    if (QWidget* p = Control(nId)) p->setEnabled(bEnable);
}

bool CParamPage::IsControlEnabled(int nId) const {
    QWidget* p = Control(nId);
    return p && p->isEnabled();
}

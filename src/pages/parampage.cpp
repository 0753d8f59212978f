#include "pages/parampage.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/paramframedata.h"
#include "toolkit/tippopupwnd.h"

namespace {
constexpr int kStandardValueGroup = 30;
constexpr int kNameEditHeight = 22;
// Room between the lowest control and the value group's top edge.
constexpr int kValueGroupGap = 4;
// More growth than any font of a dialog needs.
constexpr int kMaxValueBandGrowth = 100;
}  // namespace

CParamPage::CParamPage(std::unique_ptr<CParamPageData> pData, PageServices services, QWidget* pParent)
    : QWidget(pParent), m_pData(std::move(pData)), m_data(*m_pData), m_services(std::move(services)) {}

CParamPage::~CParamPage() = default;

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
    if (const int nInto = ControlsBottom() + kValueGroupGap - ValueGroupLayout(nHeight).rcGroup.top();
        nInto > 0)
        setFixedHeight(height() + nInto);
    ValueGroupGeometry g = ValueGroupLayout(nHeight);
    // A font taller than the rectangle's standard height takes the group's
    // and the rectangle's bottoms down by the band's growth.
    const int nGrowth = ValueBandGrowth();
    g.rcGroup.setBottom(g.rcGroup.bottom() + nGrowth);
    g.rcValue.setBottom(g.rcValue.bottom() + nGrowth);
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

void CParamPage::AddValueBand(int nHeight) {
    const int nBand = nHeight + ValueBandGrowth();
    m_nValueBand += nBand;
    setFixedHeight(height() + nBand);
}

int CParamPage::ValueBandGrowth() const {
    const int nRectHeight = ValueGroupLayout(kStandardValueGroup).rcValue.height();
    int nGrowth = 0;
    while (!ValueTextFits(nRectHeight + nGrowth) && nGrowth < kMaxValueBandGrowth) ++nGrowth;
    return nGrowth;
}

int CParamPage::ControlsBottom() const {
    int nBottom = 0;
    for (const QWidget* p : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (p != m_pValueGroup && p != m_pValueLabel && p->isVisibleTo(this))
            nBottom = std::max(nBottom, p->geometry().bottom() + 1);
    return nBottom;
}

ValueGroupGeometry CParamPage::ValueGroupLayout(int nHeight) const {
    return ComputeValueGroup(QRect(QPoint(0, 0), ControlsSize()), nHeight);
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

bool CParamPage::ValueTextFits(int nRectHeight) const {
    // The label is the rectangle less a pixel above and below.
    return nRectHeight - 2 >= QFontMetrics(font()).height();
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

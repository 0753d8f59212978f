#include "pages/aqfixedvaluedlg.h"

#include "pages/aqoutputtables.h"
#include "pages/paramframedata.h"
#include "toolkit/numericedit.h"
#include "toolkit/tippopupwnd.h"

namespace {
constexpr int kWholeDigits = 2;
constexpr int kDecimalPlaces = 2;
}  // namespace

CAQFixedValueDlg::CAQFixedValueDlg(CDorvaDoc& doc, PageServices services, QWidget* pParent)
    : CAQOutputGridDlg(QStringLiteral("Fixed value"), pParent), m_doc(doc) {
    using namespace AqOutputTables;
    m_pTips = std::make_unique<CTipPopupWnd>();
    m_pTips->Create(this);
    const QString strTip = NumberTipText(services.texts, int(kMinStopValue), int(kMaxStopValue)) + u'V';
    BuildGrid([&](int i) {
        auto* pEdit = new CNumericEdit(kWholeDigits, kDecimalPlaces, this);
        pEdit->setObjectName(QString::number(kFirstEdit + i));
        pEdit->SetUiServices(services.pUi);
        pEdit->AllowNegative(false);
        pEdit->SetRange(kMinStopValue, kMaxStopValue);
        pEdit->ModifyFlags(numflag::AdjustOutOfRange, 0);
        pEdit->SetDouble(StopValue(m_doc, i), false);
        m_pTips->AddTool(pEdit, strTip, std::nullopt, kFirstEdit + i);
        m_edits[size_t(i)] = pEdit;
        return pEdit;
    });
}

CAQFixedValueDlg::~CAQFixedValueDlg() = default;

void CAQFixedValueDlg::OnOK() {
    for (int i = 0; i < AqOutputTables::kOutputs; ++i)
        AqOutputTables::SetStopValue(m_doc, i, m_edits[size_t(i)]->GetDouble());
    accept();
}

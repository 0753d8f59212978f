#include "pages/constantsiopardata.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"
#include "view/modulenames.h"

namespace {

constexpr IoOperandKind kKinds[] = {
    {600, "Input Number:", 154, 32, 256, "I"},
    {605, "Output Number:", 155, 16, 128, "Q"},
    {608, "Input Number:", 154, 8, 64, "AI"},
    {609, "Output Number:", 155, 4, 32, "AQ"},
};
constexpr int kModuleCount = 8;
constexpr int kModuleLabelKey = 156;
constexpr int kHighSpeedKey = 157;
// Inputs and outputs beyond these indexes do not exist on the older series.
constexpr int kOlderInputsPerModule = 16;
constexpr int kOlderOutputsPerModule = 8;

// The decimal number at the start of the text; 0 without digits.
int LeadingNumber(const QString& strText) {
    int nEnd = 0;
    while (nEnd < strText.size() && strText[nEnd].isDigit()) ++nEnd;
    return strText.left(nEnd).toInt();
}

bool IsNewerSeries(const CDorvaDoc* pDoc) { return pDoc && pDoc->IsNewerSeries(); }

}  // namespace

const IoOperandKind* IoKindOf(int nType) {
    for (const IoOperandKind& kind : kKinds)
        if (kind.nType == nType) return &kind;
    return nullptr;
}

int IoModuleIndex(const QString& strModule) { return ViewModuleNames().indexOf(strModule); }

int ReadIoOperandNumber(const IoOperandKind& kind, const QString& strModule, const QString& strOperand) {
    const int nPrefix = static_cast<int>(qstrlen(kind.pszPrefix));
    const int nIndex = LeadingNumber(strOperand.mid(nPrefix));
    return nIndex + kind.nStride * std::max(0, IoModuleIndex(strModule));
}

void CConstantsIOParData::DoDataExchange(CDataExchange& dx) {
    DDX_CBString(dx, IoParControl::kModule, m_strModule);
    DDX_CBString(dx, IoParControl::kOperand, m_strOperand);
    DDX_Check(dx, IoParControl::kHighSpeed, m_bHighSpeed);
}

QStringList CConstantsIOParData::OperandEntries(int nModule) const {
    QStringList entries;
    const IoOperandKind* pKind = IoKindOf(m_nType);
    if (!pKind || nModule < 0 || nModule >= kModuleCount) return entries;
    int nLimit = pKind->nStride;
    if (!IsNewerSeries(m_context.pDoc)) {
        if (m_nType == 600) nLimit = std::min(nLimit, kOlderInputsPerModule);
        if (m_nType == 605) nLimit = std::min(nLimit, kOlderOutputsPerModule);
    }
    for (int i = 0; i < nLimit; ++i)
        if (m_use.IsOffered(nModule * pKind->nStride + i))
            entries << QString::fromLatin1(pKind->pszPrefix) + QString::number(i);
    return entries;
}

void CConstantsIOParData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    using namespace IoParControl;
    const IoOperandKind* pKind = IoKindOf(m_nType);
    c.ShowControl(kHighSpeed, m_nType == 600);
    if (pKind) c.SetText(kNumberLabel, texts.Label(pKind->nLabelKey, QString::fromLatin1(pKind->pszLabel)));
    if (texts.bChinese) c.SetText(kModuleLabel, texts.Chinese(kModuleLabelKey));
    const bool bAnalogButtons = m_nType == 609 && IsNewerSeries(m_context.pDoc);
    c.ShowControl(kStopBehaviour, bAnalogButtons);
    c.ShowControl(kRangeType, bAnalogButtons);

    m_use = MarkOperandUse(m_context.pDoc, m_nType, m_nOperand, pKind ? pKind->nCount : 0);
    m_pBlock = m_use.pOwn;
    QStringList modules;
    if (pKind)
        for (int k = 0; k < kModuleCount; ++k)
            for (int i = 0; i < pKind->nStride; ++i)
                if (m_use.IsOffered(k * pKind->nStride + i)) {
                    modules << ViewModuleNames()[k];
                    break;
                }
    c.SetEntries(kModule, modules);
    c.SetCurSel(kModule, modules.indexOf(m_strModule));

    // The own operand's module; an operand outside its kind has none.
    const int nModule = pKind && m_nOperand >= 0 ? m_nOperand / pKind->nStride : -1;
    const QStringList operands = OperandEntries(nModule);
    c.SetEntries(kOperand, operands);
    if (pKind && nModule >= 0 && nModule < kModuleCount)
        c.SetCurSel(kOperand, operands.indexOf(QString::fromLatin1(pKind->pszPrefix) +
                                               QString::number(m_nOperand % pKind->nStride)));
    UpdateHighSpeedCheck(c, texts);
}

void CConstantsIOParData::OnModuleChange(IDialogControls& c, const PageTexts& texts) {
    using namespace IoParControl;
    const IoOperandKind* pKind = IoKindOf(m_nType);
    m_use = MarkOperandUse(m_context.pDoc, m_nType, m_nOperand, pKind ? pKind->nCount : 0);
    const QString strPrevious = c.GetText(kOperand);
    const QStringList operands = OperandEntries(std::max(0, IoModuleIndex(c.GetText(kModule))));
    c.SetEntries(kOperand, operands);
    const int nIndex = operands.indexOf(strPrevious);
    c.SetCurSel(kOperand, nIndex >= 0 ? nIndex : 0);
    UpdateHighSpeedCheck(c, texts);
    SetModified();
}

void CConstantsIOParData::OnOperandChange(IDialogControls& c, const PageTexts& texts) {
    UpdateHighSpeedCheck(c, texts);
    SetModified();
}

void CConstantsIOParData::UpdateHighSpeedCheck(IDialogControls& c, const PageTexts& texts) {
    using namespace IoParControl;
    if (m_nType != 600) return;
    const bool bMain = c.GetText(kModule).compare(QStringLiteral("Main"), Qt::CaseInsensitive) == 0;
    const QString strOperand = c.GetText(kOperand);
    c.ShowControl(kHighSpeed, bMain && !strOperand.isEmpty() && LeadingNumber(strOperand.mid(1)) <= 3);
    if (texts.bChinese) c.SetText(kHighSpeed, texts.Chinese(kHighSpeedKey));
}

int CConstantsIOParData::ReadOperandNumber(const IDialogControls& c) const {
    const IoOperandKind* pKind = IoKindOf(m_nType);
    return pKind ? ReadIoOperandNumber(*pKind, c.GetText(IoParControl::kModule),
                                       c.GetText(IoParControl::kOperand))
                 : 0;
}

void CConstantsIOParData::OnOK() {
    // The flag belongs to I0 to I3 of the main module only. The chosen operand
    // decides, not its place in the lists, which skip the operands in use.
    const IoOperandKind* pKind = IoKindOf(m_nType);
    if (m_nType == 600 && pKind && ReadIoOperandNumber(*pKind, m_strModule, m_strOperand) > 3)
        m_bHighSpeed = 0;
}

void CConstantsIOParData::OnAnalogOutputSettings() {
    if (m_pfnOpenAnalogOutputSettings) m_pfnOpenAnalogOutputSettings();
}

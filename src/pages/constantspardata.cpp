#include "pages/constantspardata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {

struct ConstKind {
    int nType;
    const char* pszLabel;
    int nLabelKey;
    int nCount;
    const char* pszPrefix;
};
constexpr ConstKind kKinds[] = {
    {602, "Input Number:", 154, 64, "S"}, {606, "Output Number:", 155, 128, "X"},
    {607, "Flag Number:", 167, 512, "M"}, {610, "Flag Number:", 167, 512, "AM"},
    {611, "Input Number:", 154, 5, "F"},
};
// Shift-register bits of the older series: one register.
constexpr int kOlderShiftBits = 16;
constexpr int kFlagNoteKey = 168;

const ConstKind* KindOf(int nType) {
    for (const ConstKind& kind : kKinds)
        if (kind.nType == nType) return &kind;
    return nullptr;
}

}  // namespace

int CConstantsParData::OperandCount() const {
    const ConstKind* pKind = KindOf(m_nType);
    if (!pKind) return 0;
    if (m_nType == 602 && !m_context.IsNewerSeries()) return kOlderShiftBits;
    return pKind->nCount;
}

QString CConstantsParData::OperandText(int nOperand) const {
    const ConstKind* pKind = KindOf(m_nType);
    if (!pKind) return QString();
    const QString strPrefix = QString::fromLatin1(pKind->pszPrefix);
    if (m_nType == 602) return QStringLiteral("%1%2.%3").arg(strPrefix).arg(nOperand / 16).arg(nOperand % 16);
    return strPrefix + QString::number(nOperand);
}

void CConstantsParData::DoDataExchange(CDataExchange& dx) {
    DDX_CBString(dx, ConstParControl::kOperand, m_strOperand);
    DDV_MaxChars(dx, m_strOperand, kMaxOperandChars);
}

void CConstantsParData::OnInitDialog(IDialogControls& c, const PageTexts& texts) {
    using namespace ConstParControl;
    if (const ConstKind* pKind = KindOf(m_nType))
        c.SetText(kNumberLabel, texts.Label(pKind->nLabelKey, QString::fromLatin1(pKind->pszLabel)));
    const int nCount = OperandCount();
    m_use = MarkOperandUse(m_context.pDoc, m_nType, m_nOperand, nCount);
    m_pBlock = m_use.pOwn;
    QStringList entries;
    for (int i = 0; i < nCount; ++i)
        if (m_use.IsOffered(i)) entries << OperandText(i);
    c.SetEntries(kOperand, entries);
    // The own operand's entry; an operand outside the list selects none.
    int nSel = -1;
    if (m_nOperand >= 0 && m_nOperand < nCount) {
        const QString strOwn = OperandText(m_nOperand);
        for (int i = 0; i < entries.size() && nSel < 0; ++i)
            if (entries[i].startsWith(strOwn)) nSel = i;
    }
    c.SetCurSel(kOperand, nSel);
    ShowFlagNote(c, texts);
}

void CConstantsParData::OnOperandChange(IDialogControls& c, const PageTexts& texts) {
    SetModified();
    ShowFlagNote(c, texts);
}

void CConstantsParData::ShowFlagNote(IDialogControls& c, const PageTexts& texts) {
    if (m_nType != 607) {
        c.ShowControl(ConstParControl::kFlagNote, false);
        return;
    }
    c.SetText(ConstParControl::kFlagNote,
              texts.Label(kFlagNoteKey, QStringLiteral("M511 = Message Character Set Flag")));
    c.ShowControl(ConstParControl::kFlagNote, true);
}

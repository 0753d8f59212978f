#include "pages/dataexchange.h"

#include "platform/uiservices.h"

CDataExchange::CDataExchange(IDialogControls& controls, bool bSaveAndValidate, IUiServices* pUi,
                             PageTexts texts)
    : m_controls(controls), m_bSave(bSaveAndValidate), m_pUi(pUi), m_texts(std::move(texts)) {}

void CDataExchange::Fail(int nControl, const QString& strMessage, MsgIcon icon) {
    if (m_bFailed) return;
    if (m_pUi) m_pUi->MessageBox(strMessage, QString(), icon, MsgButtons::ok);
    m_bFailed = true;
    m_nFailedControl = nControl;
}

void CDataExchange::FailWith(int nControl, int nMessageId, const QString& strArg1, const QString& strArg2) {
    QString strText = m_texts.Load(nMessageId, FrameworkMessageText(nMessageId));
    // Both marks are replaced in one pass, so that an argument holding "%2" stays as it is.
    QString strOut;
    for (int i = 0; i < strText.size(); ++i) {
        if (strText[i] == QLatin1Char('%') && i + 1 < strText.size() &&
            (strText[i + 1] == QLatin1Char('1') || strText[i + 1] == QLatin1Char('2'))) {
            strOut += strText[i + 1] == QLatin1Char('1') ? strArg1 : strArg2;
            ++i;
        } else {
            strOut += strText[i];
        }
    }
    Fail(nControl, strOut);
}

QString FrameworkMessageText(int nMessageId) {
    switch (nMessageId) {
        case DxMessage::kInteger:
            return QStringLiteral("Please enter an integer.");
        case DxMessage::kNumber:
            return QStringLiteral("Please enter a number.");
        case DxMessage::kIntegerRange:
            return QStringLiteral("Please enter an integer between %1 and %2.");
        case DxMessage::kNumberRange:
            return QStringLiteral("Please enter a number between %1 and %2.");
        case DxMessage::kStringSize:
            return QStringLiteral("Please enter no more than %1 characters.");
        case DxMessage::kPositiveInteger:
            return QStringLiteral("Please enter a positive integer.");
        default:
            return QString();
    }
}

void DDX_Text(CDataExchange& dx, int nId, QString& strValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    if (dx.IsSaving())
        strValue = dx.Controls().GetText(nId);
    else
        dx.Controls().SetText(nId, strValue);
}

void DDX_Text(CDataExchange& dx, int nId, int& nValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    if (!dx.IsSaving()) {
        dx.Controls().SetText(nId, QString::number(nValue));
        return;
    }
    bool bOk = false;
    const int n = dx.Controls().GetText(nId).trimmed().toInt(&bOk);
    if (!bOk) return dx.FailWith(nId, DxMessage::kInteger);
    nValue = n;
}

void DDX_TextUnsigned(CDataExchange& dx, int nId, int& nValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    if (!dx.IsSaving()) {
        dx.Controls().SetText(nId, QString::number(static_cast<unsigned>(nValue)));
        return;
    }
    bool bOk = false;
    const unsigned n = dx.Controls().GetText(nId).trimmed().toUInt(&bOk);
    if (!bOk) return dx.FailWith(nId, DxMessage::kPositiveInteger);
    nValue = static_cast<int>(n);
}

void DDX_Text(CDataExchange& dx, int nId, double& dValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    if (!dx.IsSaving()) {
        dx.Controls().SetText(nId, QString::number(dValue, 'g', 15));
        return;
    }
    bool bOk = false;
    const double d = dx.Controls().GetText(nId).trimmed().toDouble(&bOk);
    if (!bOk) return dx.FailWith(nId, DxMessage::kNumber);
    dValue = d;
}

void DDX_Check(CDataExchange& dx, int nId, int& nValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    if (dx.IsSaving())
        nValue = dx.Controls().GetCheck(nId);
    else
        dx.Controls().SetCheck(nId, nValue != 0 ? 1 : 0);
}

void DDX_CBIndex(CDataExchange& dx, int nId, int& nIndex) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    IDialogControls& c = dx.Controls();
    if (!dx.IsSaving()) {
        const bool bInside = nIndex >= 0 && nIndex < c.GetEntries(nId).size();
        c.SetCurSel(nId, bInside ? nIndex : -1);
        return;
    }
    if (const int nSel = c.GetCurSel(nId); nSel >= 0) nIndex = nSel;
}

void DDX_Radio(CDataExchange& dx, std::initializer_list<int> buttons, int& nValue) {
    if (dx.Failed() || buttons.size() == 0) return;
    dx.PrepareControl(*buttons.begin());
    IDialogControls& c = dx.Controls();
    int nIndex = 0;
    for (int nId : buttons) {
        if (!dx.IsSaving())
            c.SetCheck(nId, nIndex == nValue ? 1 : 0);
        else if (c.GetCheck(nId))
            nValue = nIndex;
        ++nIndex;
    }
}

void DDX_CBString(CDataExchange& dx, int nId, QString& strValue) {
    if (dx.Failed()) return;
    dx.PrepareControl(nId);
    IDialogControls& c = dx.Controls();
    const QStringList entries = c.GetEntries(nId);
    if (dx.IsSaving()) {
        const int nSel = c.GetCurSel(nId);
        strValue = nSel >= 0 && nSel < entries.size() ? entries[nSel] : QString();
        return;
    }
    int nFound = -1;
    for (int i = 0; i < entries.size() && nFound < 0; ++i)
        if (!strValue.isEmpty() && entries[i].startsWith(strValue, Qt::CaseInsensitive)) nFound = i;
    c.SetCurSel(nId, nFound);
}

void DDV_MaxChars(CDataExchange& dx, const QString& strValue, int nChars) {
    if (dx.Failed()) return;
    if (!dx.IsSaving()) {
        dx.Controls().LimitText(dx.LastControl(), nChars);
        return;
    }
    if (strValue.size() > nChars)
        dx.FailWith(dx.LastControl(), DxMessage::kStringSize, QString::number(nChars));
}

void DDV_MinMaxInt(CDataExchange& dx, int nValue, int nMin, int nMax) {
    if (dx.Failed() || !dx.IsSaving()) return;
    if (nValue < nMin || nValue > nMax)
        dx.FailWith(dx.LastControl(), DxMessage::kIntegerRange, QString::number(nMin), QString::number(nMax));
}

void DDV_MinMaxDouble(CDataExchange& dx, double dValue, double dMin, double dMax) {
    if (dx.Failed() || !dx.IsSaving()) return;
    if (dValue < dMin || dValue > dMax)
        dx.FailWith(dx.LastControl(), DxMessage::kNumberRange, QString::number(dMin), QString::number(dMax));
}

// ---- Controls kept in a table

const CControlTable::Control& CControlTable::Find(int nId) const {
    static const Control kNone;
    const auto it = m_controls.find(nId);
    return it != m_controls.end() ? it->second : kNone;
}

QString CControlTable::GetText(int nId) const {
    // A drop list reads as its selected entry, as the windows do.
    const Control& c = Find(nId);
    if (!c.entries.isEmpty())
        return c.nCurSel >= 0 && c.nCurSel < c.entries.size() ? c.entries[c.nCurSel] : QString();
    return c.strText;
}

void CControlTable::SetText(int nId, const QString& strText) { m_controls[nId].strText = strText; }

void CControlTable::SetCurSel(int nId, int nIndex) {
    Control& c = m_controls[nId];
    c.nCurSel = nIndex >= 0 && nIndex < c.entries.size() ? nIndex : -1;
}

void CControlTable::SetEntries(int nId, const QStringList& entries) {
    Control& c = m_controls[nId];
    c.entries = entries;
    c.nCurSel = -1;
}

void CControlTable::Type(int nId, const QString& strText) {
    Control& c = m_controls[nId];
    c.strText = c.nLimit >= 0 ? strText.left(c.nLimit) : strText;
}

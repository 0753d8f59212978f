#include "pages/parampagedata.h"

#include "model/dorvadoc.h"
#include "pages/dataexchange.h"

bool PageContext::IsNewerSeries() const { return pDoc && pDoc->IsNewerSeries(); }

bool PageContext::IsOlderSeries() const { return pDoc && !pDoc->IsNewerSeries(); }

// ---- Reference lists

QStringList ReferenceList::Entries(const CDorvaDoc& doc, int nOwnNumber) {
    QStringList entries;
    doc.FillBlockRefCombo(nOwnNumber, &entries);
    return entries;
}

int ReferenceList::EntryBlockNumber(const QString& strEntry) {
    if (!strEntry.startsWith(QLatin1Char('B'))) return -1;
    int nEnd = 1;
    while (nEnd < strEntry.size() && strEntry[nEnd].isDigit()) ++nEnd;
    bool bOk = false;
    const int n = strEntry.mid(1, nEnd - 1).toInt(&bOk);
    return bOk ? n + kFirstFunctionBlock : -1;
}

int ReferenceList::IndexOfBlock(const QStringList& entries, const CBlockObj* pBlock) {
    if (!pBlock) return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (EntryBlockNumber(entries[i]) == pBlock->m_nNumber) return i;
    return -1;
}

CBlockObj* ReferenceList::BlockOfEntry(const CDorvaDoc& doc, const QString& strEntry) {
    const int nNumber = EntryBlockNumber(strEntry);
    return nNumber < 0 ? nullptr : doc.FindObjectByNumber(nNumber);
}

// ---- Value group

ValueGroupGeometry ComputeValueGroup(const QRect& rcPage, int h) {
    // Window-style edges: right and bottom lie one past the last pixel.
    const int nLeft = rcPage.left();
    const int nRight = rcPage.left() + rcPage.width();
    const int nBottom = rcPage.top() + rcPage.height();
    ValueGroupGeometry g;
    g.rcGroup = QRect(QPoint(nLeft, nBottom - h + 10), QPoint(nRight - 1, nBottom + h - 1));
    g.rcValue = QRect(QPoint(nLeft + h / 2, nBottom + 5), QPoint(nRight - 2 * h - 1, nBottom + h - 7 - 1));
    return g;
}

// ---- Names

QString FilterBlockName(const QString& strText) {
    QString strOut;
    strOut.reserve(strText.size());
    for (const QChar c : strText)
        if (c.unicode() < 128) strOut += c;
    return strOut;
}

bool CParamPageData::IsNameEditEnabled(const CDorvaDoc& doc) const {
    return doc.CountNamedBlocks() < kMaxNamedBlocks || !m_strName.isEmpty();
}

void CParamPageData::OnNameChange(QString& strText) {
    strText = FilterBlockName(strText);
    SetModified();
}

void CParamPageData::SetModified(bool bModified) {
    m_bModified = bModified;
    if (m_pfnModified) m_pfnModified(bModified);
}

void ExchangeName(CDataExchange& dx, QString& strName) {
    DDX_Text(dx, PageControl::kName, strName);
    DDV_MaxChars(dx, strName, kMaxNameChars);
}

#include "pages/selectblockdata.h"

#include <algorithm>

#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "pages/proppageladiodata.h"

namespace {

QString NameOf(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it != g_mapTypeDisplayNames.end() ? it->second : QString();
}

QString Padded(int n, int nWidth) { return QStringLiteral("%1").arg(n, nWidth, 10, QLatin1Char('0')); }

// An operand of a module kind: text "<prefix><module><channel, 2 digits><name>", key "<prefix><n, 4
// digits><name>".
void ModuleForm(const QString& strPrefix, int n, int nStride, const QString& strName,
                CSelectBlockData::Entry& entry) {
    entry.strText = strPrefix + QString::number(n / nStride) + Padded(n % nStride, 2) + strName;
    entry.strKey = strPrefix + Padded(n, 4) + strName;
}

// A numbered operand: text "<prefix><n><name>", key "<prefix><n, 4 digits><name>".
void NumberForm(const QString& strPrefix, int n, const QString& strName, CSelectBlockData::Entry& entry) {
    entry.strText = strPrefix + QString::number(n) + strName;
    entry.strKey = strPrefix + Padded(n, 4) + strName;
}

struct LadderForm {
    QString strPrefix;
    int nBase;
    int nDivisor;  // > 0 module and channel, 0 a plain number, -1 no number
};

// The form a ladder element's reference takes, with the reference r moved
// to the operand of a coil element it names.
LadderForm LadderFormOf(const CDorvaDoc& doc, int nType, int& r) {
    LadderForm form{QStringLiteral("I"), 100, 0};
    if (nType == 702) form = {QStringLiteral("AI"), 4000, 0};
    if (nType == 703 || nType == 704) form = {QStringLiteral("Q"), 600, 0};
    if (nType == 705) form = {QStringLiteral("AQ"), 4230, 0};
    // A reference to a coil element whose element is missing keeps the type's form.
    if (r >= 21000) {
        const CBlockObj* pElement = doc.FindObjectByNumber(r);
        if (!pElement) return form;
        const int o = pElement->m_nOperand;
        if (r >= 22000) {
            if (o >= 4288)
                form = {QStringLiteral("AM"), 4288, 0};
            else if (o >= 4230)
                form = {QStringLiteral("AQ"), 4230, 4};
        } else if (o >= 4800) {
            // A coil on an open connector is read as that connector.
            form = {QStringLiteral("X"), 4800, 0};
        } else if (o >= 1316) {
            form = {QStringLiteral("M"), 1316, 0};
        } else if (o >= 600) {
            form = {QStringLiteral("Q"), 600, 16};
        }
        r = o;
        return form;
    }
    static const struct {
        int nFirst;
        const char* pszPrefix;
        int nBase;
        int nDivisor;
    } kForms[] = {{9000, "B", 9000, 0},  {4800, "X", 4800, 0},  {4288, "AM", 4288, 0}, {4230, "AQ", 4230, 4},
                  {4000, "AI", 4000, 8}, {2900, "High", 0, -1}, {1870, "Low", 0, -1},  {1316, "M", 1316, 0},
                  {1300, "F", 1300, 0},  {1000, "S", 1000, 16}, {600, "Q", 600, 16},   {100, "I", 100, 32}};
    for (const auto& f : kForms)
        if (r >= f.nFirst) return {QString::fromLatin1(f.pszPrefix), f.nBase, f.nDivisor};
    return form;
}

void LadderEntry(const CDorvaDoc& doc, const CBlockObj& element, const QString& strName,
                 CSelectBlockData::Entry& entry) {
    int r = element.m_nOperand;
    const LadderForm form = LadderFormOf(doc, element.m_nType, r);
    const QString strElement = Padded(element.m_nNumber, 5);
    const int n = r - form.nBase;
    if (form.nDivisor > 0) {
        const QString strChannel = Padded(n % form.nDivisor, 2);
        const QString strModule = QString::number(n / form.nDivisor);
        const QString strDot = form.nBase == 1000 ? QStringLiteral(".") : QString();
        entry.strText = form.strPrefix + strModule + strDot + strChannel + strName;
        entry.strKey = form.strPrefix + strModule + strChannel + strName + strElement;
    } else if (form.nDivisor < 0) {
        entry.strText = form.strPrefix + strName;
        entry.strKey = form.strPrefix + strName + strElement;
    } else {
        entry.strText = form.strPrefix + QString::number(n) + strName;
        entry.strKey = form.strPrefix + Padded(n, 4) + strName + strElement;
    }
}

}  // namespace

bool CSelectBlockData::MakeEntry(const CDorvaDoc& doc, const CBlockObj& object, Entry& entry) {
    const int t = object.m_nType;
    const int e = object.m_nNumber;
    const QString strName = NameOf(t);
    entry.nNumber = e;
    if ((t >= 300 && t <= 599) || (t >= 800 && t <= 899)) {
        entry.strText = QStringLiteral("B") + QString::number(e - 9000) + strName;
        entry.strKey = QStringLiteral("B") + Padded(e - 9000, 4) + strName;
        return true;
    }
    switch (t) {
        case 600:
            ModuleForm(QStringLiteral("I"), e - 100, 32, strName, entry);
            return true;
        case 602: {
            const int n = e - 1000;
            entry.strText = QStringLiteral("S%1.%2").arg(n / 16).arg(n % 16) + strName;
            entry.strKey = QStringLiteral("S") + Padded(n, 4) + strName;
            return true;
        }
        case 603:
            NumberForm(QStringLiteral("Low"), e - 1870, strName, entry);
            return true;
        case 604:
            NumberForm(QStringLiteral("High"), e - 2900, strName, entry);
            return true;
        case 605:
            ModuleForm(QStringLiteral("Q"), e - 600, 16, strName, entry);
            return true;
        case 606:
            NumberForm(QStringLiteral("X"), e - 4800, strName, entry);
            return true;
        case 607:
            NumberForm(QStringLiteral("M"), e - 1316, strName, entry);
            return true;
        case 608:
            ModuleForm(QStringLiteral("AI"), e - 4000, 8, strName, entry);
            return true;
        case 609:
            ModuleForm(QStringLiteral("AQ"), e - 4230, 4, strName, entry);
            return true;
        case 610:
            NumberForm(QStringLiteral("AM"), e - 4288, strName, entry);
            return true;
        case 611:
            entry.strText = QStringLiteral("F") + QString::number(e - 1300) + strName;
            entry.strKey = entry.strText;
            return true;
        default:
            break;
    }
    if (t >= 700 && t <= 705) {
        LadderEntry(doc, object, strName, entry);
        return true;
    }
    // Cursor keys, connectors, data logs and the power rail have no entry.
    return false;
}

void CSelectBlockData::Fill(const CDorvaDoc* pDoc) {
    m_texts.clear();
    m_numbers.clear();
    m_nSelection = -1;
    if (!pDoc) return;
    std::vector<Entry> entries;
    entries.reserve(pDoc->m_listObjects.size());
    for (const auto& p : pDoc->m_listObjects) {
        Entry entry;
        if (MakeEntry(*pDoc, *p, entry)) entries.push_back(std::move(entry));
    }
    // Keys compare by character code; equal keys keep document order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.strKey < b.strKey; });
    for (Entry& entry : entries) {
        m_texts.append(std::move(entry.strText));
        m_numbers.push_back(entry.nNumber);
    }
}

int CSelectBlockData::NumberAt(int nIndex) const {
    return nIndex >= 0 && nIndex < int(m_numbers.size()) ? m_numbers[size_t(nIndex)] : -1;
}

void CSelectBlockData::OnSelect(int nIndex) {
    m_nSelection = nIndex;
    if (const int nNumber = NumberAt(nIndex); nNumber >= 0 && m_pfnCenterOnBlock) m_pfnCenterOnBlock(nNumber);
}

int CSelectBlockData::OnSearchTextChange(const QString& strText) {
    const int nFound = LadderRefs::FindByPrefix(m_texts, strText.toUpper());
    if (nFound >= 0) OnSelect(nFound);
    return nFound;
}

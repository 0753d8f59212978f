#include "messagetext/fielddialogdata.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "model/widgettexts.h"
#include "platform/uiservices.h"
#include "platform/uitexts.h"

using WidgetText::Format;

namespace {

const QString kSelectBlock = QStringLiteral("Select the function block.");

// The decimal number that starts at position nFrom of the text (0 without digits there).
int NumberAt(const QString& s, qsizetype nFrom, bool* pbFound = nullptr) {
    int64_t v = 0;
    qsizetype i = nFrom;
    for (; i < s.size() && s[i].isDigit() && s[i].unicode() < 128; ++i)
        v = std::min<int64_t>(v * 10 + (s[i].unicode() - '0'), 1 << 24);
    if (pbFound) *pbFound = i > nFrom;
    return int(v);
}

// An integer edit read as the framework's data exchange reads it: optional
// blanks and sign, digits, nothing else.
bool ParseInteger(const QString& strText, int& nValue) {
    bool bOk = false;
    const qlonglong v = strText.trimmed().toLongLong(&bOk);
    if (!bOk || v < INT32_MIN || v > INT32_MAX) return false;
    nValue = int(v);
    return true;
}

void IntegerMessage(IUiServices& ui) {
    ui.MessageBox(UiText(61712, QStringLiteral("Please enter an integer.")), QString(), MsgIcon::exclamation,
                  MsgButtons::ok);
}

// Writes the chosen block into an edited field: number, block, and the
// parameter index of the chosen actual value when the block's type has a row.
void WriteFieldBlock(CDorvaDoc& doc, CWidget* pField, int nChosen, int nActualPos) {
    if (!pField) return;
    pField->m_nNumber = nChosen;
    pField->m_pBlock = doc.FindObjectByNumber(nChosen);
    if (pField->m_pBlock && BlockParamLayoutTable::FindRow(pField->m_pBlock->m_nType)) {
        const int nParam = FieldDialogLists::ActualValueParamIndex(pField->m_pBlock->m_nType, nActualPos);
        if (nParam >= 0) pField->m_nParamIndex = nParam;
    }
}

// The actual values of the block an entry names.
QStringList NamesOfEntry(const CDorvaDoc& doc, const QString& strEntry) {
    const CBlockObj* pBlock = doc.FindObjectByNumber(FieldDialogLists::BlockNumberOfEntry(strEntry));
    return pBlock ? FieldDialogLists::ActualValueNames(pBlock->m_nType) : QStringList();
}

}  // namespace

namespace FieldDialogLists {

QStringList ActualValueBlocks(const CDorvaDoc& doc, const CBlockObj* pSelect, int* pnSelected) {
    QStringList entries;
    if (pnSelected) *pnSelected = -1;
    for (const auto& pObj : doc.m_listObjects) {
        if (!(pObj->m_byCapability & CapabilityMask::kActualValue)) continue;
        if (pnSelected && pObj.get() == pSelect) *pnSelected = int(entries.size());
        const auto it = g_mapBlockTypeNames.find(pObj->m_nType);
        entries << Format("B%d", pObj->m_nNumber - 9000) +
                       (it != g_mapBlockTypeNames.end() ? it->second : QString());
    }
    return entries;
}

QStringList ActualValueNames(int nType) {
    QStringList names;
    for (int nParam : BlockParamLayoutTable::ActualValues(nType))
        names << (nParam >= 0 && nParam < g_arrParameterNames.size() ? g_arrParameterNames[nParam]
                                                                     : QString());
    return names;
}

int BlockNumberOfEntry(const QString& strEntry) {
    if (!strEntry.startsWith(QLatin1Char('B'))) return -1;
    return 9000 + NumberAt(strEntry, 1);
}

int ActualValueParamIndex(int nType, int nPos) {
    const auto values = BlockParamLayoutTable::ActualValues(nType);
    return nPos >= 0 && size_t(nPos) < values.size() ? values[size_t(nPos)] : -1;
}

QString ClampValueText(const QString& strText) {
    const QString s = strText.trimmed();
    const bool bNegative = s.startsWith(QLatin1Char('-'));
    bool bDigits = false;
    NumberAt(s, bNegative ? 1 : 0, &bDigits);
    if (!bDigits) return strText;
    bool bOk = false;
    const qlonglong v = s.toLongLong(&bOk);
    if (bOk && v >= CBarGraphData::kValueMin && v <= CBarGraphData::kValueMax) return strText;
    return QString::number(bNegative ? CBarGraphData::kValueMin : CBarGraphData::kValueMax);
}

}  // namespace FieldDialogLists

// ---- Bar graph, scope and pointer

CBarGraphData::Layout CBarGraphData::LayoutOf() const {
    Layout layout;
    switch (m_nKind) {
        case WIDGET_SCOPE:
            layout.strCaption = QStringLiteral("Scope setting");
            layout.strWidthLabel = QStringLiteral("Time:");
            layout.bWidthEnabled = false;
            layout.bShowSpin = false;
            layout.bShowTimeUnit = true;
            break;
        case WIDGET_POINTER:
            layout.strCaption = QStringLiteral("Pointer setting");
            layout.bShowWidth = false;
            layout.bShowSpin = false;
            break;
        default:
            layout.strCaption = QStringLiteral("Bar Graph Setting");
            layout.strGroup = QStringLiteral("Bar Property Setting");
            layout.strWidthLabel = QStringLiteral("Width:");
            layout.nWidthMaxChars = 2;
            layout.strWidthTip = QStringLiteral("Number between %1 and %2").arg(kWidthMin).arg(kWidthMax);
            break;
    }
    return layout;
}

void CBarGraphData::Open() {
    const CBlockObj* pBlock = m_pField ? m_pField->m_pBlock : nullptr;
    m_blockEntries = FieldDialogLists::ActualValueBlocks(m_doc, pBlock, &m_nBlockSel);
    m_valueNames = pBlock ? FieldDialogLists::ActualValueNames(pBlock->m_nType) : QStringList();
    if (m_nActualValuePos >= m_valueNames.size() || m_nActualValuePos < -1) m_nActualValuePos = -1;
    if (m_nKind == WIDGET_SCOPE) m_nWidthOrTime = m_doc.m_nScopeTime;
}

void CBarGraphData::SelectBlock(int nEntry) {
    if (nEntry < 0 || nEntry >= m_blockEntries.size()) return;
    m_nBlockSel = nEntry;
    m_valueNames = NamesOfEntry(m_doc, m_blockEntries[nEntry]);
    m_nActualValuePos = m_valueNames.isEmpty() ? -1 : 0;
}

FieldDialogOk CBarGraphData::Ok(const QString& strMax, const QString& strMin, const QString& strWidth,
                                IUiServices& ui) {
    if (m_nBlockSel < 0 || m_nBlockSel >= m_blockEntries.size()) {
        ui.Inform(kSelectBlock);
        return FieldDialogOk::refused;
    }
    const int nChosen = FieldDialogLists::BlockNumberOfEntry(m_blockEntries[m_nBlockSel]);
    int nMax = 0, nMin = 0, nWidth = 0;
    if (!ParseInteger(strMax, nMax) || !ParseInteger(strMin, nMin) || !ParseInteger(strWidth, nWidth)) {
        IntegerMessage(ui);
        return FieldDialogOk::refused;
    }
    // The scope's time is the project's, checked by the settings dialog; only the bar's width has a range
    // here.
    if ((m_nKind != WIDGET_SCOPE && m_nKind != WIDGET_POINTER) && (nWidth < 2 || nWidth > 12)) {
        ui.MessageBox(
            UiText(61714, QStringLiteral("Please enter an integer between %1 and %2.")).arg(2).arg(12),
            QString(), MsgIcon::exclamation, MsgButtons::ok);
        return FieldDialogOk::refused;
    }
    if (nMin >= nMax) {
        ui.Inform(QStringLiteral("The MaxValue must be larger than the MinValue."));
        return FieldDialogOk::refused;
    }
    m_nChosenBlock = nChosen;
    m_nMaximum = nMax;
    m_nMinimum = nMin;
    m_nWidthOrTime = nWidth;
    WriteFieldBlock(m_doc, m_pField, nChosen, m_nActualValuePos);
    return FieldDialogOk::accepted;
}

// ---- Scale time

QStringList CScaleTimeData::TimeBaseNames() {
    return {QStringLiteral("Hours"), QStringLiteral("Minutes"), QStringLiteral("Seconds"),
            QStringLiteral("10 Milliseconds")};
}

void CScaleTimeData::Open() {
    const CBlockObj* pBlock = m_pField ? m_pField->m_pBlock : nullptr;
    m_blockEntries = FieldDialogLists::ActualValueBlocks(m_doc, pBlock, &m_nBlockSel);
    m_valueNames = pBlock ? FieldDialogLists::ActualValueNames(pBlock->m_nType) : QStringList();
    if (m_nActualValuePos >= m_valueNames.size() || m_nActualValuePos < -1) m_nActualValuePos = -1;
    if (m_nTimeBase < -1 || m_nTimeBase > 3) m_nTimeBase = -1;
}

void CScaleTimeData::SelectBlock(int nEntry) {
    if (nEntry < 0 || nEntry >= m_blockEntries.size()) return;
    m_nBlockSel = nEntry;
    m_valueNames = NamesOfEntry(m_doc, m_blockEntries[nEntry]);
    m_nActualValuePos = m_valueNames.isEmpty() ? -1 : 0;
}

FieldDialogOk CScaleTimeData::Ok(IUiServices& ui) {
    if (m_nBlockSel < 0 || m_nBlockSel >= m_blockEntries.size()) {
        ui.Inform(kSelectBlock);
        return FieldDialogOk::refused;
    }
    m_nChosenBlock = FieldDialogLists::BlockNumberOfEntry(m_blockEntries[m_nBlockSel]);
    WriteFieldBlock(m_doc, m_pField, m_nChosenBlock, m_nActualValuePos);
    return FieldDialogOk::accepted;
}

// ---- I/O status names

namespace {

struct IoKind {
    int nType;  // 0: function blocks
    int nFirst;
    int nLast;
};
constexpr IoKind kIoKinds[CIOSNData::kKinds] = {
    {600, 100, 355},   {605, 600, 727},   {607, 1316, 1827},
    {611, 1300, 1304}, {602, 1000, 1063}, {0, 9000, 9000},
};

}  // namespace

QStringList CIOSNData::KindNames() {
    return {QStringLiteral("Digital Inputs"),
            QStringLiteral("Digital Outputs"),
            QStringLiteral("Flag"),
            QStringLiteral("Function key"),
            QStringLiteral("Shift register bit"),
            QStringLiteral("Function block output")};
}

QString CIOSNData::EntryText(int nKind, int nNumber, int nType) {
    switch (nKind) {
        case 0:
            return Format("I%d%02d", (nNumber - 100) / 32, (nNumber - 100) % 32);
        case 1:
            return Format("Q%d%02d", (nNumber - 600) / 16, (nNumber - 600) % 16);
        case 2:
            return Format("M%03d", nNumber - 1316);
        case 3:
            return Format("F%d", nNumber - 1300);
        case 4:
            return Format("S%d.%d", (nNumber - 1000) / 16, (nNumber - 1000) % 16);
        case 5: {
            const auto it = g_mapTypeDisplayNames.find(nType);
            return Format("B%04d", nNumber - 9000) +
                   (it != g_mapTypeDisplayNames.end() ? it->second : QString());
        }
        default:
            return QString();
    }
}

int CIOSNData::ParseEntry(int nKind, const QString& strEntry) {
    const int v = NumberAt(strEntry, 1);
    switch (nKind) {
        case 0:
            return 100 + 32 * (v / 100) + v % 100;
        case 1:
            return 600 + 16 * (v / 100) + v % 100;
        case 2:
            return 1316 + v;
        case 3:
            return 1300 + v;
        case 4:
            return 1000 + 16 * v + NumberAt(strEntry, 3);
        case 5:
            return 9000 + v;
        default:
            return -1;
    }
}

int CIOSNData::KindOfLetter(const QString& strEntry) {
    static const QString kLetters = QStringLiteral("IQMFSB");
    return strEntry.isEmpty() ? -1 : int(kLetters.indexOf(strEntry[0]));
}

void CIOSNData::Open() {
    for (QString& s : m_strNames) s = s.isEmpty() ? QStringLiteral(" ") : s.left(1);
    int nKind = 0;
    if (m_pField && m_pField->m_pBlock) {
        const int t = m_pField->m_pBlock->m_nType;
        nKind = 5;
        for (int k = 0; k < 5; ++k)
            if (kIoKinds[k].nType == t) nKind = k;
    } else if (m_pField) {
        nKind = 5;
        if (m_doc.m_nDiagramKind == DIAGRAM_LAD)
            for (int k = 0; k < 5; ++k)
                if (m_pField->m_nNumber >= kIoKinds[k].nFirst && m_pField->m_nNumber <= kIoKinds[k].nLast)
                    nKind = k;
    }
    SelectKind(nKind);
}

void CIOSNData::SelectKind(int nKind) {
    if (nKind < 0 || nKind >= kKinds) return;
    m_nKind = nKind;
    m_entries.clear();
    const bool bLadder = m_doc.m_nDiagramKind == DIAGRAM_LAD;
    QString strFieldEntry;
    for (const auto& pObj : m_doc.m_listObjects) {
        const CBlockObj& o = *pObj;
        QString strEntry;
        if (nKind == 5) {
            if (CDorvaDoc::ClassifyTypeCode(o.m_nType) != 2 ||
                (o.m_byCapability & CapabilityMask::kWordOutput))
                continue;
            strEntry = EntryText(5, o.m_nNumber, o.m_nType);
        } else if (bLadder) {
            if (o.m_nOperand < kIoKinds[nKind].nFirst || o.m_nOperand > kIoKinds[nKind].nLast) continue;
            strEntry = EntryText(nKind, o.m_nOperand, o.m_nType);
        } else {
            if (o.m_nType != kIoKinds[nKind].nType) continue;
            strEntry = EntryText(nKind, o.m_nNumber, o.m_nType);
        }
        if (m_pField && m_pField->m_pBlock == &o) strFieldEntry = strEntry;
        if (nKind == 5 || !m_entries.contains(strEntry)) m_entries << strEntry;
    }
    // The list is a sorted one: alphabetical, capitals and small letters alike.
    std::stable_sort(m_entries.begin(), m_entries.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });
    const qsizetype nField = strFieldEntry.isEmpty() ? -1 : m_entries.indexOf(strFieldEntry);
    m_nEntrySel = nField >= 0 ? int(nField) : (m_entries.isEmpty() ? -1 : 0);
}

FieldDialogOk CIOSNData::Ok(const std::array<QString, 16>& cells, IUiServices& ui) {
    if (m_nEntrySel < 0 || m_nEntrySel >= m_entries.size()) {
        ui.Stop(QStringLiteral("Invalid setting. Check I/O type and block number."));
        return FieldDialogOk::refused;
    }
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) {
            const QString& s = cells[size_t((r - 1) * 8 + c - 1)];
            m_strNames[size_t(CWidget::kTextColumns * r + c)] = s.isEmpty() ? QStringLiteral(" ") : s.left(1);
        }
    const QString& strEntry = m_entries[m_nEntrySel];
    const int nKind = m_doc.m_nDiagramKind == DIAGRAM_LAD ? KindOfLetter(strEntry) : m_nKind;
    m_nNumber = ParseEntry(nKind, strEntry);
    if (m_pField) {
        m_pField->m_nNumber = m_nNumber;
        m_pField->m_pBlock = m_doc.FindObjectByNumber(m_nNumber);
        if (m_pField->m_pBlock)
            if (const BlockParamLayoutRow* pRow = BlockParamLayoutTable::FindRow(m_pField->m_pBlock->m_nType))
                m_pField->m_nParamIndex = pRow->nCells[3];
    }
    return FieldDialogOk::accepted;
}

#include "pages/proppageladiodata.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace LadderRefs {

namespace {

// Operand areas: first number, last number.
struct Area {
    int nFirst;
    int nLast;
    bool Holds(int n) const { return n >= nFirst && n <= nLast; }
};
constexpr Area kInputs{100, 355};
constexpr Area kKeys{1300, 1304};
constexpr Area kShiftBits{1000, 1063};
constexpr Area kOutputs{600, 727};
constexpr Area kFlags{1316, 1827};
constexpr Area kConnectors{4800, 4927};
constexpr Area kAnalogInputs{4000, 4127};
constexpr Area kAnalogOutputs{4230, 4261};
constexpr Area kAnalogFlags{4288, 4799};
constexpr int kHigh = 2900;
constexpr int kLow = 1870;
constexpr int kFirstCoilElement = 21000;
constexpr int kModules = 8;

QString NameOf(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it != g_mapTypeDisplayNames.end() ? it->second : QString();
}

QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The text forms of the kinds, without the name.
QString InputText(int n) { return QStringLiteral("I%1").arg(n / 32) + Two(n % 32); }
QString OutputText(int n) { return QStringLiteral("Q%1").arg(n / 16) + Two(n % 16); }
QString AnalogInputText(int n) { return QStringLiteral("AI%1").arg(n / 8) + Two(n % 8); }
QString AnalogOutputText(int n) { return QStringLiteral("AQ%1").arg(n / 4) + Two(n % 4); }
QString ShiftText(int n) { return QStringLiteral("S%1.%2").arg(n / 16).arg(n % 16); }

// The text of an operand (not a coil element); empty when it is none.
QString OperandText(int r) {
    if (kInputs.Holds(r)) return InputText(r - kInputs.nFirst);
    if (kKeys.Holds(r)) return QStringLiteral("F%1").arg(r - kKeys.nFirst);
    if (r == kHigh) return QStringLiteral("High");
    if (r == kLow) return QStringLiteral("Low");
    if (kShiftBits.Holds(r)) return ShiftText(r - kShiftBits.nFirst);
    if (kOutputs.Holds(r)) return OutputText(r - kOutputs.nFirst);
    if (kFlags.Holds(r)) return QStringLiteral("M%1").arg(r - kFlags.nFirst);
    if (kConnectors.Holds(r)) return QStringLiteral("X%1").arg(r - kConnectors.nFirst);
    if (kAnalogInputs.Holds(r)) return AnalogInputText(r - kAnalogInputs.nFirst);
    if (kAnalogOutputs.Holds(r)) return AnalogOutputText(r - kAnalogOutputs.nFirst);
    if (kAnalogFlags.Holds(r)) return QStringLiteral("AM%1").arg(r - kAnalogFlags.nFirst);
    if (r >= kFirstFunctionBlock && r <= kLastFunctionBlock)
        return QStringLiteral("B%1").arg(r - kFirstFunctionBlock);
    return QString();
}

// The document's part of a contact's list, kept in ascending order of the
// sort number; equal numbers keep the order they were added in.
class CandidateList {
public:
    void Add(int nSort, QString strText) { m_entries.emplace_back(nSort, std::move(strText)); }
    void AppendTo(QStringList& list) {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& entry : m_entries) list.append(std::move(entry.second));
        m_entries.clear();
    }

private:
    std::vector<std::pair<int, QString>> m_entries;
};

void AddFunctionBlocks(const CDorvaDoc& doc, bool bWordOutput, CandidateList& candidates) {
    for (const auto& p : doc.m_listObjects) {
        if (CDorvaDoc::ClassifyTypeCode(p->m_nType) != TYPE_FUNCTION_BLOCK) continue;
        if (((p->m_byCapability & CapabilityMask::kWordOutput) != 0) != bWordOutput) continue;
        candidates.Add(p->m_nNumber,
                       QStringLiteral("B%1").arg(p->m_nNumber - kFirstFunctionBlock) + NameOf(p->m_nType));
    }
}

void AddContactEntries(const CDorvaDoc& doc, QStringList& list) {
    const QString strInput = NameOf(600);
    for (int n = 0; n < kModules * 32; n += 32)
        for (int c = 0; c < 16; ++c) list.append(InputText(n + c) + strInput);
    if (doc.IsNewerSeries())
        for (int n = 0; n <= kKeys.nLast - kKeys.nFirst; ++n)
            list.append(QStringLiteral("F%1").arg(n) + NameOf(611));
    list.append(QStringLiteral("High") + NameOf(604));
    list.append(QStringLiteral("Low") + NameOf(603));
    const int nRegisters = doc.IsNewerSeries() ? 4 : 1;
    for (int n = 0; n < nRegisters * 16; ++n) list.append(ShiftText(n) + NameOf(602));

    CandidateList candidates;
    for (const auto& p : doc.m_listObjects) {
        if (p->m_nType != 703 && p->m_nType != 704) continue;
        const int q = p->m_nOperand;
        if (kOutputs.Holds(q)) candidates.Add(q, OperandText(q) + NameOf(605));
        if (kFlags.Holds(q)) candidates.Add(q, OperandText(q) + NameOf(607));
    }
    AddFunctionBlocks(doc, false, candidates);
    candidates.AppendTo(list);
}

void AddAnalogContactEntries(const CDorvaDoc& doc, QStringList& list) {
    const QString strName = NameOf(608);
    for (int n = 0; n < kModules * 8; ++n) list.append(AnalogInputText(n) + strName);
    CandidateList candidates;
    for (const auto& p : doc.m_listObjects) {
        if (p->m_nType != 705) continue;
        const int q = p->m_nOperand;
        if (kAnalogFlags.Holds(q)) candidates.Add(q, OperandText(q) + NameOf(610));
        if (kAnalogOutputs.Holds(q)) candidates.Add(q, OperandText(q) + NameOf(609));
    }
    AddFunctionBlocks(doc, true, candidates);
    candidates.AppendTo(list);
}

// The operands that objects of the document hold, but the current reference.
std::set<int> TakenOperands(const CDorvaDoc& doc, int nCurrentRef) {
    std::set<int> taken;
    for (const auto& p : doc.m_listObjects)
        if (p->m_nOperand != nCurrentRef) taken.insert(p->m_nOperand);
    return taken;
}

void AddCoilEntries(const CDorvaDoc& doc, int nCurrentRef, int nElementNumber, QStringList& list) {
    const std::set<int> taken = TakenOperands(doc, nCurrentRef);
    const auto add = [&](int r, const QString& strName) {
        if (!taken.count(r)) list.append(OperandText(r) + strName);
    };
    for (int r = kFlags.nFirst; r <= kFlags.nLast; ++r) add(r, NameOf(607));
    for (int m = 0; m < kModules; ++m)
        for (int c = 0; c < 8; ++c) add(kOutputs.nFirst + 16 * m + c, NameOf(605));
    // A contact that reads the coil cannot read an open connector.
    const bool bRead = std::any_of(doc.m_listObjects.begin(), doc.m_listObjects.end(), [&](const auto& p) {
        return p->IsKindOfClass("CBlockMake") && p->m_nOperand == nElementNumber;
    });
    if (!bRead)
        for (int r = kConnectors.nFirst; r <= kConnectors.nLast; ++r) add(r, NameOf(606));
}

void AddAnalogOutputEntries(const CDorvaDoc& doc, int nCurrentRef, QStringList& list) {
    const std::set<int> taken = TakenOperands(doc, nCurrentRef);
    const auto add = [&](int r, const QString& strName) {
        if (!taken.count(r)) list.append(OperandText(r) + strName);
    };
    for (int r = kAnalogFlags.nFirst; r <= kAnalogFlags.nLast; ++r) add(r, NameOf(610));
    // The analog outputs of this element type carry its own name.
    for (int r = kAnalogOutputs.nFirst; r <= kAnalogOutputs.nLast; ++r) add(r, NameOf(705));
}

// The number of k characters from index p, read up to the first non-digit.
int DigitsAt(const QString& strText, int p, int k) {
    const QString strPart = strText.mid(p, k);
    int nEnd = 0;
    while (nEnd < strPart.size() && strPart[nEnd].isDigit()) ++nEnd;
    return strPart.left(nEnd).toInt();
}

int ModuleNumber(int nBase, int nStride, int v) { return nBase + nStride * (v / 100) + v % 100; }

// The first coil element of the types that drives the operand; nCurrent when none does.
int ElementDriving(const CDorvaDoc& doc, int q, std::initializer_list<int> types, int nCurrent) {
    for (int nType : types)
        if (const CBlockObj* p = doc.FindObjectByOperand(q, nType)) return p->m_nNumber;
    return nCurrent;
}

int ParseContact(const CDorvaDoc& doc, const QString& s, int nCurrent) {
    if (s.startsWith(QLatin1Char('I'))) return ModuleNumber(kInputs.nFirst, 32, DigitsAt(s, 1, 3));
    if (s.startsWith(QLatin1Char('F'))) return kKeys.nFirst + DigitsAt(s, 1, 2);
    if (s.startsWith(QLatin1String("High"))) return kHigh;
    if (s.startsWith(QLatin1String("Low"))) return kLow;
    if (s.startsWith(QLatin1Char('S'))) return kShiftBits.nFirst + 16 * DigitsAt(s, 1, 1) + DigitsAt(s, 3, 2);
    if (s.startsWith(QLatin1String("AI"))) return ModuleNumber(kAnalogInputs.nFirst, 8, DigitsAt(s, 2, 3));
    if (s.startsWith(QLatin1Char('Q')))
        return ElementDriving(doc, ModuleNumber(kOutputs.nFirst, 16, DigitsAt(s, 1, 3)), {703, 704},
                              nCurrent);
    if (s.startsWith(QLatin1Char('M')))
        return ElementDriving(doc, kFlags.nFirst + DigitsAt(s, 1, 3), {703, 704}, nCurrent);
    if (s.startsWith(QLatin1String("AQ")))
        return ElementDriving(doc, ModuleNumber(kAnalogOutputs.nFirst, 4, DigitsAt(s, 2, 3)), {705},
                              nCurrent);
    if (s.startsWith(QLatin1String("AM")))
        return ElementDriving(doc, kAnalogFlags.nFirst + DigitsAt(s, 2, 3), {705}, nCurrent);
    if (s.startsWith(QLatin1Char('B'))) return kFirstFunctionBlock + DigitsAt(s, 1, 4);
    return nCurrent;
}

int ParseCoil(const QString& s, int nCurrent) {
    if (s.startsWith(QLatin1Char('Q'))) return ModuleNumber(kOutputs.nFirst, 16, DigitsAt(s, 1, 3));
    if (s.startsWith(QLatin1Char('M'))) return kFlags.nFirst + DigitsAt(s, 1, 3);
    if (s.startsWith(QLatin1Char('X'))) return kConnectors.nFirst + DigitsAt(s, 1, 3);
    if (s.startsWith(QLatin1String("AQ"))) return ModuleNumber(kAnalogOutputs.nFirst, 4, DigitsAt(s, 2, 3));
    if (s.startsWith(QLatin1String("AM"))) return kAnalogFlags.nFirst + DigitsAt(s, 2, 3);
    return nCurrent;
}

}  // namespace

QStringList CandidateEntries(const CDorvaDoc& doc, int nType, int nCurrentRef, int nElementNumber) {
    QStringList list;
    switch (nType) {
        case 700:
        case 701:
            AddContactEntries(doc, list);
            break;
        case 702:
            AddAnalogContactEntries(doc, list);
            break;
        case 703:
        case 704:
            AddCoilEntries(doc, nCurrentRef, nElementNumber, list);
            break;
        case 705:
            AddAnalogOutputEntries(doc, nCurrentRef, list);
            break;
        default:
            break;
    }
    return list;
}

QString SearchText(const CDorvaDoc& doc, int nRef) {
    if (nRef >= kFirstCoilElement) {
        // A coil element (or an analog output element) stands for its operand.
        const CBlockObj* pElement = doc.FindObjectByNumber(nRef);
        return pElement && pElement->m_nOperand < kFirstCoilElement ? OperandText(pElement->m_nOperand)
                                                                    : QString();
    }
    return OperandText(nRef);
}

int FindByPrefix(const QStringList& entries, const QString& strText) {
    if (strText.isEmpty()) return -1;
    for (int i = 0; i < entries.size(); ++i)
        if (entries[i].startsWith(strText, Qt::CaseInsensitive)) return i;
    return -1;
}

int ParseReference(const CDorvaDoc& doc, int nType, const QString& strText, int nCurrent) {
    if (nType >= 700 && nType <= 702) return ParseContact(doc, strText, nCurrent);
    if (nType >= 703 && nType <= 705) return ParseCoil(strText, nCurrent);
    return nCurrent;
}

}  // namespace LadderRefs

void CPropPageLadIOData::Fill(const CDorvaDoc* pDoc) {
    m_pDoc = pDoc;
    m_entries.clear();
    m_nSelection = -1;
    if (!pDoc) return;
    m_entries =
        LadderRefs::CandidateEntries(*pDoc, m_members.nType, m_members.nOperand, m_members.nElementNumber);
    const int nFound = LadderRefs::FindByPrefix(m_entries, LadderRefs::SearchText(*pDoc, m_members.nOperand));
    m_nSelection = nFound >= 0 ? nFound : (m_entries.isEmpty() ? -1 : 0);
}

bool CPropPageLadIOData::OnSearchTextChange(const QString& strText) {
    const int nFound = LadderRefs::FindByPrefix(m_entries, strText.toUpper());
    if (nFound < 0) return false;
    m_nSelection = nFound;
    return true;
}

void CPropPageLadIOData::LadRefFromText() {
    if (!m_pDoc || m_nSelection < 0 || m_nSelection >= m_entries.size()) return;
    m_members.nOperand =
        LadderRefs::ParseReference(*m_pDoc, m_members.nType, m_entries[m_nSelection], m_members.nOperand);
}

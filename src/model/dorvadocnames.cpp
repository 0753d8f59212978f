// Operand labels of elements and the block lists of the parameter pages.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace {

// The prefix, then n in decimal, then (when given) nLow in decimal with a
// 0 before a single digit, as QString::arg fills a field two wide: a label
// is made for every connector a separation pass places, and building it
// with arg cost several allocations and a format parse each.
QString WithNumbers(const char* pszPrefix, int n, std::optional<int> nLow = std::nullopt) {
    char text[48];
    char* const pEnd = text + sizeof text;
    char* p = std::copy_n(pszPrefix, std::strlen(pszPrefix), text);
    p = std::to_chars(p, pEnd, n).ptr;
    if (nLow) {
        if (*nLow >= 0 && *nLow < 10) *p++ = '0';
        p = std::to_chars(p, pEnd, *nLow).ptr;
    }
    return QString::fromLatin1(text, p - text);
}

QString WithTwoDigits(const char* pszPrefix, int nHigh, int nLow) {
    return WithNumbers(pszPrefix, nHigh, nLow);
}

QString WithNumber(const char* pszPrefix, int n) { return WithNumbers(pszPrefix, n); }

// Labels of the function block diagram elements: their operand is the index
// within the type's range.
QString FbdElementLabel(int nType, int o, bool bNewerSeries) {
    switch (nType) {
        case 600:
            return WithTwoDigits("I", o / 32, o % 32);
        case 601:
            return WithNumber("C", o);
        case 602:
            if (bNewerSeries) return QStringLiteral("S%1.%2").arg(o / 16).arg(o % 16);
            return WithNumber("S", o);
        case 605:
            return WithTwoDigits("Q", o / 16, o % 16);
        case 606:
            return WithNumber("X", o);
        case 607:
            return WithNumber("M", o);
        case 608:
            return WithTwoDigits("AI", o / 8, o % 8);
        case 609:
            return WithTwoDigits("AQ", o / 4, o % 4);
        case 610:
            return WithNumber("AM", o);
        case 611:
            return WithNumber("F", o);
        case 911:
            return WithNumber("L", o);
        default:
            return WithNumber("B", o);
    }
}

// Letter and base of each ladder element type (700..705) while a label is built.
struct LadderPrefix {
    const char* pszLetter;
    int nBase;
};

}  // namespace

QString CDorvaDoc::FormatOperandName(const CBlockObj* pObj) const {
    if (!pObj) return QString();
    const CBlockObj& e = *pObj;
    if (e.m_nNumber >= kFirstFunctionBlock && e.m_nNumber <= kLastFunctionBlock)
        return WithNumber("B", e.m_nNumber - kFirstFunctionBlock);
    if (e.m_nType == 603) return QStringLiteral("Low");
    if (e.m_nType == 604) return QStringLiteral("High");
    if (e.m_nType < 700 || e.m_nType > 705) return FbdElementLabel(e.m_nType, e.m_nOperand, IsNewerSeries());

    LadderPrefix prefix[6] = {{"I", 100}, {"I", 100}, {"AI", 4000}, {"Q", 600}, {"Q", 600}, {"AQ", 4230}};
    auto set = [&](std::initializer_list<int> types, const char* pszLetter, int nBase) {
        for (int t : types) prefix[t - 700] = {pszLetter, nBase};
    };
    auto setLetter = [&](std::initializer_list<int> types, const char* pszLetter) {
        for (int t : types) prefix[t - 700].pszLetter = pszLetter;
    };
    int v = e.m_nOperand;
    int d = 0;
    if (v >= 22000) {
        // Names a ladder analog output: the label is that of its operand.
        const CBlockObj* pNamed = FindObjectByNumber(v);
        if (!pNamed) return QString();
        v = pNamed->m_nOperand;
        if (v >= 4288 && v <= 4799) {
            set({702}, "AM", 4288);
        } else if (v >= 4230 && v <= 4261) {
            set({702}, "AQ", 4230);
            d = 4;
        }
    } else if (v >= 21000) {
        // Names a coil: the label is that of the coil's operand.
        const CBlockObj* pNamed = FindObjectByNumber(v);
        if (!pNamed) return QString();
        v = pNamed->m_nOperand;
        if (v >= 1316 && v <= 1827) {
            set({700, 701}, "M", 1316);
        } else if (v >= 600 && v <= 727) {
            set({700, 701}, "Q", 600);
            d = 16;
        } else if (v >= 4800) {
            // A coil on an open connector.
            set({700, 701}, "X", 4800);
        }
    } else if (v >= 9000) {
        set({700, 701, 702}, "B", 9000);
    } else if (v >= 4800) {
        set({703, 704}, "X", 4800);
    } else if (v >= 4288) {
        set({702, 705}, "AM", 4288);
    } else if (v >= 4230) {
        set({702, 705}, "AQ", 4230);
        d = 4;
    } else if (v >= 4000) {
        set({702}, "AI", 4000);
        d = 8;
    } else if (v >= 2900) {
        setLetter({700, 701}, "High");
    } else if (v >= 1870) {
        setLetter({700, 701}, "Low");
    } else if (v >= 1316) {
        set({700, 701, 703, 704}, "M", 1316);
    } else if (v >= 1300) {
        set({700, 701}, "F", 1300);
    } else if (v >= 1000) {
        set({700, 701}, "S", 1000);
    } else if (v >= 600) {
        set({700, 701, 703, 704}, "Q", 600);
        d = 16;
    } else if (v >= 100) {
        set({700, 701}, "I", 100);
        d = 32;
    }

    const LadderPrefix& own = prefix[e.m_nType - 700];
    const int w = v - own.nBase;
    if (d != 0) return WithTwoDigits(own.pszLetter, w / d, w % d);
    if (v >= 1870 && v <= 3899) return QString::fromLatin1(own.pszLetter);
    return WithNumber(own.pszLetter, w);
}

namespace {

QString BlockListEntry(const CBlockObj& block) {
    auto it = g_mapBlockTypeNames.find(block.m_nType);
    return QStringLiteral("B%1").arg(block.m_nNumber - kFirstFunctionBlock) +
           (it != g_mapBlockTypeNames.end() ? it->second : QString());
}

}  // namespace

void CDorvaDoc::FillBlockRefCombo(int nOwnNumber, QStringList* pList) const {
    if (!pList) return;
    for (const auto& pObj : m_listObjects)
        if (pObj->m_nNumber != nOwnNumber && IsReferableBlock(*pObj)) pList->append(BlockListEntry(*pObj));
}

void CDorvaDoc::FillValueBlockCombo(int nOwnNumber, QStringList* pList) const {
    if (!pList) return;
    for (const auto& pObj : m_listObjects) {
        const CBlockObj& b = *pObj;
        if (b.m_nNumber != nOwnNumber && ClassifyTypeCode(b.m_nType) == TYPE_FUNCTION_BLOCK &&
            !b.IsKindOfClass("CBlockLogic") && (b.m_byCapability & CapabilityMask::kValueSource))
            pList->append(BlockListEntry(b));
    }
}

void CDorvaDoc::FillValueBlockList(int nOwnNumber, QStringList* pList) const {
    FillValueBlockCombo(nOwnNumber, pList);
}

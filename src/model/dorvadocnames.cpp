// Operand labels of elements and the block lists of the parameter pages.
#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace {

QString WithTwoDigits(const QString& strPrefix, int nHigh, int nLow) {
    return strPrefix + QString::number(nHigh) + QStringLiteral("%1").arg(nLow, 2, 10, QLatin1Char('0'));
}

QString WithNumber(const QString& strPrefix, int n) { return strPrefix + QString::number(n); }

// Labels of the function block diagram elements: their operand is the index
// within the type's range.
QString FbdElementLabel(int nType, int o, bool bNewerSeries) {
    switch (nType) {
        case 600:
            return WithTwoDigits(QStringLiteral("I"), o / 32, o % 32);
        case 601:
            return WithNumber(QStringLiteral("C"), o);
        case 602:
            if (bNewerSeries) return QStringLiteral("S%1.%2").arg(o / 16).arg(o % 16);
            return WithNumber(QStringLiteral("S"), o);
        case 605:
            return WithTwoDigits(QStringLiteral("Q"), o / 16, o % 16);
        case 606:
            return WithNumber(QStringLiteral("X"), o);
        case 607:
            return WithNumber(QStringLiteral("M"), o);
        case 608:
            return WithTwoDigits(QStringLiteral("AI"), o / 8, o % 8);
        case 609:
            return WithTwoDigits(QStringLiteral("AQ"), o / 4, o % 4);
        case 610:
            return WithNumber(QStringLiteral("AM"), o);
        case 611:
            return WithNumber(QStringLiteral("F"), o);
        case 911:
            return WithNumber(QStringLiteral("L"), o);
        default:
            return WithNumber(QStringLiteral("B"), o);
    }
}

// Letter and base of each ladder element type (700..705) while a label is built.
struct LadderPrefix {
    QString strLetter;
    int nBase;
};

}  // namespace

QString CDorvaDoc::FormatOperandName(const CBlockObj* pObj) const {
    if (!pObj) return QString();
    const CBlockObj& e = *pObj;
    if (e.m_nNumber >= kFirstFunctionBlock && e.m_nNumber <= kLastFunctionBlock)
        return WithNumber(QStringLiteral("B"), e.m_nNumber - kFirstFunctionBlock);
    if (e.m_nType == 603) return QStringLiteral("Low");
    if (e.m_nType == 604) return QStringLiteral("High");
    if (e.m_nType < 700 || e.m_nType > 705) return FbdElementLabel(e.m_nType, e.m_nOperand, IsNewerSeries());

    LadderPrefix prefix[6] = {{QStringLiteral("I"), 100},   {QStringLiteral("I"), 100},
                              {QStringLiteral("AI"), 4000}, {QStringLiteral("Q"), 600},
                              {QStringLiteral("Q"), 600},   {QStringLiteral("AQ"), 4230}};
    auto set = [&](std::initializer_list<int> types, const QString& strLetter, int nBase) {
        for (int t : types) prefix[t - 700] = {strLetter, nBase};
    };
    auto setLetter = [&](std::initializer_list<int> types, const QString& strLetter) {
        for (int t : types) prefix[t - 700].strLetter = strLetter;
    };
    int v = e.m_nOperand;
    int d = 0;
    if (v >= 22000) {
        // Names a ladder analog output: the label is that of its operand.
        const CBlockObj* pNamed = FindObjectByNumber(v);
        if (!pNamed) return QString();
        v = pNamed->m_nOperand;
        if (v >= 4288 && v <= 4799) {
            set({702}, QStringLiteral("AM"), 4288);
        } else if (v >= 4230 && v <= 4261) {
            set({702}, QStringLiteral("AQ"), 4230);
            d = 4;
        }
    } else if (v >= 21000) {
        // Names a coil: the label is that of the coil's operand.
        const CBlockObj* pNamed = FindObjectByNumber(v);
        if (!pNamed) return QString();
        v = pNamed->m_nOperand;
        if (v >= 1316 && v <= 1827) {
            set({700, 701}, QStringLiteral("M"), 1316);
        } else if (v >= 600 && v <= 727) {
            set({700, 701}, QStringLiteral("Q"), 600);
            d = 16;
        } else if (v >= 4800) {
            // A coil on an open connector.
            set({700, 701}, QStringLiteral("X"), 4800);
        }
    } else if (v >= 9000) {
        set({700, 701, 702}, QStringLiteral("B"), 9000);
    } else if (v >= 4800) {
        set({703, 704}, QStringLiteral("X"), 4800);
    } else if (v >= 4288) {
        set({702, 705}, QStringLiteral("AM"), 4288);
    } else if (v >= 4230) {
        set({702, 705}, QStringLiteral("AQ"), 4230);
        d = 4;
    } else if (v >= 4000) {
        set({702}, QStringLiteral("AI"), 4000);
        d = 8;
    } else if (v >= 2900) {
        setLetter({700, 701}, QStringLiteral("High"));
    } else if (v >= 1870) {
        setLetter({700, 701}, QStringLiteral("Low"));
    } else if (v >= 1316) {
        set({700, 701, 703, 704}, QStringLiteral("M"), 1316);
    } else if (v >= 1300) {
        set({700, 701}, QStringLiteral("F"), 1300);
    } else if (v >= 1000) {
        set({700, 701}, QStringLiteral("S"), 1000);
    } else if (v >= 600) {
        set({700, 701, 703, 704}, QStringLiteral("Q"), 600);
        d = 16;
    } else if (v >= 100) {
        set({700, 701}, QStringLiteral("I"), 100);
        d = 32;
    }

    const LadderPrefix& own = prefix[e.m_nType - 700];
    const int w = v - own.nBase;
    if (d != 0) return WithTwoDigits(own.strLetter, w / d, w % d);
    if (v >= 1870 && v <= 3899) return own.strLetter;
    return WithNumber(own.strLetter, w);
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

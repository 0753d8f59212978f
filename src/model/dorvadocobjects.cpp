// The document's object lists: numbering, lookup, hit tests, counts and
// resource limits.
#include <algorithm>
#include <vector>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/elementroom.h"

namespace {

// Ladder operand pools of coils and ladder analog outputs: first operand and size.
constexpr int kPoolQ = 600, kPoolQSize = 128;
constexpr int kPoolM = 1316, kPoolMSize = 512;
constexpr int kPoolX = 4800, kPoolXSize = 128;
constexpr int kPoolAQ = 4230, kPoolAQSize = 32;
constexpr int kPoolAM = 4288, kPoolAMSize = 512;

constexpr int kCoilBase = 21000;
constexpr int kAnalogOutBase = 22000;

// Number range of an element type.
struct ElementRange {
    int nBase = 0;
    int nCount = 0;
};

bool RangeOf(int nType, uint8_t bySeries, ElementRange& range) {
    switch (nType) {
        case 600:
            range = {100, 256};
            return true;
        case 601:
            range = {1280, 4};
            return true;
        case 602:
            range = {1000, bySeries < 0x51 ? 16 : 64};
            return true;
        case 603:
            range = {1870, 1000};
            return true;
        case 604:
            range = {2900, 1000};
            return true;
        case 605:
            range = {600, 128};
            return true;
        case 606:
            range = {4800, 128};
            return true;
        case 607:
            range = {1316, 512};
            return true;
        case 608:
            range = {4000, 64};
            return true;
        case 609:
            range = {4230, 32};
            return true;
        case 610:
            range = {4288, 512};
            return true;
        case 611:
            range = {1300, 5};
            return true;
        case 700:
            range = {12000, 2560};
            return true;
        case 701:
            range = {15000, 2560};
            return true;
        case 702:
            range = {18000, 2560};
            return true;
        case 703:
        case 704:
            range = {kCoilBase, 768};
            return true;
        case 705:
            range = {kAnalogOutBase, 544};
            return true;
        case 900:
            range = {5000, 1900};
            return true;
        case 901:
            range = {7000, 1900};
            return true;
        case 911:
            range = {8950, 1};
            return true;
        default:
            return false;
    }
}

// Classes numbered within their type's range (with their subclasses). The
// connectors, added by the hundred in a rebuild, are told by their tag first.
bool IsElementClass(const CBlockObj& block) {
    return block.IsConnectorHalf() ||
           block.IsKindOfAnyClass({"CBlockIn", "CBlockShift", "CBlockLow", "CBlockOut", "CBlockOpenX",
                                   "CBlockFlag", "CBlockAnalogIn", "CBlockAnalogOut", "CBlockAnalogFlag",
                                   "CBlockFKey", "CBlockMake", "CBlockAContact", "CBlockRelayCoil",
                                   "CBlockAOutLAD", "CBlockMale", "CBlockFemale", "CBlockDataLog"});
}

// Classes that keep a free number when pasted.
bool IsPastedElementClass(const CBlockObj& block) {
    return block.IsKindOfAnyClass({"CBlockIn", "CBlockShift", "CBlockOut", "CBlockOpenX", "CBlockFlag",
                                   "CBlockLow", "CBlockAnalogIn", "CBlockAnalogOut", "CBlockAnalogFlag",
                                   "CBlockMake", "CBlockAContact", "CBlockRelayCoil", "CBlockAOutLAD",
                                   "CBlockFKey"});
}

// In-use flags of one numbering range or operand pool.
class UsedTable {
public:
    explicit UsedTable(int nSize) : m_used(static_cast<size_t>(std::max(nSize, 0)), false) {}
    void Mark(int nIndex) {
        if (nIndex >= 0 && nIndex < static_cast<int>(m_used.size()))
            m_used[static_cast<size_t>(nIndex)] = true;
    }
    bool IsUsed(int nIndex) const { return m_used[static_cast<size_t>(nIndex)]; }
    // Lowest free index below nLimit, or -1.
    int LowestFree(int nLimit) const {
        const int nEnd = std::min(nLimit, static_cast<int>(m_used.size()));
        for (int i = 0; i < nEnd; ++i)
            if (!m_used[static_cast<size_t>(i)]) return i;
        return -1;
    }

private:
    std::vector<bool> m_used;
};

// Which coil pool an operand belongs to: 0 Q, 1 M, 2 X.
int CoilPoolOf(int nOperand) { return nOperand < kPoolM ? 0 : nOperand < kPoolX ? 1 : 2; }
// Which analog output pool: 0 AQ, 1 AM.
int AnalogOutPoolOf(int nOperand) { return nOperand < kPoolAM ? 0 : 1; }

}  // namespace

namespace {

// Whether AddObject numbers the element from its type's numbers alone:
// coils and ladder analog outputs also look at the operand pools.
bool NumberedByType(const CBlockObj& obj) {
    return !obj.IsKindOfClass("CBlockRelayCoil") && !obj.IsKindOfClass("CBlockAOutLAD");
}

// The numbers of the element's range that are not to be given: the upper
// halves of each input and output group, and those of the other elements of
// its type (the whole coil or analog output family for those).
UsedTable ReservedNumbers(int nType, const ElementRange& range) {
    UsedTable used(range.nCount);
    for (int i = 0; i < range.nCount; ++i) {
        if ((nType == 600 && i % 32 >= 16) || (nType == 605 && i % 16 >= 8)) used.Mark(i);
    }
    return used;
}

// The number and default operand of an element numbered by its type, given
// the index of its number in the range (-1: none free, the number stays).
void GiveTypeNumber(const CDorvaDoc& doc, CBlockObj& obj, const ElementRange& range, int i,
                    bool bKeepContactOperand) {
    if (i >= 0) obj.m_nNumber = range.nBase + i;
    if (doc.m_nDiagramKind == DIAGRAM_LAD) {
        if (obj.IsKindOfClass("CBlockMake")) {
            if (!bKeepContactOperand) obj.m_nOperand = 100;
            return;
        }
        if (obj.IsKindOfClass("CBlockAContact")) {
            if (!bKeepContactOperand) obj.m_nOperand = 4000;
            return;
        }
    }
    if (i >= 0) obj.m_nOperand = i;
}

// Gives an element its number within its type's range and its default
// operand (steps shared by adding and pasting). bKeepContactOperand keeps
// the operand of a pasted ladder contact. False when the type has no range.
bool NumberElement(const CDorvaDoc& doc, CBlockObj& obj, bool bKeepContactOperand) {
    ElementRange range;
    if (!RangeOf(obj.m_nType, doc.SeriesByte(), range)) return false;

    UsedTable used = ReservedNumbers(obj.m_nType, range);
    const bool bCoil = obj.IsKindOfClass("CBlockRelayCoil");
    const bool bAnalogOut = obj.IsKindOfClass("CBlockAOutLAD");
    UsedTable poolQ(kPoolQSize), poolM(kPoolMSize), poolX(kPoolXSize), poolAQ(kPoolAQSize),
        poolAM(kPoolAMSize);
    for (const auto& pOther : doc.m_listObjects) {
        const CBlockObj& o = *pOther;
        if (&o == &obj) continue;
        if (bCoil) {
            if (!o.IsKindOfClass("CBlockRelayCoil")) continue;
            used.Mark(o.m_nNumber - kCoilBase);
            const int nPool = CoilPoolOf(o.m_nOperand);
            if (nPool == 0)
                poolQ.Mark(o.m_nOperand - kPoolQ);
            else if (nPool == 1)
                poolM.Mark(o.m_nOperand - kPoolM);
            else
                poolX.Mark(o.m_nOperand - kPoolX);
        } else if (bAnalogOut) {
            if (o.m_nType != obj.m_nType) continue;
            used.Mark(o.m_nNumber - kAnalogOutBase);
            if (AnalogOutPoolOf(o.m_nOperand) == 1)
                poolAM.Mark(o.m_nOperand - kPoolAM);
            else if (o.m_nOperand >= kPoolAQ)
                poolAQ.Mark(o.m_nOperand - kPoolAQ);
        } else if (o.m_nType == obj.m_nType) {
            used.Mark(o.m_nNumber - range.nBase);
        }
    }

    // The limits of CanAddElement keep a free number; should none be left the
    // number stays as it is.
    const int i = used.LowestFree(range.nCount);
    if (doc.m_nDiagramKind != DIAGRAM_LAD || (!bCoil && !bAnalogOut)) {
        GiveTypeNumber(doc, obj, range, i, bKeepContactOperand);
        return true;
    }
    if (i >= 0) obj.m_nNumber = range.nBase + i;
    if (bCoil) {
        if (int j = poolQ.LowestFree(kPoolQSize); j >= 0)
            obj.m_nOperand = kPoolQ + j;
        else if (j = poolM.LowestFree(kPoolMSize); j >= 0)
            obj.m_nOperand = kPoolM + j;
        else if (j = poolX.LowestFree(kPoolXSize); j >= 0)
            obj.m_nOperand = kPoolX + j;
    } else {
        if (int j = poolAQ.LowestFree(kPoolAQSize); j >= 0)
            obj.m_nOperand = kPoolAQ + j;
        else if (j = poolAM.LowestFree(kPoolAMSize); j >= 0)
            obj.m_nOperand = kPoolAM + j;
    }
    return true;
}

}  // namespace

CBlockObj* CDorvaDoc::AddObject(std::unique_ptr<CBlockObj> pObj) {
    if (!pObj) return nullptr;
    if (!IsElementClass(*pObj) || !NumberElement(*this, *pObj, false))
        pObj->m_nNumber = kFirstFunctionBlock + CountFunctionBlocks();
    m_listObjects.push_back(std::move(pObj));
    SetModifiedFlag(true);
    return m_listObjects.back().get();
}

ElementNumbers CDorvaDoc::ElementNumbersInUse(int nType) const {
    ElementRange range;
    if (!RangeOf(nType, SeriesByte(), range) || nType == 703 || nType == 704 || nType == 705) return {};
    std::vector<bool> used(static_cast<size_t>(range.nCount));
    UsedTable reserved = ReservedNumbers(nType, range);
    for (int i = 0; i < range.nCount; ++i) used[static_cast<size_t>(i)] = reserved.IsUsed(i);
    ElementNumbers numbers(range.nBase, std::move(used));
    for (const auto& p : m_listObjects)
        if (p->m_nType == nType) numbers.Mark(p->m_nNumber);
    return numbers;
}

CBlockObj* CDorvaDoc::AddElement(std::unique_ptr<CBlockObj> pObj, ElementNumbers& numbers) {
    ElementRange range;
    if (!pObj || numbers.IsEmpty() || !IsElementClass(*pObj) || !NumberedByType(*pObj) ||
        !RangeOf(pObj->m_nType, SeriesByte(), range) || range.nBase != numbers.Base() ||
        range.nCount != static_cast<int>(numbers.Count()))
        return AddObject(std::move(pObj));
    GiveTypeNumber(*this, *pObj, range, numbers.TakeFirstFree(), false);
    m_listObjects.push_back(std::move(pObj));
    SetModifiedFlag(true);
    return m_listObjects.back().get();
}

CBlockObj* CDorvaDoc::AddElementAs(std::unique_ptr<CBlockObj> pObj, int nNumber) {
    ElementRange range;
    if (!pObj || !IsElementClass(*pObj) || !NumberedByType(*pObj) ||
        !RangeOf(pObj->m_nType, SeriesByte(), range) || nNumber < range.nBase ||
        nNumber - range.nBase >= range.nCount)
        return AddObject(std::move(pObj));
    GiveTypeNumber(*this, *pObj, range, nNumber - range.nBase, false);
    m_listObjects.push_back(std::move(pObj));
    SetModifiedFlag(true);
    return m_listObjects.back().get();
}

CBlockObj* CDorvaDoc::PasteObject(std::unique_ptr<CBlockObj> pObj) {
    if (!pObj) return nullptr;
    if (!IsPastedElementClass(*pObj)) {
        pObj->m_nNumber = kFirstFunctionBlock + CountFunctionBlocks();
    } else if (FindObjectByNumber(pObj->m_nNumber)) {
        const bool bContact = pObj->m_nType >= 700 && pObj->m_nType <= 702;
        NumberElement(*this, *pObj, bContact);
    }
    if (pObj->IsKindOfClass("CBlockIn")) pObj->ClearInputSetting();
    m_listObjects.push_back(std::move(pObj));
    SetModifiedFlag(true);
    return m_listObjects.back().get();
}

CBlockObj* CDorvaDoc::FindObjectByNumber(int nNumber) const {
    if (m_nDiagramKind == DIAGRAM_LAD && !m_listPowerRail.empty() &&
        m_listPowerRail.front()->m_nNumber == nNumber)
        return m_listPowerRail.front().get();
    return m_listObjects.FindByNumber(nNumber);
}

CBlockObj* CDorvaDoc::FindObjectByOperand(int nOperand, int nType) const {
    for (const auto& pObj : m_listObjects)
        if (pObj->m_nOperand == nOperand && pObj->m_nType == nType) return pObj.get();
    return nullptr;
}

CBlockObj* CDorvaDoc::HitTestObject(int x, int y) const {
    for (const auto& pObj : m_listObjects) {
        DiagramRect rc;
        pObj->GetBodyRect(rc);
        if (rc.PtInRect(QPoint(x, y))) return pObj.get();
    }
    return nullptr;
}

CBlockObj* CDorvaDoc::HitTestPinArea(int x, int y) const {
    for (const auto& pObj : m_listObjects) {
        DiagramRect rc;
        pObj->GetBodyRect(rc);
        rc.left -= 9;
        rc.right += 9;
        if (rc.PtInRect(QPoint(x, y))) return pObj.get();
    }
    return nullptr;
}

CBlockComment* CDorvaDoc::HitTestComment(int x, int y) const {
    for (const auto& pComment : m_listComments) {
        const DiagramRect rc{pComment->m_ptPos.x(), pComment->m_ptPos.y(),
                             pComment->m_ptPos.x() + pComment->m_sizeBox.width(),
                             pComment->m_ptPos.y() + pComment->m_sizeBox.height()};
        if (rc.PtInRect(QPoint(x, y))) return pComment.get();
    }
    return nullptr;
}

CConnectLineObj* CDorvaDoc::HitTestLine(int x, int y) const {
    return CConnectLineObj::FindLineAt(*this, QPoint(x, y));
}

bool CDorvaDoc::GetObjectPinRect(DiagramRect& rc, const CBlockObj* pObj, int nPin) const {
    if (!pObj || nPin < 0 || nPin >= kPinSlots || pObj->m_nPinKind[nPin] == PIN_NONE) return false;
    return pObj->GetPinRect(rc, nPin, 5);
}

CConnectLineObj* CDorvaDoc::AddLine(std::unique_ptr<CConnectLineObj> pLine) {
    if (!pLine) return nullptr;
    m_listLines.push_back(std::move(pLine));
    SetModifiedFlag(true);
    return m_listLines.back().get();
}

std::unique_ptr<CConnectLineObj> CDorvaDoc::RemoveLine(CConnectLineObj* pLine) {
    auto it = std::find_if(m_listLines.begin(), m_listLines.end(),
                           [pLine](const auto& p) { return p.get() == pLine; });
    if (!pLine || it == m_listLines.end()) return nullptr;
    std::unique_ptr<CConnectLineObj> pRemoved = std::move(*it);
    m_listLines.erase(it);
    SetModifiedFlag(true);
    return pRemoved;
}

CBlockComment* CDorvaDoc::AddComment(std::unique_ptr<CBlockComment> pComment) {
    if (!pComment) return nullptr;
    m_listComments.push_back(std::move(pComment));
    SetModifiedFlag(true);
    return m_listComments.back().get();
}

bool CDorvaDoc::LineExists(const CConnectLineObj* pDrawn, const CBlockObj* pObj, int nPin) const {
    if (!pDrawn) return false;
    const bool bFromSource = pDrawn->m_bFromSource == 1;
    const CBlockObj* pFixed = bFromSource ? pDrawn->m_pSrc : pDrawn->m_pDst;
    const int nFixedPin = bFromSource ? pDrawn->m_nSrcPin : pDrawn->m_nDstPin;
    for (const auto& pLine : m_listLines) {
        const CConnectLineObj& l = *pLine;
        if (l.m_pSrc == pFixed && l.m_nSrcPin == nFixedPin && l.m_pDst == pObj && l.m_nDstPin == nPin)
            return true;
        if (l.m_pDst == pFixed && l.m_nDstPin == nFixedPin && l.m_pSrc == pObj && l.m_nSrcPin == nPin)
            return true;
    }
    return false;
}

CConnectLineObj* CDorvaDoc::FindLineIntoConnector(const CBlockObj* pConnector) const {
    if (!pConnector) return nullptr;
    for (const auto& pLine : m_listLines) {
        const CBlockObj* pDst = pLine->m_pDst;
        if (pDst == pConnector && pDst->IsConnectorHalf()) return pLine.get();
    }
    return nullptr;
}

int CDorvaDoc::CountNonConnectorObjects() const {
    return static_cast<int>(std::count_if(m_listObjects.begin(), m_listObjects.end(),
                                          [](const auto& p) { return !p->IsConnectorHalf(); }));
}

int CDorvaDoc::CountFunctionBlocks() const {
    return static_cast<int>(std::count_if(m_listObjects.begin(), m_listObjects.end(), [](const auto& p) {
        return p->m_nNumber >= kFirstFunctionBlock && p->m_nNumber <= kLastFunctionBlock;
    }));
}

int CDorvaDoc::CountNamedBlocks() const {
    return static_cast<int>(std::count_if(m_listObjects.begin(), m_listObjects.end(), [](const auto& p) {
        return ClassifyTypeCode(p->m_nType) == TYPE_FUNCTION_BLOCK && !p->m_strName.isEmpty();
    }));
}

bool CDorvaDoc::IsReferableBlock(const CBlockObj& block) const {
    if (IsNewerSeries())
        return ClassifyTypeCode(block.m_nType) == TYPE_FUNCTION_BLOCK &&
               !block.IsKindOfClass("CBlockLogic") && (block.m_byCapability & CapabilityMask::kReference);
    return block.IsKindOfAnyClass({"CBlockCOUNTER", "CBlockACOMP", "CBlockATHTRG", "CBlockAAMP"});
}

int CDorvaDoc::CountReferableBlocks(int nExcludeNumber) const {
    return static_cast<int>(std::count_if(m_listObjects.begin(), m_listObjects.end(), [&](const auto& p) {
        return p->m_nNumber != nExcludeNumber && IsReferableBlock(*p);
    }));
}

int CDorvaDoc::GetCodeSize() const {
    int nSize = 0;
    for (const auto& pObj : m_listObjects)
        if (ClassifyTypeCode(pObj->m_nType) == TYPE_FUNCTION_BLOCK) nSize += pObj->m_nRecordSize;
    return nSize;
}

void CDorvaDoc::FixupCodeSizes() {
    // The newer device generation starts at series byte 0x51, as for every
    // other size rule, so that the sizes match the image that is written.
    const bool bNewer = IsNewerSeries();
    for (const auto& pObj : m_listObjects) {
        uint16_t nSize = 0;
        switch (pObj->m_nType) {
            case 411:
                nSize = bNewer ? 14 : 8;
                break;
            case 812:
                nSize = bNewer ? 16 : 12;
                break;
            case 814:
                nSize = bNewer ? 22 : 18;
                break;
            default:
                continue;
        }
        if (pObj->m_nRecordSize != nSize) pObj->m_nRecordSize = nSize;
    }
}

namespace {

// How many elements of the type the document holds and its limit on them,
// with the counts of the type's pools into a quota where it has pools;
// false for a type without a limit.
bool CountAndLimit(const CDorvaDoc& doc, int nType, ElementQuota* pQuota, int& nCount, int& nLimit) {
    const bool bOlder = !doc.IsNewerSeries();
    auto countIf = [&](auto pred) {
        return static_cast<int>(std::count_if(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                                              [&](const auto& p) { return pred(*p); }));
    };
    auto countClass = [&](const char* pszClass) {
        return countIf([&](const CBlockObj& o) { return o.IsKindOfClass(pszClass); });
    };
    switch (nType) {
        case 600:
            nCount = countClass("CBlockIn");
            nLimit = 128;
            break;
        case 602:
            nCount = countClass("CBlockShift");
            nLimit = bOlder ? 16 : 64;
            break;
        case 603:
            nCount = countIf([](const CBlockObj& o) {
                return o.IsKindOfClass("CBlockLow") && !o.IsKindOfClass("CBlockHigh");
            });
            nLimit = 1000;
            break;
        case 604:
            nCount = countClass("CBlockHigh");
            nLimit = 1000;
            break;
        case 605:
            nCount = countClass("CBlockOut");
            nLimit = 64;
            break;
        case 606:
            nCount = countClass("CBlockOpenX");
            nLimit = 128;
            break;
        case 607:
            nCount = countClass("CBlockFlag");
            nLimit = 512;
            break;
        case 608:
            nCount = countClass("CBlockAnalogIn");
            nLimit = 64;
            break;
        case 609:
            nCount = countClass("CBlockAnalogOut");
            nLimit = 32;
            break;
        case 610:
            nCount = countClass("CBlockAnalogFlag");
            nLimit = 512;
            break;
        case 611:
            nCount = countClass("CBlockFKey");
            nLimit = 5;
            break;
        case 700:
            nCount = countIf([](const CBlockObj& o) {
                return o.IsKindOfClass("CBlockMake") && !o.IsKindOfClass("CBlockBreak");
            });
            nLimit = 2560;
            break;
        case 701:
            nCount = countClass("CBlockBreak");
            nLimit = 2560;
            break;
        case 702:
            nCount = countClass("CBlockAContact");
            nLimit = 2560;
            break;
        case 703:
        case 704:
            nCount = countClass("CBlockRelayCoil");
            nLimit = 768;
            if (pQuota) {
                pQuota->nPoolCount = {};
                for (const auto& p : doc.m_listObjects)
                    if (p->IsKindOfClass("CBlockRelayCoil")) ++pQuota->nPoolCount[CoilPoolOf(p->m_nOperand)];
            }
            break;
        case 705:
            nCount = countClass("CBlockAOutLAD");
            nLimit = 544;
            if (pQuota) {
                pQuota->nPoolCount[0] = pQuota->nPoolCount[1] = 0;
                for (const auto& p : doc.m_listObjects)
                    if (p->IsKindOfClass("CBlockAOutLAD"))
                        ++pQuota->nPoolCount[AnalogOutPoolOf(p->m_nOperand)];
            }
            break;
        case 810:
            nCount = countClass("CBlockMSGTEXT");
            nLimit = 16;
            break;
        case 812:
            nCount = countClass("CBlockSREG");
            nLimit = bOlder ? 1 : 4;
            break;
        case 820:
            nCount = countClass("CBlockAFILTER");
            nLimit = 8;
            break;
        case 900:
            nCount = countClass("CBlockMale");
            nLimit = 1900;
            break;
        case 901:
            nCount = countClass("CBlockFemale");
            nLimit = 1900;
            break;
        case 911:
            nCount = countClass("CBlockDataLog");
            nLimit = 1;
            break;
        default:
            return false;
    }
    return true;
}

}  // namespace

bool CDorvaDoc::CanAddElement(int nType, ElementQuota* pQuota) const {
    int nCount = 0;
    int nLimit = 0;
    if (!CountAndLimit(*this, nType, pQuota, nCount, nLimit) || nCount >= nLimit) return false;
    return !pQuota || nCount + pQuota->nCount <= nLimit;
}

int ElementRoom(const CDorvaDoc& doc, int nType) {
    int nCount = 0;
    int nLimit = 0;
    return CountAndLimit(doc, nType, nullptr, nCount, nLimit) ? std::max(nLimit - nCount, 0) : 0;
}

QString CDorvaDoc::CanAddElementMessage(int nType) {
    switch (nType) {
        case 600:
            return QStringLiteral("All available Inputs are in use!");
        case 602:
            return QStringLiteral("All available Shifts are in use!");
        case 603:
            return QStringLiteral("All available Status-Lows are in use!");
        case 604:
            return QStringLiteral("All available Status-Highs are in use!");
        case 605:
            return QStringLiteral("All available Outputs are in use!");
        case 606:
            return QStringLiteral("All available Open Connectors are in use!");
        case 607:
            return QStringLiteral("All available Flags are in use!");
        case 608:
            return QStringLiteral("All available Analog Inputs are in use!");
        case 609:
            return QStringLiteral("All available Analog Outputs are in use!");
        case 610:
            return QStringLiteral("All available Analog Flags are in use!");
        case 611:
            return QStringLiteral("All Available TD Function Keys are in use!");
        case 700:
            return QStringLiteral("All Available Make contacts are in use!");
        case 701:
            return QStringLiteral("All Available Break contacts are in use!");
        case 702:
            return QStringLiteral("All Available Analog contacts are in use!");
        case 703:
        case 704:
            return QStringLiteral("All Available Relay Coils/Inverted outputs are in use!");
        case 705:
            return QStringLiteral("All available Analog Outputs are in use!");
        case 810:
            return QStringLiteral("All available Message Text Blocks are in use!");
        case 812:
            return QStringLiteral("All available Shift Register Blocks are in use!");
        case 820:
            return QStringLiteral("All available Analog filter Blocks are in use!");
        case 911:
            return QStringLiteral("All available Data Log Block is in use!");
        default:
            return QString();
    }
}

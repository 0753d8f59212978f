// The diagram clipboard: Copy and Cut put the selected blocks, lines and
// comments on the system clipboard as one object archive; Paste reads them
// back, checks them against this document, adapts, numbers and reconnects
// them and selects them at the last clicked point.
#include <QStringList>
#include <algorithm>
#include <new>

#include "autolayout/drawnroute.h"
#include "autolayout/pairresolution.h"
#include "blocks/analogblocks.h"
#include "blocks/datalogblock.h"
#include "blocks/msgprioritytable.h"
#include "blocks/msgtextblock.h"
#include "blocks/pastedreference.h"
#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/frameworkmessages.h"
#include "model/loadhooks.h"
#include "model/nametables.h"
#include "model/pagelimit.h"
#include "model/pagerefusals.h"
#include "model/powerbusobj.h"
#include "model/widget.h"
#include "platform/archive.h"
#include "platform/uiservices.h"
#include "view/moveroom.h"
#include "view/pastedpairnumbers.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

namespace {

constexpr int kMaxNamedBlocks = 256;
constexpr uint16_t kWifiHardware = 0x5288;

// Texts of the paste refusals by string id, and the fixed ones.
constexpr int kStrShiftTooHigh = 617;
constexpr int kStrFirstRegisterOnly = 622;
constexpr int kStrNoPulse = 625;
constexpr int kStrYearRange = 626;
constexpr int kStrYearlyMode = 627;
constexpr int kStrStartValue = 628;
constexpr int kStrThresholdsEqual = 629;
constexpr int kStrTimeToHours = 630;
constexpr int kStrIoTooHigh = 643;
constexpr int kStrMakeContacts = 603;

QString EnglishPasteText(int nId) {
    switch (nId) {
        case kStrShiftTooHigh:
            return QStringLiteral("S%d.%d %s : Block number too high!");
        case kStrFirstRegisterOnly:
            return QStringLiteral("B%d%s : Only the first shift register can be used.");
        case kStrNoPulse:
            return QStringLiteral("B%d : The pulse function is not available");
        case kStrYearRange:
            return QStringLiteral(
                "B%d:Year range function is not available. On year must be  %d and Off year must be %d.");
        case kStrYearlyMode:
            return QStringLiteral("B%d : Yearly mode must be selected.");
        case kStrStartValue:
            return QStringLiteral("B%d%s : The start value cannot be used");
        case kStrThresholdsEqual:
            return QStringLiteral("B%d%s : The two threshold settings must be equal");
        case kStrTimeToHours:
            return QStringLiteral("B%d%s : Cannot convert time to hours");
        case kStrIoTooHigh:
            return QStringLiteral("%s%d%d %s : Block number too high!");
        case kStrMakeContacts:
            return QStringLiteral("All Available Make contacts are in use!");
        default:
            return PlaceLimits::EnglishText(nId);
    }
}

const QString kOnlyTexts = QStringLiteral("Only texts can be copied");
const QString kOnlyTextsRail =
    QStringLiteral("Only texts can be copied(Line connects with Power Bus cannot be copied!)");
const QString kNoFbdLines = QStringLiteral(
    "Cannot transfer connections from FBD to LAD.\nPaste the clipboard content without connections?");
const QString kNotAvailable = QStringLiteral(
    "Insertion is not allowed.\nThe following Blocks are not available in the current programming "
    "language:\n");
const QString kNoResources = QStringLiteral("Insufficient Resources to paste the blocks.\n");

// Substitutes the %d and %s of a format, in order, by the arguments.
QString FormatArgs(const QString& strFormat, const QStringList& args) {
    QString out;
    qsizetype nArg = 0;
    for (qsizetype i = 0; i < strFormat.size(); ++i) {
        if (strFormat[i] == QLatin1Char('%') && i + 1 < strFormat.size() &&
            (strFormat[i + 1] == QLatin1Char('d') || strFormat[i + 1] == QLatin1Char('s'))) {
            out += nArg < args.size() ? args[nArg++] : QString();
            ++i;
        } else {
            out += strFormat[i];
        }
    }
    return out;
}

QString TypeName(int nType) {
    const auto it = g_mapTypeDisplayNames.find(nType);
    return it != g_mapTypeDisplayNames.end() ? it->second : QString();
}

bool InRange(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }

// Types whose element limits a paste checks, in this order.
constexpr int kLimitedTypes[] = {600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611,
                                 700, 701, 702, 703, 704, 705, 810, 812, 820, 900, 901, 911};

// Coil operand pools: first and last operand and size.
struct OperandPool {
    int nFirst;
    int nLast;
    int nSize;
};
constexpr OperandPool kCoilPools[] = {{600, 727, 128}, {1316, 1827, 512}, {4800, 4927, 128}};
constexpr OperandPool kAnalogOutPools[] = {{4230, 4261, 32}, {4288, 4799, 512}};

// Message-text cells of line group 1 or 2: rows 1..4, columns 1..24.
void ClearWideCells(std::array<QString, CBlockMSGTEXT::kGridCells>& cells) {
    static const QString kFirstWide(QChar(0x80));
    for (int r = 1; r <= CBlockMSGTEXT::kLines; ++r)
        for (int c = 1; c < CBlockMSGTEXT::kGridColumns; ++c) {
            QString& cell = cells[size_t(CBlockMSGTEXT::CellIndex(r, c))];
            if (cell >= kFirstWide) cell.clear();
        }
}

QPoint PinCentre(const CDorvaDoc& doc, const CBlockObj* pBlock, int nPin, bool& bOk) {
    DiagramRect rc;
    bOk = doc.GetObjectPinRect(rc, pBlock, nPin);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

}  // namespace

// ---- Copy and Cut

bool CViewEditOps::CanCopy() const {
    const CViewEditor& editor = Editor();
    return m_pClipboard && (!editor.SelectedBlocks().empty() || !editor.SelectedComments().empty()) &&
           !Doc().m_bSimulating;
}

bool CViewEditOps::CanPaste() const {
    return m_pClipboard && m_pClipboard->HasDiagram() && !Doc().m_bSimulating;
}

void CViewEditOps::OnEditCopy() {
    if (!m_pClipboard) return;
    CViewEditor& editor = Editor();
    CDorvaDoc& doc = Doc();
    // Walk copies: completing and dropping pairs changes the selection.
    const std::vector<CBlockObj*> blocks = editor.SelectedBlocks();
    const std::vector<CConnectLineObj*> lines = editor.SelectedLines();

    // A connector travels only with its whole pair and both its lines.
    auto addPair = [&](CBlockObj& connector) {
        if (CBlockObj* pPartner = ConnectorPartner(doc, &connector)) {
            editor.SelectBlock(*pPartner);
            if (CConnectLineObj* pBeyond = doc.FindLineIntoConnector(pPartner)) editor.SelectLine(*pBeyond);
        }
        if (CConnectLineObj* pInto = doc.FindLineIntoConnector(&connector)) editor.SelectLine(*pInto);
    };
    for (CBlockObj* p : blocks) {
        if (!IsConnectorBlock(*p)) continue;
        if (IsPairSpanSelected(*p))
            addPair(*p);
        else
            editor.UnselectBlock(*p);
    }
    for (CConnectLineObj* pLine : lines) {
        CBlockObj* pConnector = pLine->m_pDst;
        if (!pConnector || !IsConnectorBlock(*pConnector)) continue;
        if (IsPairSpanSelected(*pConnector)) {
            editor.SelectBlock(*pConnector);
            addPair(*pConnector);
        } else {
            editor.UnselectLine(*pLine);
        }
    }

    CArchive ar;
    ar.WriteObjectList(editor.SelectedBlocks());
    ar.WriteObjectList(editor.SelectedLines());
    ar.WriteObjectList(editor.SelectedComments());
    const ClipSourceRecord record =
        ClipSourceRecord::Describe(doc, editor.SelectedBlocks(), editor.SelectedLines());
    m_pClipboard->SetDiagram({ar.Buffer(), record.ToBytes()});
}

void CViewEditOps::OnEditCut() {
    // Nothing is deleted that did not reach the clipboard.
    if (!m_pClipboard) return;
    OnEditCopy();
    OnEditDelete();
}

// ---- Reading and counting the pasted objects

bool CViewEditOps::ReadClipboardLists(const DiagramClipData& data, PastedLists& pasted, QString& strError) {
    const auto fail = [&](CArchiveException::Cause cause) {
        strError = ArchiveErrorText(CArchiveException(cause, std::string()), QString());
        return false;
    };
    try {
        CArchive ar(data.archive);
        pasted.blocks = ar.ReadObjectList<CBlockObj>();
        pasted.lines = ar.ReadObjectList<CConnectLineObj>();
        pasted.comments = ar.ReadObjectList<CBlockComment>();
    } catch (const CArchiveException& e) {
        strError = ArchiveErrorText(e, QString());
        return false;
    } catch (const std::bad_alloc&) {
        return fail(CArchiveException::generic);
    }
    const auto isNull = [](const auto& p) { return !p; };
    if (std::any_of(pasted.blocks.begin(), pasted.blocks.end(), isNull) ||
        std::any_of(pasted.lines.begin(), pasted.lines.end(), isNull) ||
        std::any_of(pasted.comments.begin(), pasted.comments.end(), isNull))
        return fail(CArchiveException::badIndex);
    // The power rail belongs to its diagram and is never copied.
    if (std::any_of(pasted.blocks.begin(), pasted.blocks.end(),
                    [](const auto& p) { return p->IsKindOf(&CPowerBusObj::classInfo()); }))
        return fail(CArchiveException::badClass);
    std::optional<ClipSourceRecord> record = ClipSourceRecord::FromBytes(data.source);
    if (!record || record->blocks.size() != pasted.blocks.size() ||
        record->lineOnRail.size() != pasted.lines.size())
        return fail(CArchiveException::badIndex);
    pasted.source = std::move(*record);

    // The fields of the message texts, kept apart from their blocks' records.
    pasted.fields.resize(pasted.blocks.size());
    try {
        for (size_t k = 0; k < pasted.blocks.size(); ++k) {
            const QByteArray& bytes = pasted.source.blocks[k].fields;
            if (bytes.isEmpty()) continue;
            if (!dynamic_cast<IMessageTextFieldArrays*>(pasted.blocks[k].get()))
                return fail(CArchiveException::badIndex);
            CArchive ar(bytes);
            for (auto& fields : pasted.fields[k]) {
                for (auto& p : ar.ReadObjectList<CWidget>())
                    if (p) fields.push_back(std::move(p));
            }
            if (ar.Remaining() != 0) return fail(CArchiveException::badIndex);
        }
    } catch (const CArchiveException& e) {
        strError = ArchiveErrorText(e, QString());
        return false;
    } catch (const std::bad_alloc&) {
        return fail(CArchiveException::generic);
    }
    return true;
}

void CViewEditOps::FixPastedCodeSizes(PastedLists& pasted) const {
    for (const auto& p : pasted.blocks) {
        if (p->m_nType != 411 && p->m_nType != 812 && p->m_nType != 814) continue;
        const auto nSize = uint16_t(PlaceLimits::PrecheckCost(p->m_nType, Doc().SeriesByte()));
        if (p->m_nRecordSize != nSize) p->m_nRecordSize = nSize;
    }
}

int CViewEditOps::CountSelectedFunctionBlocks(const PastedLists& pasted) {
    return int(std::count_if(pasted.blocks.begin(), pasted.blocks.end(), [](const auto& p) {
        return InRange(p->m_nNumber, kFirstFunctionBlock, kLastFunctionBlock);
    }));
}

int CViewEditOps::CountSelectedNamedBlocks(const PastedLists& pasted) {
    return int(std::count_if(pasted.blocks.begin(), pasted.blocks.end(), [](const auto& p) {
        return CDorvaDoc::ClassifyTypeCode(p->m_nType) == TYPE_FUNCTION_BLOCK && !p->m_strName.isEmpty();
    }));
}

int CViewEditOps::SumSelectedCodeSize(const PastedLists& pasted) {
    int nSum = 0;
    for (const auto& p : pasted.blocks)
        if (CDorvaDoc::ClassifyTypeCode(p->m_nType) == TYPE_FUNCTION_BLOCK) nSum += p->m_nRecordSize;
    return nSum;
}

void CViewEditOps::CountSelectedOfType(const PastedLists& pasted, ElementQuota& quota) {
    quota.nCount += int(std::count_if(pasted.blocks.begin(), pasted.blocks.end(),
                                      [&](const auto& p) { return p->m_nType == quota.nType; }));
}

CBlockObj* CViewEditOps::FindSelectedBlock(const PastedLists& pasted, int nNumber) {
    for (const auto& p : pasted.blocks)
        if (p->m_nNumber == nNumber) return p.get();
    return nullptr;
}

// ---- Checks

bool CViewEditOps::CheckPasteCompatibility(const PastedLists& pasted, QString& strText,
                                           bool& bTransferLines) {
    const CDorvaDoc& doc = Doc();
    const ClipSourceRecord& source = pasted.source;
    const bool bSourceLadder = source.nDiagramKind == DIAGRAM_LAD;
    const bool bAnyRailLine =
        std::any_of(source.lineOnRail.begin(), source.lineOnRail.end(), [](uint8_t b) { return b != 0; });
    const bool bLines = !pasted.lines.empty();

    if (!doc.IsLadder() && bLines && bSourceLadder && bAnyRailLine) {
        strText = kOnlyTexts;
        return false;
    }
    if (doc.IsLadder() && bLines) {
        if (!bSourceLadder) {
            if (m_ui.MessageBox(kNoFbdLines, QString(), MsgIcon::question, MsgButtons::yesNo) !=
                MsgAnswer::yes) {
                strText = kNoFbdLines;
                return false;
            }
            bTransferLines = false;
        } else if (bAnyRailLine) {
            strText = kOnlyTextsRail;
            return false;
        }
    }

    const bool bNewerSource = source.IsNewerThan(doc);
    int nUnavailable = 0;
    int nFindings = 0;
    QString strCollected;
    auto unavailable = [&](size_t i, const CBlockObj& b) {
        strCollected += QStringLiteral("\n-%1%2").arg(source.blocks[i].strOperandName, TypeName(b.m_nType));
        ++nUnavailable;
    };
    auto finding = [&](int nId, const QStringList& args) {
        strCollected = FormatArgs(LoadText(nId, EnglishPasteText(nId)), args);
        ++nFindings;
    };
    auto num = [](int n) { return QString::number(n); };

    for (size_t i = 0; i < pasted.blocks.size(); ++i) {
        const CBlockObj& b = *pasted.blocks[i];
        const int t = b.m_nType;
        const int nBlock = b.m_nNumber - kFirstFunctionBlock;
        if (!doc.IsLadder() && InRange(t, 700, 705)) {
            unavailable(i, b);
        } else if (doc.IsLadder() && (InRange(t, 600, 610) || t == 300 || t == 302 || InRange(t, 304, 307))) {
            unavailable(i, b);
        } else if (doc.IsLadder() && InRange(t, 700, 702)) {
            if (source.blocks[i].bElementExists && !FindSelectedBlock(pasted, b.m_nOperand) &&
                !doc.FindObjectByNumber(b.m_nOperand))
                unavailable(i, b);
        } else if (InRange(t, 824, 827)) {
            if (source.wHardwareType == kWifiHardware && doc.HardwareType() != kWifiHardware)
                unavailable(i, b);
        } else if (b.IsKindOfAnyClass({"CBlockFKey", "CBlockDataLog", "CBlockMSGTEXT"}) || t == 412 ||
                   t == 413 || InRange(t, 815, 879)) {
            if (bNewerSource) unavailable(i, b);
        } else if (b.IsKindOfClass("CBlockShift") && b.m_nNumber >= 1016) {
            if (bNewerSource)
                finding(kStrShiftTooHigh, {num(b.m_nOperand / 16), num(b.m_nOperand % 16), TypeName(t)});
        } else if (b.IsKindOfClass("CBlockIn") && (b.m_nNumber - 100) % 32 >= 16) {
            if (bNewerSource)
                finding(kStrIoTooHigh,
                        {QStringLiteral("I"), num(b.m_nOperand / 32), num(b.m_nOperand % 32), TypeName(t)});
        } else if (b.IsKindOfClass("CBlockOut") && (b.m_nNumber - 600) % 16 >= 8) {
            if (bNewerSource)
                finding(kStrIoTooHigh,
                        {QStringLiteral("Q"), num(b.m_nOperand / 16), num(b.m_nOperand % 16), TypeName(t)});
        } else if (b.IsKindOfClass("CBlockWT") && b.m_nPar3 != 0) {
            if (bNewerSource) finding(kStrNoPulse, {num(nBlock)});
        } else if (b.IsKindOfClass("CBlockYT")) {
            if (!bNewerSource) continue;
            if (b.m_nPar6 == 2000 && b.m_nPar5 == 2099) {
                if (b.m_nPar4 == 0)
                    finding(kStrYearlyMode, {num(nBlock)});
                else if (b.m_nPar3 != 0)
                    finding(kStrNoPulse, {num(nBlock)});
            } else {
                finding(kStrYearRange, {num(nBlock), num(2000), num(2099)});
            }
        } else if (b.IsKindOfClass("CBlockCOUNTER") && b.m_nPar7 != 0) {
            if (bNewerSource) finding(kStrStartValue, {num(nBlock), TypeName(t)});
        } else if (b.IsKindOfClass("CBlockHCOUNTER") && (b.m_nPar8 > 0 || b.m_nPar13 > 0)) {
            if (bNewerSource) finding(kStrTimeToHours, {num(nBlock), TypeName(t)});
        } else if (const auto* pAnalog = dynamic_cast<const CBlockAnalog*>(&b);
                   pAnalog && b.IsKindOfClass("CBlockAWDOG") &&
                   pAnalog->m_nThreshold1 != pAnalog->m_nThreshold2) {
            if (bNewerSource) finding(kStrThresholdsEqual, {num(nBlock), TypeName(t)});
        } else if (b.IsKindOfClass("CBlockSREG") && b.m_nPar23 != 0) {
            if (bNewerSource) finding(kStrFirstRegisterOnly, {num(nBlock), TypeName(t)});
        }
    }
    if (nUnavailable > 0) {
        strText = kNotAvailable + strCollected;
        return false;
    }
    if (nFindings > 0) {
        strText = kNoResources + strCollected;
        return false;
    }
    return true;
}

bool CViewEditOps::CheckPasteLimits(const PastedLists& pasted) {
    const CDorvaDoc& doc = Doc();
    auto refuse = [&](int nId) {
        StopBox(LoadText(nId, EnglishPasteText(nId)));
        return false;
    };
    if (CountSelectedFunctionBlocks(pasted) + doc.CountFunctionBlocks() > PlaceLimits::kMaxFunctionBlocks) {
        StopBox(PlaceLimits::BlockCountText(
            LoadText(PlaceLimits::kStrBlockCount, EnglishPasteText(PlaceLimits::kStrBlockCount))));
        return false;
    }
    if (CountSelectedNamedBlocks(pasted) + doc.CountNamedBlocks() > kMaxNamedBlocks)
        return refuse(PlaceLimits::kStrNoResources);
    if (SumSelectedCodeSize(pasted) + doc.GetCodeSize() >= PlaceLimits::kCodeMemoryBound)
        return refuse(PlaceLimits::kStrNoResources);

    for (int nType : kLimitedTypes) {
        ElementQuota quota;
        quota.nType = nType;
        CountSelectedOfType(pasted, quota);
        if (quota.nCount == 0) continue;
        bool bFits = doc.CanAddElement(nType, &quota);
        // Coils and ladder analog outputs also need free operands in their pools.
        auto poolsFit = [&](const auto& pools, const char* pszClass) {
            for (size_t k = 0; k < std::size(pools); ++k) {
                int n = quota.nPoolCount[k];
                for (const auto& p : pasted.blocks)
                    if (p->IsKindOfClass(pszClass) && InRange(p->m_nOperand, pools[k].nFirst, pools[k].nLast))
                        ++n;
                if (n > pools[k].nSize) return false;
            }
            return true;
        };
        if (bFits && (nType == 703 || nType == 704)) bFits = poolsFit(kCoilPools, "CBlockRelayCoil");
        if (bFits && nType == 705) bFits = poolsFit(kAnalogOutPools, "CBlockAOutLAD");
        if (bFits) continue;
        if (nType == 700) return refuse(kStrMakeContacts);
        if (nType == 900 || nType == 901) return refuse(PlaceLimits::kStrNoResources);
        return refuse(PlaceLimits::RefusalStringId(nType));
    }

    // Every pasted message text needs a number of its own.
    MsgPriorityTable priorities;
    priorities.Rebuild(doc);
    for (const auto& p : pasted.blocks) {
        if (!p->IsKindOfClass("CBlockMSGTEXT")) continue;
        int nPriority = p->m_nPar16;
        if (!MsgPriorityTable::IsValid(nPriority) || priorities.IsUsed(nPriority))
            nPriority = priorities.LowestFree();
        if (nPriority < 0) return refuse(PlaceLimits::kStrNoMessageText);
        priorities.Mark(nPriority);
    }
    return true;
}

// ---- Insertion

void CViewEditOps::InsertPasted(PastedLists& pasted, bool bTransferLines) {
    CViewEditor& editor = Editor();
    CDorvaDoc& doc = Doc();
    const ClipSourceRecord& source = pasted.source;
    editor.m_pCurBlock = nullptr;
    editor.m_pCurLine = nullptr;
    editor.m_pCurComment = nullptr;
    editor.DeselectAll();

    QPoint ptCorner(0, 0);
    auto extendCorner = [&](QPoint pt) {
        ptCorner = ptCorner == QPoint(0, 0)
                       ? pt
                       : QPoint(std::min(ptCorner.x(), pt.x()), std::min(ptCorner.y(), pt.y()));
    };

    // Ladder contacts that name a coil or block pasted along follow its new number.
    const size_t nBlocks = pasted.blocks.size();
    std::vector<const CBlockObj*> linked(nBlocks, nullptr);
    if (doc.IsLadder()) {
        for (size_t k = 0; k < nBlocks; ++k) {
            const CBlockObj& b = *pasted.blocks[k];
            const int n = b.m_nOperand;
            if (b.IsKindOfAnyClass({"CBlockMake", "CBlockAContact"}) &&
                (InRange(n, 21000, 21767) || InRange(n, 22000, 22543) ||
                 InRange(n, kFirstFunctionBlock, kLastFunctionBlock)))
                linked[k] = FindSelectedBlock(pasted, n);
        }
    }

    MsgPriorityTable& priorities = editor.MsgPriorities();
    priorities.Rebuild(doc);
    const std::vector<int> connectorNumbers = PastedConnectorNumbers(doc, pasted.blocks);
    std::vector<int> oldNumbers(nBlocks, -1);
    std::vector<int> newNumbers(nBlocks, -1);
    std::vector<CBlockObj*> inserted(nBlocks, nullptr);
    for (size_t k = 0; k < nBlocks; ++k) {
        std::unique_ptr<CBlockObj>& pBlock = pasted.blocks[k];
        CBlockObj& b = *pBlock;
        extendCorner(b.m_ptPos);
        oldNumbers[k] = b.m_nNumber;

        if (b.IsKindOfClass("CBlockMSGTEXT")) {
            if (!MsgPriorityTable::IsValid(b.m_nPar16) || priorities.IsUsed(b.m_nPar16))
                b.m_nPar16 = priorities.LowestFree();
            priorities.Mark(b.m_nPar16);
        } else if (b.IsKindOfClass("CBlockSREG")) {
            std::array<bool, 4> used{};
            for (const auto& p : doc.m_listObjects)
                if (p->IsKindOfClass("CBlockSREG") && InRange(p->m_nPar23, 0, 3))
                    used[size_t(p->m_nPar23)] = true;
            if (const auto it = std::find(used.begin(), used.end(), false); it != used.end())
                b.m_nPar23 = int(it - used.begin());
        } else {
            DropPastedReferences(b);
        }

        b.m_bSelected = 1;
        if (CDorvaDoc::ClassifyTypeCode(b.m_nType) == TYPE_ELEMENT) {
            inserted[k] = doc.PasteObject(std::move(pBlock));
        } else {
            int& nOutKind = b.m_nPinKind[kFirstOutputSlot];
            if (doc.IsLadder())
                nOutKind = PIN_NONE;
            else if (nOutKind == PIN_NONE && !b.IsKindOfAnyClass({"CBlockWIFIOut", "CBlockWIFIAOut"}))
                nOutKind = PIN_BIT;
            inserted[k] = connectorNumbers[k] >= 0 ? doc.AddElementAs(std::move(pBlock), connectorNumbers[k])
                                                   : doc.AddObject(std::move(pBlock));
        }
        CBlockObj& placed = *inserted[k];
        newNumbers[k] = placed.m_nNumber;
        editor.SelectBlock(placed);

        for (int i = 0; i < placed.m_nInputCount; ++i)
            if (placed.m_nSource[size_t(i)] >= 100) placed.m_nSource[size_t(i)] = SLOT_OPEN;
        for (int i = kFirstOutputSlot; i < kFirstOutputSlot + placed.m_nOutputCount; ++i)
            placed.m_nSource[size_t(i)] = 0;

        if (auto* pFields = dynamic_cast<IMessageTextFieldArrays*>(&placed);
            pFields && k < pasted.fields.size())
            for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i)
                pFields->FieldArray(i) = std::move(pasted.fields[k][size_t(i)]);

        if (doc.IsNewerSeries()) {
            if (auto* pText = dynamic_cast<CBlockMSGTEXT*>(&placed)) {
                if (source.nCharSet1 != doc.m_nCharSet1) ClearWideCells(pText->m_strCells1);
                if (source.nCharSet2 != doc.m_nCharSet2) ClearWideCells(pText->m_strCells2);
            }
        }
    }
    if (doc.IsLadder()) {
        for (size_t k = 0; k < nBlocks; ++k)
            if (linked[k] && linked[k]->m_nNumber != inserted[k]->m_nOperand)
                inserted[k]->m_nOperand = linked[k]->m_nNumber;
    }

    auto newIndexOf = [&](int nOldNumber) -> int {
        const auto it = std::find(oldNumbers.begin(), oldNumbers.end(), nOldNumber);
        return it == oldNumbers.end() ? -1 : int(it - oldNumbers.begin());
    };

    // Logged items follow the blocks pasted with them; the others are looked up here.
    for (CBlockObj* p : inserted) {
        auto* pLog = dynamic_cast<CBlockDataLog*>(p);
        if (!pLog) continue;
        for (DataLogItem& item : pLog->m_arrItems) {
            item.pBlock = nullptr;
            if (!item.strName.startsWith(QLatin1Char('B'))) continue;
            const int k = newIndexOf(item.nOperand);
            if (k < 0) {
                item.pBlock = doc.FindObjectByNumber(item.nOperand);
                continue;
            }
            item.pBlock = inserted[size_t(k)];
            item.nOperand = newNumbers[size_t(k)];
            const auto it = g_mapBlockTypeNames.find(item.pBlock->m_nType);
            item.strName = QStringLiteral("B%1%2")
                               .arg(item.nOperand - kFirstFunctionBlock)
                               .arg(it != g_mapBlockTypeNames.end() ? it->second : QString());
        }
    }

    // Message-text fields show the pasted block they showed, else the block of
    // their number here; a field left without its block (other than a graph) goes.
    for (CBlockObj* p : inserted) {
        auto* pFields = dynamic_cast<IMessageTextFieldArrays*>(p);
        if (!pFields) continue;
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) {
            std::erase_if(pFields->FieldArray(i), [&](const std::unique_ptr<CObject>& pObj) {
                auto* pField = dynamic_cast<CWidget*>(pObj.get());
                if (!pField) return true;
                pField->m_pLoadDoc = &doc;
                pField->m_pBlock = nullptr;
                if (pField->m_nNumber != -1) {
                    if (const int k = newIndexOf(pField->m_nNumber); k >= 0) {
                        pField->m_pBlock = inserted[size_t(k)];
                        pField->m_nNumber = newNumbers[size_t(k)];
                    } else {
                        pField->m_pBlock = doc.FindObjectByNumber(pField->m_nNumber);
                    }
                }
                return !pField->m_pBlock && pField->m_nKind != WIDGET_GRAPH;
            });
        }
    }

    // Lines between two pasted blocks, from an output to an input, on the four-point route.
    std::vector<CConnectLineObj*> insertedLines;
    if (nBlocks > 0 && bTransferLines) {
        for (std::unique_ptr<CConnectLineObj>& pLine : pasted.lines) {
            CConnectLineObj& line = *pLine;
            const int kSrc = newIndexOf(line.m_nSrcNumber);
            const int kDst = newIndexOf(line.m_nDstNumber);
            if (kSrc < 0 || kDst < 0) continue;
            CBlockObj* pSrc = inserted[size_t(kSrc)];
            CBlockObj* pDst = inserted[size_t(kDst)];
            const bool bForward = pSrc->IsOutput(line.m_nSrcPin) && pDst->IsRealInput(line.m_nDstPin);
            const bool bBackward = pSrc->IsRealInput(line.m_nSrcPin) && pDst->IsOutput(line.m_nDstPin);
            if (!bForward && !bBackward) continue;
            bool bStartOk = false;
            bool bEndOk = false;
            const QPoint ptStart = PinCentre(doc, pSrc, line.m_nSrcPin, bStartOk);
            const QPoint ptEnd = PinCentre(doc, pDst, line.m_nDstPin, bEndOk);
            if (!bStartOk || !bEndOk) continue;
            line.m_pDoc = &doc;
            line.m_pSrc = pSrc;
            line.m_pDst = pDst;
            line.m_nSrcNumber = pSrc->m_nNumber;
            line.m_nDstNumber = pDst->m_nNumber;
            line.m_ptStart = ptStart;
            line.m_ptEnd = ptEnd;
            line.m_route = FourPointRoute(ptStart, ptEnd);
            for (const QPoint& pt : line.m_route) extendCorner(pt);
            LinkLinePins(line);
            CConnectLineObj* pAdded = doc.AddLine(std::move(pLine));
            editor.SelectLine(*pAdded);
            insertedLines.push_back(pAdded);
        }
    }

    for (std::unique_ptr<CBlockComment>& pComment : pasted.comments) {
        extendCorner(pComment->m_ptPos);
        CBlockComment* pAdded = doc.AddComment(std::move(pComment));
        editor.SelectComment(*pAdded);
    }

    // To the last clicked point; without a click yet the objects stay where they were.
    const QPoint ptTarget = editor.m_ptLastDown == QPoint(0, 0) ? ptCorner : editor.m_ptLastDown;
    editor.m_ptLast = ptTarget;
    editor.MoveSelection(ptTarget.x() - ptCorner.x(), ptTarget.y() - ptCorner.y(), 0);
    // A point clicked near the left or top edge puts the objects right of and
    // below the move rule's margins there, so that they lie inside and move.
    const CViewEditor::Overrun overrun = editor.SelectionOverrun();
    editor.MoveSelection(std::max(0, overrun[0]), std::max(0, overrun[1]), 0);
    // A paste passing the right or bottom edge by no more than the margin the
    // move rule keeps there comes into the page instead of growing the grid.
    // It is pulled before the lines are routed: a route that bends round a
    // block keeps nearer the edge where the block lies nearer it, so the
    // lines routed where the paste first landed would hold the paste wider
    // than the copied objects lay and keep it from coming inside.
    PullPastedFromEdges(MoveRoom::kEdgeMargin);
    // Where they landed, the lines leave their outputs to the right and enter
    // their inputs from the left, as drawn lines do: a four-point route from
    // an output to an input left of it would run through its own blocks.
    for (CConnectLineObj* pLine : insertedLines) RerouteLineEnds(*pLine);
    MergeAtSharedPins(insertedLines);
}

QPoint CViewEditOps::PastedReach() const {
    // By the rule the page grid holds objects to.
    QPoint ptReach(0, 0);
    const auto extend = [&ptReach](QPoint pt) {
        ptReach = QPoint(std::max(ptReach.x(), pt.x()), std::max(ptReach.y(), pt.y()));
    };
    const CViewEditor& editor = Editor();
    for (const CBlockObj* p : editor.SelectedBlocks()) extend(CDorvaDoc::BlockReach(*p));
    for (const CConnectLineObj* p : editor.SelectedLines())
        if (p->m_pSrc && p->m_pDst)
            for (const QPoint& pt : p->m_route) extend(pt);
    for (const CBlockComment* p : editor.SelectedComments()) extend(CDorvaDoc::CommentReach(*p));
    return ptReach;
}

void CViewEditOps::PullPastedFromEdges(int nPastEdge) {
    // Pasted objects within the move rule's margin of the right or bottom
    // edge, or past that edge by no more than nPastEdge, come into the room,
    // unless the selection is too wide or high for the margins on both sides.
    CViewEditor& editor = Editor();
    const CViewEditor::Overrun overrun = editor.SelectionOverrun();
    const std::array<int, 4> pastEdge = Doc().AreaOverrun(QPoint(0, 0), PastedReach());
    const auto pull = [nPastEdge](int nOverrun, int nOpposite, int nPast) {
        return nOverrun > 0 && nOpposite + nOverrun <= 0 && nPast <= nPastEdge ? -nOverrun : 0;
    };
    editor.MoveSelection(pull(overrun[2], overrun[0], pastEdge[2]), pull(overrun[3], overrun[1], pastEdge[3]),
                         0);
}

void CViewEditOps::GrowPages(const std::optional<QSize>& pages) {
    if (!pages) return;
    Doc().SetPageGrid(pages->width(), pages->height());
    Host().UpdateScrollSizes();
}

// ---- Paste

void CViewEditOps::OnEditPaste() {
    Host().InvalidateView();
    if (!m_pClipboard) return;
    const std::optional<DiagramClipData> data = m_pClipboard->GetDiagram();
    if (!data) return;

    PastedLists pasted;
    QString strText;
    if (!ReadClipboardLists(*data, pasted, strText)) {
        StopBox(strText);
        return;
    }
    FixPastedCodeSizes(pasted);
    bool bTransferLines = true;
    if (!CheckPasteCompatibility(pasted, strText, bTransferLines)) {
        m_ui.Inform(strText);
        return;
    }
    if (!CheckPasteLimits(pasted)) return;

    // What a refusal after the insertion puts back.
    CViewEditor& editor = Editor();
    CDorvaDoc& doc = Doc();
    const std::vector<CBlockObj*> selBlocks = editor.SelectedBlocks();
    const std::vector<CConnectLineObj*> selLines = editor.SelectedLines();
    const std::vector<CBlockComment*> selComments = editor.SelectedComments();
    CBlockObj* const pCurBlock = editor.m_pCurBlock;
    CConnectLineObj* const pCurLine = editor.m_pCurLine;
    CBlockComment* const pCurComment = editor.m_pCurComment;
    const QPoint ptLast = editor.m_ptLast;
    const bool bModified = doc.IsModified();
    const size_t nObjects = doc.m_listObjects.size();
    const size_t nLines = doc.m_listLines.size();
    const size_t nComments = doc.m_listComments.size();

    InsertPasted(pasted, bTransferLines);

    const std::optional<QSize> pages = doc.PagesToGrowFor(PastedReach());
    if (pages && !IsAcceptedPageGrid(*pages)) {
        editor.DeselectAll();
        doc.m_listObjects.Truncate(nObjects);
        doc.m_listLines.resize(nLines);
        doc.m_listComments.resize(nComments);
        for (CBlockObj* p : selBlocks) editor.SelectBlock(*p);
        for (CConnectLineObj* p : selLines) editor.SelectLine(*p);
        for (CBlockComment* p : selComments) editor.SelectComment(*p);
        editor.m_pCurBlock = pCurBlock;
        editor.m_pCurLine = pCurLine;
        editor.m_pCurComment = pCurComment;
        editor.m_ptLast = ptLast;
        editor.ClearMarks(1);
        editor.MsgPriorities().Rebuild(doc);
        doc.SetModifiedFlag(bModified);
        m_ui.MessageBox(PasteTooManyPagesText(), QString(), MsgIcon::exclamation, MsgButtons::ok);
        return;
    }
    GrowPages(pages);
    PullPastedFromEdges(0);
    doc.TakeUndoSnapshot();
    doc.SetModifiedFlag(true);
}

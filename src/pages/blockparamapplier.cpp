#include "pages/blockparamapplier.h"

#include "blocks/blockcounters.h"
#include "blocks/blockio.h"
#include "blocks/msgprioritytable.h"
#include "blocks/msgtextblock.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "pages/blockparamwriters.h"
#include "pages/iomapping.h"

namespace {

constexpr int kFrequencyKind = 3;
constexpr int kBreakButtonKind = 2;
constexpr int kMakeButtonKind = 1;
constexpr int kSwitchKind = 0;
constexpr int kOut = kFirstOutputSlot;

bool InRange(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }
bool IsLadderElementNumber(int n) { return InRange(n, 12000, 22543); }

template <class... Names>
bool Is(const CBlockObj& b, Names... names) {
    return (b.IsKindOfClass(names) || ...);
}

// Use flag and referenced block k (1 to 4) from a reference group.
template <class Ref>
void SetReference(CBlockObj& b, int k, const Ref& ref) {
    b.m_bUseRef[size_t(k - 1)] = ref.bOn;
    b.m_pRefBlock[size_t(k - 1)] = ref.pBlock;
}

// A block's field list rebuilt from copies of the page's fields.
void CopyFields(const std::vector<const CWidget*>& from, std::vector<std::unique_ptr<CObject>>& to) {
    to.clear();
    for (const CWidget* pField : from) {
        if (!pField) continue;
        auto pCopy = std::make_unique<CWidget>();
        pField->CopyFieldsTo(pCopy.get());
        to.push_back(std::move(pCopy));
    }
}

// The record's type and the block's class belong together; a record of
// another kind (a sheet of another type) is ignored.
template <class Record, class Fn>
void With(const BlockParamRecord& record, Fn&& fn) {
    if (const auto* p = std::get_if<Record>(&record)) fn(*p);
}

}  // namespace

void CBlockParamApplier::Apply(int nTypeCode, const BlockParamRecord& record) {
    CDorvaDoc& doc = m_host.Doc();
    const bool bSimulating = m_host.IsSimulating();
    CBlockObj* const pRemembered = m_host.CurrentBlock();
    CBlockObj* pTarget = nullptr;
    if (IsLadderElementType(nTypeCode)) {
        // The element the sheet names, else the view's current ladder element.
        const auto* pIo = std::get_if<IoBlockParams>(&record);
        if (pIo && IsLadderElementNumber(pIo->nBlockNumber))
            pTarget = doc.FindObjectByNumber(pIo->nBlockNumber);
        else if (pRemembered && IsLadderElementNumber(pRemembered->m_nNumber))
            pTarget = pRemembered;
        if (pTarget && pIo && IsLadderElementNumber(pTarget->m_nNumber)) {
            m_host.SetCurrentBlock(pTarget);
            ApplyLadder(*pTarget, *pIo);
        }
    } else {
        const int nNumber = std::visit([](const auto& r) { return r.nBlockNumber; }, record);
        pTarget = doc.FindObjectByNumber(nNumber);
        if (pTarget && !IsLadderElementNumber(pTarget->m_nNumber)) {
            m_host.SetCurrentBlock(pTarget);
            Dispatch(*pTarget, record);
        }
    }
    if (bSimulating) m_host.SetCurrentBlock(pRemembered);
    m_host.InvalidateView();
}

void CBlockParamApplier::Dispatch(CBlockObj& b, const BlockParamRecord& record) {
    using G = GeneralBlockParams;
    using A = AnalogBlockParams;
    using M = MiscBlockParams;
    CDorvaDoc& doc = m_host.Doc();
    if (Is(b, "CBlockIn", "CBlockOut", "CBlockShift", "CBlockOpenX", "CBlockFlag", "CBlockAnalogIn",
           "CBlockAnalogOut", "CBlockAnalogFlag", "CBlockFKey"))
        With<IoBlockParams>(record, [&](const IoBlockParams& r) { ApplyIo(b, r); });
    else if (Is(b, "CBlockHigh", "CBlockLow"))
        With<IoBlockParams>(record, [&](const IoBlockParams& r) { b.m_strComment = r.strComment; });
    else if (Is(b, "CBlockLogic"))
        With<IoBlockParams>(record, [&](const IoBlockParams& r) {
            b.m_strComment = r.strComment;
            b.m_strName = r.strName;
        });
    else if (Is(b, "CBlockDPR", "CBlockDDR", "CBlockPLR", "CBlockCPG"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyTimer(b, r); });
    else if (Is(b, "CBlockRPR", "CBlockMPLR", "CBlockAPG", "CBlockRG"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyTwoTimeTimer(b, r); });
    else if (Is(b, "CBlockSLS"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyStairway(b, r); });
    else if (Is(b, "CBlockMFS"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyMultiFunctionSwitch(b, r); });
    else if (Is(b, "CBlockWT"))
        With<WeeklyTimerParams>(
            record, [&](const WeeklyTimerParams& r) { BlockParamWriters::ApplyWeeklyTimer(b, r); });
    else if (Is(b, "CBlockYT"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyYearlyTimer(b, r); });
    else if (Is(b, "CBlockAC"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyAstroClock(b, r); });
    else if (Is(b, "CBlockSW", "CBlockAFILTER", "CBlockLOG", "CBlockSQRT", "CBlockPOW2", "CBlockEXP",
                "CBlockFIX", "CBlockROUND", "CBlockSIN", "CBlockCOS", "CBlockTAN", "CBlockCOT", "CBlockSEC",
                "CBlockCSC"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyStopwatch(b, r); });
    else if (Is(b, "CBlockQUAD"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyQuadratic(b, r); });
    else if (Is(b, "CBlockCOUNTER", "CBlockENCODER"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyCounter(doc, b, r); });
    else if (Is(b, "CBlockHCOUNTER"))
        With<G>(record, [&](const G& r) { ApplyHoursCounter(b, r); });
    else if (Is(b, "CBlockTHTRG"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyThresholdTrigger(b, r); });
    else if (Is(b, "CBlockAMUX", "CBlockAMATH"))
        With<A>(record, [&](const A& r) { BlockParamWriters::ApplyAnalogMath(b, r); });
    else if (Is(b, "CBlockAVGVAL"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyAverage(b, r); });
    else if (Is(b, "CBlockMAXMIN", "CBlockROL", "CBlockROR", "CBlockSHL", "CBlockSHR", "CBlockRAND",
                "CBlockMOD", "CBlockREM", "CBlockWORD2BIT") ||
             BlockParamWriters::IsMask(b))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyWordFunction(b, r); });
    else if (Is(b, "CBlockAnalog"))
        With<A>(record, [&](const A& r) { BlockParamWriters::ApplyAnalog(b, r); });
    else if (Is(b, "CBlockLR", "CBlockPR", "CBlockSREG", "CBlockTDT", "CBlockBCD", "CBlockBIN", "CBlockODD",
                "CBlockEVEN", "CBlockABS", "CBlockGCD", "CBlockLCM", "CBlockSEG"))
        With<M>(record, [&](const M& r) { BlockParamWriters::ApplyRelay(b, r); });
    else if (Is(b, "CBlockMSGTEXT"))
        With<MsgTextBlockParams>(record, [&](const MsgTextBlockParams& r) { ApplyMessageText(b, r); });
    else if (Is(b, "CBlockMATHERR"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyMathError(b, r); });
    else if (Is(b, "CBlockMEM"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyMemory(b, r); });
    else if (Is(b, "CBlockMW", "CBlockMR"))
        With<ModbusBlockParams>(record,
                                [&](const ModbusBlockParams& r) { BlockParamWriters::ApplyModbus(b, r); });
    else if (Is(b, "CBlockWIFI"))
        With<M>(record, [&](const M& r) { BlockParamWriters::ApplyWifi(b, r); });
    else if (Is(b, "CBlockBoolean"))
        With<M>(record, [&](const M& r) { BlockParamWriters::ApplyBoolean(b, r); });
    else if (Is(b, "CBlockARRMXIV", "CBlockACMXIV", "CBlockCRC16", "CBlockSMC", "CBlockSMCE", "CBlockPTO",
                "CBlockPTOE"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyDataArray(b, r); });
    else if (Is(b, "CBlockUDC"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyUdc(b, r); });
    else if (Is(b, "CBlockDataLog"))
        With<G>(record, [&](const G& r) { BlockParamWriters::ApplyDataLog(b, r); });
}

void CBlockParamApplier::FollowInputKind(CBlockObj& b, int nKind, int nRememberedKind) {
    int& nOut = b.m_nValue[kOut];
    if (nKind == kFrequencyKind) {
        if (nOut == 1) {
            nOut = 0;
            b.m_bChanged[kOut] = 1;
        }
        m_host.ShowMessageTextsDisplay();
    } else if (nKind == kBreakButtonKind) {
        if (nOut == 0) b.m_bChanged[kOut] = 1;
        nOut = 1;
    } else if (nKind == kMakeButtonKind) {
        if (nOut == 1) {
            b.m_bChanged[kOut] = 1;
            nOut = 0;
        }
    } else if (nKind == kSwitchKind && nRememberedKind == kBreakButtonKind) {
        nOut = 0;
        b.m_bChanged[kOut] = 1;
    }
}

bool CBlockParamApplier::TakesNumberOfAnother(const CDorvaDoc& doc, const CBlockObj& block,
                                              const IoBlockParams& r) {
    const OperandElementKind* pKind = OperandElementKindOf(block.m_nType);
    if (!pKind) return false;
    const CBlockObj* pOther =
        doc.FindObjectByNumber(pKind->nBase + ParseOperandText(*pKind, r.strOperandText, r.strModule));
    return pOther && pOther != &block;
}

void CBlockParamApplier::ApplyIo(CBlockObj& b, const IoBlockParams& r) {
    CDorvaDoc& doc = m_host.Doc();
    // Two elements sharing a number would lose their wiring on the next load.
    if (TakesNumberOfAnother(doc, b, r)) return;
    const int nOldKind = b.m_nPar25;
    const int nOldNumber = b.m_nNumber;
    const int nType = b.m_nType;
    b.m_strComment = r.strComment;
    b.m_strLabel = r.strOperandText;
    const bool bInputOrKey = nType == 600 || nType == 611;
    if (nType == 608 || bInputOrKey) {
        b.m_nSimMode = r.bAutoRange;
        b.m_nSimValue = r.nSimValue;
        b.m_nMinValue = r.nMinimum;
        b.m_nMaxValue = r.nMaximum;
    }
    if (bInputOrKey) {
        FollowInputKind(b, r.nInputKind, nOldKind);
        b.m_nPar25 = r.nInputKind;
    }
    const OperandElementKind* pKind = OperandElementKindOf(nType);
    if (pKind) {
        const int nOperand = ParseOperandText(*pKind, r.strOperandText, r.strModule);
        // The operand number goes with the block number, as after a modal OK:
        // the sheet and the saved file read it.
        b.m_nOperand = nOperand;
        b.m_nNumber = pKind->nBase + nOperand;
    }
    if (auto* pIn = dynamic_cast<CBlockIn*>(&b)) pIn->m_nInputSetting = r.bHighSpeed;

    const int nNewNumber = b.m_nNumber;
    if (nNewNumber == nOldNumber && b.m_nPar25 == nOldKind) return;
    if (nNewNumber != nOldNumber) {
        m_host.UpdateLineEndNumbers(nOldNumber);
        if (doc.IsNewerSeries() && nType != 606 && nType != 609) m_host.RemoveBlockWidgets(b);
        m_host.RenumberOpenSheet(nOldNumber, nNewNumber);
    }
    if (!m_host.IsSimulating()) return;
    const auto either = [&](int nFirst, int nLast) {
        return InRange(nOldNumber, nFirst, nLast) || InRange(nNewNumber, nFirst, nLast);
    };
    switch (nType) {
        case 605:
            if (either(600, 607)) m_host.RebuildOutputBar(b);
            break;
        case 609:
            if (nOldNumber != nNewNumber && either(4230, 4233)) m_host.RebuildOutputBar(b);
            break;
        case 600:
            if (either(100, 115)) m_host.RebuildInputBar(b);
            break;
        case 608:
            if (either(4000, 4007)) m_host.RebuildInputBar(b);
            break;
        case 611:
            m_host.RebuildInputBar(b);
            break;
        default:
            break;
    }
}

void CBlockParamApplier::ApplyLadder(CBlockObj& element, const IoBlockParams& r) {
    CDorvaDoc& doc = m_host.Doc();
    const int nOld = element.m_nOperand;
    doc.m_mapOperandNames[nOld] = r.strComment;
    const auto it = doc.m_mapSimSettings.find(nOld);
    const int nPreviousKind = it != doc.m_mapSimSettings.end() ? it->second[4] : -1;
    const SimSettingRecord settings{r.bAutoRange, r.nSimValue, r.nMinimum, r.nMaximum, r.nInputKind};
    if (LadderMapping::IsAnalogInputOperand(nOld)) {
        doc.m_mapSimSettings[nOld] = settings;
    } else if (LadderMapping::IsInputOperand(nOld) || LadderMapping::IsFunctionKeyOperand(nOld)) {
        // The sheet of such an operand has its simulation page.
        doc.m_mapSimSettings[nOld] = settings;
        FollowInputKind(element, r.nInputKind, element.m_nPar25);
    }
    element.m_nOperand = r.nOperandNumber;
    const int nNew = element.m_nOperand;
    if (nNew == nOld && nPreviousKind == r.nInputKind) return;
    if (!m_host.IsSimulating()) return;
    const auto either = [&](int nFirst, int nLast) {
        return InRange(nOld, nFirst, nLast) || InRange(nNew, nFirst, nLast);
    };
    if (either(600, 607) || (nOld != nNew && either(4230, 4233)))
        m_host.RebuildOutputBar(element);
    else if (either(100, 115) || either(4000, 4007) || either(1300, 1304))
        m_host.RebuildInputBar(element);
}

void CBlockParamApplier::ApplyHoursCounter(CBlockObj& b, const GeneralBlockParams& r) {
    auto* pHc = dynamic_cast<CBlockHCOUNTER*>(&b);
    if (!pHc) return;
    CBlockHCOUNTER& hc = *pHc;
    hc.m_strName = r.strName;
    const bool bReferenced = hc.m_pRefBlock[0] != nullptr;
    if (m_host.IsSimulating()) {
        if (hc.m_nValue[2] != 0) {
            hc.m_nPar9 = r.nP10;
            hc.m_nMnRemaining = bReferenced ? hc.m_nMiSetpoint : r.nP10 * 60 + r.nP9;
            hc.m_nPar13 = 0;
            hc.m_nPar14 = 0;
            hc.m_nOtMinutes = 0;
            hc.m_nOtAtRunStart = 0;
        } else if (hc.m_nValue[0] != 0) {
            hc.m_nPar9 = r.nP10;
            hc.m_nMnRemaining = bReferenced ? hc.m_nMiSetpoint : r.nP10 * 60 + r.nP9;
            hc.m_nOtMinutes = hc.m_nOtAtRunStart = hc.m_nPar14 * 60 + hc.m_nPar13;
        } else {
            hc.m_nPar14 = r.nP15;
            hc.m_nMnRemaining = bReferenced ? hc.m_nMiSetpoint : hc.m_nPar9 * 60 + r.nP9;
        }
    } else {
        hc.m_nPar9 = r.nP10;
        hc.m_nPar14 = r.nP15;
    }
    hc.m_nPar8 = r.nP9;
    hc.m_nPar13 = r.nP14;
    SetReference(hc, 1, r.refs[0]);
    hc.m_nPar17 = r.nP18;
    hc.m_nPar1 = r.nP2;
    hc.m_strComment = r.strComment;
}

void CBlockParamApplier::ApplyMessageText(CBlockObj& b, const MsgTextBlockParams& r) {
    auto* pMsg = dynamic_cast<CBlockMSGTEXT*>(&b);
    if (!pMsg) return;
    CBlockMSGTEXT& msg = *pMsg;
    msg.m_strName = r.strName;
    if (r.nP17 != msg.m_nPar16) {
        MsgPriorityTable& priorities = m_host.MsgPriorities();
        priorities.Free(msg.m_nPar16);
        msg.m_nPar16 = r.nP17;
        priorities.Mark(msg.m_nPar16);
        if (m_host.IsSimulating()) m_host.RecreateMessageTextsDisplay();
    }
    if (r.nP18 != msg.m_nPar17) {
        msg.m_nPar0 = r.nP18 == 1 && msg.OutputValue() == 1 ? 1 : 0;
        msg.m_nPar17 = r.nP18;
        msg.m_bAckPending = r.nP18;
    }
    msg.m_nPar1 = r.nP2;
    msg.m_strComment = r.strComment;

    const auto inGrid = [](int n, int nCount) { return std::clamp(n, 0, nCount); };
    if (r.bNewerSeries) {
        const int nEndRow = inGrid(r.nEndRow, CBlockMSGTEXT::kGridRows);
        const int nEndColumn = inGrid(r.nEndColumn, CBlockMSGTEXT::kGridColumns);
        for (int row = inGrid(r.nFirstRow, nEndRow); row < nEndRow; ++row)
            for (int col = inGrid(r.nFirstColumn, nEndColumn); col < nEndColumn; ++col) {
                const size_t i = size_t(CBlockMSGTEXT::CellIndex(row, col));
                msg.m_strCells1[i] = r.cells1[i];
                msg.m_strCells2[i] = r.cells2[i];
            }
        for (size_t line = 0; line < size_t(CBlockMSGTEXT::kLines); ++line) {
            CopyFields(r.fields1[line], msg.m_arrFields1[line]);
            CopyFields(r.fields2[line], msg.m_arrFields2[line]);
        }
        const std::array<int, 14>& s = r.settings;
        msg.m_nCurrentSet = s[0];
        msg.m_bSet1Enabled = s[1];
        msg.m_bSet2Enabled = s[2];
        msg.m_nTickerMode1 = s[3];
        msg.m_nTickerMode2 = s[4];
        for (size_t i = 0; i < msg.m_bTickerLine.size(); ++i) msg.m_bTickerLine[i] = s[5 + i];
        msg.m_bShowDetails = s[13];
    } else {
        msg.m_strCells1 = r.cells1;
        for (size_t line = 0; line < size_t(CBlockMSGTEXT::kLines); ++line)
            CopyFields(r.fields1[line], msg.m_arrFields1[line]);
    }
}

#include "pages/applyrecord.h"

#include <type_traits>

#include "blocks/analogblocks.h"
#include "blocks/blocktime.h"
#include "blocks/commblocks.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "pages/basicfunpardata.h"
#include "pages/blockfamilymapping.h"
#include "pages/blockparamapplier.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/constantsiopardata.h"
#include "pages/constantspardata.h"
#include "pages/iomapping.h"
#include "platform/archive.h"
#include "simulation/analogrange.h"
#include "view/modulenames.h"

namespace {

bool In(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }

// The bracketed kinds of the I/O elements' captions after an Apply.
QString BracketedKind(int nType) {
    switch (nType) {
        case 600:
            return QStringLiteral("[Input]");
        case 601:
            return QStringLiteral("[Cursor Key]");
        case 602:
            return QStringLiteral("[Shift register bit]");
        case 605:
            return QStringLiteral("[Output]");
        case 606:
            return QStringLiteral("[Open connector]");
        case 607:
            return QStringLiteral("[Flag]");
        case 608:
            return QStringLiteral("[Analog Input]");
        case 609:
            return QStringLiteral("[Analog Output]");
        case 610:
            return QStringLiteral("[Analog flag]");
        case 611:
            return QStringLiteral("[TD Function key]");
        default:
            return QString();
    }
}

bool HasModules(int nType) { return nType == 600 || nType == 605 || nType == 608 || nType == 609; }

// The family mapping writes the pages into a copy of the block; nothing it
// asks of the view happens (the record's receiver does the follow-up work).
class CScratchHost : public IBlockPropertiesHost {
public:
    explicit CScratchHost(CDorvaDoc& doc) : m_doc(doc) {}
    CDorvaDoc& Doc() override { return m_doc; }
    bool IsSimulating() const override { return true; }
    void UpdateLineEndNumbers(int) override {}
    void RemoveBlockWidgets(const CBlockObj&) override {}
    void RemoveOperandWidgets(int) override {}
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int, const QString&) override { return nullptr; }

private:
    CDorvaDoc& m_doc;
};

template <class Ref>
void ReadReferences(const CBlockObj& b, std::array<Ref, 4>& refs) {
    for (size_t k = 0; k < refs.size(); ++k) {
        refs[k].bOn = b.m_bUseRef[k];
        refs[k].pBlock = b.m_pRefBlock[k];
    }
}

// ---- Records from a block that holds the pages' values.

GeneralBlockParams GeneralOf(const CBlockObj& b) {
    GeneralBlockParams g;
    g.strName = b.m_strName;
    g.nP1 = b.m_nPar0;
    g.nP2 = b.m_nPar1;
    g.nP3 = b.m_nPar2;
    g.nP4 = b.m_nPar3;
    g.nP5 = b.m_nPar4;
    g.nP6 = b.m_nPar5;
    g.nP7 = b.m_nPar6;
    g.nP8 = b.m_nPar7;
    g.nP9 = b.m_nPar8;
    g.nP10 = b.m_nPar9;
    g.nP11 = b.m_nPar10;
    g.nP14 = b.m_nPar13;
    g.nP15 = b.m_nPar14;
    g.nP16 = b.m_nPar15;
    g.nP17 = b.m_nPar16;
    g.nP18 = b.m_nPar17;
    g.nP19 = b.m_nPar18;
    g.nP20 = b.m_nPar19;
    g.nP21 = b.m_nPar20;
    g.nP22 = b.m_nPar21;
    ReadReferences(b, g.refs);
    g.refs[0].nParamIndex = b.m_nPar11;
    g.refs[1].nParamIndex = b.m_nPar12;
    g.strLocation = b.m_strExtra;
    g.dAmplification = b.m_dExtra;
    return g;
}

// The values a sheet sends whatever its page shows, when a reference supplies them.
void ForceReferencedValues(int nType, GeneralBlockParams& g) {
    if (g.refs[0].pBlock) {
        if (nType == 864) g.nP11 = 2;
        if (nType == 871 || nType == 872) g.nP11 = 0;
        if (In(nType, 834, 837) || nType == 846) g.nP10 = 1;
        if (nType == 862 || nType == 863) g.nP10 = 10;
        if (nType == 821 || nType == 854 || In(nType, 838, 843) || nType == 844 || nType == 845) g.nP10 = 0;
        if (In(nType, 849, 852)) g.nP20 = 0;
    }
    if (g.refs[1].pBlock) {
        if (nType == 844 || nType == 845) g.nP15 = 1;
        if (nType == 849 || nType == 850) g.nP15 = 250;
        if (nType == 851 || nType == 852) g.nP15 = 0;
    }
    // Words the sheets of these types do not send.
    if (nType == 407 || nType == 879 || In(nType, 838, 843)) g.nP1 = 0;
    if (In(nType, 402, 407) && nType != 405) g.nP17 = 0;
}

WeeklyTimerParams WeeklyOf(const CBlockObj& b) {
    WeeklyTimerParams w;
    w.strName = b.m_strName;
    w.nP2 = b.m_nPar1;
    w.nP4 = b.m_nPar3;
    const auto* pTime = dynamic_cast<const CBlockTime*>(&b);
    if (!pTime) return w;
    for (size_t cam = 0; cam < size_t(WeeklyTimerParams::kCams); ++cam) {
        for (size_t day = 0; day < size_t(WeeklyTimerParams::kDays); ++day)
            w.dayFlags[cam * WeeklyTimerParams::kDays + day] = pTime->m_nCamDays[cam][day];
        w.onTimes[cam * 2] = pTime->m_nCamOnTime[cam][0];
        w.onTimes[cam * 2 + 1] = pTime->m_nCamOnTime[cam][1];
        w.onDisabled[cam] = pTime->m_nCamOnUnset[cam];
        w.offTimes[cam * 2] = pTime->m_nCamOffTime[cam][0];
        w.offTimes[cam * 2 + 1] = pTime->m_nCamOffTime[cam][1];
        w.offDisabled[cam] = pTime->m_nCamOffUnset[cam];
    }
    return w;
}

AnalogBlockParams AnalogOf(const CBlockObj& b, const CBlockObj& running) {
    AnalogBlockParams a;
    a.strName = b.m_strName;
    a.nP1 = b.m_nPar0;
    a.nP2 = b.m_nPar1;
    ReadReferences(b, a.refs);
    if (b.IsKindOfAnyClass({"CBlockAMUX", "CBlockAMATH"})) {
        a.nSensor = b.m_nPar8;
        a.nRangeMinimum = b.m_nPar13;
        a.nRangeMaximum = b.m_nPar18;
        a.nPt100Unit = b.m_nPar9;
        a.nPt100Resolution = b.m_nPar14;
        a.nThreshold1 = b.m_nPar19;
        a.nThreshold2 = b.m_nPar21;
        a.nRampSpeed = b.m_nPar10;
        a.nRampMaximum = b.m_nPar15;
        a.nRampOffset = b.m_nPar20;
        a.nOffset = b.m_nPar24;
    } else {
        a.nRampSpeed = b.m_nPar9;
        a.nRampMaximum = b.m_nPar14;
        a.nRampOffset = b.m_nPar19;
        a.nPwmP9 = b.m_nPar8;
        a.nPwmP10 = b.m_nPar9;
        a.nPwmP11 = b.m_nPar10;
        a.nPwmP12 = b.m_nPar11;
    }
    if (const auto* p = dynamic_cast<const CBlockAnalog*>(&b)) {
        if (!b.IsKindOfAnyClass({"CBlockAMUX", "CBlockAMATH"})) {
            a.nSensor = p->m_nSensor;
            a.nRangeMinimum = p->m_nRangeMin;
            a.nRangeMaximum = p->m_nRangeMax;
            a.dGain = p->m_dGain;
            a.nOffset = p->m_nOffset;
            a.nPt100Unit = p->m_nUnit;
            a.nPt100Resolution = p->m_nResolution;
            a.nThreshold1 = p->m_nThreshold1;
            a.nThreshold2 = p->m_nThreshold2;
        }
        a.nDecimals = p->m_nDecimals;
        a.nPiParamSet = p->m_nParamSet;
        a.dPiAmplification = p->m_dKC;
        a.bPiIntegration = p->m_bIntegration;
        a.nPiIntegration1 = p->m_nTIMinutes;
        a.nPiIntegration2 = p->m_nTISeconds;
        a.nDirection = p->m_nDirOut;
    }
    // The run-time words are the running block's.
    if (const auto* p = dynamic_cast<const CBlockAnalog*>(&running)) {
        a.nRunWord1 = p->m_nActual;
        a.nRunWord2 = p->m_nEnableValue;
    }
    return a;
}

MiscBlockParams MiscOf(const CBlockObj& b) {
    MiscBlockParams m;
    m.strName = b.m_strName;
    m.nList1 = b.m_nPar22;
    m.nPriority = b.m_nPar24;
    m.nP1 = b.m_nPar0;
    m.nP2 = b.m_nPar1;
    m.nList2 = b.m_nPar23;
    if (const auto* p = dynamic_cast<const CBlockWIFI*>(&b)) {
        m.nPriority = p->m_nMode;
        m.nWifiId = p->m_nWifiId;
        m.nWifiBlockType = p->m_nBlockType;
        m.nWifiBlockNumber = p->m_nBlockNumber;
    }
    return m;
}

ModbusBlockParams ModbusOf(const CBlockObj& b) {
    ModbusBlockParams m;
    m.strName = b.m_strName;
    m.nCycle = b.m_nPar10;
    if (const auto* p = dynamic_cast<const CBlockMR*>(&b)) {
        m.bySlave = p->m_bySlave;
        m.byCommand = p->m_byCommand;
        m.byThird = p->m_byFunction;
        m.wRegister = p->m_wRegister;
        m.wCount = p->m_wCount;
        m.wFurther1 = p->m_wData1;
        m.nDataArea = p->m_nDataArea;
        m.wDataAddress = p->m_wDataAddress;
        m.wFurther2 = p->m_wData2;
        m.strManualData1 = p->m_strValue1;
        m.strManualData2 = p->m_strValue2;
        m.nPort = p->m_nPort;
        m.byWriteMode = p->m_byWriteMode;
    }
    return m;
}

// Every cell and every field the page holds (the fields stay the scratch block's).
MsgTextBlockParams MessageTextOf(const CBlockObj& b, bool bNewerSeries) {
    MsgTextBlockParams m;
    m.strName = b.m_strName;
    m.nP17 = b.m_nPar16;
    m.nP18 = b.m_nPar17;
    m.nP2 = b.m_nPar1;
    m.bNewerSeries = bNewerSeries;
    const auto* p = dynamic_cast<const CBlockMSGTEXT*>(&b);
    if (!p) return m;
    m.nEndRow = CBlockMSGTEXT::kGridRows;
    m.nEndColumn = CBlockMSGTEXT::kGridColumns;
    m.cells1 = p->m_strCells1;
    m.cells2 = p->m_strCells2;
    for (size_t line = 0; line < size_t(CBlockMSGTEXT::kLines); ++line) {
        for (size_t j = 0; j < p->m_arrFields1[line].size(); ++j)
            if (const CWidget* pField = p->FieldAt(int(line), j)) m.fields1[line].push_back(pField);
        for (size_t j = 0; j < p->m_arrFields2[line].size(); ++j)
            if (const CWidget* pField = p->FieldAt(int(line) + CBlockMSGTEXT::kLines, j))
                m.fields2[line].push_back(pField);
    }
    m.settings = {p->m_nCurrentSet, p->m_bSet1Enabled, p->m_bSet2Enabled, p->m_nTickerMode1,
                  p->m_nTickerMode2};
    for (size_t i = 0; i < p->m_bTickerLine.size(); ++i) m.settings[5 + i] = p->m_bTickerLine[i];
    m.settings[13] = p->m_bShowDetails;
    return m;
}

// ---- Inputs, outputs, flags, constants and basic logic.

void BuildIo(const ApplySource& s, IoBlockParams& r, ApplyOutcome& out) {
    CParamPageData* pPage = s.sheet.TypePage();
    if (In(s.nType, 300, 307)) {
        if (const auto* pBasic = dynamic_cast<const CBasicFunParData*>(pPage)) r.strName = pBasic->m_strName;
        return;
    }
    if (auto* pIo = dynamic_cast<CConstantsIOParData*>(pPage)) {
        r.strOperandText = pIo->m_strOperand;
        r.strModule = pIo->m_strModule;
        if (const IoOperandKind* pKind = IoKindOf(s.nType))
            pIo->m_nOperand = ReadIoOperandNumber(*pKind, pIo->m_strModule, pIo->m_strOperand);
        if (s.nType == 600 && pIo->m_nOperand > 3) {
            pIo->m_bHighSpeed = 0;
            out.bClearHighSpeedCheck = true;
        }
        r.bHighSpeed = pIo->m_bHighSpeed;
    } else if (const auto* pConst = dynamic_cast<const CConstantsParData*>(pPage)) {
        r.strOperandText = pConst->m_strOperand;
    }

    if (const CBlockObj* pBlock = s.doc.FindObjectByNumber(s.nBlockNumber);
        pBlock && CBlockParamApplier::TakesNumberOfAnother(s.doc, *pBlock, r)) {
        out.bRefused = true;
        out.strRefusal =
            s.texts
                .Load(kOperandTakenStringId,
                      QStringLiteral("%1 is already used by another element. Choose another operand."))
                .arg(r.strOperandText);
        return;
    }

    SimulationPageData* pSim = s.sheet.SimulationPage();
    if (pSim && (s.nType == 600 || s.nType == 611)) {
        NormaliseSimulationValues(pSim->bAutoRange, pSim->nKind, pSim->nValue, pSim->nMinimum,
                                  pSim->nMaximum);
        out.bSimulationPageChanged = true;
    } else if (pSim && s.nType == 608) {
        // The analog input takes its range at once.
        if (CBlockObj* pBlock = s.doc.FindObjectByNumber(s.nBlockNumber)) {
            pBlock->m_nSimMode = pSim->bAutoRange;
            pBlock->m_nSimValue = pSim->nValue;
            pBlock->m_nMinValue = pSim->nMinimum;
            pBlock->m_nMaxValue = pSim->nMaximum;
            AnalogRange::UpdateAnalogRange(s.doc, *pBlock, true);
            pSim->nValue = pBlock->m_nSimValue;
            pSim->nMinimum = pBlock->m_nMinValue;
            pSim->nMaximum = pBlock->m_nMaxValue;
        }
        out.bSimulationPageChanged = true;
    }
    if (pSim && (s.nType == 600 || s.nType == 611 || s.nType == 608)) {
        r.bAutoRange = pSim->bAutoRange;
        r.nInputKind = pSim->nKind;
        r.nSimValue = pSim->nValue;
        r.nMinimum = pSim->nMinimum;
        r.nMaximum = pSim->nMaximum;
        pSim->bValueChanged = 0;
    }

    if (const QString strKind = BracketedKind(s.nType); !strKind.isEmpty())
        out.caption =
            (HasModules(s.nType) ? ApplyRecord::CaptionOperand(s.nType, r.strOperandText, r.strModule)
                                 : r.strOperandText) +
            strKind;
}

// ---- The analog families' immediate scaling and their value text.

void WriteScalingAtOnce(const ApplySource& s, AnalogBlockParams& a, ApplyOutcome& out) {
    auto* pBlock = dynamic_cast<CBlockAnalog*>(s.doc.FindObjectByNumber(s.nBlockNumber));
    if (!pBlock) return;
    pBlock->m_nSensor = a.nSensor;
    pBlock->m_nRangeMin = a.nRangeMinimum;
    pBlock->m_nRangeMax = a.nRangeMaximum;
    pBlock->m_dGain = a.dGain;
    pBlock->m_nOffset = a.nOffset;
    if (s.nType != 817) AnalogRange::UpdateAnalogSourceRanges(s.doc, *pBlock, true);
    a.nRunWord1 = pBlock->m_nActual;
    a.nRunWord2 = pBlock->m_nEnableValue;
    if (s.nType == 807)
        out.valueText =
            QString::asprintf("%6ld/%d", long(a.nRunWord1), int(int64_t(a.nThreshold1) + a.nThreshold2));
    else if (s.nType == 806)
        out.valueText = QString::asprintf("%6ld/%6ld", long(a.nRunWord1), long(a.nRunWord2));
    else
        out.valueText = QString::asprintf("%6ld", long(a.nRunWord1));
}

// Reference groups switched off send no block, and show none.
void ClearReferencesSwitchedOff(int nType, CParamPageData* pPage) {
    if (!pPage) return;
    int nGroups = 0;
    if (nType == 800 || nType == 848 || In(nType, 803, 807) || nType == 817 || nType == 818) nGroups = 2;
    if (nType == 819) nGroups = 1;
    for (int k = 0; k < nGroups && size_t(k) < pPage->m_refs.size(); ++k)
        if (!pPage->m_refs[size_t(k)].bOn) pPage->m_refs[size_t(k)].pRefBlock = nullptr;
}

}  // namespace

namespace ApplyRecord {

QString CaptionOperand(int nType, const QString& strOperand, const QString& strModule) {
    const int nModule = ViewModuleNames().indexOf(strModule);
    if (nModule < 0) return QString();
    const int nPrefix = nType == 608 || nType == 609 ? 2 : 1;
    return strOperand.left(nPrefix) + QString::number(nModule) +
           strOperand.mid(nPrefix).rightJustified(2, QLatin1Char('0'));
}

std::unique_ptr<CBlockObj> CloneBlock(CBlockObj& block, CDorvaDoc& doc) {
    try {
        CArchive out;
        out.WriteObject(&block);
        CArchive in(out.Buffer());
        in.m_pDocument = &doc;
        CArchive::ObjectRef ref = in.ReadObjectRef();
        auto* pClone = dynamic_cast<CBlockObj*>(ref.owned.get());
        if (!pClone) return nullptr;
        ref.owned.release();
        std::unique_ptr<CBlockObj> pCopy(pClone);
        pCopy->m_pRefBlock = block.m_pRefBlock;
        pCopy->m_nValue = block.m_nValue;
        return pCopy;
    } catch (const CArchiveException&) {
        return nullptr;
    }
}

ApplyOutcome Build(const ApplySource& s) {
    ApplyOutcome out;
    out.record = EmptyRecordForType(s.nType);
    if (auto* pIo = std::get_if<IoBlockParams>(&out.record)) {
        pIo->nBlockNumber = s.nBlockNumber;
        pIo->strComment = s.sheet.CommentText();
        BuildIo(s, *pIo, out);
        return out;
    }

    CBlockObj* pBlock = s.doc.FindObjectByNumber(s.nBlockNumber);
    std::unique_ptr<CBlockObj> pScratch = pBlock ? CloneBlock(*pBlock, s.doc) : nullptr;
    if (!pScratch) {
        out.bRefused = true;
        return out;
    }
    ClearReferencesSwitchedOff(s.nType, s.sheet.TypePage());
    if (s.pMapping) {
        CScratchHost host(s.doc);
        s.pMapping->WriteBack(*pScratch, s.sheet, host);
    }

    std::visit(
        [&](auto& r) {
            using R = std::decay_t<decltype(r)>;
            if constexpr (std::is_same_v<R, GeneralBlockParams>) {
                r = GeneralOf(*pScratch);
                ForceReferencedValues(s.nType, r);
                if (s.nType == 911) {
                    // The data log's items go straight into the block; the record carries protection.
                    auto* pLog = dynamic_cast<CBlockDataLog*>(pBlock);
                    auto* pItems = dynamic_cast<CBlockDataLog*>(pScratch.get());
                    if (pLog && pItems) pLog->m_arrItems = pItems->m_arrItems;
                    r = GeneralBlockParams{.nP2 = pScratch->m_nPar1};
                }
            } else if constexpr (std::is_same_v<R, WeeklyTimerParams>) {
                r = WeeklyOf(*pScratch);
            } else if constexpr (std::is_same_v<R, AnalogBlockParams>) {
                r = AnalogOf(*pScratch, *pBlock);
                if (In(s.nType, 803, 807) || In(s.nType, 817, 819)) WriteScalingAtOnce(s, r, out);
            } else if constexpr (std::is_same_v<R, MiscBlockParams>) {
                r = MiscOf(*pScratch);
            } else if constexpr (std::is_same_v<R, MsgTextBlockParams>) {
                r = MessageTextOf(*pScratch, s.doc.IsNewerSeries());
            } else if constexpr (std::is_same_v<R, ModbusBlockParams>) {
                r = ModbusOf(*pScratch);
            }
            if constexpr (!std::is_same_v<R, IoBlockParams>) {
                r.nBlockNumber = s.nBlockNumber;
                r.strComment = s.sheet.CommentText();
            }
        },
        out.record);
    out.pScratch = std::move(pScratch);
    return out;
}

}  // namespace ApplyRecord

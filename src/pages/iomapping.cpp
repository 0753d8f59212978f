#include "pages/iomapping.h"

#include <algorithm>
#include <utility>

#include "blocks/blockio.h"
#include "model/dorvadoc.h"
#include "pages/basicfunpardata.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/constantsiopardata.h"
#include "pages/constantspardata.h"
#include "simulation/analogrange.h"
#include "view/modulenames.h"

namespace {

constexpr OperandElementKind kKinds[] = {
    {600, 100, 32, 1}, {602, 1000, 0, 1}, {605, 600, 16, 1}, {606, 4800, 0, 1}, {607, 1316, 0, 1},
    {608, 4000, 8, 2}, {609, 4230, 4, 2}, {610, 4288, 0, 2}, {611, 1300, 0, 1},
};
constexpr int kShiftType = 602;
constexpr int kAnalogInputType = 608;
constexpr int kAnalogContactType = 702;
constexpr int kFrequencyKind = 3;
constexpr int kFrequencyMaximum = 9999;
constexpr int kAnalogDefaultMaximum = 1000;
constexpr int kFullRange = 32767;

int LeadingNumber(const QString& strText) {
    int nEnd = 0;
    while (nEnd < strText.size() && strText[nEnd].isDigit()) ++nEnd;
    return strText.left(nEnd).toInt();
}

bool IsInputOrKey(int nType) { return nType == 600 || nType == 611; }

bool InRange(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }

// Another element of the document still names the operand.
bool OperandStillUsed(const CDorvaDoc& doc, const CBlockObj& element, int nOperand) {
    return std::any_of(doc.m_listObjects.begin(), doc.m_listObjects.end(),
                       [&](const auto& p) { return p.get() != &element && p->m_nOperand == nOperand; });
}

QString CommentOf(const CDorvaDoc& doc, int nOperand) {
    const auto it = doc.m_mapOperandNames.find(nOperand);
    return it != doc.m_mapOperandNames.end() ? it->second : QString();
}

}  // namespace

const OperandElementKind* OperandElementKindOf(int nType) {
    for (const OperandElementKind& kind : kKinds)
        if (kind.nType == nType) return &kind;
    return nullptr;
}

int ParseOperandText(const OperandElementKind& kind, const QString& strOperand, const QString& strModule) {
    if (kind.nType == kShiftType)
        return 16 * LeadingNumber(strOperand.mid(1)) + LeadingNumber(strOperand.mid(3));
    int n = LeadingNumber(strOperand.mid(kind.nPrefixChars));
    if (kind.nStride > 0)
        if (const int k = ViewModuleNames().indexOf(strModule); k >= 0) n += k * kind.nStride;
    return n;
}

void NormaliseSimulationValues(int bAutoRange, int nKind, int& nValue, int& nMinimum, int& nMaximum) {
    if (bAutoRange && nKind == kFrequencyKind) {
        nMinimum = 0;
        nMaximum = kFrequencyMaximum;
    }
    if (nMaximum < nMinimum) std::swap(nMinimum, nMaximum);
    nValue = std::clamp(nValue, nMinimum, nMaximum);
}

// ---- FBD operand elements

void COperandElementMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
                                  bool bModeless) const {
    const int nType = block.m_nType;
    if (auto* pIo = dynamic_cast<CConstantsIOParData*>(sheet.TypePage())) {
        pIo->m_nOperand = block.m_nOperand;
        pIo->m_nType = nType;
        pIo->m_strOperand = QString::number(block.m_nOperand);
        // An operand outside its kind (a damaged project) names no module.
        const IoOperandKind* pKind = IoKindOf(nType);
        const int nModule = pKind && block.m_nOperand >= 0 ? block.m_nOperand / pKind->nStride : -1;
        pIo->m_strModule =
            nModule >= 0 && nModule < ViewModuleNames().size() ? ViewModuleNames()[nModule] : QString();
        if (const auto* pIn = dynamic_cast<const CBlockIn*>(&block)) pIo->m_bHighSpeed = pIn->m_nInputSetting;
    } else if (auto* pConst = dynamic_cast<CConstantsParData*>(sheet.TypePage())) {
        pConst->m_nOperand = block.m_nOperand;
        pConst->m_nType = nType;
        pConst->m_strOperand = QString::number(block.m_nOperand);
    }
    SimulationPageData* pSim = sheet.SimulationPage();
    if (!pSim || !(IsInputOrKey(nType) || nType == kAnalogInputType)) return;
    pSim->nType = nType;
    if (nType == kAnalogInputType) pSim->nNumber = block.m_nNumber;
    pSim->bAutoRange = block.m_nSimMode;
    pSim->nValue = block.m_nSimValue;
    pSim->nMinimum = block.m_nMinValue;
    pSim->nMaximum = block.m_nMaxValue;
    if (IsInputOrKey(nType)) pSim->nKind = block.m_nPar25;
    if (bModeless && pSim->nMinimum > pSim->nMaximum) std::swap(pSim->nMinimum, pSim->nMaximum);
}

void COperandElementMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet,
                                       IBlockPropertiesHost& host) const {
    CDorvaDoc& doc = host.Doc();
    const int nType = block.m_nType;
    QString strOperand;
    QString strModule;
    if (const auto* pIo = dynamic_cast<const CConstantsIOParData*>(sheet.TypePage())) {
        strOperand = pIo->m_strOperand;
        strModule = pIo->m_strModule;
        if (auto* pIn = dynamic_cast<CBlockIn*>(&block)) pIn->m_nInputSetting = pIo->m_bHighSpeed;
    } else if (const auto* pConst = dynamic_cast<const CConstantsParData*>(sheet.TypePage())) {
        strOperand = pConst->m_strOperand;
    }

    const int nOldNumber = block.m_nNumber;
    // A page that selected no operand (the element's operand lies outside
    // its lists in a damaged project) leaves the element where it is.
    const OperandElementKind* pKind = OperandElementKindOf(nType);
    if (pKind && !strOperand.isEmpty()) {
        block.m_strLabel = strOperand;
        const int n = ParseOperandText(*pKind, strOperand, strModule);
        block.m_nNumber = pKind->nBase + n;
        block.m_nOperand = n;
    }

    if (const SimulationPageData* pSim = sheet.SimulationPage();
        pSim && (IsInputOrKey(nType) || nType == kAnalogInputType)) {
        block.m_nSimMode = pSim->bAutoRange;
        block.m_nSimValue = pSim->nValue;
        block.m_nMinValue = pSim->nMinimum;
        block.m_nMaxValue = pSim->nMaximum;
        if (IsInputOrKey(nType)) {
            block.m_nPar25 = pSim->nKind;
            NormaliseSimulationValues(block.m_nSimMode, block.m_nPar25, block.m_nSimValue, block.m_nMinValue,
                                      block.m_nMaxValue);
        } else {
            AnalogRange::UpdateAnalogRange(doc, block, host.IsSimulating());
        }
    }

    if (block.m_nNumber == nOldNumber) return;
    host.UpdateLineEndNumbers(nOldNumber);
    // Open connectors and analog outputs are shown by no message-text field.
    if (doc.IsNewerSeries() && nType != 606 && nType != 609) host.RemoveBlockWidgets(block);
}

// ---- Basic logic

void CBasicLogicMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    if (auto* pPage = dynamic_cast<CBasicFunParData*>(sheet.TypePage())) pPage->m_strName = block.m_strName;
}

void CBasicLogicMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    if (const auto* pPage = dynamic_cast<const CBasicFunParData*>(sheet.TypePage()))
        block.m_strName = pPage->m_strName;
}

// ---- Ladder contacts and coils

namespace LadderMapping {

bool IsInputOperand(int nOperand) { return InRange(nOperand, 100, 355); }
bool IsFunctionKeyOperand(int nOperand) { return InRange(nOperand, 1300, 1304); }
bool IsAnalogInputOperand(int nOperand) { return InRange(nOperand, 4000, 4127); }

namespace {

bool IsContact(const CBlockObj& element) {
    return element.IsKindOfAnyClass({"CBlockMake", "CBlockAContact"});
}
bool IsShiftLowOrHigh(int n) {
    return InRange(n, 1000, 1063) || InRange(n, 1870, 2869) || InRange(n, 2900, 3899);
}
bool IsCoilElement(int n) { return InRange(n, 21000, 21767) || InRange(n, 22000, 22543); }
bool HasSimulationSettings(int n) {
    return IsInputOperand(n) || IsFunctionKeyOperand(n) || IsAnalogInputOperand(n);
}

// The simulation page of a contact on an input, function key or analog
// input: the operand's record, or the defaults of a new one.
void FillSimulation(const CBlockObj& element, SimulationPageData& sim, const CDorvaDoc& doc) {
    const int nOperand = element.m_nOperand;
    sim.nType = element.m_nType;
    if (const auto it = doc.m_mapSimSettings.find(nOperand); it != doc.m_mapSimSettings.end()) {
        const SimSettingRecord& r = it->second;
        sim.bAutoRange = r[0];
        sim.nValue = r[1];
        sim.nMinimum = r[2];
        sim.nMaximum = r[3];
        sim.nKind = r[4];
        return;
    }
    sim.bAutoRange = 1;
    sim.nValue = 0;
    sim.nMinimum = 0;
    sim.nMaximum = element.m_nType == kAnalogContactType ? kAnalogDefaultMaximum : kFrequencyMaximum;
    if (!IsAnalogInputOperand(nOperand)) sim.nKind = 0;
}

}  // namespace

SimSettingRecord SimRecordOf(const SimulationPageData& sim) {
    return {sim.bAutoRange, sim.nValue, sim.nMinimum, sim.nMaximum, sim.nKind};
}

void NormaliseAnalogSimulation(const CDorvaDoc& doc, CBlockObj& element, SimulationPageData& sim) {
    if (sim.nMaximum < sim.nMinimum) std::swap(sim.nMinimum, sim.nMaximum);
    sim.nValue = std::clamp(sim.nValue, sim.nMinimum, sim.nMaximum);
    int nMax = kFullRange;
    int nMin = -kFullRange;
    AnalogRange::GetAnalogRange(doc, element, nMax, nMin);
    if (sim.bAutoRange) {
        const bool bUnlimited = nMin == -kFullRange && nMax == kFullRange;
        sim.nMinimum = bUnlimited ? 0 : nMin;
        sim.nMaximum = bUnlimited ? kAnalogDefaultMaximum : nMax;
    } else {
        sim.nMinimum = std::max(sim.nMinimum, nMin);
        sim.nMaximum = std::min(sim.nMaximum, nMax);
    }
    sim.nValue = std::clamp(sim.nValue, sim.nMinimum, std::max(sim.nMinimum, sim.nMaximum));
}

void Fill(const CBlockObj& element, ILadderSheet& sheet, const CDorvaDoc& doc, bool bModeless) {
    const int nOperand = element.m_nOperand;
    LadderPageData& page = sheet.LadderPage();
    page.nOperand = nOperand;
    page.nType = element.m_nType;
    if (!IsContact(element)) {
        page.nElementNumber = element.m_nNumber;
        sheet.CommentText() = bModeless ? element.m_strComment : CommentOf(doc, nOperand);
        return;
    }
    if (HasSimulationSettings(nOperand)) {
        sheet.CommentText() = CommentOf(doc, nOperand);
        if (SimulationPageData* pSim = sheet.SimulationPage()) FillSimulation(element, *pSim, doc);
    } else if (bModeless || IsShiftLowOrHigh(nOperand)) {
        sheet.CommentText() = CommentOf(doc, nOperand);
    } else if (IsCoilElement(nOperand)) {
        if (const CBlockObj* pCoil = doc.FindObjectByNumber(nOperand))
            sheet.CommentText() = CommentOf(doc, pCoil->m_nOperand);
    }
}

void WriteBack(CBlockObj& element, ILadderSheet& sheet, IBlockPropertiesHost& host) {
    CDorvaDoc& doc = host.Doc();
    const int nOld = element.m_nOperand;
    const QString strText = sheet.CommentText();
    if (!IsContact(element)) {
        doc.m_mapOperandNames[nOld] = strText;
        element.m_nOperand = sheet.LadderPage().nOperand;
        const bool bCoilOperand =
            InRange(nOld, 4288, 4799) || InRange(nOld, 600, 727) || InRange(nOld, 1316, 1827);
        if (element.m_nOperand != nOld && bCoilOperand && !OperandStillUsed(doc, element, nOld))
            host.RemoveOperandWidgets(nOld);
        return;
    }

    SimulationPageData* pSim = sheet.SimulationPage();
    if (IsInputOperand(nOld) || IsFunctionKeyOperand(nOld)) {
        doc.m_mapOperandNames[nOld] = strText;
        if (pSim) {
            NormaliseSimulationValues(pSim->bAutoRange, pSim->nKind, pSim->nValue, pSim->nMinimum,
                                      pSim->nMaximum);
            doc.m_mapSimSettings[nOld] = SimRecordOf(*pSim);
        }
    } else if (IsAnalogInputOperand(nOld)) {
        doc.m_mapOperandNames[nOld] = strText;
        if (pSim) {
            NormaliseAnalogSimulation(doc, element, *pSim);
            doc.m_mapSimSettings[nOld] = SimRecordOf(*pSim);
        }
    } else if (IsShiftLowOrHigh(nOld)) {
        doc.m_mapOperandNames[nOld] = strText;
    } else if (IsCoilElement(nOld)) {
        if (const CBlockObj* pCoil = doc.FindObjectByNumber(nOld))
            doc.m_mapOperandNames[pCoil->m_nOperand] = strText;
    }

    element.m_nOperand = sheet.LadderPage().nOperand;
    const bool bShownOperand = HasSimulationSettings(nOld) || IsShiftLowOrHigh(nOld);
    if (element.m_nOperand != nOld && bShownOperand && !OperandStillUsed(doc, element, nOld))
        host.RemoveOperandWidgets(nOld);
}

}  // namespace LadderMapping

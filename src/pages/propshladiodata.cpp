#include "pages/propshladiodata.h"

#include "model/dorvadoc.h"
#include "pages/iomapping.h"
#include "pages/proppageladiodata.h"
#include "simulation/analogrange.h"
#include "simulation/simulationpagedata.h"

namespace LadderSheetApply {

bool HasSimulationPage(int nReference) {
    return LadderMapping::IsInputOperand(nReference) || LadderMapping::IsFunctionKeyOperand(nReference) ||
           LadderMapping::IsAnalogInputOperand(nReference);
}

namespace {

void CopyValues(const SimulationPageData& sim, IoBlockParams& record) {
    record.bAutoRange = sim.bAutoRange;
    record.nInputKind = sim.nKind;
    record.nSimValue = sim.nValue;
    record.nMinimum = sim.nMinimum;
    record.nMaximum = sim.nMaximum;
}

}  // namespace

IoBlockParams BuildRecord(CDorvaDoc& doc, CBlockObj& element, const QString& strComment,
                          SimulationPageData* pSim, CPropPageLadIOData& page, bool bSimulating) {
    IoBlockParams record;
    record.nBlockNumber = element.m_nNumber;
    record.strComment = strComment;
    const int nReference = page.m_members.nOperand;
    if (pSim &&
        (LadderMapping::IsInputOperand(nReference) || LadderMapping::IsFunctionKeyOperand(nReference))) {
        NormaliseSimulationValues(pSim->bAutoRange, pSim->nKind, pSim->nValue, pSim->nMinimum,
                                  pSim->nMaximum);
        CopyValues(*pSim, record);
        pSim->bValueChanged = 0;
    } else if (pSim && LadderMapping::IsAnalogInputOperand(nReference)) {
        LadderMapping::NormaliseAnalogSimulation(doc, element, *pSim);
        doc.m_mapSimSettings[nReference] = LadderMapping::SimRecordOf(*pSim);
        CopyValues(*pSim, record);
        pSim->bValueChanged = 0;
        AnalogRange::UpdateAnalogRange(doc, element, bSimulating);
    }
    page.LadRefFromText();
    record.nOperandNumber = page.m_members.nOperand;
    return record;
}

}  // namespace LadderSheetApply

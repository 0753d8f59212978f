#include "simulation/simulationmode.h"

#include "blocks/simlifecycle.h"
#include "model/dorvadoc.h"
#include "simulation/analogrange.h"
#include "simulation/scanorder.h"
#include "view/vieweditor.h"

namespace SimulationMode {

namespace {

void SetPowerRail(CDorvaDoc& doc, int nValue) {
    if (doc.IsLadder() && !doc.m_listPowerRail.empty())
        doc.m_listPowerRail.front()->m_nValue[kFirstOutputSlot] = nValue;
}

}  // namespace

void Enter(CViewEditor& editor, const SYSTEMTIME& now, ISimServices* pServices) {
    editor.EndDrag();
    if (editor.m_nEditMode == MODE_CONNECT || editor.m_nConnectStep > 0 || editor.m_bPinDrag)
        editor.CancelConnect();
    CDorvaDoc& doc = editor.Doc();
    editor.m_nEditMode = MODE_SIMULATION;
    doc.m_bSimulating = 1;
    editor.DeselectAll();
    editor.m_pCurBlock = nullptr;
    editor.m_pCurLine = nullptr;
    SetPowerRail(doc, 1);
    BuildScanOrder(doc);
    ViewContext ctx = editor.MakeContext();
    ctx.stSimNow = now;
    ctx.pServices = pServices;
    ctx.sim.nRunState = SIM_RUNNING;
    for (const auto& pObj : doc.m_listObjects) {
        // An analog input takes the range of the blocks it feeds, its value
        // starts at the minimum of that range, and its word is then the
        // position of that minimum (200 in front of a 4..20 mA sensor).
        const bool bAnalogInput = pObj->IsKindOfClass("CBlockAnalogIn");
        if (bAnalogInput) AnalogRange::UpdateAnalogRange(doc, *pObj, false);
        EnterSimulation(*pObj, ctx);
        if (bAnalogInput) AnalogRange::UpdateAnalogRange(doc, *pObj, true);
    }
}

void LeaveMode(CViewEditor& editor) {
    editor.m_nEditMode = MODE_SELECT;
    editor.Doc().m_bSimulating = 0;
}

void ResetAfterLeaving(CViewEditor& editor) {
    CDorvaDoc& doc = editor.Doc();
    SetPowerRail(doc, 0);
    const ViewContext ctx = editor.MakeContext();
    for (const auto& pObj : doc.m_listObjects) LeaveSimulation(*pObj, ctx);
}

}  // namespace SimulationMode

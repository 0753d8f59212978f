#include "pages/referencedpairdata.h"

#include "pages/dataexchange.h"

CReferencedPairData::CReferencedPairData(int nDialogId, int nUnitLabel)
    : CParamFrameData(nDialogId), m_nUnitLabel(nUnitLabel) {
    m_refs.resize(1);
}

void CReferencedPairData::ShowUnitLabel(IDialogControls& c, bool bReferenced) {
    c.SetText(m_nUnitLabel, UnitLabel(m_texts, bReferenced));
}

void CReferencedPairData::OnReference(IDialogControls& c, int k) {
    CParamFrameData::OnReference(c, k);
    ShowUnitLabel(c, m_refs[0].bOn != 0);
}

void CReferencedPairData::OnOK(IDialogControls&) {
    if (m_refs[0].bOn) {
        ClearConstant();
        return;
    }
    ClearInactiveReferences();
}

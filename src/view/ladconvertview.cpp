#include "view/ladconvertview.h"

#include "view/dorvaview.h"
#include "view/ladconverter.h"

bool ConvertLadderInView(QWidget* pViewWidget, const CDorvaDoc& ladder, QString* pError) {
    auto* pView = dynamic_cast<CDorvaView*>(pViewWidget);
    if (!pView) return true;
    const bool bConverted = ConvertLadToFbd(*pView->EditOps(), ladder, pError);
    if (bConverted) pView->ShowDiagramStart();
    pView->update();
    return bConverted;
}

#include "model/viewcontext.h"

#include "model/dorvadoc.h"

int ViewContext::DiagramKind() const { return pDoc ? pDoc->m_nDiagramKind : DIAGRAM_FBD; }

uint16_t ViewContext::HardwareType() const { return pDoc ? pDoc->HardwareType() : kDefaultHardwareType; }

#include "view/diagramcanvas.h"

#include "view/diagramreach.h"

void CDirectCanvas::Block(const CBlockObj& block, uint64_t, DrawFn draw) {
    if (Reaches(DiagramReach::Block(block))) draw(m_dc);
}

void CDirectCanvas::Line(const CConnectLineObj& line, uint64_t, DrawFn draw) {
    if (Reaches(DiagramReach::Line(line))) draw(m_dc);
}

void CDirectCanvas::Comment(const CBlockComment& comment, DrawFn draw) {
    if (Reaches(DiagramReach::Comment(comment))) draw(m_dc);
}

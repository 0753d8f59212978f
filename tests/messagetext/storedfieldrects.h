#pragma once

#include <vector>

#include "blocks/msgtextblock.h"
#include "model/diagramrect.h"
#include "model/widget.h"

// The rectangles a message text keeps with its first set's fields, line by
// line in list order: what the project file stores of their places.
inline std::vector<DiagramRect> StoredRects(const CBlockMSGTEXT& text) {
    std::vector<DiagramRect> rects;
    for (int nLine = 0; nLine < CBlockMSGTEXT::kLines; ++nLine)
        for (size_t i = 0; i < text.FieldArray(nLine).size(); ++i)
            if (const CWidget* pField = text.FieldAt(nLine, i)) rects.push_back(pField->m_rect);
    return rects;
}

#include "view/separationroom.h"

#include <algorithm>

#include "model/connectlineobj.h"
#include "model/dorvadoc.h"

SeparationRoom RoomForSeparation(const CDorvaDoc& doc) {
    const size_t nLines = doc.m_listLines.size();
    size_t nSegments = 0;
    for (const auto& p : doc.m_listLines) nSegments += std::max<size_t>(p->m_route.size(), 1) - 1;
    return {doc.m_listObjects.size() + 2 * nLines, 2 * nLines, 3 * nLines, 3 * nSegments};
}

#include "autolayout/connectorink.h"

#include "autolayout/pairresolution.h"
#include "model/blockmale.h"
#include "model/blockobj.h"

DiagramRect ConnectorInk(const CBlockObj& connector) {
    const bool bMale = connector.m_nType == kTypeConnectorMale;
    const int x = connector.m_ptPos.x();
    const int y = connector.m_ptPos.y();
    // The right and bottom edges of the mark are drawn: one unit past the body.
    return {bMale ? x - kConnectorStub : x, y, x + connector.m_nWidth + 1 + (bMale ? 0 : kConnectorStub),
            y + connector.m_nHeight + 1};
}

DiagramRect SpotRect(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    if (!IsConnectorBlock(block)) return rc;
    if (block.m_nType == kTypeConnectorMale)
        rc.left -= kConnectorStub;
    else
        rc.right += kConnectorStub;
    return rc;
}

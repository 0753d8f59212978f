#include "autolayout/connectorink.h"

#include "autolayout/pairresolution.h"
#include "model/blockmale.h"
#include "model/blockobj.h"

DiagramRect ConnectorInk(const CBlockObj& connector) {
    // The right and bottom edges of the mark are drawn: one unit past the body.
    DiagramRect rc = SpotRect(connector);
    ++rc.right;
    ++rc.bottom;
    return rc;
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

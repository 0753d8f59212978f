#include "autolayout/connectorink.h"

#include "autolayout/pairresolution.h"
#include "model/blockmale.h"
#include "model/blockobj.h"

namespace {

DiagramRect BodyOf(const CBlockObj& block) {
    DiagramRect rc;
    block.GetBodyRect(rc);
    return rc;
}

}  // namespace

DiagramRect ConnectorInk(const CBlockObj& connector) { return ConnectorInk(connector, BodyOf(connector)); }

DiagramRect SpotRect(const CBlockObj& block) { return SpotRect(block, BodyOf(block)); }

DiagramRect ConnectorInk(const CBlockObj& connector, const DiagramRect& rcBody) {
    // The right and bottom edges of the mark are drawn: one unit past the body.
    DiagramRect rc = SpotRect(connector, rcBody);
    ++rc.right;
    ++rc.bottom;
    return rc;
}

DiagramRect SpotRect(const CBlockObj& block, const DiagramRect& rcBody) {
    DiagramRect rc = rcBody;
    if (!IsConnectorBlock(block)) return rc;
    if (block.m_nType == kTypeConnectorMale)
        rc.left -= kConnectorStub;
    else
        rc.right += kConnectorStub;
    return rc;
}

#pragma once

#include "model/blockobj.h"

class CConnectLineObj;
class CDorvaDoc;
class CWiringPass;

// How the connection rules see through a connector pair: a CBlockMale and a
// CBlockFemale numbered 2000 apart stand for one wire, from the block that
// drives the Male to the block whose input the Female feeds.

inline bool IsConnectorBlock(const CBlockObj& block) { return block.IsConnectorHalf(); }
// A line of a connector pair: one of its ends is at a Male or a Female.
bool IsPairLine(const CConnectLineObj& line);

// The other half of a connector's pair (a Female's number is its Male's +
// 2000); null for any other block and for a connector without partner.
CBlockObj* ConnectorPartner(const CDorvaDoc& doc, const CBlockObj* pConnector);

// The line into the partner of a connector (the pair's other line), or null
// for any other block and for a connector without partner or partner's line.
// A wiring pass, when one is given, finds that line in its index.
const CConnectLineObj* PairLineBeyond(const CDorvaDoc& doc, const CBlockObj* pConnector,
                                      CWiringPass* pPass = nullptr);

// The block beyond a connector's pair: the first block of the pair's other
// line (from a Female the driver, PairSource::LineFeeding, through pairs
// that feed pairs; from a Male the driven block); *pPin then becomes that
// line's first pin. Any other block, and a connector whose pair carries
// nothing, stands for itself (the pin unchanged).
const CBlockObj* BlockBeyondPair(const CDorvaDoc& doc, const CBlockObj* pBlock, int* pPin = nullptr,
                                 CWiringPass* pPass = nullptr);
CBlockObj* BlockBeyondPair(const CDorvaDoc& doc, CBlockObj* pBlock, int* pPin = nullptr,
                           CWiringPass* pPass = nullptr);

// Both halves of the connector's pair are there and wired: a line from a
// driver into the Male (or from a Female whose pairs carry one) and a line
// from the Female to an input. A separation that cannot leave its pair so
// is taken back.
bool IsPairWhole(const CDorvaDoc& doc, const CBlockObj& connector, CWiringPass* pPass = nullptr);

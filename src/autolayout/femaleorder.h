#pragma once

#include <vector>

class CBlockObj;
class CCrossingIndex;
class CDorvaDoc;
class CNetClearance;
struct ViewContext;

// Puts the Females that feed pins of one block in the order of those pins,
// top to bottom, where a separation pass left them out of it (the first
// placed took the spot the next one needed): the Females trade places and
// their lines take verticals that keep apart from other nets, blocks and
// texts; a Female whose new place stands level with the row into another
// pin of the block, or whose line finds no clear route from there, moves a
// few units up or down where it is free. Where the lines find no routes
// so, they are packed: their verticals a pitch apart from the pins' side,
// none crossing another of the group, and a Female that moves takes the
// Females beyond it still to be routed along. A block whose Females' lines
// find no such routes keeps them as they stood. The clearance and the
// index follow the lines' routes. The view measures the texts the Females
// draw. Gives the Females of the blocks it left so, to look for spots of
// their own in the order of the pins.
std::vector<CBlockObj*> OrderFemalesByPins(CDorvaDoc& doc, const ViewContext& view, CNetClearance& clearance,
                                           CCrossingIndex& index);

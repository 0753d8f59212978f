#pragma once

#include <vector>

class CConnectLineObj;
class CNetClearance;

// How the routes of a line are judged: through what is gathered once for
// all of them, passing over a line whose first track already runs into a
// block or text or whose pin another net comes near, or each by a search
// of the diagram (for the tests that compare the two).
enum class RouteJudgement { kGathered, kEachBySearch };

// Which verticals a line tries: the middle between its pins and a dozen
// tracks on either side, or every track of the room between the pins (a
// converted ladder, whose columns leave room for the trunks of its nets
// beside the blocks rather than around the middle).
enum class TrackSearch { kNearMiddle, kWholeRoom };

// Routes the lines of a diagram the program lays out itself (an upload, a
// converted ladder) so that each net reads apart from the others: a line
// from an output to an input right of it runs along the output's height to
// a vertical, down or up it to the input's height, and on to the input; the
// vertical is chosen among the free ones between the two (tracks kept
// apart), one that no other net's line runs along or comes near, that
// passes no junction dot, block or text of another block, the net's own
// vertical where it can share it. The other lines keep their routes. The
// lines are taken in order and each settled route joins the clearance;
// returned are the lines for which no such vertical exists (they keep
// their routes and stay out of the clearance). pRouted, where given,
// receives the lines given a route.
std::vector<CConnectLineObj*> RouteNetsApart(const std::vector<CConnectLineObj*>& lines,
                                             CNetClearance& clearance,
                                             RouteJudgement judgement = RouteJudgement::kGathered,
                                             TrackSearch search = TrackSearch::kNearMiddle,
                                             std::vector<CConnectLineObj*>* pRouted = nullptr);

// The lines of connector pairs that the spots of their connectors left
// running along another net, through its junction dots or over a text, each
// given the first vertical between its ends that reads apart, as above,
// or where none does the first that keeps off the unit beside every other
// net's line and clear of the rest, on the tracks tried or, where none is,
// between them, nearest the middle first; the others keep their routes.
// Returns the lines routed anew.
std::vector<CConnectLineObj*> RoutePairLinesApart(const std::vector<CConnectLineObj*>& lines,
                                                  CNetClearance& clearance,
                                                  RouteJudgement judgement = RouteJudgement::kGathered);

// Units a vertical keeps from the pins at its ends, and from the lines of
// other nets (tracks are this far apart).
constexpr int kTrackStub = 5;
constexpr int kTrackPitch = 5;

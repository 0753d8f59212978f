#pragma once

#include <vector>

class CBlockObj;
class CDorvaDoc;
struct ReferenceGroup;

// References 1 .. n of a block into a page's reference groups, each on when
// its block is there; back after OK into the use flags and referenced blocks
// (the groups carry no parameter index).
void FillReferenceGroups(const CBlockObj& block, const CDorvaDoc& doc, std::vector<ReferenceGroup>& refs);
void WriteReferenceGroups(CBlockObj& block, const std::vector<ReferenceGroup>& refs);

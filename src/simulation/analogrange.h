#pragma once

#include <set>
#include <vector>

class CBlockAnalog;
class CBlockObj;
class CDorvaDoc;

// The value ranges of simulated inputs. An analog input (or a ladder analog
// contact) takes its range from the analog function blocks it feeds, its
// consumers; a frequency input has a plain range. The functions work on the
// document alone; bSimulating says whether the view simulates, which adds the
// slider position of analog inputs: their place in their range, 0..1000
// (200..1000 in front of a 4..20 mA sensor), which is also the word they
// deliver to the blocks they feed.
namespace AnalogRange {

// Consumer walk state: the consumers found, and the blocks walked through
// (so that a loop through analog flags ends).
struct AnalogChain {
    std::vector<CBlockAnalog*> consumers;
    std::set<const CBlockObj*> visited;
};

// Appends the consumers reachable from the block to the chain.
void CollectAnalogChain(const CDorvaDoc& doc, CBlockObj& start, AnalogChain& chain);
std::vector<CBlockAnalog*> CollectAnalogChain(const CDorvaDoc& doc, CBlockObj& start);

// Recomputes the input's minimum and maximum, clamps its value, writes a
// contact's operand record back (created when missing) and, while
// simulating, sets an analog input's slider position as its word
// (m_nWordValue).
void UpdateAnalogRange(CDorvaDoc& doc, CBlockObj& input, bool bSimulating);

// Runs UpdateAnalogRange on every analog input that feeds the analog
// function block (types 803..807, 818, 819; others are ignored).
void UpdateAnalogSourceRanges(CDorvaDoc& doc, CBlockObj& block, bool bSimulating);

// The range the Simulation page offers for an analog input or analog
// contact: that of its consumers when they agree, else -32767..32767. False
// (outputs untouched) for any other block.
bool GetAnalogRange(const CDorvaDoc& doc, CBlockObj& input, int& nMax, int& nMin);

// A real slider position as a whole one: a first decimal digit of 5 or more
// moves it one unit away from zero, then it is truncated towards zero.
int RoundSliderPosition(double x);

}  // namespace AnalogRange

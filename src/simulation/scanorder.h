#pragma once

class CBlockObj;
class CDorvaDoc;

// The order in which a simulation evaluates a diagram: the document's object
// list itself, rebuilt on entering simulation. It stays after leaving, so it
// is also the drawing and saving order.
namespace ScanOrder {

// Group of the objects no group takes.
constexpr int kUngrouped = 10;

// Group of an object in the scan order, 0..9 for the ten groups (inputs,
// function blocks, outputs, flags, analog outputs, analog flags, open
// connectors, male connectors, female connectors, data logs); 10 for an object
// no group takes. Classes are tested in the order inputs, male connector,
// female connector, function blocks, then the rest, so a class is placed by
// the first test it passes.
int GroupOf(const CBlockObj& block);

}  // namespace ScanOrder

// Sorts the object list by group and, within a group, by ascending block
// number; equal numbers keep their previous order. Objects no group takes are
// kept after the ten groups in their previous order, so that neither the
// simulation nor a later save loses them.
void BuildScanOrder(CDorvaDoc& doc);

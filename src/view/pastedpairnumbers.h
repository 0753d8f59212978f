#pragma once

#include <memory>
#include <vector>

class CBlockObj;
class CDorvaDoc;

// The numbers pasted connectors take in the document, per pasted block (-1
// for any other block, and where the document has no number left: it is
// then numbered as any added element). A Male and a Female copied as one
// pair (their copied numbers 2000 apart) share a pair number that is free
// for both halves, so that each pairs with the copy of its own partner,
// whatever their order on the clipboard; a connector copied without its
// partner takes a number whose partner number is free too. Neither pairs
// with a connector already in the document.
std::vector<int> PastedConnectorNumbers(const CDorvaDoc& doc,
                                        const std::vector<std::unique_ptr<CBlockObj>>& blocks);

#pragma once

#include <QString>
#include <vector>

class CBlockMSGTEXT;
class CDorvaDoc;

// Which message texts the simulated display shows as pages, in which order,
// and which page it brings forward as texts turn on and off. No widgets:
// the display sheet asks these with its pages' block numbers.
namespace DisplayPages {

// The tab title of a page: the priority of its text ("0" to "30"); an
// unassigned or larger priority shows its own number.
QString Title(int nPriority);

// Puts the text before the first one of greater priority, or at the end:
// texts of equal priority keep the order in which they come.
void InsertByPriority(std::vector<CBlockMSGTEXT*>& texts, CBlockMSGTEXT* pText);

// The message texts of the document in page order.
std::vector<CBlockMSGTEXT*> SortedTexts(const CDorvaDoc& doc);

// The page shown when the display opens: the last whose text's En input is
// on, page 0 when none is. Pages are given by block number.
int FirstShownPage(const CDorvaDoc& doc, const std::vector<int>& pages);

// The page to show after the text of nBlockNumber turned on (nMode 1) or off
// (nMode 2) while page nActive is shown.
int PageAfterChange(const CDorvaDoc& doc, const std::vector<int>& pages, int nActive, int nMode,
                    int nBlockNumber);

}  // namespace DisplayPages

#pragma once

#include "pages/blockfamilymapping.h"

// The field mapping of the message-text block (810) and its page by series:
// on the newer series the name, flags, priority, both sets' cells (only the
// page's edited rectangle goes back), the 14 settings words and the fields
// of both sets; on the older series one set of 5 x 13 cells and the set 1
// fields that show a block. A new priority frees the old one in the view's
// table and takes the new one (a priority outside 0..15 marks and frees nothing).
class CMessageTextMapping : public IBlockFamilyMapping {
public:
    void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
              bool bModeless) const override;
    void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const override;
};

namespace FamilyRow {
constexpr int kMessageText = 27;
}  // namespace FamilyRow

#pragma once

#include <memory>
#include <vector>

class CBlockObj;
class CDorvaDoc;
class IBlockPropertiesHost;
class IBlockSheet;
struct ReferenceGroup;

// How the fields of one block family travel between the block and its
// sheet's pages. Fill runs before a sheet opens (modal or modeless);
// WriteBack after OK of a modal sheet, with the family's follow-up work. The
// comment goes both ways in the bridge for every family; the parameter
// record of a modeless sheet's Apply reuses the same mapping.
class IBlockFamilyMapping {
public:
    virtual ~IBlockFamilyMapping() = default;

    virtual void Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc,
                      bool bModeless) const = 0;
    virtual void WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost& host) const = 0;
};

// The families in dispatch order: the run-time class tests of the Block
// Properties command. A class also matches its derived classes; the first
// row that matches wins. Rows whose mapping is not built yet carry none:
// their sheet still opens with its comment page.
class CBlockFamilyTable {
public:
    enum SheetKind { kBlockSheet, kLadderSheet };
    struct Row {
        int nOrder;
        std::vector<const char*> classNames;
        SheetKind kind;
        std::shared_ptr<const IBlockFamilyMapping> pMapping;
    };

    // The 35 rows, without mappings.
    CBlockFamilyTable();

    // Sets the mapping of the row with that order number.
    void SetMapping(int nOrder, std::shared_ptr<const IBlockFamilyMapping> pMapping);
    // The first row whose classes the block belongs to; null for a block of no listed class.
    const Row* Find(const CBlockObj& block) const;
    const std::vector<Row>& Rows() const { return m_rows; }

private:
    std::vector<Row> m_rows;
};

// Order numbers of the rows this subsystem maps itself.
namespace FamilyRow {
constexpr int kOperandElements = 1;
constexpr int kStatusBlocks = 2;
constexpr int kLadderContacts = 3;
constexpr int kLadderCoils = 4;
constexpr int kBasicLogic = 5;
}  // namespace FamilyRow

// The table with every mapping built so far.
CBlockFamilyTable BuildFamilyTable();

// Reference k (1 to 4) of a block into a page's reference group: the
// referenced block, the on flag (from the use flag for the families whose
// table says so, else from the presence of the referenced block), the
// available flag (the document has a block to refer to) and the parameter
// index from its word. Back after OK: use flag, referenced block, word; the
// available flag is never written back.
void FillReference(const CBlockObj& block, int k, const CDorvaDoc& doc, bool bOnFromUseFlag, int nParamWord,
                   ReferenceGroup& group);
void WriteReference(CBlockObj& block, int k, const ReferenceGroup& group, int& nParamWord);
// References 1 .. n of a block (n: the first nGroups groups, all when -1)
// into a page's reference groups, each on when its block is there; back
// after OK into the use flags and referenced blocks (the groups carry no
// parameter index).
void FillReferenceGroups(const CBlockObj& block, const CDorvaDoc& doc, std::vector<ReferenceGroup>& refs,
                         int nGroups = -1);
void WriteReferenceGroups(CBlockObj& block, const std::vector<ReferenceGroup>& refs, int nGroups = -1);

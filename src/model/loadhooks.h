#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "platform/object.h"

class CBlockObj;

// What the project file needs of block classes that live in the block
// library: the document reads and writes their extra data through these
// interfaces, so the model does not depend on the library.

// The message-text block: its eight field arrays (CWidget objects), lines 1..4
// of the first character set, then lines 1..4 of the second. The document
// stores them after the connection lines.
class IMessageTextFieldArrays {
public:
    static constexpr int kFieldArrays = 8;
    virtual ~IMessageTextFieldArrays() = default;
    // Array i (0..7); owned by the block.
    virtual std::vector<std::unique_ptr<CObject>>& FieldArray(int i) = 0;
};

// The data-log block: its logged items, whose block pointers the document
// resolves after loading.
class IDataLogItems {
public:
    static constexpr int kMaxItems = 32;
    virtual ~IDataLogItems() = default;
    // Sets the number of items; new items are empty.
    virtual void ResizeItems(int nCount) = 0;
    virtual int ItemCount() const = 0;
    // The item as the page lists it; a block item begins with "B".
    virtual QString ItemName(int i) const = 0;
    // The operand or block number of the item.
    virtual int ItemOperand(int i) const = 0;
    virtual void SetItemBlock(int i, CBlockObj* pBlock) = 0;
};

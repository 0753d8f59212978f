#pragma once

#include <QString>

#include "pages/blockfamilymapping.h"

class CBlockObj;
class CDorvaDoc;
class IBlockPropertiesHost;

// The caption of a block's sheet: its operand or number text, a blank, and
// its bracketed type name (none when the type has no entry).
QString BlockSheetCaption(const CDorvaDoc& doc, const CBlockObj& block);

// The bridge between a diagram element and its property sheet (the block
// part of the Block Properties command): the family by the element's class,
// then a modal sheet while the view edits (fill, run, write back after OK,
// one undo snapshot) or a modeless one while it simulates (fill, show).
class CBlockPropertiesBridge {
public:
    CBlockPropertiesBridge(IBlockPropertiesHost& host, const CBlockFamilyTable& families)
        : m_host(host), m_families(families) {}

    // Opens the block's sheet. False when nothing was done that needs a
    // repaint: a modeless sheet of the block is already open.
    bool OpenBlockProperties(CBlockObj& block);

private:
    bool OpenBlockSheet(CBlockObj& block, const CBlockFamilyTable::Row& row, const QString& strCaption);
    bool OpenLadderSheet(CBlockObj& element, const QString& strCaption);

    IBlockPropertiesHost& m_host;
    const CBlockFamilyTable& m_families;
};

#pragma once

#include <QString>
#include <functional>
#include <memory>

class CBlockObj;
class CDorvaDoc;
class IBlockSheet;
class ILadderSheet;

// What the block properties bridge needs of the view: its document and
// state, the follow-up work of an edited block, and the sheets. The widget
// layer implements it over the diagram view; tests use a fake.
class IBlockPropertiesHost {
public:
    virtual ~IBlockPropertiesHost() = default;

    virtual CDorvaDoc& Doc() = 0;
    virtual bool IsSimulating() const = 0;

    // Relinks the lines that still hold a block's old number.
    virtual void UpdateLineEndNumbers(int nOldNumber) = 0;
    // Removes the message-text fields that show the block, or the operand.
    virtual void RemoveBlockWidgets(const CBlockObj& block) = 0;
    virtual void RemoveOperandWidgets(int nOperand) = 0;
    // Runs a sheet's write-back. A name, comment or symbol name it changes
    // changes what blocks draw above themselves: those that then lie past
    // their rooms move back inside, as part of the same edit.
    virtual void WriteBackKeepingRooms(const std::function<void()>& writeBack) { writeBack(); }

    // A modal block sheet for the type code; null when none can be made.
    virtual std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) = 0;
    // The ladder element sheet of the element; null while the view has none.
    virtual std::unique_ptr<ILadderSheet> CreateLadderSheet(CBlockObj& element, const QString& strCaption) {
        return nullptr;
    }

    // Modeless sheets while the view simulates. A sheet is open for the
    // block number (or the ladder element); a new sheet is made for the block
    // (null when one is open or none can be made) and, once filled, shown.
    virtual bool IsBlockSheetOpen(int nNumber) const { return false; }
    virtual IBlockSheet* CreateModelessBlockSheet(CBlockObj& block, const QString& strCaption) {
        return nullptr;
    }
    virtual void ShowBlockSheetModeless(IBlockSheet& sheet) {}
    virtual bool IsLadderSheetOpen(const CBlockObj& element) const { return false; }
    virtual ILadderSheet* CreateModelessLadderSheet(CBlockObj& element, const QString& strCaption) {
        return nullptr;
    }
    virtual void ShowLadderSheetModeless(ILadderSheet& sheet) {}
};

#pragma once

#include <QString>

#include "view/blockparamrecords.h"

class CBlockObj;
class CDorvaDoc;
class MsgPriorityTable;

// What the apply handler needs of the view besides the document: its mode,
// its current element, and the follow-up work of a changed block. The diagram
// view implements it; tests use a fake.
class IApplyParamsHost {
public:
    virtual ~IApplyParamsHost() = default;

    virtual CDorvaDoc& Doc() = 0;
    virtual bool IsSimulating() const = 0;
    virtual CBlockObj* CurrentBlock() const = 0;
    virtual void SetCurrentBlock(CBlockObj* pBlock) = 0;
    // The message-text priorities in use.
    virtual MsgPriorityTable& MsgPriorities() = 0;

    // Relinks the lines that still hold a block's old number.
    virtual void UpdateLineEndNumbers(int nOldNumber) = 0;
    // Removes the message-text fields that show the block.
    virtual void RemoveBlockWidgets(const CBlockObj& block) = 0;
    // The open sheet of the old number now edits the new one; false when none is open.
    virtual bool RenumberOpenSheet(int nOldNumber, int nNewNumber) = 0;
    // Rebuilds the Inputs or Outputs panel (while they exist) and shows the block's state.
    virtual void RebuildInputBar(CBlockObj& block) = 0;
    virtual void RebuildOutputBar(CBlockObj& block) = 0;
    // Runs the message-text blocks and opens, switches or closes the display.
    virtual void ShowMessageTextsDisplay() = 0;
    // A priority changed while simulating: an existing display is closed and
    // made anew, so that its pages follow the new order.
    virtual void RecreateMessageTextsDisplay() = 0;
    virtual void InvalidateView() = 0;
};

// The view's handling of an applied parameter record, without widgets: writes the record
// of a modeless sheet into its block, family by family, and does the
// follow-up work of a changed block (renumbering and relinking I/O elements,
// panels, message-text priorities and display). The record is only read
// during the call.
class CBlockParamApplier {
public:
    explicit CBlockParamApplier(IApplyParamsHost& host) : m_host(host) {}

    void Apply(int nTypeCode, const BlockParamRecord& record);

    // The record would give the operand element the number of another
    // element of the document; such a record is refused.
    static bool TakesNumberOfAnother(const CDorvaDoc& doc, const CBlockObj& block, const IoBlockParams& r);

private:
    void Dispatch(CBlockObj& block, const BlockParamRecord& record);
    void ApplyIo(CBlockObj& block, const IoBlockParams& r);
    void ApplyLadder(CBlockObj& element, const IoBlockParams& r);
    void ApplyHoursCounter(CBlockObj& block, const GeneralBlockParams& r);
    void ApplyMessageText(CBlockObj& block, const MsgTextBlockParams& r);
    // Sets the first output of an input by its new simulation kind (remembered: the kind before).
    void FollowInputKind(CBlockObj& block, int nKind, int nRememberedKind);

    IApplyParamsHost& m_host;
};

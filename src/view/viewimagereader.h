#pragma once

#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"

class CViewEditOps;

// The upload reader's view of a new document: the view's own factory,
// connect steps, connector pairs and scroll sizes.
class CViewImageReader : public IImageReaderView {
public:
    explicit CViewImageReader(CViewEditOps& ops) : m_ops(ops) {}

    std::unique_ptr<CBlockObj> CreateBlockByType(int nType) override;
    void ConnectStep(QPoint pt) override;
    void CancelConnection() override;
    int LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const override;
    int SeparateCrossingLines() override;
    int UndoOnConnect() const override;
    void SetUndoOnConnect(int bOn) override;
    void UpdateScrollSizes() override;

private:
    CViewEditOps& m_ops;
};

// Rebuilds the view's (new, empty) document from an uploaded image that lies
// in the builder in working byte order: the operand maps, the settings
// regions, then the diagram. The upload calls it and reports anything but a
// complete outcome as a failure; the undo snapshot is the upload's.
ImageRebuildOutcome RebuildUploadedDocument(CDorvaCoreRule& builder, CViewEditOps& ops);

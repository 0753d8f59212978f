#pragma once

#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "view/vieweditops.h"

// The upload reader's view of a new document: the view's own factory,
// connect steps, connector pairs and scroll sizes. The reader wires the
// diagram after it has laid it out, from the first connect step to the
// separation of crossing lines: a wiring pass of the view spans that stretch.
class CViewImageReader : public IImageReaderView {
public:
    explicit CViewImageReader(CViewEditOps& ops);
    ~CViewImageReader() override;

    std::unique_ptr<CBlockObj> CreateBlockByType(int nType) override;
    void ConnectStep(QPoint pt) override;
    void CancelConnection() override;
    int LinesOfBlock(std::vector<CConnectLineObj*>& lines, const CBlockObj* pBlock) const override;
    void RemoveLines() override;
    int SeparateCrossingLines() override;
    int UndoOnConnect() const override;
    void SetUndoOnConnect(int bOn) override;
    void UpdateScrollSizes() override;

private:
    CViewEditOps& m_ops;
    std::unique_ptr<CViewEditOps::WiringPass> m_pWiring;
};

// Rebuilds the view's (new, empty) document from an uploaded image that lies
// in the builder in working byte order: the operand maps, the settings
// regions, then the diagram. The upload calls it and reports anything but a
// complete outcome as a failure; the undo snapshot is the upload's.
ImageRebuildOutcome RebuildUploadedDocument(CDorvaCoreRule& builder, CViewEditOps& ops);

#pragma once

#include "comm/programtransfer.h"

class CDorvaApp;
class CMainFrame;

// The new project of an upload in the running program: File/New of a
// function block diagram without the Properties sheet, rebuilt through its
// diagram view's editing logic.
class CUploadTarget : public IUploadTarget {
public:
    CUploadTarget(CDorvaApp& app, CMainFrame& frame) : m_app(app), m_frame(frame) {}

    CDorvaDoc* CreateUploadDocument() override;
    ImageRebuildOutcome RebuildDocument(CDorvaCoreRule& builder, CDorvaDoc& doc) override;
    void FinishUploadDocument(CDorvaDoc& doc) override;

private:
    CDorvaApp& m_app;
    CMainFrame& m_frame;
};

// The new project of an upload as a test receives it: a document with its
// view's editing logic, rebuilt from the bytes the device sent.
#pragma once

#include "comm/programtransfer.h"
#include "image/rebuildfixture.h"
#include "model/undostore.h"

namespace transfer {

class TestUploadTarget : public IUploadTarget {
public:
    CDorvaDoc* CreateUploadDocument() override {
        m_pTarget = std::make_unique<rebuild::UploadTarget>();
        return &m_pTarget->doc;
    }
    ImageRebuildOutcome RebuildDocument(CDorvaCoreRule& builder, CDorvaDoc& doc) override {
        EXPECT_EQ(&doc, &m_pTarget->doc);
        m_settings = builder.m_pSection[0];
        m_code = builder.m_pSection[1];
        m_texts = builder.m_pMsgText;
        return RebuildUploadedDocument(builder, m_pTarget->ops);
    }
    void FinishUploadDocument(CDorvaDoc& doc) override {
        doc.UndoStore().SaveSnapshot(doc);
        ++m_nFinished;
    }

    std::unique_ptr<rebuild::UploadTarget> m_pTarget;
    // The uploaded image in working byte order, as the reader got it.
    std::vector<uint8_t> m_settings, m_code, m_texts;
    int m_nFinished = 0;
};

}  // namespace transfer

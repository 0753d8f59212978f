// An upload rebuilt through the real editing logic of a diagram view: a new
// document with its view's editor and operations over a fake window and
// silent message boxes, and a builder holding an image the way the upload
// leaves it (working byte order).
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "image/dorvacorerule.h"
#include "image/downloadimage.h"
#include "image/imagechecksum.h"
#include "image/operandmaps.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"
#include "view/viewimagereader.h"

namespace rebuild {

inline void EnsureApplication() {
    static int argc = 1;
    static char arg0[] = "tamso_rebuild_test";
    static char* argv[] = {arg0, nullptr};
    static QGuiApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    }();
    (void)pApp;
}

// The new document of an upload and its view's editing logic.
struct UploadTarget {
    UploadTarget() : editor(doc, host), ops(editor, host, ui) {
        EnsureApplication();
        RegisterBlockLibrary();
        BuildParameterNameTable();
        editor.SetOperations(&ops);
        doc.m_sizePage = QSize(1100, 800);
        doc.m_rcExtent = {0, 0, 1100, 800};
    }
    UploadTarget(const UploadTarget&) = delete;
    UploadTarget& operator=(const UploadTarget&) = delete;

    CDorvaDoc doc{nullptr};
    QuietHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

// A builder allocated for an upload of the given sizes, as the upload makes it.
inline std::unique_ptr<CDorvaCoreRule> UploadBuilder(int nCodeSize, int nMsgTextBytes) {
    auto p = std::make_unique<CDorvaCoreRule>();
    p->m_nCodeSize = nCodeSize;
    p->m_nMsgTextBytes = nMsgTextBytes;
    p->AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, nMsgTextBytes / CDorvaCoreRule::kMsgTextRecordBytes);
    return p;
}

// What a device sends back after a download of the image: the wire copies,
// turned back into working order.
inline std::unique_ptr<CDorvaCoreRule> UploadOf(const DownloadImage& image) {
    const CDorvaCoreRule& sent = *image.pBuilder;
    const int nMsgBytes = int(image.MessageTextWire().size());
    auto p = UploadBuilder(sent.m_nCodeSize, nMsgBytes);
    MakeWireCopy(image.SettingsWire(), p->m_pSection[0]);
    MakeWireCopy(image.CodeWire(), p->m_pSection[1]);
    if (nMsgBytes > 0) MakeWireCopy(image.MessageTextWire(), p->m_pMsgText);
    return p;
}

}  // namespace rebuild

#pragma once

#include <gtest/gtest.h>

#include <QPoint>
#include <string>
#include <utility>
#include <vector>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

// The view's editing features over a document, a fake window and scripted
// message boxes, with the block library registered. ConnectStep is recorded:
// the connect feature is not part of these tests.
class ViewOpsTest : public ::testing::Test {
protected:
    class Ops : public CViewEditOps {
    public:
        using CViewEditOps::CViewEditOps;
        void ConnectStep(QPoint pt) override { connectSteps.push_back(pt); }
        void OpenBlockProperties(CBlockObj& block) override { propertiesOpened.push_back(&block); }
        std::vector<QPoint> connectSteps;
        std::vector<CBlockObj*> propertiesOpened;
    };

    // The fake window, counting the scroll-size updates.
    class Host : public FakeViewHost {
    public:
        void UpdateScrollSizes() override { ++nScrollSizeUpdates; }
        int nScrollSizeUpdates = 0;
    };

    ViewOpsTest() : editor(doc, host), ops(editor, host, ui) {
        TestApplication();
        RegisterBlockLibrary();
        // A drawing base of one 1000 x 800 page.
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        editor.SetOperations(&ops);
    }

    // The texts of the message boxes shown so far, emptied.
    std::vector<std::string> TakeMessages() { return ui.TakeTexts(); }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    // Appends n blocks of the type made by the factory, numbered as the document numbers them.
    void Fill(int nType, int n) {
        for (int i = 0; i < n; ++i) doc.m_listObjects.push_back(CreateBlockByType(nType, nullptr));
    }

    CDorvaDoc doc{nullptr};
    Host host;
    ScriptedUiServices ui;
    CViewEditor editor;
    Ops ops;
};

#pragma once

#include <QColor>
#include <QPoint>
#include <vector>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "diagramwiring.h"
#include "model/dorvadoc.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

// A document edited through the view's own operations: blocks placed as the
// user places them and wires routed as the user draws them, pin to pin.
class WiredDiagram {
protected:
    WiredDiagram() : editor(doc, host), ops(editor, host, ui) {
        TestApplication();
        RegisterBlockLibrary();
        editor.SetOperations(&ops);
        ops.m_bUndoOnConnect = 0;
    }

    CBlockObj* Place(int nType, QPoint pt) { return PlaceBlock(doc, ops, nType, pt); }
    void Connect(CBlockObj* pFrom, CBlockObj* pTo, int nPin) { ConnectPins(doc, ops, pFrom, pTo, nPin); }
    std::vector<DrawnLine> WiresAndFrames(QColor wire) const { return ::WiresAndFrames(doc, wire); }

    CDorvaDoc doc{nullptr};
    FakeViewHost host;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
};

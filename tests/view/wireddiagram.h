#pragma once

#include <QPoint>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockobj.h"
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

    CBlockObj* Place(int nType, QPoint pt) { return doc.AddObject(ops.PlaceBlock(nType, pt)); }

    // A wire from the first output of pFrom to input nPin of pTo.
    void Connect(CBlockObj* pFrom, CBlockObj* pTo, int nPin) {
        DiagramRect rcOut, rcIn;
        doc.GetObjectPinRect(rcOut, pFrom, kFirstOutputSlot);
        doc.GetObjectPinRect(rcIn, pTo, nPin);
        ops.ConnectStep(QPoint((rcOut.left + rcOut.right) / 2, (rcOut.top + rcOut.bottom) / 2), pFrom,
                        kFirstOutputSlot, true);
        ops.ConnectStep(QPoint((rcIn.left + rcIn.right) / 2, (rcIn.top + rcIn.bottom) / 2), pTo, nPin, true);
    }

    CDorvaDoc doc{nullptr};
    FakeViewHost host;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
};

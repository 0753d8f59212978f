#pragma once

// Diagrams drawn through the view's own operations, as the user draws them,
// and the lines they are drawn with.

#include <QColor>
#include <QPoint>
#include <string>
#include <vector>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/vieweditops.h"

// An upright line of the diagram and the colour it is drawn in.
struct DrawnLine {
    std::string strName;
    QPoint a;
    QPoint b;
    QColor colour;
};

// Places a block of the type at the point as the user places it.
inline CBlockObj* PlaceBlock(CDorvaDoc& doc, CViewEditOps& ops, int nType, QPoint pt) {
    return doc.AddObject(ops.PlaceBlock(nType, pt));
}

// A wire from the first output of pFrom to input nPin of pTo, drawn as the
// user draws it, pin to pin.
inline void ConnectPins(CDorvaDoc& doc, CViewEditOps& ops, CBlockObj* pFrom, CBlockObj* pTo, int nPin) {
    DiagramRect rcOut, rcIn;
    doc.GetObjectPinRect(rcOut, pFrom, kFirstOutputSlot);
    doc.GetObjectPinRect(rcIn, pTo, nPin);
    ops.ConnectStep(QPoint((rcOut.left + rcOut.right) / 2, (rcOut.top + rcOut.bottom) / 2), pFrom,
                    kFirstOutputSlot, true);
    ops.ConnectStep(QPoint((rcIn.left + rcIn.right) / 2, (rcIn.top + rcIn.bottom) / 2), pTo, nPin, true);
}

// Every segment of every wire, in the wires' colour, and every side of
// every block frame.
inline std::vector<DrawnLine> WiresAndFrames(const CDorvaDoc& doc, QColor wire) {
    std::vector<DrawnLine> lines;
    for (const auto& p : doc.m_listLines)
        for (size_t i = 1; i < p->m_route.size(); ++i)
            lines.push_back({"wire " + std::to_string(p->m_nSrcNumber) + " segment " + std::to_string(i),
                             p->m_route[i - 1], p->m_route[i], wire});
    for (const auto& p : doc.m_listObjects) {
        const int x = p->m_ptPos.x(), y = p->m_ptPos.y(), w = p->m_nWidth, h = p->m_nHeight;
        const std::string strBlock = "block " + std::to_string(p->m_nNumber);
        lines.push_back({strBlock + " top", {x, y}, {x + w, y}, Qt::black});
        lines.push_back({strBlock + " bottom", {x, y + h}, {x + w, y + h}, Qt::black});
        lines.push_back({strBlock + " left", {x, y}, {x, y + h}, Qt::black});
        lines.push_back({strBlock + " right", {x + w, y}, {x + w, y + h}, Qt::black});
    }
    return lines;
}

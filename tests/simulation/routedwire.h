#pragma once

#include <memory>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/diagramrect.h"
#include "model/dorvadoc.h"

// A line from the output of a to input nPin of b, routed as the view routes
// a plain connection (across, down, across), with b's source set to a.
inline void AddRoutedWire(CDorvaDoc& doc, CBlockObj& a, CBlockObj& b, int nPin) {
    b.m_nSource[size_t(nPin)] = a.m_nNumber;
    DiagramRect rcOut, rcIn;
    doc.GetObjectPinRect(rcOut, &a, kFirstOutputSlot);
    doc.GetObjectPinRect(rcIn, &b, nPin);
    const QPoint p((rcOut.left + rcOut.right) / 2, (rcOut.top + rcOut.bottom) / 2);
    const QPoint q((rcIn.left + rcIn.right) / 2, (rcIn.top + rcIn.bottom) / 2);
    auto line = std::make_unique<CConnectLineObj>();
    line->m_ptStart = p;
    line->m_ptEnd = q;
    line->m_route = {p, QPoint((p.x() + q.x()) / 2, p.y()), QPoint((p.x() + q.x()) / 2, q.y()), q};
    line->m_junctions.assign(4, QPoint(CConnectLineObj::kNoJunction, CConnectLineObj::kNoJunction));
    line->m_pSrc = &a;
    line->m_nSrcPin = kFirstOutputSlot;
    line->m_nSrcNumber = a.m_nNumber;
    line->m_pDst = &b;
    line->m_nDstPin = nPin;
    line->m_nDstNumber = b.m_nNumber;
    doc.AddLine(std::move(line));
}

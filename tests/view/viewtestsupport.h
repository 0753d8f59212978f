#pragma once

#include <QApplication>
#include <memory>
#include <vector>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "view/vieweditor.h"
#include "view/viewhost.h"

// One QApplication for the tests of a binary, on the offscreen platform.
inline QApplication& TestApplication() {
    static int argc = 1;
    static char arg0[] = "tamso_view_test";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

// Records what the edit-mode machine asks of its window.
class FakeViewHost : public IViewHost {
public:
    void InvalidateView() override { ++nRepaints; }
    void SetCapture() override { bCaptured = true; }
    void ReleaseCapture() override { bCaptured = false; }
    void SetFocus() override { bFocused = true; }
    void CloseValuePopup() override { ++nPopupCloses; }
    void SetViewCursor(int nCursorId) override { nCursor = nCursorId; }
    void ScrollPage(int nDirection) override { nScrolledPages += nDirection; }
    void ScrollToEnd(bool bBottom) override { nScrolledToEnd = bBottom ? 1 : -1; }
    void PostViewCommand(int nId) override { viewCommands.push_back(nId); }
    void PostFrameCommand(int nId) override { frameCommands.push_back(nId); }
    void ToggleSimulation() override { ++nSimulationToggles; }
    SimRunState SimulationState() const override { return simState; }

    int nRepaints = 0;
    bool bCaptured = false;
    bool bFocused = false;
    int nPopupCloses = 0;
    int nCursor = -1;
    int nScrolledPages = 0;
    int nScrolledToEnd = 0;
    int nSimulationToggles = 0;
    std::vector<int> viewCommands;
    std::vector<int> frameCommands;
    SimRunState simState{SIM_RUNNING, STEP_DISABLED, 0};
};

// Builders of small diagrams for the tests.
// Pages of the size, two across and two down.
inline void SetTwoByTwoPages(CDorvaDoc& doc, QSize sizePage) {
    doc.m_sizePage = sizePage;
    doc.m_rcExtent = {0, 0, 2 * sizePage.width(), 2 * sizePage.height()};
    doc.m_nPageLayout[0] = 2;
    doc.m_nPageLayout[1] = 2;
}

inline CBlockObj* AddBlock(CDorvaDoc& doc, int nType, QPoint pt, int nInputs = 4) {
    auto p = std::make_unique<CBlockObj>(nType, nInputs);
    p->m_ptPos = pt;
    p->m_nWidth = 25;
    p->m_nHeight = nInputs == 4 ? 40 : 36;
    return doc.AddObject(std::move(p));
}

// A line from output 10 of pFrom to input nPin of pTo, routed through its
// two pin points with a bend halfway.
inline CConnectLineObj* AddLine(CDorvaDoc& doc, CBlockObj* pFrom, CBlockObj* pTo, int nPin = 0) {
    auto p = std::make_unique<CConnectLineObj>();
    DiagramRect rcFrom, rcTo;
    doc.GetObjectPinRect(rcFrom, pFrom, 10);
    doc.GetObjectPinRect(rcTo, pTo, nPin);
    const QPoint ptStart((rcFrom.left + rcFrom.right) / 2, (rcFrom.top + rcFrom.bottom) / 2);
    const QPoint ptEnd((rcTo.left + rcTo.right) / 2, (rcTo.top + rcTo.bottom) / 2);
    const int xMid = (ptStart.x() + ptEnd.x()) / 2;
    p->m_ptStart = ptStart;
    p->m_ptEnd = ptEnd;
    p->m_route = {ptStart, QPoint(xMid, ptStart.y()), QPoint(xMid, ptEnd.y()), ptEnd};
    p->m_pSrc = pFrom;
    p->m_pDst = pTo;
    p->m_nSrcNumber = pFrom->m_nNumber;
    p->m_nDstNumber = pTo->m_nNumber;
    p->m_nSrcPin = 10;
    p->m_nDstPin = nPin;
    pFrom->m_nSource[10] = pTo->m_nNumber;
    pTo->m_nSource[nPin] = pFrom->m_nNumber;
    return doc.AddLine(std::move(p));
}

inline CBlockComment* AddComment(CDorvaDoc& doc, QPoint pt, QSize size) {
    auto p = std::make_unique<CBlockComment>();
    p->m_ptPos = pt;
    p->m_sizeBox = size;
    return doc.AddComment(std::move(p));
}

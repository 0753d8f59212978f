#pragma once

// The editor under the X server with a project that simulates, and what a
// user expects of the simulation bars docked in the project window.
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyleHints>
#include <initializer_list>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "simulation/simwindow.h"
#include "toolkit/sizingcontrolbarg.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "xeditorfixture.h"

class SimulationX : public XEditor {
protected:
    // A maximised project with the blocks of these types, simulating; at
    // first an AND, three inputs, an analog input, two outputs, an analog output.
    CSimWindow* Simulate(std::initializer_list<int> types = {300, 600, 600, 600, 608, 605, 605, 609}) {
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
        if (!pWindow) return nullptr;
        EXPECT_TRUE(pWindow->isMaximized());
        auto* pView = static_cast<CDorvaView*>(pWindow->ViewWidget());
        int i = 0;
        for (int nType : types) {
            // Sized and placed as a click in place mode places it, ten to a row.
            const QPoint pt(480 + i % 10 * 80, 100 + i / 10 * 80);
            ++i;
            std::unique_ptr<CBlockObj> pBlock = pView->EditOps()->PlaceBlock(nType, pt);
            if (!pBlock) return nullptr;
            CBlockObj* pAdded = pWindow->Document().AddObject(std::move(pBlock));
            if (nType == 608) m_pAnalogInput = pAdded;
            if (nType == 300) m_pGate = pAdded;
            if (nType == 703) m_pCoil = pAdded;
        }
        if (m_pfnConnect) m_pfnConnect(*pView, pWindow->Document());
        pWindow->Document().SetModifiedFlag(false);
        Frame()->OnCommand(cmd::Simulation);
        CSimWindow* pSim = CSimWindow::Of(pWindow->ViewWidget());
        if (!pSim || !WaitFor([&] { return pSim->Bars().Exists(); })) return nullptr;
        Settle();
        return pSim;
    }
    // The editor started in Chinese or English, its project simulating.
    CSimWindow* StartSimulating(bool bChinese) {
        if (bChinese) ChooseChinese();
        Start();
        return Simulate();
    }
    CBlockObj* m_pAnalogInput = nullptr;
    CBlockObj* m_pGate = nullptr;
    CBlockObj* m_pCoil = nullptr;  // a ladder element, whose sheet is the ladder element sheet
    // Connects the placed blocks before the simulation starts, as the user draws the lines.
    std::function<void(CDorvaView&, CDorvaDoc&)> m_pfnConnect;

    // Activation as a click on a window gives it: the window manager hands
    // the X input focus to the window; the program hears that the window is
    // active and finishes what that sets off.
    static bool Activate(QWidget& window) {
        xcb_set_input_focus(X11Connection(), XCB_INPUT_FOCUS_PARENT,
                            static_cast<xcb_window_t>(window.winId()), XCB_CURRENT_TIME);
        xcb_flush(X11Connection());
        const bool bActive = WaitFor([&] { return window.isActiveWindow(); });
        Settle();
        return bActive;
    }

    // The user's click on the analog input opens its value popup; true once it shows.
    bool OpenValuePopup(CSimWindow& sim, CDorvaView& view) {
        const QPoint ptBlock = m_pAnalogInput->m_ptPos - view.ScrollPosition();
        // Clicks apart in time: not taken for a double click.
        QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 1);
        ClickByX(*view.viewport(), ptBlock + QPoint(m_pAnalogInput->m_nWidth / 2, 4));
        const bool bShown =
            WaitFor([&] { return sim.ValuePopupWindow() && ShownOnScreen(*sim.ValuePopupWindow()); });
        Settle();
        return bShown;
    }

    // Moves a window into a corner of the screen, away from the popup and the
    // other windows, as a user drags it there; true once it is there.
    static bool MoveToCorner(QWidget& window, Qt::Corner corner) {
        const QRect rcScreen = window.screen()->availableGeometry();
        const QSize size = window.frameGeometry().size();
        const bool bLeft = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
        const bool bTop = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
        const QPoint pt(bLeft ? rcScreen.left() : rcScreen.right() + 1 - size.width(),
                        bTop ? rcScreen.top() : rcScreen.bottom() + 1 - size.height());
        window.move(pt);
        const bool bMoved = WaitFor([&] { return window.frameGeometry().topLeft() == pt; });
        Settle();
        return bMoved;
    }
    static void MoveAside(QWidget& window) { MoveToCorner(window, Qt::TopRightCorner); }

    // Docked bars, captions and caption buttons: each bar lies inside the
    // project window's visible area, no bar overlaps another or the view, a
    // bar's caption and close button lie within the bar itself, and the
    // view's scroll bars lie inside the visible area.
    static void ExpectApart(CSimWindow& sim, QMainWindow& host) {
        const QRect rcHost = host.rect();
        QWidget* pArea = host.window()->findChild<QMdiArea*>()->viewport();
        const QRect rcArea(host.mapFromGlobal(pArea->mapToGlobal(QPoint(0, 0))), pArea->size());
        std::vector<std::pair<QDockWidget*, QRect>> shown;
        for (int nBar = 0; nBar < 3; ++nBar) {
            QDockWidget* pBar = sim.Bars().BarOf(nBar);
            ASSERT_NE(pBar, nullptr);
            if (pBar->isHidden() || pBar->isFloating()) continue;
            EXPECT_EQ(host.dockWidgetArea(pBar), Qt::BottomDockWidgetArea);
            EXPECT_TRUE(ShownOnScreen(*pBar)) << qPrintable(pBar->windowTitle());
            shown.emplace_back(pBar, pBar->geometry());
        }
        for (const auto& [pBar, rcBar] : shown) {
            const QString strTitle = pBar->windowTitle();
            EXPECT_TRUE(rcHost.contains(rcBar) && rcArea.contains(rcBar))
                << qPrintable(strTitle) << " at " << rcBar.x() << "," << rcBar.y() << " " << rcBar.width()
                << "x" << rcBar.height() << " in " << rcHost.width() << "x" << rcHost.height();
            // The caption strip and its close button lie within the bar.
            const CCaptionStrip* pStrip = static_cast<CSizingControlBarG*>(pBar)->CaptionStrip();
            const QRect rcCaption(pStrip->mapTo(&host, QPoint(0, 0)), pStrip->size());
            EXPECT_TRUE(rcBar.contains(rcCaption) && rcCaption.width() > 0 && rcCaption.height() > 0)
                << qPrintable(strTitle);
            const QRect rcClose = pStrip->CloseButtonRect().translated(rcCaption.topLeft());
            EXPECT_TRUE(rcCaption.contains(rcClose)) << qPrintable(strTitle) << " close button";
            std::vector<QRect> parts{rcBar, rcCaption, rcClose};
            for (const auto& [pOther, rcOther] : shown) {
                if (pOther == pBar) continue;
                for (const QRect& rcPart : parts)
                    EXPECT_FALSE(rcPart.intersects(rcOther))
                        << qPrintable(strTitle) << " over " << qPrintable(pOther->windowTitle());
            }
        }
        auto* pView = qobject_cast<QAbstractScrollArea*>(host.centralWidget());
        ASSERT_NE(pView, nullptr);
        for (const auto& [pBar, rcBar] : shown)
            EXPECT_FALSE(rcBar.intersects(pView->geometry()))
                << qPrintable(pBar->windowTitle()) << " over the view";
        for (const QScrollBar* pScroll : {pView->horizontalScrollBar(), pView->verticalScrollBar()}) {
            if (!pScroll->isVisible()) continue;
            const QRect rcScroll(pScroll->mapTo(&host, QPoint(0, 0)), pScroll->size());
            EXPECT_TRUE(rcArea.contains(rcScroll))
                << "a scroll bar of the view is cut off at " << rcScroll.x() << "," << rcScroll.y() << " in "
                << rcArea.width() << "x" << rcArea.height();
        }
    }
};

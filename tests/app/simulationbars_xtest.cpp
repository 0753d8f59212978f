// The simulation bars as a user meets them: entering simulation in a
// maximised project window docks the Inputs, Outputs and Simulation bars
// below the diagram, none over another and all inside the window, with
// their captions and caption buttons where they can be read and clicked.
#include <QAbstractButton>
#include <QDockWidget>
#include <QMainWindow>
#include <QMdiArea>

#include "blocks/blockregistry.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "simulation/simwindow.h"
#include "xeditorfixture.h"

namespace {

class SimulationBars : public XEditor, public ::testing::WithParamInterface<bool> {
protected:
    // A maximised project with inputs, outputs and a gate, simulating.
    CSimWindow* Simulate() {
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
        if (!pWindow) return nullptr;
        EXPECT_TRUE(pWindow->isMaximized());
        // AND, three inputs, an analog input, two outputs, an analog output.
        const int kTypes[] = {300, 600, 600, 600, 608, 605, 605, 609};
        int x = 100;
        for (int nType : kTypes) {
            std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(nType, nullptr);
            if (!pBlock) return nullptr;
            pBlock->m_ptPos = QPoint(x += 80, 100);
            pWindow->Document().AddObject(std::move(pBlock));
        }
        pWindow->Document().SetModifiedFlag(false);
        Frame()->OnCommand(cmd::Simulation);
        CSimWindow* pSim = CSimWindow::Of(pWindow->ViewWidget());
        if (!pSim || !WaitFor([&] { return pSim->Bars().Exists(); })) return nullptr;
        Settle();
        return pSim;
    }

    // Bars, captions and caption buttons: each bar lies inside the project
    // window's visible area, no bar overlaps another, and a bar's caption
    // and buttons lie within the bar itself.
    static void ExpectApart(CSimWindow& sim, QMainWindow& host) {
        const QRect rcHost = host.rect();
        QWidget* pArea = host.window()->findChild<QMdiArea*>()->viewport();
        const QRect rcArea(host.mapFromGlobal(pArea->mapToGlobal(QPoint(0, 0))), pArea->size());
        std::vector<std::pair<QDockWidget*, QRect>> shown;
        for (int nBar = 0; nBar < 3; ++nBar) {
            QDockWidget* pBar = sim.Bars().BarOf(nBar);
            ASSERT_NE(pBar, nullptr);
            if (pBar->isHidden()) continue;
            EXPECT_FALSE(pBar->isFloating()) << qPrintable(pBar->windowTitle());
            EXPECT_EQ(host.dockWidgetArea(pBar), Qt::BottomDockWidgetArea);
            EXPECT_TRUE(ShownOnScreen(*pBar)) << qPrintable(pBar->windowTitle());
            shown.emplace_back(pBar, pBar->geometry());
        }
        for (const auto& [pBar, rcBar] : shown) {
            const QString strTitle = pBar->windowTitle();
            EXPECT_TRUE(rcHost.contains(rcBar) && rcArea.contains(rcBar))
                << qPrintable(strTitle) << " at " << rcBar.x() << "," << rcBar.y() << " " << rcBar.width()
                << "x" << rcBar.height() << " in " << rcHost.width() << "x" << rcHost.height();
            // The caption: the bar above its panel.
            const QRect rcCaption(rcBar.topLeft(), QSize(rcBar.width(), pBar->widget()->geometry().top()));
            EXPECT_GT(rcCaption.height(), 0) << qPrintable(strTitle);
            std::vector<QRect> parts{rcBar, rcCaption};
            for (const QAbstractButton* pButton : pBar->findChildren<QAbstractButton*>()) {
                if (pButton->isHidden() || pButton->parentWidget() != pBar) continue;
                const QRect rcButton(pButton->mapTo(&host, QPoint(0, 0)), pButton->size());
                EXPECT_TRUE(rcCaption.contains(rcButton)) << qPrintable(strTitle) << " caption button";
                parts.push_back(rcButton);
            }
            for (const auto& [pOther, rcOther] : shown) {
                if (pOther == pBar) continue;
                for (const QRect& rcPart : parts)
                    EXPECT_FALSE(rcPart.intersects(rcOther))
                        << qPrintable(strTitle) << " over " << qPrintable(pOther->windowTitle());
            }
        }
    }
};

TEST_P(SimulationBars, DockedBarsLieApartInsideTheWindow) {
    if (GetParam()) ChooseChinese();
    Start();
    CSimWindow* pSim = Simulate();
    ASSERT_NE(pSim, nullptr);
    CProjectWindow* pWindow = editor->App().ActiveProjectWindow();
    ExpectApart(*pSim, *pWindow->DockHost());
    // Inputs, Outputs, Simulation in reading order.
    const QRect rcInputs = pSim->Bars().BarOf(CSimBars::BAR_INPUTS)->geometry();
    const QRect rcOutputs = pSim->Bars().BarOf(CSimBars::BAR_OUTPUTS)->geometry();
    const QRect rcControl = pSim->Bars().BarOf(CSimBars::BAR_CONTROL)->geometry();
    const auto before = [](const QRect& a, const QRect& b) {
        return a.top() == b.top() ? a.left() < b.left() : a.top() < b.top();
    };
    EXPECT_TRUE(before(rcInputs, rcOutputs));
    EXPECT_TRUE(before(rcOutputs, rcControl));

    // Hidden and shown again with the View menu, a bar finds its place again.
    Frame()->OnCommand(cmd::ViewOutputsBar);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());
    Frame()->OnCommand(cmd::ViewOutputsBar);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());

    // In a smaller project window too.
    pWindow->showNormal();
    pWindow->resize(Frame()->MdiArea()->viewport()->size() * 3 / 4);
    Settle();
    ExpectApart(*pSim, *pWindow->DockHost());
    Frame()->OnCommand(cmd::Simulation);
    Settle();
    EXPECT_FALSE(pSim->Bars().Exists());
}

INSTANTIATE_TEST_SUITE_P(Languages, SimulationBars, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace

#pragma once

#include <functional>

#include "model/scanlinks.h"
#include "view/diagrampainter.h"

class CSimClock;
class CSimControlBar;

// One scan of a simulating view, run by its paint: every object in list
// order is evaluated and drawn by the run state of the Simulation Control
// panel, the lines are coloured by their signal, a clock change is taken out
// of the running blocks' times and the restart requests set their stamps.
class CSimulationScan : public IDiagramScan {
public:
    // pControlBar() gives the panel while it exists (null without one: the
    // scan then runs freely); pServices the panels and sheets (may be null).
    CSimulationScan(CSimClock& clock, std::function<CSimControlBar*()> pfnControlBar,
                    ISimServices* pServices = nullptr);

    void ScanAndDraw(IDiagramCanvas& canvas, CViewEditor& editor, const ViewContext& ctx) override;
    // Headless scan: the evaluation without drawing.
    void Scan(CViewEditor& editor, const ViewContext& ctx);
    // The panels and sheets the blocks update while they run (may be null).
    void SetServices(ISimServices* pServices) { m_pServices = pServices; }
    void OnViewResized() override;
    void OnViewClosed() override;

    // The frame's answers to the view's resize and destruction.
    std::function<void()> m_pfnViewResized;
    std::function<void()> m_pfnViewClosed;

private:
    void Run(IDiagramCanvas& canvas, CViewEditor& editor, const ViewContext& ctxView);

    CSimClock& m_clock;
    std::function<CSimControlBar*()> m_pfnControlBar;
    ISimServices* m_pServices;
    // The document's numbers as the blocks read them, kept from scan to scan.
    CScanLinks m_links;
};

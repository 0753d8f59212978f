#pragma once

#include <QString>
#include <functional>

class CBlockObj;
class CDorvaDoc;
class IUiServices;
class QWidget;
struct ViewContext;

// What the simulated message display needs of the diagram view that owns it.
// The application fills it from the view; tests fill it with fakes.
struct MsgTxtDisplayContext {
    CDorvaDoc* pDoc = nullptr;
    // The simulating view as field drawing sees it; none: pages show their
    // cell texts without fields.
    std::function<ViewContext()> pfnViewContext;
    IUiServices* pUi = nullptr;
    // String-table texts in the interface language.
    std::function<QString(int nId)> pfnText;
    // Runs a change of a block's parameter, which can widen its legend, with
    // the view keeping each block in its room; none: the change just runs.
    std::function<void(const std::function<void()>& change)> pfnChangeKeepingRooms;
    // The block's open parameter sheet shows its running value again.
    std::function<void(CBlockObj& block)> pfnRefreshLiveValues;
    std::function<bool()> pfnIsSimulating;
    // The view's analog value popup, and whether a window is that popup or a
    // property sheet (activation coming from one closes the popup).
    std::function<void()> pfnCloseValuePopup;
    std::function<bool(QWidget* pWindow)> pfnIsValuePopupOrSheet;
};

#include "app/editorsession.h"

#include <QMenu>
#include <utility>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/comboselectdlg.h"
#include "app/commandicons.h"
#include "app/framecomm.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/propertiespropsh.h"
#include "app/stringtable.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtsdisplayslot.h"
#include "pages/astrolocations.h"
#include "pages/blockpropertiesui.h"
#include "pages/msgtextsettingdlg.h"
#include "pages/pagesheet.h"
#include "pages/selectblockdlg.h"
#include "platform/commandids.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simwindow.h"
#include "view/dorvaview.h"
#include "view/ladconvertview.h"

namespace {

// The simulation's value popup or a property sheet: a block or ladder element
// sheet, the project Properties sheet or the message-text display. Coming
// back from one of them into the main window, a block sheet or the display
// closes the popup.
bool IsValuePopupOrSheet(QWidget* pWindow) {
    return dynamic_cast<CAnalogSliderDlg*>(pWindow) || dynamic_cast<CPageSheet*>(pWindow) ||
           dynamic_cast<CPropertiesPropSh*>(pWindow) || dynamic_cast<CAllDisplayMsgTxts*>(pWindow) != nullptr;
}

// The View menu's switches of the three simulation bars act on the active project window.
void InstallSimulationBarCommands(CMainFrame& frame) {
    const std::pair<int, int> kSwitches[] = {{cmd::ViewSimulationBar, CSimBars::BAR_CONTROL},
                                             {cmd::ViewInputsBar, CSimBars::BAR_INPUTS},
                                             {cmd::ViewOutputsBar, CSimBars::BAR_OUTPUTS}};
    for (const auto& [nId, nBarOfSwitch] : kSwitches) {
        const int nBar = nBarOfSwitch;  // lambdas capture a variable, not a binding
        const auto simulation = [&frame] { return CSimWindow::Of(frame.ActiveViewWidget()); };
        frame.SetCommandHandler(
            nId,
            [simulation, nBar] {
                if (CSimWindow* p = simulation()) p->ToggleBar(nBar);
            },
            [&frame, simulation, nBar] {
                CSimWindow* p = simulation();
                return p && frame.ActiveViewSimulates() && p->BarExists(nBar);
            },
            [simulation, nBar] {
                CSimWindow* p = simulation();
                return p && p->BarVisible(nBar);
            });
    }
}

// Convert to FBD fills the new project window's view from the ladder
// project; a ladder that cannot be converted leaves no new project behind.
void InstallLadderConversion(CDorvaApp& app) {
    app.MainFrame()->m_pfnConvertLadToFbd = [&app](CDorvaDoc& ladder, CDorvaDoc& fbd) {
        CProjectWindow* pWindow = app.ActiveProjectWindow();
        if (!pWindow || &pWindow->Document() != &fbd) return;
        QString strError;
        if (ConvertLadderInView(pWindow->ViewWidget(), ladder, &strError)) return;
        pWindow->CloseWithoutAsking();
        app.Ui().Stop(strError);
    };
}

// File > Message Text Settings... edits the active diagram's message-text settings.
void InstallMsgTextSettings(CDorvaApp& app) {
    CMainFrame& frame = *app.MainFrame();
    const auto view = [&frame] { return dynamic_cast<CDorvaView*>(frame.ActiveViewWidget()); };
    frame.SetCommandHandler(
        cmd::MsgTextSettings,
        [&app, view] {
            CDorvaView* pView = view();
            if (!pView) return;
            RunMsgTextSettings(pView->Document(), [&app](CMsgTextSettingData& data) {
                CMsgTextSettingDlg dlg(data, &app.Ui(), {&LoadStringRes, &ChineseText, g_bChineseUi});
                return dlg.exec() == QDialog::Accepted;
            });
        },
        [&app, &frame, view] {
            return CMsgTextSettingData::IsCommandEnabled(view() != nullptr, app.CurrentHardwareType(),
                                                         frame.ActiveViewSimulates());
        });
}

}  // namespace

CEditorSession::CEditorSession(const CDorvaApp::Paths& paths, IUiServices* pUi) : m_app(pUi) {
    m_app.ReadSettings(paths);
    // Every project window shows its diagram in a diagram view.
    m_app.SetViewFactory([&app = m_app, &simulatingView = m_simulatingView](
                             CDorvaDoc& doc, CProjectWindow& window) -> QWidget* {
        auto* pView = new CDorvaView(doc);
        // The view's message boxes go through the application's UI services.
        pView->SetUiServices(&app.Ui());
        // Its messages come from the string table in the interface language.
        pView->EditOps()->SetTextLoader(&LoadStringRes);
        CMainFrame* pFrame = app.MainFrame();
        pView->m_pfnPalettePick = [pFrame] {
            return std::pair(pFrame->PalettePickMode(), pFrame->PalettePickType());
        };
        pView->m_pfnFrameCommand = [pFrame](int nId) { pFrame->OnCommand(nId); };
        pView->m_pfnCommRequest = [pFrame, pWindow = &window](int nOperation) {
            pFrame->PostWindowCommRequest(nOperation, pWindow);
        };
        // The context menu, its items' toolbar images, and the application's printer.
        pView->m_pfnContextMenu = [](QMenu& menu, QPoint ptGlobal) { return menu.exec(ptGlobal); };
        pView->m_pfnCommandIcon = &CommandIcon;
        pView->SetPrintServices(&app);
        CSimWindow::Attach(*pView, *window.DockHost(), simulatingView,
                           [](int nId) { return LoadStringRes(nId); });
        // The block palette follows the diagram that becomes active.
        pView->m_pfnActivated = [pFrame] { pFrame->RefreshPalette(); };
        // Block Properties: the command, double clicks and new contacts open the block sheets.
        BlockPropertiesServices props;
        props.services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
        props.services.pUi = &app.Ui();
        props.services.pfnOpenProjectProperties = [pFrame](int nStartPage) {
            pFrame->m_nPropertiesStartPage = nStartPage;
            pFrame->OnCommand(cmd::Properties);
        };
        props.services.pfnChooseAnalogOperand = [&app](bool bAnalogFlag,
                                                       const CDorvaDoc& doc) -> std::optional<int> {
            CComboSelectDlg dlg(
                app.Ui(), bAnalogFlag ? CComboSelectDlg::modeAnalogFlag : CComboSelectDlg::modeAnalogInput, 0,
                &doc);
            if (dlg.exec() != QDialog::Accepted) return std::nullopt;
            return dlg.ChosenOperand();
        };
        props.services.pAstroPlaces = &g_arrAstroLocations;
        props.simTexts = [](int nId) { return LoadStringRes(nId); };
        props.pfnShowHelp = [&app](int nHelpId) { app.ShowBlockHelp(nHelpId); };
        props.pfnIsValuePopupOrSheet = &IsValuePopupOrSheet;
        CBlockPropertiesUi* pProps = CBlockPropertiesUi::Install(*pView, std::move(props));
        // The "Message texts" window of the simulation, with in-place parameter editing.
        MsgTxtDisplayContext display;
        display.pDoc = &doc;
        display.pfnViewContext = pProps->m_pfnSimContext;
        display.pUi = &app.Ui();
        display.pfnText = [](int nId) { return LoadStringRes(nId); };
        display.pfnChangeKeepingRooms = [pView](const std::function<void()>& change) {
            pView->ChangeKeepingRooms(change);
        };
        display.pfnRefreshLiveValues = [pProps](CBlockObj& block) { pProps->RefreshLiveValues(block); };
        display.pfnIsSimulating = [pProps] { return pProps->IsSimulating(); };
        display.pfnCloseValuePopup = [pView] { pView->CloseValuePopup(); };
        display.pfnIsValuePopupOrSheet = &IsValuePopupOrSheet;
        pProps->SetMessageTextsDisplay(new CMsgTxtsDisplaySlot(std::move(display), pView));
        // Go To Block finds an element by its operand or number.
        CSelectBlockDlg::InstallGoToBlock(*pView);
        return pView;
    });
}

CEditorSession::~CEditorSession() = default;

bool CEditorSession::Start(const QStringList& arguments, bool bShow) {
    if (!m_app.InitInstance(arguments, bShow)) return false;
    InstallSimulationBarCommands(*m_app.MainFrame());
    InstallLadderConversion(m_app);
    InstallMsgTextSettings(m_app);
    m_app.MainFrame()->m_pfnIsValuePopupOrSheet = &IsValuePopupOrSheet;
    // Device requests, COM Configuration and the device dialogs.
    m_pComm = std::make_unique<CFrameComm>(m_app, *m_app.MainFrame());
    return true;
}

#pragma once

#include <array>
#include <functional>

#include "pages/blocksheet.h"
#include "pages/livevalues.h"
#include "pages/pagesheet.h"
#include "pages/parampage.h"
#include "simulation/simtexts.h"

struct ApplyOutcome;
class CComment;
class CDorvaDoc;
class CPageFactory;
class CSimulation;
class QPushButton;
class QTabWidget;

// The weekly timer's last "Pulse Output" state while its sheet is open.
extern int g_bWeeklyPulseOutput;

// What a block sheet needs of the view and the application.
struct BlockSheetContext {
    CDorvaDoc* pDoc = nullptr;
    // The view simulates: the sheet is modeless, with Apply.
    bool bSimulating = false;
    const CPageFactory* pFactory = nullptr;
    PageServices services;
    SimTextLoader simTexts;
    // Opens the block help topic of a help id.
    std::function<void(int nHelpId)> pfnShowHelp;
    // Closes the view's analog value popup.
    std::function<void()> pfnCloseValuePopup;
    // Whether a window is the value popup or a property sheet (the sheets of
    // blocks and ladder elements, the project Properties, the message display).
    std::function<bool(QWidget* pWindow)> pfnIsValuePopupOrSheet;
};

// The property sheet of every function block, I/O
// element and constant of a function block diagram. The type code chooses
// the type page; every sheet has the comment page; inputs, cursor keys,
// analog inputs and function keys add the simulation page. While the view
// edits it runs modally without Apply; while it simulates it is modeless,
// with OK, Cancel, Apply and Help, and ends itself on OK, Cancel and Esc.
class CAllPropertySheet : public CPageSheet, public IBlockSheet, public ILiveValueSheet {
    Q_OBJECT
public:
    CAllPropertySheet(int nType, const QString& strCaption, BlockSheetContext context,
                      QWidget* pParent = nullptr, int nFirstPage = 0);
    ~CAllPropertySheet() override;

    int Type() const override { return m_nType; }
    int BlockNumber() const override { return m_nBlockNumber; }
    bool IsModeless() const override { return m_context.bSimulating; }

    // ---- IBlockSheet
    QString& CommentText() override;
    CParamPageData* TypePage() override;
    CParamPageData* ExtraPage(int nIndex) override;
    SimulationPageData* SimulationPage() override;
    void SetBlockNumber(int nNumber) override;
    bool DoModal() override;

    // Creates the modeless window: initialised and shown.
    void ShowModeless();

    // ---- Steps of the initialisation.
    void OnInitDialog();
    // Shows and enables OK, Cancel, Apply and Help (simulation only).
    void RestoreButtonRow();
    // Makes the pages that show the value group, and with them the tabs and
    // the sheet, taller by its band (simulation only).
    void GrowForValueGroup(int nHeight);

    // Help (9): the block help topic of the type code.
    void OnHelp();
    // Buttons of the modeless sheet: OK applies and closes, Cancel closes, Apply applies.
    bool OnCommand(int nId) override;
    // Apply of the modeless sheet: the active page's data exchange and the
    // pages' OK, the record (m_pfnApply), then the pages count as unmodified
    // and the active page takes the focus. False when a page refused its
    // values or the record was refused.
    bool OnApply();
    // What the sheet shows after its record was built: the caption, the
    // value text, the "High Speed" box, the simulation page's edits.
    void ShowApplyOutcome(const ApplyOutcome& outcome);

    // ---- ILiveValueSheet
    bool ShowsCommentPage() const override;
    void ShowCurrentValue(const QString& strText) override;
    // The general page of the weekly timer reports its "Pulse Output".
    void OnQuerySiblings(int wParam);
    // The end of a modeless sheet: the timer reset of a referenced time, then unlisting.
    void PostNcDestroy();
    // The sheet became active and pOther lost the activation: in simulation
    // the value popup closes when pOther is the popup or a property sheet.
    void OnActivate(QWidget* pOther);

    // Sends the parameter record of the modeless sheet to the view and takes
    // the undo snapshot; false when the record was refused.
    std::function<bool(CAllPropertySheet& sheet)> m_pfnApply;
    // The modeless sheet's window is gone (the view unlists the sheet).
    std::function<void(CAllPropertySheet& sheet)> m_pfnDestroyed;

    CParamPage* TypePageWidget() const { return m_pTypePage; }
    CComment* CommentPage() const { return m_pComment; }
    CSimulation* SimulationPageWidget() const { return m_pSimulation; }

private:
    void AddPages();
    void SetTitles();
    void TranslateControls();
    void LayOutTallMessageSheet();
    bool LeavePage(int nIndex) override;
    void EnterPage(int nIndex) override;
    // Every page that exists runs its OK.
    bool FinishPages() override;
    void OnDestroy() override { PostNcDestroy(); }

    int m_nType;
    int m_nBlockNumber = -1;
    BlockSheetContext m_context;
    CParamPage* m_pTypePage = nullptr;
    std::array<CParamPage*, 3> m_camPages{};
    CComment* m_pComment = nullptr;
    CSimulation* m_pSimulation = nullptr;
    bool m_bInitialised = false;
    bool m_bSimulationInitialised = false;
};

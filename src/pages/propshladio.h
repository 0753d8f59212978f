#pragma once

#include <functional>

#include "pages/blocksheet.h"
#include "pages/pagesheet.h"
#include "pages/parampage.h"
#include "simulation/simtexts.h"
#include "view/blockparamrecords.h"

class CBlockObj;
class CComment;
class CDorvaDoc;
class CPropPageLadIO;
class CSimulation;
class QPushButton;
class QTabWidget;

// What the ladder element sheet needs of its view.
struct LadderSheetContext {
    CDorvaDoc* pDoc = nullptr;
    // The view simulates: the sheet is modeless, with Apply.
    bool bSimulating = false;
    PageServices services;
    // The texts of the "Simulation" page, as the block sheets give them.
    SimTextLoader simTexts;
    // The view's handler of a parameter record (block type code, record);
    // Apply sends the element's record through it, synchronously.
    std::function<void(int nTypeCode, const BlockParamRecord& record)> pfnApplyBlockParams;
};

// The property sheet of a ladder contact or coil (700 to
// 705) with the reference page, the comment page and, for an element on an
// input, function key or analog input, the "Simulation" page. While the view
// edits it runs modally without Apply; while it simulates it is modeless, 29
// pixels taller, with OK, Cancel, Apply and Help (Help does nothing), and
// sends its values to the view on Apply and OK. Its buttons read English in
// both interface languages, opened for editing or in simulation.
class CPropShLadIO : public CPageSheet, public ILadderSheet {
    Q_OBJECT
public:
    CPropShLadIO(CBlockObj& element, const QString& strCaption, LadderSheetContext context,
                 QWidget* pParent = nullptr, int nFirstPage = 0);
    ~CPropShLadIO() override;

    static constexpr int kGrowInSimulation = 29;

    CBlockObj& Element() const { return m_element; }
    bool IsModeless() const override { return m_context.bSimulating; }

    // ---- ILadderSheet
    QString& CommentText() override;
    SimulationPageData* SimulationPage() override;
    LadderPageData& LadderPage() override;
    bool DoModal() override;

    // Creates the modeless window: initialised and shown.
    void ShowModeless();
    void OnInitDialog();
    // Buttons (modeless): OK applies and closes, Cancel closes, Apply applies.
    bool OnCommand(int nId) override;
    // Apply: the active page's values, the record sent to the view, the pages
    // unmodified, one undo snapshot. False when the active page refused its values.
    bool OnApply();
    // The modeless sheet's window is gone (the view unlists the sheet).
    std::function<void(CPropShLadIO& sheet)> m_pfnDestroyed;

    CPropPageLadIO* ReferencePage() const { return m_pReference; }
    CComment* CommentPage() const { return m_pComment; }
    CSimulation* SimulationPageWidget() const { return m_pSimulation; }

protected:
    void closeEvent(QCloseEvent* pEvent) override;

private:
    bool LeavePage(int nIndex) override;
    void EnterPage(int nIndex) override;
    // The OK of every page that was opened.
    bool FinishPages() override;
    void OnDestroy() override;
    void SetModified();

    CBlockObj& m_element;
    LadderSheetContext m_context;
    CPropPageLadIO* m_pReference = nullptr;
    CComment* m_pComment = nullptr;
    CSimulation* m_pSimulation = nullptr;
    bool m_bInitialised = false;
    bool m_bSimulationInitialised = false;
};

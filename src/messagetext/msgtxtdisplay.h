#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <vector>

#include "grid/gridhost.h"
#include "messagetext/msgtxtdisplaycontext.h"
#include "messagetext/parameditpopup.h"
#include "model/diagramrect.h"
#include "model/viewcontext.h"

class CGridCtrl;

class QPushButton;

// Whether the display pages draw their fields in the editor look (true) or
// as the device shows them (false); one flag for every page, for the whole
// run of the program, toggled by Details.
extern bool g_bShowFieldDetails;

// One page of the simulated message display: the first character set of one
// message text, 4 lines of 12 characters, with copies of its fields drawn
// live from the running blocks every 53 ms. A double-click on a parameter
// field opens the parameter edit popup over it.
class CMsgTxtDisplay : public QWidget, public IGridHost {
    Q_OBJECT
public:
    static constexpr int kRows = 5;
    static constexpr int kColumns = 13;
    static constexpr int kRepaintMs = 53;
    static constexpr int kDetailsId = 1322;

    CMsgTxtDisplay(const MsgTxtDisplayContext& context, QWidget* pParent = nullptr);
    ~CMsgTxtDisplay() override;

    // The page's size in its dialog template; the sheet opens at it.
    static QSize TemplateSize();
    QSize sizeHint() const override;

    // Sets up the grid with the cell texts and the fields of the page's block,
    // starts the repaint and switches the grid to monitor mode (once; the
    // sheet calls it when the page is first shown).
    void OnInitDialog();
    bool IsInitialised() const { return m_bInitialised; }
    // Closes an open popup, or else switches the look of the fields.
    void OnDetails();
    // Page apply: the cell texts and the fields that show a block go back into the block.
    void OnOK();
    // Copy, Cut and Paste of the Edit menu (false: not this page's command) and their states.
    bool OnCommand(int nId);
    bool IsCommandEnabled(int nId) const;

    CGridCtrl& Grid() const { return *m_pGrid; }
    QPushButton& DetailsButton() const { return *m_pDetails; }
    const QTimer& RepaintTimer() const { return m_timer; }
    // The open parameter edit popup, if any.
    CParamEditPopup* ParamEditor() const { return m_pPopup; }
    // Laid over its field again when the sheet moved.
    void FollowPopup();

    int m_nBlockNumber = 0;
    std::array<QString, kRows * kColumns> m_strCells;  // row-major, 13 per row

    // ---- IGridHost
    GridHostKind HostKind() const override { return GridHostKind::display; }
    int OnGridNotify(int nCode, int nRow, int nColumn) override { return 0; }
    int MessageTextBlockNumber() const override { return m_nBlockNumber; }
    CDorvaDoc* Document() const override { return m_context.pDoc; }
    const ViewContext* FieldView() const override { return m_bHasView ? &m_view : nullptr; }
    int FieldMode() const override { return g_bShowFieldDetails ? 1 : 0; }
    IUiServices* Ui() const override { return m_context.pUi; }
    std::unique_ptr<IGridParamEditor> OpenParamEditor(CGridCore& grid) override;
    void OnGridSized() override;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // A page is set up when it is first shown.
    void showEvent(QShowEvent* pEvent) override;

private:
    void SetupGrid();
    void CopyFieldsToGrid();
    // Lays the grid's copies of the fields over its cells.
    void FitFieldsToGrid();
    void OnTimer();

    // Where one of the grid's fields came from: its index in the block's line
    // and the rectangle it had there.
    struct FieldOrigin {
        size_t index = 0;
        DiagramRect rect;
    };
    // Per line of the block: its number of entries and the origins of the grid's fields.
    struct FieldSlots {
        size_t nCount = 0;
        std::vector<FieldOrigin> origins;
    };

    MsgTxtDisplayContext m_context;
    std::array<FieldSlots, 4> m_fieldSlots;
    CGridCtrl* m_pGrid;
    QPushButton* m_pDetails;
    QTimer m_timer;
    ViewContext m_view;
    bool m_bHasView = false;
    bool m_bInitialised = false;
    QSize m_lastSize;
    QPointer<CParamEditPopup> m_pPopup;
};

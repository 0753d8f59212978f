#pragma once

#include <memory>

#include "grid/gridhost.h"
#include "pages/msgtextpagedata.h"
#include "pages/parampage.h"

class CFieldDialogs;
class CGridCtrl;
class CMsgTextInsertDialogs;
class QBoxLayout;
class QListWidget;
class QPushButton;
class QSizeGrip;

// What both message-text pages show: name, priority, acknowledge and
// protection; the character grid (the host of its fields); the block list,
// the two parameter lists and "Insert"; the size grip. Enter moves on as Tab
// does and never closes the sheet.
class CMsgTextPage : public CParamPage, public IGridHost {
    Q_OBJECT
public:
    CMsgTextPage(std::unique_ptr<CMsgTextPageData> pData, PageServices services, QWidget* pParent);
    ~CMsgTextPage() override;

    CMsgTextPageData& MsgData() const { return static_cast<CMsgTextPageData&>(Data()); }
    CGridCtrl* Grid() const { return m_pGrid; }
    QListWidget* ListBox(int nId) const;

    // List boxes 1120, 1122 and 1124 answer as lists; the rest as the base page's controls.
    int GetCurSel(int nId) const override;
    void SetCurSel(int nId, int nIndex) override;
    QStringList GetEntries(int nId) const override;
    void SetEntries(int nId, const QStringList& entries) override;

    // Edit Copy, Cut and Paste (and their menu state) go to the grid; false: not the grid's command.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, bool& bEnabled) const;

    // ---- IGridHost
    int OnGridNotify(int nCode, int nRow, int nColumn) override;
    int MessageTextBlockNumber() const override { return MsgData().m_nBlockNumber; }
    CDorvaDoc* Document() const override;
    IUiServices* Ui() const override { return Services().pUi; }
    IFieldDialogs* FieldDialogs() const override;
    void OnGridSized() override { MsgData().FitGridToWindow(); }

    // The sheet may be resized: the grid takes the change.
    bool FollowsSheetSize() const override { return true; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    // The page's own reaction to a mouse press anywhere on it.
    virtual void OnPagePress() {}
    // The insert of the chosen parameter (button 1121 or a double click).
    virtual void OnInsertParameter() = 0;
    // Builds the common controls into the layout; the derived page adds its own.
    void BuildCommon(QBoxLayout& top, QBoxLayout& lists, int nColumns);
    // Registers a tooltip with the control's string-table text.
    void AddTip(int nId, const QString& strEnglish);
    // The tooltips of the controls both pages have.
    void AddCommonTips();
    void MarkChanged() { Data().SetModified(); }
    // Filters Enter and mouse presses of every child control.
    void WatchChildren();
    // At the page's initialisation: the insert dialogs over the page's document, the child filters.
    void AttachServices();
    // At the end of the initialisation: the page takes the size its captions need, which the sheet
    // gives its other pages.
    void TakeLaidOutSize() { adjustSize(); }

    CGridCtrl* m_pGrid = nullptr;
    QSizeGrip* m_pSizeGrip = nullptr;
    std::unique_ptr<CMsgTextInsertDialogs> m_pInsertDialogs;
    mutable std::unique_ptr<CFieldDialogs> m_pFieldDialogs;
};

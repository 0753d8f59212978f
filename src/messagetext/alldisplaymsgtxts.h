#pragma once

#include <QDialog>
#include <vector>

#include "messagetext/msgtxtdisplaycontext.h"

class CMsgTxtDisplay;
class QTabWidget;

// The "Message texts" window of a simulating view: one page per message
// text in the order of their priorities, showing the highest-priority active
// text. It has no OK, Cancel or Apply buttons; the view opens, switches and
// closes it, and it deletes itself when its window goes.
class CAllDisplayMsgTxts : public QDialog {
    Q_OBJECT
public:
    CAllDisplayMsgTxts(const QString& strCaption, const MsgTxtDisplayContext& context, QWidget* pParent);
    ~CAllDisplayMsgTxts() override;

    // Shows the last page whose text's En input is on (page 0 when none is).
    void OnInitDialog();
    // nMode 1: the text of the block turned on; 2: it turned off.
    void ActivateTopPriorityPage(int nMode, int nBlockNumber);

    int PageCount() const { return int(m_pages.size()); }
    CMsgTxtDisplay* Page(int i) const { return m_pages[size_t(i)]; }
    int ActivePageIndex() const;
    void SetActivePage(int i);
    QTabWidget& Tabs() const { return *m_pTabs; }
    // The page that was active when the window last moved.
    CMsgTxtDisplay* CurrentPage() const { return m_pCurrentPage; }

protected:
    void moveEvent(QMoveEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;

private:
    void BuildPages();
    std::vector<int> PageBlocks() const;
    void OnMove();
    // Any notification reaching the sheet, a tab change among them, closes an open popup unapplied.
    void CloseOpenPopup();
    void OnActivate(QWidget* pOther);

    MsgTxtDisplayContext m_context;
    QTabWidget* m_pTabs;
    std::vector<CMsgTxtDisplay*> m_pages;  // owned by the tab widget
    CMsgTxtDisplay* m_pCurrentPage = nullptr;
};

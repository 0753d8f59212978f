#pragma once

#include <QDialog>

#include "toolkit/standardbuttons.h"

class QBoxLayout;
class QPushButton;
class QTabWidget;

// A dialog of tabbed pages that runs modally while the view edits and
// modelessly while it simulates. It keeps the protocol both kinds of sheet
// share: a page being left validates its values and keeps the tab when it
// refuses them, OK finishes every page, Esc and Cancel close, and a modeless
// sheet ends itself once (hidden, then deleted later).
class CPageSheet : public QDialog {
public:
    virtual bool IsModeless() const = 0;
    // The sheet's buttons: OK, Cancel, Apply, Help by their ids.
    virtual bool OnCommand(int nId) = 0;

    QPushButton* Button(int nId) const;
    QTabWidget* Tabs() const { return m_pTabs; }

    void accept() override;
    void reject() override;

protected:
    explicit CPageSheet(QWidget* pParent) : QDialog(pParent) {}

    void keyPressEvent(QKeyEvent* pEvent) override;

    // Validates the page being left; false keeps it.
    virtual bool LeavePage(int nIndex) = 0;
    virtual void EnterPage(int nIndex) = 0;
    // The OK of the pages; false when the active page refused its values.
    virtual bool FinishPages() = 0;
    // The modeless sheet's window is going: unlisting and the like.
    virtual void OnDestroy() {}

    // The row of OK, Cancel, Apply and Help below the tabs, each calling
    // OnCommand; Apply shows only on a sheet of a simulating view. The
    // buttons read English unless the sheet passes its translated texts.
    void AddButtonRow(QBoxLayout& layout, bool bSimulating, const ButtonTextLookup& translated = {});
    void OnTabChanged(int nIndex);
    void Destroy();

    QTabWidget* m_pTabs = nullptr;
    int m_nCurrentTab = 0;

private:
    bool m_bDestroyed = false;
};

#pragma once

#include "toolkit/cdxcdynamicchilddlg.h"

// The panel dialog inside a docking bar. Enter, Esc and a close request
// never end it: it lives as long as its bar.
class cdxCDynamicBarDlg : public cdxCDynamicChildDlg {
    Q_OBJECT
public:
    explicit cdxCDynamicBarDlg(unsigned nFreedom = fdxAll, unsigned nFlags = 0)
        : cdxCDynamicChildDlg(nullptr, nFreedom, nFlags) {}

    // Makes the dialog a child window of the parent and initialises it.
    virtual bool Create(QWidget* pParent);

    void accept() override {}
    void reject() override {}
    void done(int) override {}

protected:
    void closeEvent(QCloseEvent* pEvent) override;
};

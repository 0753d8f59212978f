#pragma once

#include <QDialog>

#include "toolkit/cdxclayouthost.h"

// A dialog whose registered controls follow its size. The layout attaches
// in OnInitDialog, at the size the dialog has then (its template size).
class cdxCDynamicDialog : public QDialog, public cdxCLayoutHost {
    Q_OBJECT
public:
    explicit cdxCDynamicDialog(QWidget* pParent = nullptr, unsigned nFreedom = fdxAll, unsigned nFlags = 0);
    ~cdxCDynamicDialog() override;

    // Runs OnInitDialog once; the first showing does it when nobody did.
    bool InitDialog();
    bool IsInitialized() const { return m_bInitialized; }

protected:
    // Attaches the layout at the present client size; derived dialogs build
    // their controls first and then call this.
    virtual bool OnInitDialog();

    bool event(QEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

private:
    bool m_bInitialized = false;
};

#pragma once

#include "toolkit/cdxcdynamicdialog.h"

// A dynamic dialog living as a child window: made smaller than its initial
// size it keeps its controls in place (and scrolls) instead of squeezing them.
class cdxCDynamicChildDlg : public cdxCDynamicDialog {
    Q_OBJECT
public:
    explicit cdxCDynamicChildDlg(QWidget* pParent = nullptr, unsigned nFreedom = fdxAll, unsigned nFlags = 0)
        : cdxCDynamicDialog(pParent, nFreedom, nFlags) {
        SetUseScrollPos(true);
    }
};

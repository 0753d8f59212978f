#pragma once

#include "toolkit/cdxcdynamicbardlg.h"
#include "toolkit/sizingcontrolbarcf.h"

// A captioned sizing bar whose client area is one panel dialog. The bar
// never becomes smaller than the dialog's initial size in any docking state.
class cdxCDynamicBar : public CSizingControlBarCF {
    Q_OBJECT
public:
    // The bar owns the dialog from here on.
    cdxCDynamicBar(const QString& strTitle, cdxCDynamicBarDlg* pDialog, QWidget* pParent = nullptr);

    // Creates the dialog in the bar, makes it fill the client area and sizes
    // the bar from its minimum size; false when the dialog cannot be created.
    bool Create();
    cdxCDynamicBarDlg* Dialog() const { return m_pDialog; }

private:
    cdxCDynamicBarDlg* m_pDialog;
};

// The bar over one dialog class, which it builds and holds.
template <class TDialog>
class cdxCDynamicBarOf : public cdxCDynamicBar {
public:
    explicit cdxCDynamicBarOf(const QString& strTitle, QWidget* pParent = nullptr)
        : cdxCDynamicBar(strTitle, new TDialog, pParent) {}
    TDialog& Panel() const { return *static_cast<TDialog*>(Dialog()); }
};

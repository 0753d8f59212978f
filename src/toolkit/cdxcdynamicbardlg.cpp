#include "toolkit/cdxcdynamicbardlg.h"

#include <QCloseEvent>

bool cdxCDynamicBarDlg::Create(QWidget* pParent) {
    setParent(pParent, Qt::Widget);
    return InitDialog();
}

void cdxCDynamicBarDlg::closeEvent(QCloseEvent* pEvent) { pEvent->ignore(); }

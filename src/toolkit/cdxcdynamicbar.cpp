#include "toolkit/cdxcdynamicbar.h"

cdxCDynamicBar::cdxCDynamicBar(const QString& strTitle, cdxCDynamicBarDlg* pDialog, QWidget* pParent)
    : CSizingControlBarCF(strTitle, pParent), m_pDialog(pDialog) {
    m_pDialog->setParent(this, Qt::Widget);
    m_pDialog->hide();
}

bool cdxCDynamicBar::Create() {
    SetSizingStyle(SizingStyle() | SCBS_SIZECHILD);
    if (!m_pDialog->Create(this)) return false;
    SetClientWidget(m_pDialog);
    m_pDialog->show();
    m_pDialog->ModifyLayoutFlags(flSWPCopyBits, 0);
    // Each docking state's size is the dialog's minimum plus that state's margins.
    const QSize szMin = m_pDialog->MinClientSize();
    const auto withMargins = [&szMin](const QMargins& margins) {
        return szMin + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    };
    const QSize szFloat = withMargins(DeflateToClient(DOCKBAR_FLOAT));
    const QSize szVert = withMargins(DeflateToClient(DOCKBAR_LEFT));
    const QSize szHorz = withMargins(DeflateToClient(DOCKBAR_TOP));
    SetMinSizes(szHorz, szVert, szFloat);
    // Floating, the bar takes its own floating size, not the length of its row.
    SetOwnFloatSize(true);
    // Below the minimum, so each state shows its minimum until the user sizes it.
    SetInitialSize(QSize(0, 0));
    return true;
}

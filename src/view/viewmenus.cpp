// The diagram view's context menu and the dialogs of its view commands.
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>

#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "toolkit/balloontip.h"
#include "toolkit/hcolordialog.h"
#include "view/dorvaview.h"
#include "view/pagelayoutdlg.h"

void CDorvaView::InstallCommandDialogs() {
    m_pEditOps->SetColorRunner([this](const QString& strCaption, QColor& color) {
        CHColorDialog dialog(strCaption, color, {}, this);
        const bool bOk = m_pfnRunColorDlg ? m_pfnRunColorDlg(dialog) : dialog.exec() == QDialog::Accepted;
        if (!bOk || !dialog.GetColor().isValid()) return false;
        color = dialog.GetColor();
        return true;
    });
    m_pEditOps->SetPageLayoutRunner([this](CPageLayoutData& data) {
        CPageLayoutDlg dialog(data, m_doc, *m_pUi, this);
        return m_pfnRunPageLayoutDlg ? m_pfnRunPageLayoutDlg(dialog) : dialog.exec() == QDialog::Accepted;
    });
}

void CDorvaView::CenterOnPoint(QPoint ptScroll) {
    const QSize client = viewport()->size();
    ScrollTo(ptScroll - QPoint(client.width() / 2, client.height() / 2));
}

void CDorvaView::OnContextMenu(QPoint ptGlobal) {
    m_pBalloon->Show(QString());
    if (!m_pEditOps || !m_pfnContextMenu) return;
    const ContextPopup popup = m_pEditOps->ChooseContextPopup();
    // Choosing a connector's or a line's popup may have narrowed the selection.
    InvalidateView();
    if (popup.IsNone()) return;
    QMenu menu(this);
    for (const ContextMenuItem& item : popup.items) {
        QAction* pAction =
            menu.addAction(item.bOwnerDrawn ? ContextMenu::OwnerDrawnText(item.nId) : item.strText);
        pAction->setData(item.nId);
        if (item.bOwnerDrawn && m_pfnCommandIcon) pAction->setIcon(m_pfnCommandIcon(item.nId));
        // Items go by their commands' rules; a command no feature owns is not offered,
        // and the drawn items are grey while the document simulates.
        bool bEnabled = false;
        bool bChecked = false;
        if (!OnUpdateCommand(item.nId, bEnabled, bChecked)) bEnabled = false;
        if (item.bOwnerDrawn && m_doc.m_bSimulating) bEnabled = false;
        pAction->setEnabled(bEnabled);
    }
    QAction* pChosen = m_pfnContextMenu(menu, ptGlobal);
    if (pChosen && pChosen->isEnabled()) RunMenuCommand(pChosen->data().toInt());
}

void CDorvaView::RunMenuCommand(int nId) {
    if (m_pfnFrameCommand)
        m_pfnFrameCommand(nId);
    else
        OnCommand(nId);
}

void CDorvaView::ShowMessage(const QString& strText, MsgIcon icon) {
    if (m_pUi)
        m_pUi->MessageBox(strText, QString(), icon, MsgButtons::ok);
    else
        QMessageBox::information(this, QString(), strText);
}

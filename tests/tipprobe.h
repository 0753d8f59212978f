#pragma once

// What a page's tooltip popup offers over one of its controls, as the user
// meets it: the mouse comes to rest in the middle of the control.

#include <QMouseEvent>
#include <QString>
#include <QWidget>

#include "toolkit/tippopupwnd.h"
#include "toolkit/tiptoolrecord.h"

// The tip text the popup arms for the control; empty when the mouse there
// arms no tool of that control.
inline QString TipArmedOver(CTipPopupWnd& tips, QWidget* pControl) {
    const QPoint pt = pControl->rect().center();
    QMouseEvent move(QEvent::MouseMove, QPointF(pt), QPointF(pControl->mapToGlobal(pt)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    tips.RelayEvent(&move);
    const TipToolRecord* pTool = tips.CurrentTool();
    return pTool && pTool->pControl == pControl ? tips.CurrentTipText() : QString();
}

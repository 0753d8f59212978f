#include "toolkit/cdxcdynamicdialog.h"

#include <QChildEvent>
#include <QResizeEvent>
#include <QWindowStateChangeEvent>

cdxCDynamicDialog::cdxCDynamicDialog(QWidget* pParent, unsigned nFreedom, unsigned nFlags)
    : QDialog(pParent), cdxCLayoutHost(nFreedom, nFlags) {}

cdxCDynamicDialog::~cdxCDynamicDialog() { DetachLayout(); }

bool cdxCDynamicDialog::InitDialog() {
    if (m_bInitialized) return true;
    m_bInitialized = true;
    return OnInitDialog();
}

bool cdxCDynamicDialog::OnInitDialog() {
    AttachLayout(this, size());
    return true;
}

bool cdxCDynamicDialog::event(QEvent* pEvent) {
    // A destroyed child takes its record with it.
    if (pEvent->type() == QEvent::ChildRemoved) DropRecordOf(static_cast<QChildEvent*>(pEvent)->child());
    return QDialog::event(pEvent);
}

void cdxCDynamicDialog::showEvent(QShowEvent* pEvent) {
    InitDialog();
    QDialog::showEvent(pEvent);
}

void cdxCDynamicDialog::resizeEvent(QResizeEvent* pEvent) {
    QDialog::resizeEvent(pEvent);
    OnSize();
}

void cdxCDynamicDialog::changeEvent(QEvent* pEvent) {
    QDialog::changeEvent(pEvent);
    // Sizes given while minimised are laid out once on restoring.
    if (pEvent->type() == QEvent::WindowStateChange &&
        (static_cast<QWindowStateChangeEvent*>(pEvent)->oldState() & Qt::WindowMinimized) && !isMinimized())
        OnSize();
}

#include "pages/widgetcontrols.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>

#include "toolkit/buddyspin.h"

QWidget* CWidgetControls::Control(int nId) const {
    const auto it = m_controls.find(nId);
    return it != m_controls.end() ? it->second : nullptr;
}

QString CWidgetControls::GetText(int nId) const {
    QWidget* p = Control(nId);
    if (auto* pEdit = qobject_cast<QLineEdit*>(p)) return pEdit->text();
    if (auto* pText = qobject_cast<QPlainTextEdit*>(p)) return pText->toPlainText();
    if (auto* pCombo = qobject_cast<QComboBox*>(p))
        return pCombo->currentIndex() >= 0 ? pCombo->currentText() : QString();
    if (auto* pButton = qobject_cast<QAbstractButton*>(p)) return pButton->text();
    if (auto* pLabel = qobject_cast<QLabel*>(p)) return pLabel->text();
    if (auto* pGroup = qobject_cast<QGroupBox*>(p)) return pGroup->title();
    return QString();
}

void CWidgetControls::SetText(int nId, const QString& strText) {
    QWidget* p = Control(nId);
    if (auto* pEdit = qobject_cast<QLineEdit*>(p))
        pEdit->setText(strText);
    else if (auto* pText = qobject_cast<QPlainTextEdit*>(p))
        pText->setPlainText(strText);
    else if (auto* pButton = qobject_cast<QAbstractButton*>(p))
        pButton->setText(strText);
    else if (auto* pLabel = qobject_cast<QLabel*>(p))
        pLabel->setText(strText);
    else if (auto* pGroup = qobject_cast<QGroupBox*>(p))
        pGroup->setTitle(strText);
}

int CWidgetControls::GetCheck(int nId) const {
    auto* pButton = qobject_cast<QAbstractButton*>(Control(nId));
    return pButton && pButton->isChecked() ? 1 : 0;
}

void CWidgetControls::SetCheck(int nId, int nCheck) {
    if (auto* pButton = qobject_cast<QAbstractButton*>(Control(nId))) pButton->setChecked(nCheck != 0);
}

int CWidgetControls::GetCurSel(int nId) const {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    return pCombo ? pCombo->currentIndex() : -1;
}

void CWidgetControls::SetCurSel(int nId, int nIndex) {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    if (!pCombo) return;
    const QSignalBlocker block(pCombo);
    pCombo->setCurrentIndex(nIndex >= 0 && nIndex < pCombo->count() ? nIndex : -1);
}

QStringList CWidgetControls::GetEntries(int nId) const {
    QStringList entries;
    if (auto* pCombo = qobject_cast<QComboBox*>(Control(nId)))
        for (int i = 0; i < pCombo->count(); ++i) entries << pCombo->itemText(i);
    return entries;
}

void CWidgetControls::SetEntries(int nId, const QStringList& entries) {
    auto* pCombo = qobject_cast<QComboBox*>(Control(nId));
    if (!pCombo) return;
    const QSignalBlocker block(pCombo);
    pCombo->clear();
    pCombo->addItems(entries);
    pCombo->setCurrentIndex(-1);
}

void CWidgetControls::LimitText(int nId, int nChars) {
    if (auto* pEdit = qobject_cast<QLineEdit*>(Control(nId)))
        pEdit->setMaxLength(std::max(nChars, int(pEdit->text().size())));
}

void CWidgetControls::ShowControl(int nId, bool bShow) {
    if (QWidget* p = Control(nId)) p->setVisible(bShow);
}

bool CWidgetControls::IsControlVisible(int nId) const {
    QWidget* p = Control(nId);
    return p && !p->isHidden();
}

void CWidgetControls::EnableControl(int nId, bool bEnable) {
    if (QWidget* p = Control(nId)) p->setEnabled(bEnable);
}

bool CWidgetControls::IsControlEnabled(int nId) const {
    QWidget* p = Control(nId);
    return p && p->isEnabled();
}

void CWidgetControls::SetSpinRange(int nId, int nMin, int nMax) {
    if (auto* p = qobject_cast<CBuddySpin*>(Control(nId))) p->SetRange(nMin, nMax);
}

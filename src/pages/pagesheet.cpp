#include "pages/pagesheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

QPushButton* CPageSheet::Button(int nId) const { return findChild<QPushButton*>(QString::number(nId)); }

void CPageSheet::AddButtonRow(QBoxLayout& layout, bool bSimulating, const ButtonTextLookup& translated) {
    auto* pButtons = new QHBoxLayout;
    pButtons->setObjectName(QStringLiteral("buttonRow"));
    pButtons->addStretch();
    for (const int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kApply, SheetButton::kHelp}) {
        auto* pButton = new QPushButton(StandardButtonText(nId, translated), this);
        pButton->setObjectName(QString::number(nId));
        pButton->setAutoDefault(nId == SheetButton::kOk);
        pButton->setDefault(nId == SheetButton::kOk);
        pButtons->addWidget(pButton);
        connect(pButton, &QPushButton::clicked, this, [this, nId] { OnCommand(nId); });
    }
    layout.addLayout(pButtons);
    // A sheet for editing has no Apply button.
    Button(SheetButton::kApply)->setVisible(bSimulating);
}

void CPageSheet::OnTabChanged(int nIndex) {
    if (nIndex == m_nCurrentTab) return;
    if (!LeavePage(m_nCurrentTab)) {
        // A refused value keeps its page.
        const QSignalBlocker block(m_pTabs);
        m_pTabs->setCurrentIndex(m_nCurrentTab);
        return;
    }
    m_nCurrentTab = nIndex;
    EnterPage(nIndex);
}

void CPageSheet::accept() {
    if (IsModeless()) {
        OnCommand(SheetButton::kOk);
        return;
    }
    if (FinishPages()) QDialog::accept();
}

void CPageSheet::reject() {
    if (IsModeless())
        Destroy();
    else
        QDialog::reject();
}

void CPageSheet::keyPressEvent(QKeyEvent* pEvent) {
    // Esc closes the sheet without applying, modeless or not.
    if (pEvent->key() == Qt::Key_Escape && pEvent->modifiers() == Qt::NoModifier) {
        reject();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

void CPageSheet::Destroy() {
    if (m_bDestroyed) return;
    m_bDestroyed = true;
    hide();
    OnDestroy();
    deleteLater();
}

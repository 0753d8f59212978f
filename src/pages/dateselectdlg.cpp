#include "pages/dateselectdlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/dateselectrules.h"

namespace {
// The text of a control in the interface language, else the English one.
QString Text(const std::function<QString(int)>& load, int nControl, const char* pszEnglish) {
    const QString strText = load ? load(CDateSelectDlg::kDialogId * 10000 + nControl) : QString();
    return strText.isEmpty() ? QString::fromLatin1(pszEnglish) : strText;
}
}  // namespace

CDateSelectDlg::CDateSelectDlg(std::function<QString(int)> loadString, QWidget* pParent) : QDialog(pParent) {
    setObjectName(QStringLiteral("DateSelectDlg"));
    setWindowTitle(Text(loadString, 0, "Date Selection"));
    auto* pMonths = new QGroupBox(Text(loadString, 1, "Month"), this);
    auto* pMonthGrid = new QGridLayout(pMonths);
    auto* pDays = new QGroupBox(Text(loadString, 2, "Day"), this);
    auto* pDayGrid = new QGridLayout(pDays);
    for (int i = 0; i < int(m_buttons.size()); ++i) {
        const int nId = kFirstMonthButton + i;
        const bool bMonth = nId < kFirstDayButton;
        const int nNumber = bMonth ? i + 1 : i - 11;
        auto* pButton = new QPushButton(QString::number(nNumber), bMonth ? pMonths : pDays);
        pButton->setObjectName(QStringLiteral("button%1").arg(nId));
        pButton->setCheckable(true);
        pButton->setAutoDefault(false);
        pButton->setMinimumWidth(34);
        if (bMonth)
            pMonthGrid->addWidget(pButton, (nNumber - 1) / 6, (nNumber - 1) % 6);
        else
            pDayGrid->addWidget(pButton, (nNumber - 1) / 8, (nNumber - 1) % 8);
        connect(pButton, &QPushButton::clicked, this, [this, nId] { OnButton(nId); });
        m_buttons[i] = pButton;
    }
    auto* pBox = new QDialogButtonBox(this);
    m_pOk = pBox->addButton(Text(loadString, 3, "OK"), QDialogButtonBox::AcceptRole);
    m_pOk->setObjectName(QStringLiteral("ok"));
    QPushButton* pCancel = pBox->addButton(Text(loadString, 4, "Cancel"), QDialogButtonBox::RejectRole);
    pCancel->setObjectName(QStringLiteral("cancel"));
    connect(pBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(pBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pMonths);
    pLayout->addWidget(pDays);
    pLayout->addWidget(pBox);
}

QPushButton* CDateSelectDlg::Button(int nId) const {
    const int nIndex = nId - kFirstMonthButton;
    return nIndex >= 0 && nIndex < int(m_buttons.size()) ? m_buttons[nIndex] : nullptr;
}

void CDateSelectDlg::OnInitDialog() {
    move(pos() + QPoint(0, 150));
    UpdateEnabling();
}

int CDateSelectDlg::exec() {
    OnInitDialog();
    return QDialog::exec();
}

void CDateSelectDlg::OnButton(int nId) {
    QPushButton* pClicked = Button(nId);
    if (!pClicked) return;
    pClicked->setChecked(true);
    const bool bMonth = nId < kFirstDayButton;
    int& nValue = bMonth ? EditedMonth() : EditedDay();
    const int nFirst = bMonth ? kFirstMonthButton : kFirstDayButton;
    // The previous choice gets its plain number back; the new one is marked.
    if (QPushButton* pPrevious = Button(nFirst + nValue - 1)) {
        pPrevious->setText(QString::number(nValue));
        if (pPrevious != pClicked) pPrevious->setChecked(false);
    }
    nValue = nId - nFirst + 1;
    pClicked->setText(QStringLiteral("%1*").arg(nValue));
    UpdateEnabling();
}

void CDateSelectDlg::UpdateEnabling() {
    const DateSelectEnabling e = DateSelectEnablingOf(EditedMonth(), EditedDay(), m_bKeep29 != 0);
    const auto apply = [](QPushButton* pButton, const std::optional<bool>& bEnable) {
        if (bEnable) pButton->setEnabled(*bEnable);
    };
    apply(Button(kFirstDayButton + 28), e.b29);
    apply(Button(kFirstDayButton + 29), e.b30);
    apply(Button(kFirstDayButton + 30), e.b31);
    m_pOk->setEnabled(e.bOk);
}

#include "toolkit/buddyspin.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

CBuddySpin::CBuddySpin(QLineEdit* pBuddy, QWidget* pParent, int nButtonHeight)
    : QWidget(pParent), m_pBuddy(pBuddy) {
    auto* pLayout = new QVBoxLayout(this);
    pLayout->setContentsMargins(0, 0, 0, 0);
    pLayout->setSpacing(0);
    for (const bool bUp : {true, false}) {
        auto* pButton = new QToolButton(this);
        pButton->setArrowType(bUp ? Qt::UpArrow : Qt::DownArrow);
        pButton->setAutoRepeat(true);
        pButton->setFocusPolicy(Qt::NoFocus);
        if (nButtonHeight > 0)
            pButton->setFixedHeight(nButtonHeight);
        else
            pButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        pButton->setObjectName(QLatin1String(bUp ? "up" : "down"));
        pLayout->addWidget(pButton);
        connect(pButton, &QToolButton::clicked, this, [this, bUp] { Step(bUp ? 1 : -1); });
    }
    if (m_pBuddy) m_pBuddy->installEventFilter(this);
}

void CBuddySpin::SetRange(int nMin, int nMax) {
    m_nMin = nMin;
    m_nMax = nMax;
}

void CBuddySpin::Step(int nDelta) {
    if (m_bWritesBuddy && m_pBuddy) {
        bool bOk = false;
        const long long nValue = m_pBuddy->text().trimmed().toLongLong(&bOk);
        const long long nNext = std::clamp<long long>(bOk ? nValue + nDelta : m_nMin, m_nMin, m_nMax);
        m_pBuddy->setText(QString::number(nNext));
    }
    emit stepped(nDelta);
}

bool CBuddySpin::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pBuddy && pEvent->type() == QEvent::KeyPress && isEnabled() && !isHidden()) {
        const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
        if (nKey == Qt::Key_Up || nKey == Qt::Key_Down) {
            Step(nKey == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

#include "pages/symbolchardlg.h"

#include <QFont>
#include <QGridLayout>
#include <QMouseEvent>
#include <QPushButton>

CSpecialCharDlg::CSpecialCharDlg(Closer close, QPoint ptCorner, QWidget* pParent)
    : QFrame(pParent), m_close(std::move(close)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setAutoFillBackground(true);
    setFont(QFont(QStringLiteral("Arial"), 10));
    auto* pLayout = new QGridLayout(this);
    pLayout->setContentsMargins(3, 3, 3, 3);
    pLayout->setSpacing(2);
    for (int i = 0; i < int(kSymbols.size()); ++i) {
        const QString strSymbol = QString(QChar(kSymbols[size_t(i)]));
        auto* pButton = new QPushButton(strSymbol, this);
        pButton->setObjectName(QStringLiteral("symbol%1").arg(kFirstButton + i));
        pButton->setFixedSize(24, 24);
        connect(pButton, &QPushButton::clicked, this, [this, strSymbol] { m_close(strSymbol); });
        pLayout->addWidget(pButton, i / 5, i % 5);
        m_buttons[size_t(i)] = pButton;
    }
    adjustSize();
    move(ptCorner);
    raise();
    show();
}

void CSpecialCharDlg::mousePressEvent(QMouseEvent* pEvent) {
    QFrame::mousePressEvent(pEvent);
    m_close(std::nullopt);
}

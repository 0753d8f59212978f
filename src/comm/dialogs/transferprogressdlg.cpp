#include "comm/dialogs/transferprogressdlg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/uiservices.h"
#include "toolkit/dialogunits.h"

namespace {
// The template's size in dialog units.
constexpr QSize kTemplateUnits(273, 53);
}  // namespace

CTransferProgressDlg::CTransferProgressDlg(IUiServices& ui, StringLoader loadString,
                                           std::function<void()> pfnCancel, QWidget* pParent)
    : QDialog(pParent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_ui(ui),
      m_loadString(std::move(loadString)),
      m_pfnCancel(std::move(pfnCancel)) {
    setModal(false);
    auto* pLayout = new QVBoxLayout(this);
    m_pStatus = new QLabel(this);
    m_pStatus->setObjectName(QStringLiteral("status"));
    m_pStatus->setAlignment(Qt::AlignCenter);
    m_pStatus->setWordWrap(true);
    m_pBar = new QProgressBar(this);
    m_pBar->setRange(0, 100);
    m_pBar->setTextVisible(false);
    m_pPercent = new QLabel(this);
    m_pPercent->setObjectName(QStringLiteral("percent"));
    // The cancel button exists for Esc only.
    auto* pCancel = new QPushButton(QStringLiteral("Ok"), this);
    pCancel->setAutoDefault(false);
    pCancel->hide();
    connect(pCancel, &QPushButton::clicked, this, &CTransferProgressDlg::reject);
    pLayout->addWidget(m_pStatus);
    pLayout->addWidget(m_pBar);
    pLayout->addWidget(m_pPercent);
    ShowView();
    SizeToTemplate(*this, kTemplateUnits);
}

void CTransferProgressDlg::OnInitDialog() {
    m_view.nBar = m_pBar->value() < 0 ? 0 : m_pBar->value();
    m_view.Init();
    ShowView();
    if (const QScreen* pScreen = QGuiApplication::primaryScreen()) {
        const QRect screen = pScreen->geometry();
        move(screen.width() / 2 - 150, screen.height() / 2 - 60);
    }
}

void CTransferProgressDlg::OnProgress(int nValue, int nPhase) {
    m_nPhase = nPhase;
    m_view.Apply(nValue, nPhase, m_loadString);
    ShowView();
}

void CTransferProgressDlg::ShowView() {
    m_pStatus->setText(m_view.strStatus);
    m_pBar->setValue(m_view.nBar);
    setWindowTitle(m_view.strCaption);
    m_pPercent->setText(m_view.strPercent);
}

void CTransferProgressDlg::reject() {
    if (m_nPhase == PHASE_NO_CANCEL) {
        m_ui.MessageBox(m_loadString(progresstext::CancelRefused), QString(), MsgIcon::information,
                        MsgButtons::ok);
        return;
    }
    if (m_pfnCancel) m_pfnCancel();
}

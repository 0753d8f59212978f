#include "simulation/simcontrolbardlg.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <algorithm>

#include "platform/simclock.h"
#include "simulation/simclockdlg.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simicons.h"
#include "toolkit/iconbutton.h"
#include "toolkit/integeredit.h"
#include "toolkit/maskedit.h"
#include "view/viewhost.h"

namespace {

// Dialog units of the panel's layout to pixels (the system font's base units).
constexpr double kDluX = 1.5;
constexpr double kDluY = 1.625;
int X(int nDlu) { return static_cast<int>(nDlu * kDluX + 0.5); }
int Y(int nDlu) { return static_cast<int>(nDlu * kDluY + 0.5); }

// Every control sits at y 4 with height 14.
QRect DluRect(int x, int w) { return QRect(X(x), Y(4), X(w), Y(14)); }

constexpr int kCountX = 84;
constexpr int kCountWidth = 27;
constexpr int kUnitWidth = 34;
constexpr int kDateTimeWidth = 41;
constexpr int kButtonWidth = 15;
constexpr int kPanelWidth = 235;
constexpr int kCountDigits = 4;
// The hover background of the run and clock buttons, lightened.
constexpr int kHoverLighter = 30;

// The widest texts of the countdown (cycles, or a step time with its unit)
// and of the time of day.
constexpr const char* kWidestCountdowns[] = {"8888", "88:88s", "88:88m", "88:88h"};
constexpr const char* kWidestTimes[] = {"88:88:88 AM", "88:88:88 PM"};

// The width a label needs for the widest of its texts.
template <size_t N>
int LabelWidth(const QLabel& label, const char* const (&texts)[N]) {
    const QFontMetrics metrics = label.fontMetrics();
    int nWidth = 0;
    for (const char* pszText : texts)
        nWidth = std::max(nWidth, metrics.size(0, QString::fromLatin1(pszText)).width());
    const QMargins margins = label.contentsMargins();
    return nWidth + margins.left() + margins.right();
}

}  // namespace

CSimControlBarDlg::CSimControlBarDlg(CSimControlBar& bar, CSimClock& clock, IViewHost& host,
                                     SimTextLoader loader, QWidget* pParent)
    : cdxCDynamicBarDlg(fdxAll, flAntiFlicker),
      m_bar(bar),
      m_clock(clock),
      m_host(host),
      m_loader(std::move(loader)) {
    if (pParent) setParent(pParent, Qt::Widget);
    setObjectName(QStringLiteral("SimControlPanel"));
    setWindowTitle(SimText(m_loader, 4569, "Simulation Control"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(X(kPanelWidth), Y(24));
    resize(minimumSize());

    m_pPower = MakeButton(1147, 1, 15, SimText(m_loader, 1147, "Power"));
    m_pStart = MakeButton(1148, 17, 15, SimText(m_loader, 1148, "Start Simulation"));
    m_pStop = MakeButton(1149, 33, 15, SimText(m_loader, 1149, "Stop Simulation"));
    m_pSuspend = MakeButton(1150, 49, 15, SimText(m_loader, 1150, "Suspend/Resume simulation"));
    m_pStep = MakeButton(1151, 68, 15, SimText(m_loader, 1151, "Perform Simulation in stepping mode"));
    m_pClock = MakeButton(1154, 190, 15, SimText(m_loader, 1154, "Set date/time-of-day for the simulation"));
    // Power and the clock button are check buttons: their hot icon shows while checked.
    m_pPower->setCheckable(true);
    m_pClock->setCheckable(true);
    ShowSimPanelIcon(*m_pPower, CSimControlBar::kIconPowerHot, CSimControlBar::kIconPower);
    ShowSimPanelIcon(*m_pStart, CSimControlBar::kIconStart);
    ShowSimPanelIcon(*m_pStop, CSimControlBar::kIconStop);
    ShowSimPanelIcon(*m_pClock, CSimControlBar::kIconClockHot, CSimControlBar::kIconClock);
    for (CIconButton* p : {m_pStart, m_pStop, m_pSuspend, m_pStep, m_pClock})
        p->OffsetColor(iconbutton::BkIn, kHoverLighter);
    // The Power button works while held: its press and release go to the panel.
    m_pPower->installEventFilter(this);

    // The cycle count: at most 4 whole digits, no sign; the step time "##:##".
    m_pCount = new CIntegerEdit(kCountDigits, this);
    m_pCount->setObjectName(QStringLiteral("1040"));
    m_pCount->AllowNegative(false);
    m_pTime = new CMaskEdit(QString(), this);
    m_pTime->setObjectName(QStringLiteral("1041"));
    m_pTime->SetMask(QStringLiteral("##:##"));
    m_pCountdown = new QLabel(this);
    m_pCountdown->setObjectName(QStringLiteral("1155"));
    m_pUnit = new QComboBox(this);
    m_pUnit->setObjectName(QStringLiteral("1152"));
    m_pUnit->addItems(
        {QStringLiteral("Cycles"), QStringLiteral("s"), QStringLiteral("m"), QStringLiteral("h")});
    m_pDateTime = new QLabel(this);
    m_pDateTime->setObjectName(QStringLiteral("1153"));
    for (QWidget* p : std::initializer_list<QWidget*>{m_pCount, m_pTime, m_pUnit})
        p->installEventFilter(this);

    connect(m_pStart, &CIconButton::clicked, this, [this] { Run(&CSimControlBar::OnStart); });
    connect(m_pStop, &CIconButton::clicked, this, [this] { Run(&CSimControlBar::OnStop); });
    connect(m_pSuspend, &CIconButton::clicked, this, [this] { Run(&CSimControlBar::OnSuspendResume); });
    connect(m_pStep, &CIconButton::clicked, this, [this] {
        m_bar.m_strCount = m_pCount->text();
        m_bar.m_strStepTime = m_pTime->text();
        Run(&CSimControlBar::OnStep);
    });
    // Every change, the validators' corrections of typed and pasted text included.
    connect(m_pCount, &CIntegerEdit::textChanged, this, [this](const QString& s) { m_bar.m_strCount = s; });
    connect(m_pTime, &CMaskEdit::textChanged, this, [this](const QString& s) { m_bar.m_strStepTime = s; });
    connect(m_pUnit, &QComboBox::activated, this, [this](int nUnit) {
        m_bar.OnStepUnitChange(nUnit);
        Refresh();
    });
    connect(m_pClock, &CIconButton::clicked, this, &CSimControlBarDlg::OnSetDateTime);

    // The dialog-unit widths are the least; the font may need more for the texts.
    m_nCountWidth = std::max(X(kCountWidth), LabelWidth(*m_pCountdown, kWidestCountdowns));
    m_nUnitWidth = std::max(X(kUnitWidth), m_pUnit->sizeHint().width());
    m_nDateTimeWidth = std::max(X(kDateTimeWidth), LabelWidth(*m_pDateTime, kWidestTimes));

    m_bar.ShowSimDateTime();
    Refresh();
}

CSimControlBarDlg::~CSimControlBarDlg() { delete m_pClockDlg; }

CIconButton* CSimControlBarDlg::MakeButton(int nId, int nX, int nWidth, const QString& strTip) {
    auto* pButton = new CIconButton(this);
    pButton->setObjectName(QString::number(nId));
    pButton->SetTooltipText(strTip);
    pButton->setGeometry(DluRect(nX, nWidth));
    pButton->installEventFilter(this);
    return pButton;
}

CIconButton* CSimControlBarDlg::Button(int nId) const {
    return findChild<CIconButton*>(QString::number(nId), Qt::FindDirectChildrenOnly);
}

void CSimControlBarDlg::Run(void (CSimControlBar::*pfnCommand)()) {
    (m_bar.*pfnCommand)();
    Refresh();
    m_host.InvalidateView();
}

void CSimControlBarDlg::PlaceControls() {
    // The countdown sits where the edits sit; while it shows, the edits, the
    // unit list, the time text and the clock button move right by the width
    // of the count edit (the time edit too, so that it stays usable). Each
    // control follows the one before it with the template's gap.
    const int nShift = m_bar.m_bCountdownShown ? m_nCountWidth : 0;
    const auto place = [](QWidget* p, int x, int nWidth) {
        p->setGeometry(x, Y(4), nWidth, Y(14));
        return x + nWidth;
    };
    const int xCount = X(kCountX);
    place(m_pCountdown, xCount, m_nCountWidth);
    place(m_pTime, xCount + nShift, m_nCountWidth);
    const int xUnit = place(m_pCount, xCount + nShift, m_nCountWidth) + X(1);
    const int xDateTime = place(m_pUnit, xUnit, m_nUnitWidth) + X(1);
    const int xClock = place(m_pDateTime, xDateTime, m_nDateTimeWidth) + X(2);
    const int nRight = place(m_pClock, xClock, X(kButtonWidth));
    // Room for the shift right of the clock button, as in the template.
    setMinimumWidth(std::max(X(kPanelWidth), nRight - nShift + m_nCountWidth + X(3)));
}

void CSimControlBarDlg::Refresh() {
    m_pPower->SetCheck(m_bar.m_bPowerChecked);
    m_pStart->setEnabled(m_bar.StartEnabled());
    m_pStop->setEnabled(m_bar.StopEnabled());
    m_pSuspend->setEnabled(m_bar.SuspendEnabled());
    m_pStep->setEnabled(m_bar.StepEnabled());
    if (m_nShownSuspendIcon != m_bar.m_nSuspendIcon) {
        m_nShownSuspendIcon = m_bar.m_nSuspendIcon;
        ShowSimPanelIcon(*m_pSuspend, m_nShownSuspendIcon);
    }
    if (m_nShownStepIcon != m_bar.m_nStepIcon) {
        m_nShownStepIcon = m_bar.m_nStepIcon;
        ShowSimPanelIcon(*m_pStep, m_nShownStepIcon);
    }
    // The step controls are usable exactly while the step state is STEP_ENABLED.
    const bool bStepControls = m_bar.StepControlsEnabled();
    m_pCount->setEnabled(bStepControls);
    m_pTime->setEnabled(bStepControls);
    m_pUnit->setEnabled(bStepControls);
    if (m_pCount->text() != m_bar.m_strCount) m_pCount->SetText(m_bar.m_strCount);
    if (m_pTime->text() != m_bar.m_strStepTime) m_pTime->SetText(m_bar.m_strStepTime);
    if (m_pUnit->currentIndex() != m_bar.m_nStepUnit) m_pUnit->setCurrentIndex(m_bar.m_nStepUnit);
    m_pCountdown->setText(m_bar.m_strCountdown);
    m_pDateTime->setText(m_bar.m_strDateTime);
    m_pCountdown->setVisible(m_bar.m_bCountdownShown);
    m_pCount->setVisible(m_bar.m_bCountEditShown);
    m_pTime->setVisible(m_bar.m_bTimeEditShown);
    m_pClock->SetCheck(m_bar.m_bClockChecked);
    PlaceControls();
}

void CSimControlBarDlg::OnSetDateTime() {
    m_bar.m_bClockChecked = m_pClock->isChecked();
    if (m_bar.m_bClockChecked) {
        if (!m_pClockDlg) {
            m_pClockDlg = new CSimClockDlg(m_clock, m_bar, m_loader, this);
            m_pClockDlg->m_pfnClosed = [this] { Refresh(); };
        }
        m_pClockDlg->Open();
    } else {
        delete m_pClockDlg;
    }
}

bool CSimControlBarDlg::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    const bool bMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
                        type == QEvent::MouseButtonRelease;
    if (pWatched == m_pPower && bMouse) {
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) &&
            pMouse->button() == Qt::LeftButton) {
            m_bar.OnPowerPress();
            Refresh();
            m_host.InvalidateView();
            return true;
        }
        if (type == QEvent::MouseButtonRelease && pMouse->button() == Qt::LeftButton) {
            if (m_bar.IsPowerButtonHeld()) {
                m_bar.OnPowerButtonUp();
                Refresh();
                m_host.InvalidateView();
            }
            return true;
        }
        return false;
    }
    if (type == QEvent::MouseButtonRelease && m_bar.IsPowerButtonHeld()) {
        m_bar.OnPowerButtonUp();
        Refresh();
        m_host.InvalidateView();
    }
    if (type == QEvent::KeyPress && HandleKey(*static_cast<QKeyEvent*>(pEvent))) return true;
    return cdxCDynamicBarDlg::eventFilter(pWatched, pEvent);
}

void CSimControlBarDlg::keyPressEvent(QKeyEvent* pEvent) {
    if (!HandleKey(*pEvent)) cdxCDynamicBarDlg::keyPressEvent(pEvent);
}

void CSimControlBarDlg::mouseReleaseEvent(QMouseEvent* pEvent) {
    if (pEvent->button() == Qt::LeftButton && m_bar.IsPowerButtonHeld()) {
        m_bar.OnPowerButtonUp();
        Refresh();
        m_host.InvalidateView();
    }
    cdxCDynamicBarDlg::mouseReleaseEvent(pEvent);
}

bool CSimControlBarDlg::HandleKey(const QKeyEvent& key) {
    const bool bCtrl = key.modifiers() & Qt::ControlModifier;
    const auto commands = CSimControlBar::CommandsForKey(key.key(), bCtrl, true);
    for (const CSimControlBar::PostedCommand& c : commands) {
        if (c.bToFrame)
            m_host.PostFrameCommand(c.nId);
        else
            m_host.PostViewCommand(c.nId);
    }
    return !commands.empty();
}

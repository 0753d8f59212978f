#include "simulation/simclockdlg.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "platform/simclock.h"
#include "simulation/simcontrolbar.h"
#include "toolkit/dialogunits.h"

namespace {

// The template's size in dialog units.
constexpr QSize kTemplateUnits(157, 99);

// A record with its day of week recomputed.
SYSTEMTIME Normalised(const SYSTEMTIME& st) {
    SYSTEMTIME out{};
    AddMsToSystemTime(st, 0, out);
    return out;
}

}  // namespace

CSimClockDlg::CSimClockDlg(CSimClock& clock, CSimControlBar& bar, const SimTextLoader& loader,
                           QWidget* pParent)
    : QDialog(pParent, Qt::Dialog), m_clock(clock), m_bar(bar) {
    setObjectName(QStringLiteral("SimClockDlg"));
    setWindowTitle(SimText(loader, 195, "Set Clock"));
    setModal(false);

    m_pDate = new QDateEdit(this);
    m_pDate->setObjectName(QStringLiteral("Date"));
    m_pDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    m_pDate->setDateRange(QDate(2000, 1, 1), QDate(2099, 12, 31));
    m_pTime = new QTimeEdit(this);
    m_pTime->setObjectName(QStringLiteral("Time"));
    m_pTime->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    m_pText = new QLabel(this);
    m_pText->setObjectName(QStringLiteral("DateTime"));
    m_pApplyNow = new QCheckBox(SimText(loader, 1215, "Apply values immediately"), this);
    m_pApplyNow->setObjectName(QStringLiteral("ApplyImmediately"));

    auto* pGrid = new QGridLayout;
    pGrid->addWidget(new QLabel(SimText(loader, 1050, "Date"), this), 0, 0);
    pGrid->addWidget(m_pDate, 0, 1);
    pGrid->addWidget(new QLabel(SimText(loader, 1020, "Time"), this), 1, 0);
    pGrid->addWidget(m_pTime, 1, 1);

    auto* pButtons = new QDialogButtonBox(this);
    QPushButton* pApply = pButtons->addButton(SimText(loader, 3, "Apply"), QDialogButtonBox::ApplyRole);
    QPushButton* pOk = pButtons->addButton(SimText(loader, 1, "OK"), QDialogButtonBox::AcceptRole);
    pButtons->addButton(SimText(loader, 2, "Cancel"), QDialogButtonBox::RejectRole);
    pApply->setObjectName(QStringLiteral("Apply"));
    pOk->setObjectName(QStringLiteral("OK"));
    pOk->setDefault(true);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pGrid);
    pLayout->addWidget(m_pText);
    pLayout->addWidget(m_pApplyNow);
    pLayout->addWidget(pButtons);

    connect(m_pDate, &QDateEdit::dateChanged, this, &CSimClockDlg::OnDateChange);
    connect(m_pTime, &QTimeEdit::timeChanged, this, &CSimClockDlg::OnTimeChange);
    connect(m_pApplyNow, &QCheckBox::clicked, this,
            [this](bool bChecked) { m_bar.m_bApplyImmediately = bChecked; });
    connect(pApply, &QPushButton::clicked, this, &CSimClockDlg::OnApply);
    connect(pButtons, &QDialogButtonBox::accepted, this, &CSimClockDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CSimClockDlg::reject);
    SizeToTemplate(*this, kTemplateUnits);
}

void CSimClockDlg::Open() {
    const SYSTEMTIME now = m_clock.GetSimTime();
    m_stDatePicker = m_stTimePicker = now;
    m_bFilling = true;
    m_pDate->setDate(QDate(now.wYear, now.wMonth, now.wDay));
    m_pTime->setTime(QTime(now.wHour, now.wMinute, now.wSecond));
    m_pApplyNow->setChecked(m_bar.m_bApplyImmediately != 0);
    m_bFilling = false;
    ShowDateTimeText();
    show();
    raise();
}

SYSTEMTIME CSimClockDlg::CombineDateAndTime(const SYSTEMTIME& stDate, const SYSTEMTIME& stTime) {
    SYSTEMTIME st = stDate;
    st.wHour = stTime.wHour;
    st.wMinute = stTime.wMinute;
    st.wSecond = stTime.wSecond;
    st.wMilliseconds = 0;
    return Normalised(st);
}

void CSimClockDlg::OnDateChange() {
    if (m_bFilling) return;
    const QDate date = m_pDate->date();
    m_stDatePicker.wYear = static_cast<uint16_t>(date.year());
    m_stDatePicker.wMonth = static_cast<uint16_t>(date.month());
    m_stDatePicker.wDay = static_cast<uint16_t>(date.day());
    if (m_pApplyNow->isChecked()) SetClock(Normalised(m_stDatePicker));
}

void CSimClockDlg::OnTimeChange() {
    if (m_bFilling) return;
    const QTime time = m_pTime->time();
    m_stTimePicker.wHour = static_cast<uint16_t>(time.hour());
    m_stTimePicker.wMinute = static_cast<uint16_t>(time.minute());
    m_stTimePicker.wSecond = static_cast<uint16_t>(time.second());
    if (m_pApplyNow->isChecked()) SetClock(Normalised(m_stTimePicker));
}

void CSimClockDlg::SetClock(const SYSTEMTIME& st) {
    m_clock.SetSimTime(st);
    ShowDateTimeText();
}

void CSimClockDlg::ShowDateTimeText() { m_pText->setText(m_clock.FormatSimDateTime(false, 0)); }

void CSimClockDlg::OnApply() {
    SetClock(CombineDateAndTime(m_stDatePicker, m_stTimePicker));
    m_bar.m_bApplyImmediately = m_pApplyNow->isChecked();
}

void CSimClockDlg::accept() {
    SetClock(CombineDateAndTime(m_stDatePicker, m_stTimePicker));
    CloseWindow();
}

void CSimClockDlg::reject() { CloseWindow(); }

void CSimClockDlg::CloseWindow() {
    hide();
    m_bar.m_bClockChecked = false;
    if (m_pfnClosed) m_pfnClosed();
}

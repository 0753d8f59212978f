#include "comm/dialogs/setclockdlg.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/exchangeflags.h"
#include "platform/commandids.h"
#include "toolkit/buddyspin.h"
#include "toolkit/dialogunits.h"

namespace {
constexpr int kTimeLimit = 2;          // the length of "59"
constexpr int kCalibrationDigits = 3;  // the length of "-30"
// The template's size in dialog units.
constexpr QSize kTemplateUnits(201, 135);
}  // namespace

CSetClockDlg::CSetClockDlg(ClockSettings& clock, DeviceDialogContext context, QWidget* pParent)
    : CDeviceDialog(pParent), m_clock(clock), m_context(std::move(context)) {
    setObjectName(QStringLiteral("SetClockDlg"));
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_context.loadString, kDialogId, nControl, pszEnglish);
    };
    auto* pDateGroup = new QGroupBox(text(1288, "Date"), this);
    m_pDate = new QDateEdit(pDateGroup);
    m_pDate->setObjectName(QStringLiteral("date"));
    m_pDate->setCalendarPopup(true);
    m_pDate->setDisplayFormat(QLocale().dateFormat(QLocale::ShortFormat));
    m_pDate->setDateRange(QDate(2010, 1, 1), QDate(2036, 12, 31));
    (new QVBoxLayout(pDateGroup))->addWidget(m_pDate);

    auto* pTimeGroup = new QGroupBox(text(1066, "Time"), this);
    // Hour, minute and second side by side, each label over its edit and spin.
    auto* pTimeGrid = new QGridLayout(pTimeGroup);
    const auto addTime = [&](int nColumn, int nLabel, const char* pszLabel, const char* pszName, int nMax) {
        auto* pEdit = new QLineEdit(pTimeGroup);
        pEdit->setObjectName(QString::fromLatin1(pszName));
        pEdit->setMaxLength(kTimeLimit);
        SizeEditForDigits(*pEdit, kTimeLimit);
        pTimeGrid->addWidget(new QLabel(text(nLabel, pszLabel), pTimeGroup), 0, 2 * nColumn, 1, 2);
        pTimeGrid->addWidget(pEdit, 1, 2 * nColumn);
        pTimeGrid->addWidget(MakeEditSpin(pEdit, 0, nMax, pTimeGroup), 1, 2 * nColumn + 1);
        connect(pEdit, &QLineEdit::textChanged, this, [this, pEdit, nMax] { OnTimeEdited(pEdit, nMax); });
        return pEdit;
    };
    m_pHour = addTime(0, 1328, "Hour", "hour", 23);
    m_pMinute = addTime(1, 1331, "Minute", "minute", 59);
    m_pSecond = addTime(2, 1065, "Second", "second", 59);
    pTimeGrid->setColumnStretch(6, 1);

    auto* pCalibrationGroup = new QGroupBox(text(1289, "Calibration"), this);
    auto* pCalibrationLayout = new QHBoxLayout(pCalibrationGroup);
    m_pCalibration = new QLineEdit(pCalibrationGroup);
    m_pCalibration->setObjectName(QStringLiteral("calibration"));
    m_pCalibration->setReadOnly(true);
    SizeEditForDigits(*m_pCalibration, kCalibrationDigits);
    pCalibrationLayout->addWidget(m_pCalibration);
    pCalibrationLayout->addWidget(MakeEditSpin(m_pCalibration, -30, 30, pCalibrationGroup));
    pCalibrationLayout->addWidget(new QLabel(text(1330, "Sec/Week"), pCalibrationGroup));

    const auto makeButton = [this, &text](int nId, const char* pszText, const char* pszName) {
        auto* pButton = new QPushButton(text(nId, pszText), this);
        pButton->setObjectName(QString::fromLatin1(pszName));
        pButton->setAutoDefault(false);
        return pButton;
    };
    QPushButton* pGet = makeButton(1074, "Get", "get");
    QPushButton* pSet = makeButton(1072, "Set", "set");
    // The value, its unit and its two buttons in one row.
    for (QPushButton* pButton : {pGet, pSet}) {
        pButton->setFixedWidth(TextButtonWidth(*pButton));
        pCalibrationLayout->addWidget(pButton);
    }
    pCalibrationLayout->addStretch();
    QPushButton* pRead = makeButton(1071, "Read", "read");
    QPushButton* pWrite = makeButton(1067, "Write", "write");
    QPushButton* pCurrent = makeButton(1068, "Current Time", "currentTime");
    QPushButton* pCancel = makeButton(2, "Cancel", "cancel");
    QPushButton* pHelp = makeButton(9, "Help", "help");

    auto* pButtons = new QVBoxLayout;
    for (QPushButton* pButton : {pRead, pWrite, pCurrent, pCancel, pHelp}) pButtons->addWidget(pButton);
    pButtons->addStretch();
    auto* pLeft = new QVBoxLayout;
    pLeft->addWidget(pDateGroup);
    pLeft->addWidget(pTimeGroup);
    pLeft->addWidget(pCalibrationGroup);
    auto* pLayout = new QHBoxLayout(this);
    pLayout->addLayout(pLeft, 1);
    pLayout->addLayout(pButtons);

    m_controls.Add(1056, m_pDate);
    m_controls.Add(1321, m_pHour);
    m_controls.Add(1325, m_pMinute);
    m_controls.Add(1332, m_pSecond);
    m_controls.Add(1322, m_pCalibration);

    connect(m_pDate, &QDateEdit::dateChanged, this, [this] { OnDateChanged(); });
    connect(pRead, &QPushButton::clicked, this, [this] { OnRead(); });
    connect(pWrite, &QPushButton::clicked, this, [this] { OnWrite(); });
    connect(pGet, &QPushButton::clicked, this, [this] { OnGetCalibration(); });
    connect(pSet, &QPushButton::clicked, this, [this] { OnSetCalibration(); });
    connect(pCurrent, &QPushButton::clicked, this, [this] { OnCurrentTime(); });
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

QPushButton* CSetClockDlg::Button(const char* pszName) const {
    return findChild<QPushButton*>(QString::fromLatin1(pszName));
}

void CSetClockDlg::OnInitDialog() {
    setWindowTitle(DialogText(m_context.loadString, kDialogId, 0, "Clock Setting/Calibration"));
    ShowFields();
    SizeToTemplate(*this, kTemplateUnits);
    MoveToScreenPoint(this, [](int nHeight) { return nHeight / 2 - 100; });
    OnCurrentTime();
}

void CSetClockDlg::OnCurrentTime() {
    const QDateTime now = m_context.pfnNow ? m_context.pfnNow() : QDateTime::currentDateTime();
    m_clock.m_nYear = now.date().year();
    m_clock.m_nMonth = now.date().month();
    m_clock.m_nDay = now.date().day();
    m_clock.m_nDayOfWeek = now.date().dayOfWeek() % 7;
    m_clock.m_nHour = now.time().hour();
    m_clock.m_nMinute = now.time().minute();
    m_clock.m_nSecond = now.time().second();
    ShowFields();
}

void CSetClockDlg::ShowDate() {
    // A date the picker cannot show (read from a device) stays in the fields only.
    if (!ClockDateShowable(m_clock)) return;
    m_bFilling = true;
    m_pDate->setDate(QDate(m_clock.m_nYear, m_clock.m_nMonth, m_clock.m_nDay));
    m_bFilling = false;
}

void CSetClockDlg::ShowFields() {
    ShowDate();
    m_bFilling = true;
    SetTextKeepingLimit(m_pHour, QString::number(m_clock.m_nHour), kTimeLimit);
    SetTextKeepingLimit(m_pMinute, QString::number(m_clock.m_nMinute), kTimeLimit);
    SetTextKeepingLimit(m_pSecond, QString::number(m_clock.m_nSecond), kTimeLimit);
    m_pCalibration->setText(QString::number(m_clock.m_nCalibration));
    m_bFilling = false;
}

void CSetClockDlg::OnClockFieldsRead(bool bDateTime) {
    if (bDateTime) {
        ShowFields();
    } else {
        m_bFilling = true;
        m_pCalibration->setText(QString::number(m_clock.m_nCalibration));
        m_bFilling = false;
    }
}

void CSetClockDlg::OnDateChanged() {
    if (m_bFilling) return;
    const QDate date = m_pDate->date();
    m_clock.m_nYear = date.year();
    m_clock.m_nMonth = date.month();
    m_clock.m_nDay = date.day();
    m_clock.m_nDayOfWeek = date.dayOfWeek() % 7;
}

void CSetClockDlg::OnTimeEdited(QLineEdit* pEdit, int nMax) {
    if (m_bFilling) return;
    if (const std::optional<QString> clamped = ClampTimeText(pEdit->text(), nMax))
        ReplaceEditText(pEdit, *clamped);
    RestoreTypingLimit(pEdit, kTimeLimit);
}

bool CSetClockDlg::ReadControls(bool bClockWrite) {
    const ClockControls controls{m_pHour->text(), m_pMinute->text(), m_pSecond->text(),
                                 m_pCalibration->text()};
    if (const auto refusal = AcceptClockControls(controls, m_clock, bClockWrite, m_context.loadString)) {
        m_controls.Refuse(*m_context.pUi, *refusal);
        return false;
    }
    return true;
}

void CSetClockDlg::OnWrite() {
    if (ReadControls(true)) m_context.pfnPostRequest(commop::Exchange, XCHG_CLOCK_WRITE);
}

void CSetClockDlg::OnRead() { m_context.pfnPostRequest(commop::Exchange, XCHG_CLOCK_READ); }

void CSetClockDlg::OnSetCalibration() {
    if (ReadControls(false)) m_context.pfnPostRequest(commop::Exchange, XCHG_CALIB_WRITE);
}

void CSetClockDlg::OnGetCalibration() { m_context.pfnPostRequest(commop::Exchange, XCHG_CALIB_READ); }

void CSetClockDlg::keyPressEvent(QKeyEvent* pEvent) {
    if (pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) {
        // The OK path: the data are read, then the window goes; nothing is sent.
        if (ReadControls(false)) accept();
        return;
    }
    QDialog::keyPressEvent(pEvent);
}

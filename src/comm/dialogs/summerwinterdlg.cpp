#include "comm/dialogs/summerwinterdlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "comm/exchangeflags.h"
#include "platform/commandids.h"
#include "toolkit/buddyspin.h"
#include "toolkit/dialogunits.h"

namespace {
constexpr int kDateLimit = 2;     // the length of "31"
constexpr int kMinutesLimit = 3;  // the length of "180"
// The template's size in dialog units.
constexpr QSize kTemplateUnits(195, 161);
const char* const kRegions[] = {
    "EU", "UK", "US", "Australia", "Tasmania", "New Zealand", "Freely adjustable"};
}  // namespace

CSummerWinterDlg::CSummerWinterDlg(SummerWinterSettings& dst, DeviceDialogContext context, QWidget* pParent)
    : CDeviceDialog(pParent), m_dst(dst), m_context(std::move(context)) {
    setObjectName(QStringLiteral("SummerWinterDlg"));
    const auto text = [this](int nControl, const char* pszEnglish) {
        return DialogText(m_context.loadString, kDialogId, nControl, pszEnglish);
    };
    m_pActive = new QCheckBox(text(1169, "Active summertime/wintertime conversion"), this);
    m_pActive->setObjectName(QStringLiteral("active"));
    m_pRegion = new QComboBox(this);
    m_pRegion->setObjectName(QStringLiteral("region"));
    for (int i = 0; i < int(std::size(kRegions)); ++i) m_pRegion->addItem(text(1208 * 10 + i, kRegions[i]));

    const auto makeEdit = [this](const char* pszName, int nLimit) {
        auto* pEdit = new QLineEdit(this);
        pEdit->setObjectName(QString::fromLatin1(pszName));
        pEdit->setMaxLength(nLimit);
        SizeEditForDigits(*pEdit, nLimit);
        return pEdit;
    };
    m_pStartMonth = makeEdit("startMonth", kDateLimit);
    m_pStartDay = makeEdit("startDay", kDateLimit);
    m_pEndMonth = makeEdit("endMonth", kDateLimit);
    m_pEndDay = makeEdit("endDay", kDateLimit);
    m_pMinutes = makeEdit("minutes", kMinutesLimit);

    const auto dateGroup = [&](int nTitle, const char* pszTitle, QLineEdit* pMonth, QLineEdit* pDay,
                               const char* pszPick) {
        auto* pGroup = new QGroupBox(text(nTitle, pszTitle), this);
        auto* pGroupLayout = new QVBoxLayout(pGroup);
        pGroupLayout->addWidget(new QLabel(text(nTitle * 10, "Month.Day"), pGroup));
        auto* pMonthSpin = MakeEditSpin(pMonth, 1, 12, pGroup);
        auto* pDaySpin = MakeEditSpin(pDay, 1, 31, pGroup);
        auto* pPick = new QPushButton(QStringLiteral("..."), pGroup);
        pPick->setObjectName(QString::fromLatin1(pszPick));
        pPick->setAutoDefault(false);
        pPick->setFixedWidth(TextButtonWidth(*pPick));
        // The edits with their spins and the "..." button, at their own widths.
        auto* pRow = new QHBoxLayout;
        for (QWidget* pControl : std::initializer_list<QWidget*>{pMonth, pMonthSpin, pDay, pDaySpin, pPick})
            pRow->addWidget(pControl);
        pRow->addStretch();
        pGroupLayout->addLayout(pRow);
        m_dateControls.insert(m_dateControls.end(), {pMonth, pMonthSpin, pDay, pDaySpin});
        return std::pair(pGroup, pPick);
    };
    const auto [pStartGroup, pPickStart] = dateGroup(1322, "Start", m_pStartMonth, m_pStartDay, "pickStart");
    const auto [pEndGroup, pPickEnd] = dateGroup(1323, "End", m_pEndMonth, m_pEndDay, "pickEnd");

    auto* pMinutesGroup = new QGroupBox(text(1171, "Time difference"), this);
    auto* pMinutesLayout = new QHBoxLayout(pMinutesGroup);
    auto* pMinutesSpin = MakeEditSpin(m_pMinutes, 0, 180, pMinutesGroup);
    pMinutesLayout->addWidget(m_pMinutes);
    pMinutesLayout->addWidget(pMinutesSpin);
    pMinutesLayout->addWidget(new QLabel(text(1170, "Minutes"), pMinutesGroup));
    pMinutesLayout->addStretch();
    m_dateControls.insert(m_dateControls.end(), {m_pMinutes, pMinutesSpin});

    m_pOk = new QPushButton(text(1, "OK"), this);
    m_pOk->setObjectName(QStringLiteral("ok"));
    m_pOk->setDefault(true);
    auto* pCancel = new QPushButton(text(2, "Cancel"), this);
    pCancel->setObjectName(QStringLiteral("cancel"));
    auto* pHelp = new QPushButton(text(9, "Help"), this);
    pHelp->setAutoDefault(false);

    auto* pLayout = new QGridLayout(this);
    pLayout->addWidget(m_pActive, 0, 0, 1, 2);
    pLayout->addWidget(new QLabel(text(1208, "Daylight Saving Time"), this), 1, 0);
    pLayout->addWidget(m_pRegion, 1, 1);
    pLayout->addWidget(pStartGroup, 2, 0);
    pLayout->addWidget(pEndGroup, 2, 1);
    pLayout->addWidget(pMinutesGroup, 3, 0, 1, 2);
    auto* pButtons = new QHBoxLayout;
    pButtons->addStretch();
    for (QPushButton* pButton : {m_pOk, pCancel, pHelp}) pButtons->addWidget(pButton);
    pLayout->addLayout(pButtons, 4, 0, 1, 2);

    m_controls.Add(1208, m_pRegion);
    m_controls.Add(1161, m_pStartMonth);
    m_controls.Add(1163, m_pStartDay);
    m_controls.Add(1165, m_pEndMonth);
    m_controls.Add(1167, m_pEndDay);
    m_controls.Add(1170, m_pMinutes);

    connect(m_pActive, &QCheckBox::clicked, this, [this] { OnActiveChange(); });
    connect(m_pRegion, &QComboBox::activated, this, [this] { OnRegionChange(); });
    connect(m_pStartMonth, &QLineEdit::textChanged, this,
            [this] { OnMonthEdited(m_pStartMonth, m_pStartDay); });
    connect(m_pEndMonth, &QLineEdit::textChanged, this, [this] { OnMonthEdited(m_pEndMonth, m_pEndDay); });
    connect(m_pStartDay, &QLineEdit::textChanged, this, [this] { OnDayEdited(m_pStartMonth, m_pStartDay); });
    connect(m_pEndDay, &QLineEdit::textChanged, this, [this] { OnDayEdited(m_pEndMonth, m_pEndDay); });
    connect(m_pMinutes, &QLineEdit::textChanged, this, [this] { OnMinutesEdited(); });
    connect(pPickStart, &QPushButton::clicked, this, [this] { OnPickStart(); });
    connect(pPickEnd, &QPushButton::clicked, this, [this] { OnPickEnd(); });
    connect(m_pOk, &QPushButton::clicked, this, &CSummerWinterDlg::accept);
    connect(pCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void CSummerWinterDlg::OnInitDialog() {
    setWindowTitle(DialogText(m_context.loadString, kDialogId, 0, "SummerTime/WinterTime"));
    m_bFilling = true;
    m_pActive->setChecked(m_dst.m_bActive);
    SetTextKeepingLimit(m_pStartMonth, QString::number(m_dst.m_nStartMonth), kDateLimit);
    SetTextKeepingLimit(m_pStartDay, QString::number(m_dst.m_nStartDay), kDateLimit);
    SetTextKeepingLimit(m_pEndMonth, QString::number(m_dst.m_nEndMonth), kDateLimit);
    SetTextKeepingLimit(m_pEndDay, QString::number(m_dst.m_nEndDay), kDateLimit);
    SetTextKeepingLimit(m_pMinutes, QString::number(m_dst.m_nTimeDifference), kMinutesLimit);
    // A rule read that the list does not hold selects nothing; OK refuses it.
    m_pRegion->setCurrentIndex(m_dst.m_nRegion >= 0 && m_dst.m_nRegion <= kFreeRegion ? m_dst.m_nRegion : -1);
    m_bFilling = false;
    SizeToTemplate(*this, kTemplateUnits);
    MoveToScreenPoint(this, [](int nHeight) { return nHeight / 2 - 100; });
    OnActiveChange();
}

void CSummerWinterDlg::OnActiveChange() {
    const bool bEnabled = SummerWinterDatesEnabled(m_pActive->isChecked(), m_pRegion->currentIndex());
    for (QWidget* pControl : m_dateControls) pControl->setEnabled(bEnabled);
}

void CSummerWinterDlg::OnRegionChange() {
    m_dst.m_nRegion = m_pRegion->currentIndex();
    OnActiveChange();
}

void CSummerWinterDlg::OnMonthEdited(QLineEdit* pMonth, QLineEdit* pDay) {
    if (m_bFilling) return;
    const std::optional<QString> clamped = ClampMonthText(pMonth->text());
    if (clamped) ReplaceEditText(pMonth, *clamped);
    RestoreTypingLimit(pMonth, kDateLimit);
    const int nLimit = DayLimitAfterMonthEdit(pMonth->text(), clamped.has_value());
    bool bOk = false;
    const int nDay = pDay->text().toInt(&bOk);
    if (bOk && nDay > nLimit) pDay->setText(QString::number(nLimit));
}

void CSummerWinterDlg::OnDayEdited(QLineEdit* pMonth, QLineEdit* pDay) {
    if (m_bFilling) return;
    if (const auto clamped = ClampDayText(pDay->text(), DayLimitAfterMonthEdit(pMonth->text(), false)))
        ReplaceEditText(pDay, *clamped);
    RestoreTypingLimit(pDay, kDateLimit);
}

void CSummerWinterDlg::OnMinutesEdited() {
    if (m_bFilling) return;
    if (const auto clamped = ClampMinutesText(m_pMinutes->text())) ReplaceEditText(m_pMinutes, *clamped);
    RestoreTypingLimit(m_pMinutes, kMinutesLimit);
}

void CSummerWinterDlg::PickDate(bool bStart, QLineEdit* pMonth, QLineEdit* pDay) {
    if (!m_pfnPickDate) return;
    int nMonth = pMonth->text().toInt();
    int nDay = pDay->text().toInt();
    if (!m_pfnPickDate(bStart, nMonth, nDay)) return;
    pMonth->setText(QString::number(static_cast<unsigned>(nMonth)));
    pDay->setText(QString::number(static_cast<unsigned>(nDay)));
}

void CSummerWinterDlg::OnPickStart() { PickDate(true, m_pStartMonth, m_pStartDay); }

void CSummerWinterDlg::OnPickEnd() { PickDate(false, m_pEndMonth, m_pEndDay); }

void CSummerWinterDlg::accept() {
    const SummerWinterControls controls{
        m_pActive->isChecked(), m_pRegion->currentIndex(), m_pStartMonth->text(), m_pStartDay->text(),
        m_pEndMonth->text(),    m_pEndDay->text(),         m_pMinutes->text()};
    if (const auto refusal = AcceptSummerWinterControls(controls, m_dst, m_context.loadString)) {
        m_controls.Refuse(*m_context.pUi, *refusal);
        return;
    }
    m_context.pfnPostRequest(commop::Exchange, XCHG_DST_WRITE);
    QDialog::accept();
}

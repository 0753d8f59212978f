#include "pages/yearlytimer.h"

#include <QCheckBox>
#include <QPushButton>

#include "pages/dateselectdlg.h"

using namespace YearlyTimerControl;

CYearlyTimer::CYearlyTimer(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CYearlyTimerData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(370, 230);
    AddNameRow();
    const struct {
        int nGroup, nLabel, nMonth, nMonthSpin, nSeparator, nDay, nDaySpin, nButton, y;
        const char* pszTitle;
        bool bOn;
    } dates[] = {
        {1057, 1342, kOnMonth, kOnMonthSpin, 1186, kOnDay, kOnDaySpin, kOnCalendar, 40, "On Time", true},
        {1061, 1343, kOffMonth, kOffMonthSpin, 1187, kOffDay, kOffDaySpin, kOffCalendar, 96, "Off Time",
         false}};
    for (const auto& d : dates) {
        AddGroup(d.nGroup, QString::fromLatin1(d.pszTitle), QRect(10, d.y, 200, 52));
        AddStatic(d.nLabel, QStringLiteral("Month.Day"), QRect(20, d.y + 22, 70, 22));
        AddNumberEdit(d.nMonth, QRect(92, d.y + 22, 26, 22));
        AddSpin(d.nMonthSpin, d.nMonth, QRect(118, d.y + 22, 16, 22));
        AddStatic(d.nSeparator, QStringLiteral(":"), QRect(136, d.y + 22, 6, 22));
        AddNumberEdit(d.nDay, QRect(142, d.y + 22, 26, 22));
        AddSpin(d.nDaySpin, d.nDay, QRect(168, d.y + 22, 16, 22));
        QPushButton* pCalendar = AddButton(d.nButton, QStringLiteral("..."), QRect(186, d.y + 21, 20, 24));
        connect(pCalendar, &QPushButton::clicked, this,
                [this, bOn = d.bOn] { Page().OnCalendar(*this, bOn); });
    }
    const struct {
        int nGroup, nLabel, nYear, nSpin, y;
        const char* pszTitle;
    } years[] = {{kOnYearGroup, kOnYearLabel, kOnYear, kOnYearSpin, 40, "On Year"},
                 {kOffYearGroup, kOffYearLabel, kOffYear, kOffYearSpin, 96, "Off Year"}};
    for (const auto& y : years) {
        AddGroup(y.nGroup, QString::fromLatin1(y.pszTitle), QRect(220, y.y, 140, 52));
        AddStatic(y.nLabel, QStringLiteral("Year"), QRect(230, y.y + 22, 40, 22));
        AddNumberEdit(y.nYear, QRect(272, y.y + 22, 50, 22));
        AddSpin(y.nSpin, y.nYear, QRect(322, y.y + 22, 16, 22));
    }
    const struct {
        int nId, x, y;
        const char* pszText;
    } checks[] = {{kMonthly, 12, 156, "Monthly"},
                  {kYearly, 190, 156, "Yearly"},
                  {PageControl::kProtection, 12, 182, "Protection Active"},
                  {kPulseOutput, 190, 182, "Pulse Output"}};
    for (const auto& c : checks) AddCheck(c.nId, QString::fromLatin1(c.pszText), QRect(c.x, c.y, 170, 22));
    connect(qobject_cast<QCheckBox*>(Control(kMonthly)), &QCheckBox::clicked, this,
            [this] { Page().OnMonthly(*this); });
    connect(qobject_cast<QCheckBox*>(Control(kPulseOutput)), &QCheckBox::clicked, this,
            [this] { Page().OnPulseOutput(*this); });
    connect(qobject_cast<QCheckBox*>(Control(PageControl::kProtection)), &QCheckBox::clicked, this,
            [this] { Page().SetModified(); });

    m_pfnRunDateDialog = [](CDateSelectDlg& dlg) { return dlg.exec() == QDialog::Accepted; };
    Page().m_pfnSelectDate = [this](int& nMonth, int& nDay, bool bOnDate) {
        CDateSelectDlg dlg(Services().texts.pfnLoadString, this);
        dlg.m_bEditStart = bOnDate ? 1 : 0;
        (bOnDate ? dlg.m_nStartMonth : dlg.m_nEndMonth) = nMonth;
        (bOnDate ? dlg.m_nStartDay : dlg.m_nEndDay) = nDay;
        if (!m_pfnRunDateDialog || !m_pfnRunDateDialog(dlg)) return false;
        nMonth = bOnDate ? dlg.m_nStartMonth : dlg.m_nEndMonth;
        nDay = bOnDate ? dlg.m_nStartDay : dlg.m_nEndDay;
        return true;
    };
}

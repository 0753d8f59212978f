#include "pages/weeklycams1.h"

#include <QCheckBox>
#include <QLineEdit>
#include <tuple>

using namespace WeeklyCamsControl;

CWeeklyCams1::CWeeklyCams1(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CWeeklyCams1Data>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Cams"));
    setFixedSize(370, 190);
    AddGroup(kWeekdayGroup, QStringLiteral("Weekday"), QRect(10, 8, 130, 176));
    static const char* const kDayNames[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                            "Friday", "Saturday", "Sunday"};
    for (int i = 0; i < CWeeklyCams1Data::kDays; ++i) {
        QCheckBox* pDay =
            AddCheck(kMonday + i, QString::fromLatin1(kDayNames[i]), QRect(22, 28 + 22 * i, 110, 20));
        connect(pDay, &QCheckBox::clicked, this, [this] { Page().SetModified(); });
    }
    const struct {
        int nGroup, nHour, nHourSpin, nSeparator, nMinute, nMinuteSpin, nDisable, y;
        const char* pszTitle;
        bool bOn;
    } rows[] = {{kOnGroup, kOnHour, kOnHourSpin, kOnSeparator, kOnMinute, kOnMinuteSpin, kOnDisable, 8,
                 "On Time", true},
                {kOffGroup, kOffHour, kOffHourSpin, kOffSeparator, kOffMinute, kOffMinuteSpin, kOffDisable,
                 96, "Off Time", false}};
    for (const auto& r : rows) {
        AddGroup(r.nGroup, QString::fromLatin1(r.pszTitle), QRect(150, r.y, 210, 82));
        for (const auto& [nEdit, nSpin, x] :
             {std::tuple{r.nHour, r.nHourSpin, 164}, std::tuple{r.nMinute, r.nMinuteSpin, 224}}) {
            QLineEdit* pEdit = AddNumberEdit(nEdit, QRect(x, r.y + 24, 30, 22));
            AddSpin(nSpin, nEdit, QRect(x + 30, r.y + 24, 16, 22));
            connect(pEdit, &QLineEdit::textChanged, this,
                    [this, nId = nEdit] { Page().OnTimeEdit(*this, nId); });
        }
        AddStatic(r.nSeparator, QStringLiteral(":"), QRect(214, r.y + 24, 8, 22));
        QCheckBox* pDisable = AddCheck(r.nDisable, QStringLiteral("Disable"), QRect(164, r.y + 52, 120, 22));
        connect(pDisable, &QCheckBox::clicked, this, [this, bOn = r.bOn] {
            if (bOn)
                Page().OnOnDisable(*this);
            else
                Page().OnOffDisable(*this);
        });
    }
}

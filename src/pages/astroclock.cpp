#include "pages/astroclock.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kLocationLabel = 12020;
constexpr int kInfoGroup = 12021;
constexpr int kLongitudeLabel = 12022;
constexpr int kLatitudeLabel = 12023;
constexpr int kTimeZoneLabel = 12024;
// Static ids of the minute and second marks.
constexpr int kMarkBase = 12030;
}  // namespace

CAstroClock::CAstroClock(PageServices services, QWidget* pParent)
    : CParamFramePage(std::make_unique<CAstroClockData>(), std::move(services), pParent) {
    using namespace AstroClockControl;
    setWindowTitle(QStringLiteral("Parameter"));
    setFixedSize(420, 290);
    Page().m_pPlaces = Services().pAstroPlaces;
    AddNameRow();
    AddStatic(kLocationLabel, QStringLiteral("Location:"), QRect(12, 44, 90, 22));
    QComboBox* pPlace = AddDropList(kPlace, QRect(104, 44, 200, 24));
    AddGroup(kInfoGroup, QStringLiteral("Location Info"), QRect(8, 74, 404, 150));
    AddStatic(kPlaceNameLabel, QStringLiteral("Name:"), QRect(20, 96, 80, 22));
    auto* pPlaceName = new QLineEdit(this);
    pPlaceName->setObjectName(QString::number(kPlaceName));
    pPlaceName->setGeometry(104, 96, 200, 22);
    AddControl(kPlaceName, pPlaceName);

    // One row per coordinate: hemisphere, degrees, minutes and seconds with their spins and marks.
    struct Row {
        int nLabel;
        const char* pszLabel;
        int nHemisphere, nDeg, nDegSpin, nDegSign, nMin, nMinSpin, nSec, nSecSpin;
        int y;
    };
    const Row rows[] = {
        {kLongitudeLabel, "Longitude:", kEastWest, kLonDeg, kLonDegSpin, kLonDegSign, kLonMin, kLonMinSpin,
         kLonSec, kLonSecSpin, 126},
        {kLatitudeLabel, "Latitude:", kNorthSouth, kLatDeg, kLatDegSpin, kLatDegSign, kLatMin, kLatMinSpin,
         kLatSec, kLatSecSpin, 156},
    };
    int nMark = kMarkBase;
    for (const Row& r : rows) {
        AddStatic(r.nLabel, QString::fromLatin1(r.pszLabel), QRect(20, r.y, 80, 22));
        QComboBox* pHemisphere = AddDropList(r.nHemisphere, QRect(104, r.y, 50, 24));
        connect(pHemisphere, &QComboBox::activated, this,
                [this, nId = r.nHemisphere] { Page().OnEditChange(*this, nId); });
        int x = 160;
        for (const auto& [nEdit, nSpin, nSign, strMark] :
             {std::tuple{r.nDeg, r.nDegSpin, r.nDegSign, QString()},
              std::tuple{r.nMin, r.nMinSpin, 0, QStringLiteral("'")},
              std::tuple{r.nSec, r.nSecSpin, 0, QString(QChar(0x2033))}}) {
            QLineEdit* pEdit = AddNumberEdit(nEdit, QRect(x, r.y, 40, 22));
            CBuddySpin* pSpin = AddSpin(nSpin, nEdit, QRect(x + 41, r.y, 16, 22));
            AddStatic(nSign ? nSign : nMark++, strMark, QRect(x + 59, r.y, 12, 22));
            connect(pEdit, &QLineEdit::textEdited, this,
                    [this, nId = nEdit] { Page().OnEditChange(*this, nId); });
            connect(pSpin, &CBuddySpin::stepped, this,
                    [this, nId = nEdit] { Page().OnEditChange(*this, nId); });
            x += 76;
        }
    }
    AddStatic(kTimeZoneLabel, QStringLiteral("Time Zone(E+;W-):"), QRect(20, 188, 130, 22));
    QComboBox* pZone = AddDropList(kTimeZone, QRect(160, 188, 100, 24));
    connect(pZone, &QComboBox::activated, this, [this] { Page().OnEditChange(*this, kTimeZone); });
    QPushButton* pSave = AddButton(kSave, QStringLiteral("Save"), QRect(310, 96, 90, 24));
    QPushButton* pRemove = AddButton(kRemove, QStringLiteral("Remove"), QRect(310, 44, 90, 24));
    QCheckBox* pProtection =
        AddCheck(PageControl::kProtectionAlt, QStringLiteral("Protection Active"), QRect(12, 232, 200, 22));
    CAstroClockData::FillTemplateLists(*this);

    connect(pPlace, &QComboBox::activated, this, [this] { Page().OnPlaceChange(*this); });
    connect(pPlaceName, &QLineEdit::textEdited, this, [this] { Page().OnEditChange(*this, kPlaceName); });
    connect(pProtection, &QCheckBox::clicked, this,
            [this] { Page().OnEditChange(*this, PageControl::kProtectionAlt); });
    connect(pSave, &QPushButton::clicked, this, [this] { Page().OnSaveOrUpdate(*this, Services().pUi); });
    connect(pRemove, &QPushButton::clicked, this, [this] { Page().OnRemove(*this); });
}

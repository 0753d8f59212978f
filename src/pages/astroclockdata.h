#pragma once

#include <vector>

#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

struct AstroLocation;
class IUiServices;

// Controls of the astronomical clock page (dialog 4581).
namespace AstroClockControl {
constexpr int kPlaceName = 1006;
constexpr int kLonDegSign = 1184;
constexpr int kLatDegSign = 1188;
constexpr int kRemove = 1267;
constexpr int kSave = 1268;
constexpr int kTimeZone = 1270;
constexpr int kLonDeg = 1271;
constexpr int kLonMin = 1272;
constexpr int kLonDegSpin = 1273;
constexpr int kLonMinSpin = 1274;
constexpr int kPlaceNameLabel = 1275;
constexpr int kLonSec = 1555;
constexpr int kLonSecSpin = 1556;
constexpr int kEastWest = 1557;
constexpr int kLatDeg = 1558;
constexpr int kLatDegSpin = 1559;
constexpr int kLatMin = 1560;
constexpr int kLatMinSpin = 1561;
constexpr int kLatSec = 1562;
constexpr int kLatSecSpin = 1563;
constexpr int kNorthSouth = 1564;
constexpr int kPlace = 1565;
}  // namespace AstroClockControl

// Texts of the astronomical clock page (string ids).
namespace AstroClockText {
constexpr int kEnterLocation = 4581001;  // "Please enter a location."
constexpr int kNameExists = 4581002;     // "This city name already exists."
constexpr int kSaved = 4581003;          // "Save successfully."
constexpr int kSaveButton = 4581004;     // "Save"
constexpr int kUpdateButton = 4581005;   // "Update"
}  // namespace AstroClockText

// The location of the astronomical clock block (412): a place of the
// application's places list, or coordinates typed by hand (longitude and
// latitude in degrees, minutes and seconds with their hemispheres) with a
// time zone. Entry 0 of the places is "User-defined", 1 to 11 are built in,
// 12 and up the user's own, which the page saves, updates and removes in
// the places list at once, whatever becomes of the sheet.
class CAstroClockData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4581;
    static constexpr int kMaxLonDeg = 180;
    static constexpr int kMaxLatDeg = 90;
    static constexpr int kMaxMinSec = 59;
    static constexpr int kMaxPlaceNameChars = 25;
    static constexpr int kFixedPlaces = 12;

    CAstroClockData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CAstroClock"; }
    bool HasCurrentValueGroup() const override { return true; }

    // The hemisphere and time-zone lists' entries ("GMT(+0)" .. "GMT(+12)",
    // "GMT(-1)" .. "GMT(-11)"), filled before any value is exchanged.
    static void FillTemplateLists(IDialogControls& c);
    void DoDataExchange(CDataExchange& dx) override;
    // Spin ranges, degree signs, text limits, then the places list and the
    // controls of the block's place.
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<int> TabChain(const IDialogControls& c) const override;

    // The places list rebuilt from the places; the entry of the last place
    // named like the page's place name is selected ("User-defined" when none is).
    void FillPlaceList(IDialogControls& c);
    // The controls shown and enabled for the selected place; with bLoad its
    // record is copied into them.
    void ShowPlace(IDialogControls& c, bool bLoad);

    // A new selection of the places list.
    void OnPlaceChange(IDialogControls& c);
    // The user changed control nId: 180 degrees of longitude (90 of
    // latitude) clear its minutes and seconds; the page is marked modified.
    void OnEditChange(IDialogControls& c, int nId);
    // "Save" stores the typed place under its name as a new place, "Update"
    // the selected saved place's coordinates. The saved place is looked up by
    // its name when the button runs: another sheet may have changed the list.
    void OnSaveOrUpdate(IDialogControls& c, IUiServices* pUi);
    // Removes the selected saved place from the places and the list.
    void OnRemove(IDialogControls& c);

    // The places the page lists and edits (the application's list).
    std::vector<AstroLocation>* m_pPlaces = nullptr;

    int m_nLonDeg = 0;
    int m_nLonMin = 0;
    int m_nLonSec = 0;
    int m_nLatDeg = 0;
    int m_nLatMin = 0;
    int m_nLatSec = 0;
    int m_nPlace = 0;
    int m_nLonEW = 0;
    int m_nLatNS = 0;
    QString m_strPlaceName;
    int m_nTimeZone = 0;
    int m_nLonMinSecMax = kMaxMinSec;
    int m_nLatMinSecMax = kMaxMinSec;

private:
    // The index of the saved place (12 and up) with that name; -1 when none has it.
    int FindSavedPlace(const QString& strName) const;
    // The place the controls show, under a name.
    AstroLocation PlaceFromControls(const IDialogControls& c, const QString& strName) const;
    // Degrees at their maximum clear minutes and seconds; otherwise those stop at 59.
    static void NormaliseCoordinates(IDialogControls& c);

    PageTexts m_texts;
};

#include "pages/astroclockdata.h"

#include "pages/astrolocations.h"
#include "pages/dataexchange.h"
#include "platform/uiservices.h"

namespace {

using namespace AstroClockControl;

constexpr int kTimeZones = 24;
constexpr int kEastZones = 13;  // "GMT(+0)" .. "GMT(+12)"
constexpr char16_t kDegreeSign = 176;

// The coordinate, hemisphere and time-zone controls, enabled only where the
// place may be edited.
constexpr int kLocationControls[] = {kLonDeg,     kLonDegSpin, kLonMin,     kLonMinSpin, kLonSec,
                                     kLonSecSpin, kEastWest,   kLatDeg,     kLatDegSpin, kLatMin,
                                     kLatMinSpin, kLatSec,     kLatSecSpin, kNorthSouth, kTimeZone};

int Value(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }
void SetValue(IDialogControls& c, int nId, int nValue) { c.SetText(nId, QString::number(nValue)); }

// Degrees at their maximum (180 of longitude, 90 of latitude) leave no minutes and seconds.
void ClearMinutesAtMaximum(IDialogControls& c, int nDeg, int nMin, int nSec, int nMaxDeg) {
    if (Value(c, nDeg) != nMaxDeg || (Value(c, nMin) == 0 && Value(c, nSec) == 0)) return;
    SetValue(c, nMin, 0);
    SetValue(c, nSec, 0);
}

// The exchange of one coordinate's degrees, minutes and seconds; the
// minutes and seconds may be at most 59, or 0 while the degrees are at their maximum.
void ExchangeCoordinate(CDataExchange& dx, const int (&ids)[3], int& nDeg, int& nMin, int& nSec, int nMaxDeg,
                        int& nMinSecMax) {
    DDX_Text(dx, ids[0], nDeg);
    DDV_MinMaxInt(dx, nDeg, 0, nMaxDeg);
    if (dx.Failed()) return;
    nMinSecMax = nDeg < nMaxDeg ? CAstroClockData::kMaxMinSec : 0;
    DDX_Text(dx, ids[1], nMin);
    DDV_MinMaxInt(dx, nMin, 0, nMinSecMax);
    DDX_Text(dx, ids[2], nSec);
    DDV_MinMaxInt(dx, nSec, 0, nMinSecMax);
}

}  // namespace

void CAstroClockData::FillTemplateLists(IDialogControls& c) {
    c.SetEntries(kEastWest, {QStringLiteral("E"), QStringLiteral("W")});
    c.SetEntries(kNorthSouth, {QStringLiteral("N"), QStringLiteral("S")});
    QStringList zones;
    for (int i = 0; i < kTimeZones; ++i)
        zones << (i < kEastZones ? QStringLiteral("GMT(+%1)").arg(i)
                                 : QStringLiteral("GMT(-%1)").arg(i - kEastZones + 1));
    c.SetEntries(kTimeZone, zones);
}

void CAstroClockData::DoDataExchange(CDataExchange& dx) {
    ExchangeName(dx, m_strName);
    ExchangeCoordinate(dx, {kLonDeg, kLonMin, kLonSec}, m_nLonDeg, m_nLonMin, m_nLonSec, kMaxLonDeg,
                       m_nLonMinSecMax);
    ExchangeCoordinate(dx, {kLatDeg, kLatMin, kLatSec}, m_nLatDeg, m_nLatMin, m_nLatSec, kMaxLatDeg,
                       m_nLatMinSecMax);
    DDX_CBIndex(dx, kPlace, m_nPlace);
    DDX_CBIndex(dx, kEastWest, m_nLonEW);
    DDX_CBIndex(dx, kNorthSouth, m_nLatNS);
    DDX_Text(dx, kPlaceName, m_strPlaceName);
    DDV_MaxChars(dx, m_strPlaceName, kMaxPlaceNameChars);
    DDX_CBIndex(dx, kTimeZone, m_nTimeZone);
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
}

void CAstroClockData::InitControls(IDialogControls& c, const PageTexts& texts) {
    m_texts = texts;
    c.SetSpinRange(kLonDegSpin, 0, kMaxLonDeg);
    for (int nSpin : {kLonMinSpin, kLonSecSpin, kLatMinSpin, kLatSecSpin})
        c.SetSpinRange(nSpin, 0, kMaxMinSec);
    c.SetSpinRange(kLatDegSpin, 0, kMaxLatDeg);
    c.SetText(kLonDegSign, QString(QChar(kDegreeSign)));
    c.SetText(kLatDegSign, QString(QChar(kDegreeSign)));
    c.LimitText(kLonDeg, 3);
    for (int nId : {kLonMin, kLonSec, kLatDeg, kLatMin, kLatSec}) c.LimitText(nId, 2);
    FillPlaceList(c);
    ShowPlace(c, false);
}

std::vector<int> CAstroClockData::TabChain(const IDialogControls&) const {
    return {PageControl::kName,
            kPlace,
            kPlaceName,
            kEastWest,
            kLonDeg,
            kLonMin,
            kLonSec,
            kNorthSouth,
            kLatDeg,
            kLatMin,
            kLatSec,
            kTimeZone,
            kSave,
            kRemove,
            PageControl::kProtectionAlt};
}

void CAstroClockData::FillPlaceList(IDialogControls& c) {
    QStringList names;
    m_nPlace = 0;
    if (m_pPlaces) {
        for (size_t i = 0; i < m_pPlaces->size(); ++i) {
            names << (*m_pPlaces)[i].strName;
            if ((*m_pPlaces)[i].strName == m_strPlaceName) m_nPlace = static_cast<int>(i);
        }
    }
    c.SetEntries(kPlace, names);
    c.SetCurSel(kPlace, m_nPlace);
}

void CAstroClockData::ShowPlace(IDialogControls& c, bool bLoad) {
    const int s = c.GetCurSel(kPlace);
    const bool bBuiltIn = s >= 1 && s < kFixedPlaces;
    const bool bSaved = s >= kFixedPlaces;
    c.ShowControl(kSave, !bBuiltIn);
    c.SetText(kSave, bSaved ? m_texts.Load(AstroClockText::kUpdateButton, QStringLiteral("Update"))
                            : m_texts.Load(AstroClockText::kSaveButton, QStringLiteral("Save")));
    c.ShowControl(kRemove, bSaved);
    c.ShowControl(kPlaceNameLabel, !bBuiltIn && !bSaved);
    c.ShowControl(kPlaceName, !bBuiltIn && !bSaved);
    for (int nId : kLocationControls) c.EnableControl(nId, !bBuiltIn);

    if (!bLoad || !m_pPlaces || s < 0 || static_cast<size_t>(s) >= m_pPlaces->size()) return;
    const AstroLocation& place = (*m_pPlaces)[static_cast<size_t>(s)];
    if (s > 0) c.SetText(kPlaceName, place.strName);
    c.SetCurSel(kEastWest, place.nEastWest);
    SetValue(c, kLonDeg, place.nLongDeg);
    SetValue(c, kLonMin, place.nLongMin);
    SetValue(c, kLonSec, place.nLongSec);
    c.SetCurSel(kNorthSouth, place.nNorthSouth);
    SetValue(c, kLatDeg, place.nLatDeg);
    SetValue(c, kLatMin, place.nLatMin);
    SetValue(c, kLatSec, place.nLatSec);
    c.SetCurSel(kTimeZone, place.nTimeZone);
}

void CAstroClockData::OnPlaceChange(IDialogControls& c) {
    ShowPlace(c, true);
    SetModified();
}

void CAstroClockData::OnEditChange(IDialogControls& c, int nId) {
    if (nId == kLonDeg) ClearMinutesAtMaximum(c, kLonDeg, kLonMin, kLonSec, kMaxLonDeg);
    if (nId == kLatDeg) ClearMinutesAtMaximum(c, kLatDeg, kLatMin, kLatSec, kMaxLatDeg);
    SetModified();
}

int CAstroClockData::FindSavedPlace(const QString& strName) const {
    if (!m_pPlaces) return -1;
    for (int i = static_cast<int>(m_pPlaces->size()) - 1; i >= kFixedPlaces; --i)
        if ((*m_pPlaces)[static_cast<size_t>(i)].strName == strName) return i;
    return -1;
}

AstroLocation CAstroClockData::PlaceFromControls(const IDialogControls& c, const QString& strName) const {
    AstroLocation place;
    place.strName = strName;
    place.nEastWest = c.GetCurSel(kEastWest);
    place.nLongDeg = Value(c, kLonDeg);
    place.nLongMin = Value(c, kLonMin);
    place.nLongSec = Value(c, kLonSec);
    place.nNorthSouth = c.GetCurSel(kNorthSouth);
    place.nLatDeg = Value(c, kLatDeg);
    place.nLatMin = Value(c, kLatMin);
    place.nLatSec = Value(c, kLatSec);
    place.nTimeZone = c.GetCurSel(kTimeZone);
    return place;
}

void CAstroClockData::NormaliseCoordinates(IDialogControls& c) {
    for (const auto& [nDeg, nMin, nSec, nMaxDeg] : {std::tuple{kLonDeg, kLonMin, kLonSec, kMaxLonDeg},
                                                    std::tuple{kLatDeg, kLatMin, kLatSec, kMaxLatDeg}}) {
        if (Value(c, nDeg) >= nMaxDeg) {
            SetValue(c, nDeg, nMaxDeg);
            SetValue(c, nMin, 0);
            SetValue(c, nSec, 0);
            continue;
        }
        for (int nId : {nMin, nSec})
            if (Value(c, nId) > kMaxMinSec) SetValue(c, nId, kMaxMinSec);
    }
}

void CAstroClockData::OnSaveOrUpdate(IDialogControls& c, IUiServices* pUi) {
    const auto stop = [this, pUi](int nId, const char* pszEnglish) {
        if (pUi) pUi->Stop(m_texts.Load(nId, QString::fromLatin1(pszEnglish)));
    };
    const auto saved = [this, pUi] {
        if (pUi)
            pUi->MessageBox(m_texts.Load(AstroClockText::kSaved, QStringLiteral("Save successfully.")),
                            QString(), MsgIcon::none, MsgButtons::ok);
    };
    QString strName = c.GetText(kPlaceName);
    while (strName.endsWith(QLatin1Char(' '))) strName.chop(1);
    c.SetText(kPlaceName, strName);
    if (strName.isEmpty()) {
        stop(AstroClockText::kEnterLocation, "Please enter a location.");
        return;
    }
    const int s = c.GetCurSel(kPlace);
    const bool bSave = s < kFixedPlaces;
    if (bSave && (c.GetEntries(kPlace).contains(strName) || FindSavedPlace(strName) >= 0)) {
        const bool bUserDefined = m_pPlaces && !m_pPlaces->empty() && m_pPlaces->front().strName == strName;
        if (bUserDefined)
            stop(AstroClockText::kEnterLocation, "Please enter a location.");
        else
            stop(AstroClockText::kNameExists, "This city name already exists.");
        return;
    }
    if (!m_pPlaces) return;
    NormaliseCoordinates(c);
    if (bSave) {
        m_pPlaces->push_back(PlaceFromControls(c, strName));
        QStringList entries = c.GetEntries(kPlace);
        entries << strName;
        c.SetEntries(kPlace, entries);
        c.SetCurSel(kPlace, static_cast<int>(entries.size()) - 1);
        saved();
        ShowPlace(c, false);
    } else {
        // The saved place is found by the name its entry shows.
        const QString strEntry = c.GetEntries(kPlace).value(s);
        if (const int i = FindSavedPlace(strEntry); i >= 0) {
            (*m_pPlaces)[static_cast<size_t>(i)] = PlaceFromControls(c, strEntry);
            saved();
        }
    }
    SetModified();
}

void CAstroClockData::OnRemove(IDialogControls& c) {
    const int s = c.GetCurSel(kPlace);
    if (s < kFixedPlaces) return;
    QStringList entries = c.GetEntries(kPlace);
    if (s >= entries.size()) return;
    if (const int i = FindSavedPlace(entries[s]); i >= 0 && m_pPlaces)
        m_pPlaces->erase(m_pPlaces->begin() + i);
    entries.removeAt(s);
    c.SetEntries(kPlace, entries);
    if (entries.size() > kFixedPlaces) {
        c.SetCurSel(kPlace, static_cast<int>(entries.size()) - 1);
        ShowPlace(c, true);
    } else {
        c.SetCurSel(kPlace, kFixedPlaces - 1);
        ShowPlace(c, false);
    }
}

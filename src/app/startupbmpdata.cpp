#include "app/startupbmpdata.h"

#include <algorithm>
#include <utility>

#include "pages/dataexchange.h"

namespace {
using namespace LcdControl;

// An index outside its list (a damaged file) selects the nearest entry; -1
// (nothing stored) the first.
int NearestIndex(int nIndex, const QStringList& entries) {
    return std::clamp(nIndex, 0, std::max(int(entries.size()) - 1, 0));
}
}  // namespace

QStringList CStartUpBmpData::Languages() {
    return {
        QStringLiteral("English"),          QStringLiteral("Italy"),  QStringLiteral("Dutch"),
        QStringLiteral("Spanish"),          QStringLiteral("French"), QStringLiteral("Traditional Chinese"),
        QStringLiteral("Simplied Chinese"), QStringLiteral("German"), QStringLiteral("Turkish"),
        QStringLiteral("Russian")};
}

QStringList CStartUpBmpData::LogoTimes() {
    return {QStringLiteral("None"), QStringLiteral("5 Seconds"), QStringLiteral("10 Seconds"),
            QStringLiteral("15 Seconds")};
}

QStringList CStartUpBmpData::Contrasts() {
    QStringList steps;
    for (int i = 0; i < 8; ++i) steps << QString::number(i);
    return steps;
}

QStringList CStartUpBmpData::Backlights() { return {QStringLiteral("OFF"), QStringLiteral("ON")}; }

QString CStartUpBmpData::StoredPathExtension(const QString& strPath) {
    const QString strLast = strPath.right(4);
    return strLast.compare(QStringLiteral(".BMP"), Qt::CaseInsensitive) == 0 ? QStringLiteral("BMP")
                                                                             : strLast;
}

void CStartUpBmpData::DoDataExchange(CDataExchange& dx) {
    DDX_Text(dx, kLogoPath, m_strLogoPath);
    DDV_MaxChars(dx, m_strLogoPath, kMaxPathChars);
    DDX_Check(dx, kInvert, m_bInvert);
    DDX_CBIndex(dx, kBacklight, m_nBacklight);
    DDX_CBIndex(dx, kLanguage, m_nLanguage);
    DDX_CBIndex(dx, kContrast, m_nContrast);
    DDX_CBIndex(dx, kLogoTime, m_nLogoTime);
}

void CStartUpBmpData::InitControls(IDialogControls& controls) const {
    for (int nId : {kDisplayGroup, kLanguageLabel, kLogoTimeLabel, kContrastLabel, kBacklightLabel, kLanguage,
                    kLogoTime, kContrast, kBacklight})
        controls.ShowControl(nId, m_bNewerSeries);
    controls.ShowControl(kUploadNote, m_bUploadedLogo);
    if (!m_bNewerSeries) return;
    const std::pair<int, std::pair<QStringList, int>> combos[] = {{kLanguage, {Languages(), m_nLanguage}},
                                                                  {kLogoTime, {LogoTimes(), m_nLogoTime}},
                                                                  {kContrast, {Contrasts(), m_nContrast}},
                                                                  {kBacklight, {Backlights(), m_nBacklight}}};
    for (const auto& [nId, combo] : combos) {
        controls.SetEntries(nId, combo.first);
        controls.SetCurSel(nId, NearestIndex(combo.second, combo.first));
    }
}

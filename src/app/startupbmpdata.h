#pragma once

#include <QString>
#include <QStringList>

#include "pages/parampagedata.h"

class IDialogControls;

// Control ids of the LCD Setting page (dialog 4577).
namespace LcdControl {
constexpr int kLogoPath = 1046;
constexpr int kLogoLabel = 1176;
constexpr int kInvert = 1401;
constexpr int kOpen = 1322;
constexpr int kPreview = 1226;
constexpr int kPreviewGroup = 1374;
constexpr int kUploadNote = 1222;
constexpr int kDisplayGroup = 1379;
constexpr int kLanguage = 1375;
constexpr int kLogoTime = 1376;
constexpr int kContrast = 1377;
constexpr int kBacklight = 1378;
constexpr int kLanguageLabel = 1177;
constexpr int kLogoTimeLabel = 1178;
constexpr int kContrastLabel = 1179;
constexpr int kBacklightLabel = 1180;
constexpr int kNote = 1368;
}  // namespace LcdControl

// The start-up logo file, whether the device shows it
// inverted, and the display settings of the newer series.
class CStartUpBmpData : public CParamPageData {
public:
    static constexpr int kDialogId = 4577;
    static constexpr int kMaxPathChars = 255;
    CStartUpBmpData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CStartUpBmp"; }

    // Path, inverted flag and the four combos by index.
    void DoDataExchange(CDataExchange& dx) override;
    // The page's window exists: the display settings of the newer series
    // (lists filled, stored entries selected) or hidden on the older ones.
    void InitControls(IDialogControls& controls) const;

    static QStringList Languages();
    static QStringList LogoTimes();
    static QStringList Contrasts();
    static QStringList Backlights();
    // The extension LoadStartupLogo is given for a stored path: its last
    // four characters, "BMP" when they are ".BMP" in any case.
    static QString StoredPathExtension(const QString& strPath);

    // Set by the copy-in: the series of the document and whether it holds a
    // logo read back from a device.
    bool m_bNewerSeries = false;
    bool m_bUploadedLogo = false;

    QString m_strLogoPath;
    int m_bInvert = 0;
    int m_nBacklight = 0;
    int m_nLanguage = 0;
    int m_nContrast = 2;
    int m_nLogoTime = 0;
};

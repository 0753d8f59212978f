#include "app/startupbmp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <tuple>

#include "app/propertieswidgets.h"
#include "image/startuplogo.h"
#include "platform/uiservices.h"
#include "toolkit/tippopupwnd.h"

using namespace PropertiesWidgets;
using namespace LcdControl;

namespace {
const char* const kNoteText = "This data is transferred with the user program to the device.";

QComboBox* AddCombo(CParamPage& page, int nId, int x, int y) {
    auto* pCombo = new QComboBox(&page);
    pCombo->setGeometry(x, y, 170, kRowHeight);
    page.AddControl(nId, pCombo);
    return pCombo;
}

QGroupBox* AddGroup(CParamPage& page, int nId, const QString& strTitle, const QRect& rc) {
    auto* pGroup = new QGroupBox(strTitle, &page);
    pGroup->setGeometry(rc);
    pGroup->lower();  // behind the controls it frames
    if (nId >= 0) page.AddControl(nId, pGroup);
    return pGroup;
}
}  // namespace

CStartUpBmp::CStartUpBmp(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CStartUpBmpData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Startup Bmp"));
    AddLabel(*this, kNote, QString::fromLatin1(kNoteText), 12, 8, 420);
    AddGroup(*this, -1, QStringLiteral("Startup Bitmap"), QRect(6, 32, 436, 200));
    AddLabel(*this, kLogoLabel, QStringLiteral("Company logo:"), 14, 52, 100);
    QLineEdit* pPath = AddEdit(*this, kLogoPath, 116, 52, 240);
    pPath->setMaxLength(CStartUpBmpData::kMaxPathChars);
    auto* pOpen = new QPushButton(QStringLiteral("Open"), this);
    pOpen->setGeometry(362, 51, 70, 24);
    AddControl(kOpen, pOpen);
    connect(pOpen, &QPushButton::clicked, this, &CStartUpBmp::OnOpen);
    auto* pInvert = new QCheckBox(QStringLiteral("Show at Device Inversely"), this);
    pInvert->setGeometry(14, 80, 220, kRowHeight);
    AddControl(kInvert, pInvert);
    AddGroup(*this, kPreviewGroup, QStringLiteral("Preview"), QRect(14, 106, 140, 92));
    m_pPreview = new QLabel(this);
    m_pPreview->setGeometry(22, 124, 120, 68);
    m_pPreview->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddControl(kPreview, m_pPreview);
    QLabel* pUploadNote =
        AddLabel(*this, kUploadNote, QStringLiteral("There are Bitmap data in this Document(from UpLoad)."),
                 164, 124, 270);
    pUploadNote->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0)"));
    pUploadNote->setWordWrap(true);

    AddGroup(*this, kDisplayGroup, QString(), QRect(6, 238, 436, 138));
    const std::tuple<int, int, const char*> settings[] = {
        {kLanguageLabel, kLanguage, "Language Setting:"},
        {kLogoTimeLabel, kLogoTime, "Logo Display time:"},
        {kContrastLabel, kContrast, "LCD Brightness Contrast Intensity:"},
        {kBacklightLabel, kBacklight, "LCD Backlight:"}};
    int y = 250;
    for (const auto& [nLabelId, nComboId, pszLabel] : settings) {
        AddLabel(*this, nLabelId, QString::fromLatin1(pszLabel), 14, y, 240);
        AddCombo(*this, nComboId, 258, y);
        y += 30;
    }
    setMinimumSize(448, 384);
}

void CStartUpBmp::OnInitPage() {
    CStartUpBmpData& page = Page();
    page.InitControls(*this);
    if (!page.m_strLogoPath.isEmpty())
        LoadStartupLogo(page.m_strLogoPath, CStartUpBmpData::StoredPathExtension(page.m_strLogoPath));
    if (QWidget* pPath = Control(kLogoPath))
        TipWindow()->AddTool(
            pPath, QStringLiteral("Company Name or File Name containing Company Logo(Size = 108x64 pixels)"));
    TranslateOwnIds(*this, {kNote, kLogoLabel, kOpen, kInvert, kPreviewGroup});
}

void CStartUpBmp::LoadStartupLogo(const QString& strPath, const QString& strExtension) {
    m_preview = QImage();
    IUiServices* pUi = Services().pUi;
    QImage image;
    if (!image.load(strPath, "BMP") ||
        strExtension.compare(QStringLiteral("BMP"), Qt::CaseInsensitive) != 0) {
        if (pUi)
            pUi->MessageBox(QStringLiteral("%1 is not a valid bitmap file or File not Found!").arg(strPath),
                            {}, MsgIcon::none, MsgButtons::ok);
    } else if (ConvertStartupLogo(strPath, nullptr, pUi) == LogoResult::ok) {
        m_preview = image;
        SetText(kLogoPath, strPath);
    }
    ShowPreview();
}

void CStartUpBmp::ShowPreview() {
    m_pPreview->setPixmap(m_preview.isNull() ? QPixmap() : QPixmap::fromImage(m_preview));
}

void CStartUpBmp::OnOpen() {
    IUiServices* pUi = Services().pUi;
    if (!pUi) return;
    FileDialogRequest request;
    request.listFilters = {QStringLiteral("Graphic files(*.bmp) (*.bmp)")};
    request.bFilterNamesShowPatterns = true;
    const QStringList paths = pUi->GetOpenFileNames(request);
    if (paths.isEmpty()) return;
    const QString& strPath = paths.front();
    LoadStartupLogo(strPath, QFileInfo(strPath).suffix());
}

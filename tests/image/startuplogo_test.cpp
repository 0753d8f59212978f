// The start-up logo converter: packing, the palette's inversion and the
// refusal of files that are no 108 x 64 one-bit bitmap.
#include "image/startuplogo.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "image/logobitmap.h"
#include "model/dorvadoc.h"
#include "recordingui.h"

namespace {
class StartupLogoTest : public testing::Test {
protected:
    QTemporaryDir dir;
    RecordingUi ui;
    QString Path(const char* pszName) const { return dir.filePath(QString::fromLatin1(pszName)); }
    LogoResult Convert(const LogoBitmap& bitmap, StartupLogo* pLogo) {
        const QString strPath = Path("logo.bmp");
        EXPECT_TRUE(bitmap.Write(strPath));
        return ConvertStartupLogo(strPath, pLogo, &ui);
    }
};
}  // namespace

TEST_F(StartupLogoTest, PacksColumnsIntoPagesAndInvertsBlackFirstPalettes) {
    for (bool bBlackFirst : {true, false}) {
        SCOPED_TRACE(bBlackFirst ? "black first" : "white first");
        LogoBitmap bitmap;
        bitmap.bBlackFirst = bBlackFirst;
        bitmap.blackPixels = {{9, 2}};
        StartupLogo logo;
        logo.fill(0x55);
        ASSERT_EQ(Convert(bitmap, &logo), LogoResult::ok);
        for (int p = 0; p < 8; ++p) {
            for (int c = 0; c < 120; ++c) {
                const int i = 120 * p + c;
                // The 12 bits after the picture are the zero padding, shown dark
                // after the inversion.
                const uint8_t byExpected = i == 122 ? 0x02 : (c >= 108 && bBlackFirst ? 0xFF : 0x00);
                ASSERT_EQ(logo[size_t(i)], byExpected) << "page " << p << " column " << c;
            }
        }
    }
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupLogoTest, BottomAndTopRowsLandInTheirPages) {
    LogoBitmap bitmap;
    bitmap.bBlackFirst = false;
    bitmap.blackPixels = {{0, 0}, {63, 107}, {31, 50}};
    StartupLogo logo;
    ASSERT_EQ(Convert(bitmap, &logo), LogoResult::ok);
    EXPECT_EQ(logo[0], 0x01);
    EXPECT_EQ(logo[7 * 120 + 107], 0x80);
    EXPECT_EQ(logo[3 * 120 + 50], 0x80);
}

TEST_F(StartupLogoTest, RefusesFilesThatAreNoLogoBitmap) {
    struct Case {
        const char* pszName;
        void (*pfnChange)(LogoBitmap&);
    };
    const Case cases[] = {
        {"4 bits per pixel", [](LogoBitmap& b) { b.nBitCount = 4; }},
        {"120 wide", [](LogoBitmap& b) { b.nWidth = 120; }},
        {"364 wide (low byte 108)", [](LogoBitmap& b) { b.nWidth = 364; }},
        {"top-down rows", [](LogoBitmap& b) { b.nHeight = -64; }},
        {"run-length compressed", [](LogoBitmap& b) { b.nCompression = 1; }},
        {"two planes", [](LogoBitmap& b) { b.nPlanes = 2; }},
        {"rows cut short", [](LogoBitmap& b) { b.nCutBytes = 1; }},
        {"header only", [](LogoBitmap& b) { b.nCutBytes = 8 + 64 * 16 + 10; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ui.messages.clear();
        LogoBitmap bitmap;
        c.pfnChange(bitmap);
        StartupLogo logo{};
        EXPECT_EQ(Convert(bitmap, &logo), LogoResult::wrongFormat);
        ASSERT_EQ(ui.messages.size(), 1);
        EXPECT_EQ(
            ui.messages[0],
            Path("logo.bmp") +
                QStringLiteral(" is not a 108(Width) x 64(Height) pixels and Monochrone Bitmap File "
                               "Format,Please Check Options->Properties->General's [Company logo] Field!"));
        EXPECT_EQ(ui.icons[0], MsgIcon::none);
        EXPECT_EQ(logo, StartupLogo{});
    }
    // The test alone, as the page runs it: the shorter message.
    ui.messages.clear();
    LogoBitmap wide;
    wide.nWidth = 120;
    EXPECT_EQ(Convert(wide, nullptr), LogoResult::wrongFormat);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0], Path("logo.bmp") + QStringLiteral(" is not a 108(Width) x 64(Height) pixels and "
                                                             "Monochrone Bitmap File Format!"));
}

TEST_F(StartupLogoTest, LargerInformationHeaderAndMissingFile) {
    LogoBitmap bitmap;
    bitmap.nInfoBytes = 108;  // a version 4 header: the palette and rows move
    bitmap.bBlackFirst = false;
    bitmap.blackPixels = {{9, 2}};
    StartupLogo logo;
    ASSERT_EQ(Convert(bitmap, &logo), LogoResult::ok);
    EXPECT_EQ(logo[122], 0x02);
    EXPECT_EQ(logo[0], 0x00);
    EXPECT_EQ(ConvertStartupLogo(Path("missing.bmp"), &logo, &ui), LogoResult::cannotOpen);
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(StartupLogoTest, ProjectLogoForTheDownload) {
    CDorvaDoc doc;
    EXPECT_FALSE(ConvertProjectLogo(doc, &ui).has_value());
    LogoBitmap bitmap;
    bitmap.blackPixels = {{0, 0}};
    doc.m_strProperty[6] = Path("logo.bmp");
    ASSERT_TRUE(bitmap.Write(doc.m_strProperty[6]));
    const std::optional<StartupLogo> logo = ConvertProjectLogo(doc, &ui);
    ASSERT_TRUE(logo.has_value());
    DownloadImageRequest request;
    request.pConvertedLogo = &*logo;
    const DownloadImage image = BuildDownloadImage(doc, request);
    ASSERT_TRUE(image.IsBuilt());
    const std::vector<uint8_t>& lc = image.pBuilder->m_pSection[0];
    EXPECT_EQ(lc[2], 0x01);  // the black pixel at the top left
    EXPECT_EQ(lc[0x3FE], 1);
    bitmap.nWidth = 120;
    ASSERT_TRUE(bitmap.Write(doc.m_strProperty[6]));
    EXPECT_FALSE(ConvertProjectLogo(doc, &ui).has_value());
    EXPECT_EQ(ui.messages.size(), 1);
}

#include "app/globaltables.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/apptestsupport.h"
#include "pages/astrolocations.h"
#include "platform/charclass.h"
#include "app/chineseui.h"
#include "app/helptopics.h"
#include "app/settingsfile.h"
#include "app/stringtable.h"
#include "model/nametables.h"

namespace {
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}
}  // namespace

TEST(SeriesInfo, KnownSeriesGiveTextVersionAndResult) {
    struct Case {
        uint16_t wCode;
        const char* pszText;
        int nVersion;
        int nResult;
    };
    const Case cases[] = {
        {0x1188, "Alvo Series B1.XX", 0xB100, 1},  {0x2101, "Brenn Series B1.XX", 0xB100, 3},
        {0x5188, "Cirra Series C1.XX", 0xC100, 5}, {0x52FF, "Dolm Series C1.XX", 0xC100, 7},
        {0x6188, "Eskar Series C1.XX", 0xC100, 9}, {0x61FF, "Eskar Series C1.XX", 0xC100, 9}};
    for (const Case& c : cases) {
        QString strText;
        int nVersion = 0;
        EXPECT_EQ(GetSeriesInfo(c.wCode, strText, nVersion), c.nResult) << std::hex << c.wCode;
        EXPECT_EQ(strText, QString::fromLatin1(c.pszText));
        EXPECT_EQ(nVersion, c.nVersion);
    }
}

TEST(SeriesInfo, UnknownSeriesLeaveOutputsUnchanged) {
    for (uint16_t wCode : {0x3188, 0x1000, 0x10FF, 0x6200, 0x5388, 0xFFFF}) {
        QString strText = QStringLiteral("unchanged");
        int nVersion = 42;
        EXPECT_EQ(GetSeriesInfo(wCode, strText, nVersion), -1) << std::hex << wCode;
        EXPECT_EQ(strText, QStringLiteral("unchanged"));
        EXPECT_EQ(nVersion, 42);
    }
}

TEST(CharClass, RangeBounds) {
    const std::pair<uint32_t, int> cases[] = {
        {0x4E00, 1}, {0x9FA5, 1}, {0x9FA6, 0}, {0x4DFF, 0}, {0x3105, 1}, {0x3129, 1}, {0x312A, 0},
        {0x32A3, 1}, {0x32A2, 0}, {0x00A0, 2}, {0x009F, 0}, {0x007F, 0}, {0x0041, 0}, {0x017F, 2},
        {0x0180, 0}, {0x01A0, 2}, {0x01CF, 2}, {0x01D0, 0}, {0x0370, 2}, {0x03D0, 0}, {0x0490, 2},
        {0x05FF, 2}, {0x0E5F, 2}, {0x0E60, 0}, {0x1EA0, 2}, {0x1EFF, 2}, {0x1F00, 0}, {0x10000, 0},
    };
    for (const auto& [c, nClass] : cases) EXPECT_EQ(GetCharClass(c), nClass) << std::hex << c;
}

TEST(BlockNameMap, HoldsTheSpecialFunctionsOnly) {
    BuildBlockNameMap();
    EXPECT_EQ(g_mapBlockTypeNames.size(), 77u);
    EXPECT_EQ(g_mapBlockTypeNames.at(400), QStringLiteral("[On Delay]"));
    EXPECT_EQ(g_mapBlockTypeNames.at(823), QStringLiteral("[Mathematic instruction error detection]"));
    EXPECT_EQ(g_mapBlockTypeNames.at(869), QStringLiteral("[2's nth power]"));
    for (int nCode : {300, 911, 600, 808, 809, 811, 812, 813, 814, 824, 831, 847 + 100})
        EXPECT_EQ(g_mapBlockTypeNames.count(nCode), 0u) << nCode;
}

TEST(PaletteTables, ListsHaveTheirCodesInOrder) {
    BuildPaletteTables();
    const std::pair<const std::vector<unsigned>*, size_t> sizes[] = {
        {&g_arrPaletteBasic, 8},    {&g_arrPaletteTimers, 14},   {&g_arrPaletteLadIO, 6},
        {&g_arrPaletteIO, 10},      {&g_arrPaletteIONew, 11},    {&g_arrPaletteMisc, 14},
        {&g_arrPaletteMiscNew, 23}, {&g_arrPaletteMiscWifi, 27}, {&g_arrPaletteAux, 27},
        {&g_arrPaletteMath, 20},    {&g_arrPaletteProfile, 1}};
    for (const auto& [pList, nSize] : sizes) EXPECT_EQ(pList->size(), nSize);
    EXPECT_EQ(g_arrPaletteIONew,
              (std::vector<unsigned>{600, 611, 602, 603, 604, 605, 606, 607, 608, 609, 610}));
    EXPECT_EQ(g_arrPaletteMiscNew,
              (std::vector<unsigned>{800, 801, 802, 815, 803, 804, 805, 806, 807, 816, 817, 818,
                                     819, 820, 821, 822, 808, 809, 810, 812, 823, 813, 814}));
    EXPECT_EQ(std::vector<unsigned>(g_arrPaletteMiscWifi.end() - 4, g_arrPaletteMiscWifi.end()),
              (std::vector<unsigned>{824, 825, 826, 827}));
    EXPECT_EQ(g_arrPaletteProfile, std::vector<unsigned>{911});
}

TEST(HelpTopics, TableAndFileNames) {
    BuildHelpTopicTable();
    EXPECT_EQ(g_mapHelpTopics.size(), 106u);
    for (int nId : {1011, 1016, 1090, 1102, 1109, 1111, 1112})
        EXPECT_EQ(g_mapHelpTopics.count(nId), 0u) << nId;
    EXPECT_EQ(HelpTopicText(QStringLiteral("/opt/x/TAMSOEDITOR.CHM"), 1052),
              QStringLiteral("/opt/x/TAMSOEDITOR.CHM::\\Inputs.htm"));
    EXPECT_EQ(HelpTopicText(QStringLiteral("H.CHM"), 1090), QStringLiteral("H.CHM::\\"));
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/Tamso"), false),
              QStringLiteral("/opt/Tamso/TAMSOEDITOR.CHM"));
    EXPECT_EQ(HelpFilePath(QStringLiteral("/opt/Tamso"), true),
              QStringLiteral("/opt/Tamso/TAMSOEDITOR_GBK.CHM"));
}

TEST(StringTable, EnglishTextsAndFilter) {
    EXPECT_EQ(LoadEnglishString(128), QStringLiteral("TamsoEditor"));
    EXPECT_EQ(LoadEnglishString(377), QStringLiteral("%s Can't load this type of file %s"));
    EXPECT_EQ(LoadEnglishString(950),
              QStringLiteral(
                  "No printer installed!\n\nSelect the Control Panel printer icon to install a printer."));
    EXPECT_EQ(LoadEnglishString(32806), QStringLiteral("Device->PC   Ctrl+U"));
    EXPECT_EQ(LoadEnglishString(32816), QStringLiteral("Selection\nSelection  Escape"));
    EXPECT_EQ(LoadEnglishString(339),
              QStringLiteral("ERROR: Block can not be placed out side of the FBD base"));
    EXPECT_EQ(
        LoadEnglishString(620),
        QStringLiteral("The software is waiting for Quadrel,please wait......\n\nthe time of wait is:"));
    EXPECT_EQ(LoadEnglishString(336),
              QStringLiteral("your program has taken %d blocks,can't  add new block"));
    EXPECT_TRUE(LoadEnglishString(4242).isEmpty());
}

TEST(StringTable, FormatFillsMarksInOnePass) {
    // An argument holding a mark stays as it is; marks without an argument stay too.
    EXPECT_EQ(FormatText(LoadEnglishString(377), {QStringLiteral("a%s"), QStringLiteral(".txt")}),
              QStringLiteral("a%s Can't load this type of file .txt"));
    EXPECT_EQ(FormatText(QStringLiteral("Zoom:%d %s 100%"), {QStringLiteral("50")}),
              QStringLiteral("Zoom:50 %s 100%"));
}

TEST(ChineseUi, QuotedTextsByIdAndTitle) {
    BuildChineseUiTables();
    const std::pair<int, const char*> kTexts[] = {
        {1, "确定"},
        {2, "取消"},
        {9, "帮助"},
        {12321, "应用"},
        {168, "M511 = 消息字符集标志"},
        {170, "注释"},
        {175, "常规"},
        {176, "保护"},
        {177, "通讯口0"},
        {179, "通讯口2"},
        {180, "硬件"},
        {181, "开机屏幕设定"},
        {1423, "参数"},
        {183, "中文"},
        {1212, "毫秒"},
        {1215, "毫秒"},
        {1368, "该数据将随用户程序一同传送到控制器中."},
        {57601, "打开(&O)...\tCtrl+O"},
        {32806, "上传程序至PC   \tCtrl+U"},
        {57643, "撤销(&U)\tCtrl+Z"},
    };
    for (const auto& [nId, pszText] : kTexts) EXPECT_EQ(ChineseText(nId), QString::fromUtf8(pszText)) << nId;
    EXPECT_TRUE(ChineseText(3015).isEmpty());  // Convert to FBD stays English
    for (const auto& [strKey, strText] : g_mapChineseText) EXPECT_LE(strText.size(), 19) << strKey;
    ASSERT_EQ(g_mapMenuTitles.size(), 11u);
    EXPECT_EQ(g_mapMenuTitles.at(QStringLiteral("Transfer")), QStringLiteral("传输"));
    g_mapChineseText.clear();
    g_mapMenuTitles.clear();
}

// ---- Places file

class PlacesFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("Astro.Property")); }
};

TEST_F(PlacesFile, MissingFileGivesTheBuiltInPlaces) {
    EXPECT_TRUE(LoadAstroCities(Path()).isEmpty());
    ASSERT_EQ(g_arrAstroLocations.size(), 12u);
    EXPECT_EQ(g_arrAstroLocations[7].strName, QStringLiteral("China - Beijing"));
    EXPECT_EQ(g_arrAstroLocations[2].nTimeZone, 17);
}

TEST_F(PlacesFile, LineLayoutAndRoundTrip) {
    const AstroLocation place{QStringLiteral("Test"), 1, 116, 24, 27, 0, 39, 54, 15, 8};
    const QString strLine = FormatAstroLine(place);
    EXPECT_EQ(strLine, QStringLiteral("Test") + QString(21, QLatin1Char(' ')) +
                           QStringLiteral("0174181B0027360F08\n"));
    EXPECT_EQ(strLine.size(), 44);

    LoadAstroCities(Path());
    g_arrAstroLocations.push_back(place);
    g_arrAstroLocations.push_back({QStringLiteral("South"), 0, 180, 59, 59, 1, 90, 0, 1, 23});
    ASSERT_TRUE(SaveAstroCities(Path()).isEmpty());
    EXPECT_EQ(ReadFile(Path()), Utf16(strLine + FormatAstroLine(g_arrAstroLocations.back())));

    LoadAstroCities(Path());
    ASSERT_EQ(g_arrAstroLocations.size(), 14u);
    EXPECT_EQ(g_arrAstroLocations[12], place);
    EXPECT_EQ(g_arrAstroLocations[13].strName, QStringLiteral("South"));
    EXPECT_EQ(g_arrAstroLocations[13].nTimeZone, 23);
}

TEST_F(PlacesFile, WriterCutsNamesAndClampsNumbers) {
    const AstroLocation place{
        QStringLiteral("A name much longer than twenty-five"), 7, 300, 75, -4, 2, 95, 60, 61, 40};
    const QString strLine = FormatAstroLine(place);
    ASSERT_EQ(strLine.size(), 44);
    AstroLocation back;
    ASSERT_TRUE(ParseAstroLine(strLine, &back));
    EXPECT_EQ(back.strName, QStringLiteral("A name much longer than t"));
    EXPECT_EQ(back.nEastWest, 1);
    EXPECT_EQ(back.nLongDeg, 180);
    EXPECT_EQ(back.nLongMin, 59);
    EXPECT_EQ(back.nLongSec, 0);
    EXPECT_EQ(back.nNorthSouth, 1);
    EXPECT_EQ(back.nLatDeg, 90);
    EXPECT_EQ(back.nLatMin, 59);
    EXPECT_EQ(back.nLatSec, 59);
    EXPECT_EQ(back.nTimeZone, 23);
    // A line feed inside a name cannot split the record.
    EXPECT_EQ(FormatAstroLine({QStringLiteral("a\nb")}).count(QLatin1Char('\n')), 1);
}

TEST_F(PlacesFile, ReaderSkipsMisshapenLinesAndReadsBadDigitsAsZero) {
    const QString good1 = FormatAstroLine({QStringLiteral("One"), 0, 1, 2, 3, 0, 4, 5, 6, 7});
    const QString good2 = FormatAstroLine({QStringLiteral("Two"), 1, 10, 20, 30, 1, 40, 50, 0, 2});
    const QString shortLine = QStringLiteral("Short line\n");
    const QString longLine = QStringLiteral("Name") + good1;
    QString badDigits = good1;
    badDigits.replace(0, 3, QStringLiteral("Bad"));
    badDigits[30] = QLatin1Char('G');                // longitude minutes "0G": 0
    badDigits.replace(31, 2, QStringLiteral("x3"));  // longitude seconds "x3": 3
    badDigits.replace(41, 2, QStringLiteral("?!"));  // time zone: 0
    QString outOfRange = good1;
    outOfRange.replace(0, 3, QStringLiteral("Big"));
    outOfRange.replace(25, 2, QStringLiteral("05"));  // east/west 5: west
    outOfRange.replace(41, 2, QStringLiteral("FF"));  // time zone 255: the last one
    WriteFile(Path(), Utf16(good1 + shortLine + badDigits + longLine + outOfRange + good2 +
                            QStringLiteral("tail without lf")));
    LoadAstroCities(Path());
    ASSERT_EQ(g_arrAstroLocations.size(), 16u);
    EXPECT_EQ(g_arrAstroLocations[12].strName, QStringLiteral("One"));
    const AstroLocation& bad = g_arrAstroLocations[13];
    EXPECT_EQ(bad, (AstroLocation{QStringLiteral("Bad"), 0, 1, 0, 3, 0, 4, 5, 6, 0}));
    const AstroLocation& big = g_arrAstroLocations[14];
    EXPECT_EQ(big, (AstroLocation{QStringLiteral("Big"), 1, 1, 2, 3, 0, 4, 5, 6, 23}));
    EXPECT_EQ(g_arrAstroLocations[15].strName, QStringLiteral("Two"));
    EXPECT_EQ(g_arrAstroLocations[15].nLatMin, 50);
}

TEST_F(PlacesFile, ThreeLinesGiveEntries12To14AndLowerCaseHexReads) {
    QString text;
    for (int i = 0; i < 3; ++i)
        text += FormatAstroLine({QStringLiteral("P%1").arg(i), 0, 10 + i, 0, 0, 0, 0, 0, 0, 0});
    text.replace(QStringLiteral("0A00"), QStringLiteral("0a00"));
    WriteFile(Path(), Utf16(text));
    LoadAstroCities(Path());
    ASSERT_EQ(g_arrAstroLocations.size(), 15u);
    EXPECT_EQ(g_arrAstroLocations[12].nLongDeg, 10);
    EXPECT_EQ(g_arrAstroLocations[14].strName, QStringLiteral("P2"));
}

TEST_F(PlacesFile, NoUserPlaceDeletesTheFile) {
    WriteFile(Path(), Utf16(FormatAstroLine({QStringLiteral("Old")})));
    LoadAstroCities(Path());
    g_arrAstroLocations.resize(12);
    EXPECT_TRUE(SaveAstroCities(Path()).isEmpty());
    EXPECT_FALSE(QFile::exists(Path()));
}

TEST_F(PlacesFile, WriterMakesAMissingFolderAndReportsAFailedWrite) {
    LoadAstroCities(Path());
    g_arrAstroLocations.push_back({QStringLiteral("X")});
    const QString strNewFolder = dir.filePath(QStringLiteral("new/folder/Astro.Property"));
    EXPECT_TRUE(SaveAstroCities(strNewFolder).isEmpty());
    EXPECT_EQ(ReadFile(strNewFolder), Utf16(FormatAstroLine({QStringLiteral("X")})));
    // A plain file where the folder should be: nothing can be written.
    WriteFile(dir.filePath(QStringLiteral("plain")), "x");
    EXPECT_FALSE(SaveAstroCities(dir.filePath(QStringLiteral("plain/Astro.Property"))).isEmpty());
}

TEST_F(PlacesFile, AnUnreadableFileGivesTheBuiltInPlacesAndAnError) {
    // A folder where the file should be cannot be read.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Astro.Property")));
    EXPECT_FALSE(LoadAstroCities(Path()).isEmpty());
    EXPECT_EQ(g_arrAstroLocations.size(), 12u);
}

// ---- Settings file

class SettingsFile : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString Path() const { return dir.filePath(QStringLiteral("VeltoEditor.ini")); }
};

TEST_F(SettingsFile, OnlyTheChineseMarkSelectsChinese) {
    EXPECT_FALSE(ReadLanguageSetting(Path()).bChinese);  // missing
    const std::pair<QString, bool> cases[] = {
        {QStringLiteral("language=zh_CN\n"), true},
        {QStringLiteral("xx zh_CN yy"), true},
        {QStringLiteral("language=ZH_CN\n"), false},
        {QStringLiteral("language=en_US\n"), false},
        {QString(), false},
    };
    for (const auto& [text, bChinese] : cases) {
        WriteFile(Path(), Utf16(text));
        const LanguageSetting setting = ReadLanguageSetting(Path());
        EXPECT_EQ(setting.bChinese, bChinese) << text.toStdString();
        EXPECT_TRUE(setting.strError.isEmpty());
    }
}

TEST_F(SettingsFile, WriteReplacesTheWholeFile) {
    WriteFile(Path(), Utf16(QStringLiteral("something else entirely, much longer than one line\n")));
    QString strError;
    ASSERT_TRUE(WriteLanguageSetting(Path(), true, &strError));
    EXPECT_EQ(ReadFile(Path()), Utf16(QStringLiteral("language=zh_CN\n")));
    ASSERT_TRUE(WriteLanguageSetting(Path(), false, &strError));
    EXPECT_EQ(ReadFile(Path()), Utf16(QStringLiteral("language=en_US\n")));
    // The folder is made when missing.
    const QString strNewFolder = dir.filePath(QStringLiteral("missing/VeltoEditor.ini"));
    ASSERT_TRUE(WriteLanguageSetting(strNewFolder, true, &strError));
    EXPECT_EQ(ReadFile(strNewFolder), Utf16(QStringLiteral("language=zh_CN\n")));
    WriteFile(dir.filePath(QStringLiteral("plain")), "x");
    EXPECT_FALSE(
        WriteLanguageSetting(dir.filePath(QStringLiteral("plain/VeltoEditor.ini")), true, &strError));
    EXPECT_FALSE(strError.isEmpty());
}

TEST_F(SettingsFile, AnUnreadableFileMeansEnglishWithAnError) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("VeltoEditor.ini")));
    const LanguageSetting setting = ReadLanguageSetting(Path());
    EXPECT_FALSE(setting.bChinese);
    EXPECT_FALSE(setting.strError.isEmpty());
}

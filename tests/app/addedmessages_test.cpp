// Every text of the string tables has its Chinese form, and the messages the
// program words itself read in the interface language: the layers below the
// shell take them from the string tables the application installs.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <set>

#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/palettelists.h"
#include "app/scripteduiservices.h"
#include "app/shellglobals.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "image/downloadimage.h"
#include "image/imagerebuildoutcome.h"
#include "messagetext/fielddialogdata.h"
#include "model/dorvadoc.h"
#include "model/frameworkmessages.h"
#include "model/nametables.h"
#include "model/pagerefusals.h"
#include "pages/astrolocations.h"
#include "platform/archive.h"
#include "platform/utf16textfile.h"
#include "toolkit/noenteredit.h"
#include "view/pdfprintservices.h"
#include "view/printsetupdata.h"
#include "view/printsetupdlg.h"

namespace {

using Table = std::map<int, QString>;

// A string table read as the resource holds it, apart from the loader under test.
Table ReadTable(const QString& strResource) {
    Table table;
    QFile file(strResource);
    if (!file.open(QIODevice::ReadOnly)) return table;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const qsizetype tab = line.indexOf(QLatin1Char('\t'));
        table[line.left(tab).toInt()] = line.mid(tab + 1);
    }
    return table;
}

// The marks a text's arguments fill, in order of appearance and sorted,
// so that a translation may place them differently.
QStringList FormatMarks(const QString& text) {
    static const QRegularExpression mark(QStringLiteral("%(\\d|d|s|\\.2f)"));
    QStringList marks;
    for (auto it = mark.globalMatch(text); it.hasNext();) marks << it.next().captured();
    marks.sort();
    return marks;
}

class AddedMessages : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        ResetShellGlobals();
        RegisterBlockLibrary();
        m_pApp = std::make_unique<CDorvaApp>(&m_ui);
    }
    void TearDown() override {
        m_pApp.reset();
        ResetShellGlobals();
    }

    ScriptedUiServices m_ui;
    std::unique_ptr<CDorvaApp> m_pApp;
};

TEST_F(AddedMessages, EveryEnglishEntryHasAChineseTextWithTheSameMarks) {
    LoadStringRes(128);  // brings the string resources in
    const Table english = ReadTable(QStringLiteral(":/strings/en.txt"));
    Table chinese = ReadTable(QStringLiteral(":/strings/zh.txt"));
    ASSERT_GT(english.size(), 400u);
    // The Chinese block names live in the model's name table.
    for (int nId : ChineseNameStringIds()) chinese[nId] = ChineseNameString(nId);
    // The palette names its blocks from ids of its own in each language; the
    // WiFi blocks' names stand in both lists and read alike.
    std::set<int> paletteNames;
    for (int nRow = PALETTE_BSC; nRow <= kPaletteLadderIoRow; ++nRow)
        for (int nId : PaletteNameIds(nRow, false)) paletteNames.insert(nId);
    for (int nId : PaletteMiscNameIds(false)) paletteNames.insert(nId);
    for (const auto& [nId, strEnglish] : english) {
        if (paletteNames.count(nId)) continue;
        const auto it = chinese.find(nId);
        if (it == chinese.end()) {
            ADD_FAILURE() << "no Chinese text for " << nId << " " << strEnglish.toStdString();
            continue;
        }
        EXPECT_EQ(FormatMarks(it->second), FormatMarks(strEnglish)) << nId << " " << it->second.toStdString();
    }
}

TEST_F(AddedMessages, ReadInTheInterfaceLanguage) {
    CDorvaDoc doc;
    const CBlockObj* pOutput = doc.AddObject(CreateBlockOfType(605, nullptr));
    ImageRebuildOutcome refused;
    refused.refused.push_back({pOutput->m_nNumber, 0, 101});
    ImageRebuildOutcome stopped;
    stopped.stop = RebuildStop::UnknownRecord;
    stopped.nRecord = 3;
    stopped.nOffset = 40;
    ImageRebuildOutcome tooLarge;
    tooLarge.stop = RebuildStop::TooManyPages;
    QTemporaryDir dir;
    QFile plain(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    PdfPrintServices printer(dir.filePath(QStringLiteral("print.pdf")));
    CPrintSetupData printSetup(printer);
    printSetup.m_dScale = 3.0;
    doc.AddObject(CreateBlockOfType(800, nullptr));
    CBarGraphData barGraph(doc);
    barGraph.Open();
    barGraph.SelectBlock(0);
    // A folder that holds a file stands where the places file would be removed.
    const QString strPlaces = dir.filePath(QStringLiteral("Astro.Property"));
    ASSERT_TRUE(QDir().mkpath(strPlaces + QStringLiteral("/x")));
    const QString strPath = QStringLiteral("/p/a.vfb");
    const QString strUnwritable = dir.filePath(QStringLiteral("plain/VeltoEditor.ini"));

    struct Case {
        std::function<QString()> message;
        const char* pszEnglish;
        const char* pszChinese;
        bool bThenPathOrSystemText = false;
    };
    const Case cases[] = {
        {[&] { return refused.Describe(doc); },
         "1 connection(s) could not be drawn, the first into input 1 of Q000.",
         "1 条连线无法绘制, 第一条连入 Q000 的输入 1."},
        {[&] { return stopped.Describe(doc); },
         "The program stops at block record 3 (byte 40): its operation code names no block.",
         "程序在块记录 3 (字节 40) 处停止: 其操作码不对应任何块."},
        {[&] { return tooLarge.Describe(doc); },
         "The diagram does not fit on 100 pages however it is laid out: nothing is placed.",
         "无论如何布局, 该图都无法放入 100 页: 未放置任何内容."},
        {[&] { return ImageRebuildOutcome{}.Describe(doc); }, "The program was rebuilt completely.",
         "程序已完整重建."},
        {[&] { return FileErrorText(FileFailure::notFound, strPath, false); },
         "/p/a.vfb\nCannot find this file.\nVerify the path and file name are correct.",
         "/p/a.vfb\n找不到此文件.\n请确认路径和文件名是否正确."},
        {[&] { return FileErrorText(FileFailure::ioError, strPath, true); },
         "An unexpected error occurred while writing /p/a.vfb.", "写入 /p/a.vfb 时发生意外错误."},
        {[&] { return LoadSaveErrorText(CArchiveException(CArchiveException::badSchema, "x"), false); },
         "Unexpected file format.", "意外的文件格式."},
        {[&] { return ArchiveErrorText(CArchiveException(CArchiveException::badClass, "x"), QString()); },
         "an unnamed file contained an unexpected object.", "未命名的文件 包含意外的对象."},
        {[&] { return TooManyNamedBlocksMessage(300); },
         "Too many named blocks: 300 blocks have a name, the device holds at most 256. Please remove some "
         "block names!",
         "命名的块太多: 300 个块有名称, 设备最多容纳 256 个. 请删除一些块的名称!"},
        {[&] { return InternalErrorMessage(); }, "Internal error,Please notify the engineer!",
         "内部错误,请通知工程师!"},
        {[&] {
             QString strError;
             WriteUtf16TextFile(strUnwritable, QStringLiteral("x"), &strError);
             return strError;
         },
         "Cannot create the folder ", "无法创建文件夹 ", true},
        {[&] {
             LoadAstroCities(dir.filePath(QStringLiteral("none")));
             return SaveAstroCities(strPlaces);
         },
         "Cannot remove the places file ", "无法删除地点文件 ", true},
        {[&] {
             QString strError;
             printSetup.OnOK(&strError);
             return strError;
         },
         "Please enter a number between 0 and 2.", "请输入一个介于 0 和 2 之间的数。"},
        {[&] {
             // A letter in Print Setup's scale.
             CPrintSetupDlg dialog(printSetup, m_ui);
             dialog.ScaleEdit()->setText(QStringLiteral("a"));
             m_ui.messages.clear();
             dialog.OnOK();
             return m_ui.messages.empty() ? QString() : m_ui.messages.back().strText;
         },
         "Please enter a number.", "请输入一个数。"},
        {[&] { return ConversionTooManyPagesText(); },
         "The converted diagram would need more than 100 pages: nothing is converted.",
         "转换后的图将需要超过 100 页: 未转换任何内容."},
        {[&] { return PasteTooManyPagesText(); },
         "The diagram would need more than 100 pages with the pasted objects: nothing is pasted.",
         "加上粘贴的对象, 该图将需要超过 100 页: 未粘贴任何内容."},
        {[&] { return CommentTooManyPagesText(); },
         "The diagram would need more than 100 pages to hold the comment's text.",
         "该图需要超过 100 页才能容纳此注释的文本."},
        {[&] {
             m_ui.messages.clear();
             barGraph.Ok(QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("13"), m_ui);
             return m_ui.messages.empty() ? QString() : m_ui.messages.back().strText;
         },
         "Please enter an integer between 2 and 12.", "请输入一个介于 2 和 12 之间的整数。"},
    };
    for (const bool bChinese : {false, true}) {
        g_bChineseUi = bChinese;
        for (const Case& c : cases) {
            const QString strExpected = QString::fromUtf8(bChinese ? c.pszChinese : c.pszEnglish);
            const QString strMessage = c.message();
            EXPECT_EQ(
                (c.bThenPathOrSystemText ? strMessage.left(strExpected.size()) : strMessage).toStdString(),
                strExpected.toStdString());
        }
    }
}

}  // namespace

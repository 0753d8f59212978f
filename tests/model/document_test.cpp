// The project document's life: construction with the shell, defaults,
// destruction, the steps after opening a file, and the proposed save name.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "fakeblocks.h"
#include "model/diagramclasses.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "platform/privatefolder.h"

namespace {

TEST(Document, Defaults) {
    CDorvaDoc doc;
    EXPECT_EQ(doc.m_byHeader[0], 'U');
    EXPECT_EQ(doc.m_byHeader[1], 'U');
    EXPECT_EQ(doc.m_byHeader[2], 'U');
    for (int i = 3; i < kHeaderBytes; ++i) EXPECT_EQ(doc.m_byHeader[i], 0xAA) << i;
    EXPECT_EQ(doc.m_nPageLayout, (std::array<int, 10>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(doc.m_rcExtent.left, 0);
    EXPECT_EQ(doc.m_rcExtent.right, doc.m_sizePage.width());
    EXPECT_GT(doc.m_sizePage.height(), 0);
    EXPECT_EQ(doc.m_nDiagramKind, DIAGRAM_FBD);
    EXPECT_EQ(doc.m_fZoom, 1.0f);
    EXPECT_EQ(doc.m_nRDValue, 5000);
    EXPECT_EQ(doc.m_nHT, 90);
    EXPECT_EQ(doc.m_nLT, -20);
    EXPECT_EQ(doc.m_nKV, 1);
    EXPECT_EQ(doc.m_arrQT, std::vector<uint8_t>(32, 0));
    EXPECT_EQ(doc.m_arrFV, std::vector<double>(32, 0.0));
    EXPECT_EQ(doc.m_nSetting3, 2);
    const ComPortRecord port{1, 0, 1, 3, 0, 0, 1, 0, 200, 0, 0, 0};
    for (const ComPortRecord& p : doc.m_ports) EXPECT_EQ(p, port);
    EXPECT_EQ(doc.m_nTickerCharMs, 1000);
    EXPECT_EQ(doc.m_nTickerLineMs, 10000);
    EXPECT_EQ(doc.m_nScopeTime, 5);
    EXPECT_EQ(doc.m_hardware.wHardwareType, kDefaultHardwareType);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_pLogo, nullptr);
}

TEST(Document, FirstDocumentShowsTheInformationWindowAndAddsThePanes) {
    FakeShell shell;
    shell.wHardware = 0x2188;
    {
        CDorvaDoc first(&shell);
        EXPECT_EQ(shell.nDocuments, 1);
        EXPECT_TRUE(shell.bInfoVisible);
        EXPECT_EQ(shell.log, "add 1/4;add 2/6;");
        EXPECT_EQ(first.m_hardware.wHardwareType, 0x2188);
        EXPECT_EQ(first.m_hardware.strModelName, "Series 21");
        EXPECT_EQ(first.m_hardware.wVersion, 0xB100);
        EXPECT_EQ(shell.wLastSeriesQuery, 0x2188);
        {
            CDorvaDoc second(&shell);
            EXPECT_EQ(shell.nDocuments, 2);
            EXPECT_TRUE(shell.bInfoVisible);
            EXPECT_EQ(shell.log, "add 1/4;add 2/6;");
        }
        EXPECT_EQ(shell.nDocuments, 1);
        EXPECT_EQ(shell.log, "add 1/4;add 2/6;");
        EXPECT_TRUE(shell.bInfoVisible);
    }
    EXPECT_EQ(shell.nDocuments, 0);
    EXPECT_FALSE(shell.bInfoVisible);
    EXPECT_EQ(shell.log, "add 1/4;add 2/6;remove 2;remove 1;");
}

TEST(Document, LastDocumentLeavesAHiddenInformationWindowAlone) {
    FakeShell shell;
    {
        CDorvaDoc doc(&shell);
        shell.OnViewInfoWindow();  // the user hid it
    }
    EXPECT_EQ(shell.nDocuments, 0);
    EXPECT_FALSE(shell.bInfoVisible);
    EXPECT_EQ(shell.log, "add 1/4;add 2/6;");
}

TEST(Document, NextDiagramKindAndPropertiesSetting) {
    FakeShell shell;
    shell.nNextKind = DIAGRAM_LAD;
    shell.bPropertiesOnNew = false;
    CDorvaDoc ladder(&shell);
    EXPECT_EQ(ladder.m_nDiagramKind, DIAGRAM_LAD);
    EXPECT_EQ(ladder.m_bPropertiesOnNew, 0);
    EXPECT_EQ(shell.nNextKind, DIAGRAM_FBD);
    CDorvaDoc next(&shell);
    EXPECT_EQ(next.m_nDiagramKind, DIAGRAM_FBD);
}

TEST(Document, DisplayNamesFollowTheInterfaceLanguage) {
    FakeShell shell;
    shell.bChinese = true;
    {
        CDorvaDoc doc(&shell);
        EXPECT_EQ(g_mapTypeDisplayNames.count(601), 0u);
    }
    shell.bChinese = false;
    CDorvaDoc doc(&shell);
    EXPECT_EQ(g_mapTypeDisplayNames.at(601), "[Cursor Key]");
}

TEST(Document, StepsAfterOpeningAFile) {
    FakeShell shell;
    shell.bChinese = true;
    CDorvaDoc doc(&shell);
    doc.m_nDiagramKind = DIAGRAM_LAD;
    doc.m_hardware.wHardwareType = 0x5288;
    doc.m_hardware.strModelName = QStringLiteral("stored name");
    auto gate = std::make_unique<CBlockObj>(300, 4);
    gate->m_nPinKind[10] = 1;
    doc.m_listObjects.push_back(std::move(gate));

    doc.m_byHeader[0] = doc.m_byHeader[1] = doc.m_byHeader[2] = 0xAA;
    doc.ApplyOpenedFile();
    EXPECT_EQ(shell.wHardware, 0x5288);
    EXPECT_EQ(doc.m_hardware.strModelName, "Series 52");
    EXPECT_EQ(doc.m_hardware.wVersion, 0xC100);
    EXPECT_EQ(shell.strSeriesPane, "Series 52");
    EXPECT_EQ(doc.m_byHeader[0], 'U');
    EXPECT_EQ(doc.m_byHeader[1], 'U');
    EXPECT_EQ(doc.m_byHeader[2], 'U');
    EXPECT_EQ(doc.m_listObjects.front()->m_nPinKind[10], 0);  // ladder rule applied
    EXPECT_EQ(shell.nMenuTranslations, 1);

    // Pin kinds of a current file are left as stored; menus are translated once.
    doc.m_listObjects.front()->m_nPinKind[10] = 1;
    doc.ApplyOpenedFile();
    EXPECT_EQ(doc.m_listObjects.front()->m_nPinKind[10], 1);
    EXPECT_EQ(shell.nMenuTranslations, 1);
}

TEST(Document, OpeningAnOldFileUpgradesItsPinKinds) {
    RegisterDiagramClasses();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString strPath = dir.filePath(QStringLiteral("old.vld"));
    {
        CDorvaDoc written;
        written.m_nDiagramKind = DIAGRAM_LAD;
        written.m_byHeader[2] = 0xAA;
        auto cursorKey = std::make_unique<CBlockObj>(601, 4);
        cursorKey->m_nPinKind[10] = 1;
        written.AddObject(std::move(cursorKey));
        ASSERT_TRUE(written.OnSaveDocument(strPath));
    }
    FakeShell shell;
    CDorvaDoc doc(&shell);
    ASSERT_TRUE(doc.OnOpenDocument(strPath)) << shell.errors.join('\n').toStdString();
    ASSERT_EQ(doc.m_listObjects.size(), 1u);
    EXPECT_EQ(doc.m_listObjects.front()->m_nPinKind[10], 0);
    EXPECT_EQ(doc.m_byHeader[2], 'U');
    EXPECT_EQ(shell.wHardware, doc.m_hardware.wHardwareType);
}

TEST(Document, ProposedSaveName) {
    CDorvaDoc doc;
    doc.m_strTitle = QStringLiteral("Plant#2 line");
    EXPECT_EQ(doc.ProposedSaveName(), "Plant.vfb");
    doc.m_strTitle = QStringLiteral("Pump");
    doc.m_nDiagramKind = DIAGRAM_LAD;
    EXPECT_EQ(doc.ProposedSaveName(), "Pump.vld");
    doc.m_strTitle = QStringLiteral("a;b");
    EXPECT_EQ(doc.ProposedSaveName(), "a.vld");
    doc.m_strPathName = QStringLiteral("/tmp/x/Pump.vld");
    EXPECT_EQ(doc.ProposedSaveName(), "/tmp/x/Pump.vld");
}

TEST(Document, SaveAsCancelledSavesNothing) {
    FakeShell shell;
    CDorvaDoc doc(&shell);
    doc.m_strTitle = QStringLiteral("Untitled");
    EXPECT_FALSE(doc.DoSave(QString()));
    EXPECT_EQ(shell.strPrompted, "Untitled.vfb");
    EXPECT_TRUE(doc.m_strPathName.isEmpty());
}

TEST(Document, NewDocumentAndDeleteContentsEmptyTheLists) {
    CDorvaDoc doc;
    doc.AddObject(std::make_unique<CBlockObj>(300, 4));
    doc.m_listPowerRail.push_back(std::make_unique<CBlockObj>(951, 0));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.OnNewDocument());
    EXPECT_TRUE(doc.m_listObjects.empty());
    EXPECT_TRUE(doc.m_listPowerRail.empty());
    EXPECT_FALSE(doc.IsModified());
}

TEST(Document, DestructorRemovesOnlyItsOwnDisplayFiles) {
    // A file of the same name pattern that belongs to someone else.
    const QString strForeign = QDir(QDir::tempPath()).filePath(QStringLiteral("lcd.dat.tamso-test"));
    {
        QFile foreign(strForeign);
        ASSERT_TRUE(foreign.open(QIODevice::WriteOnly));
        foreign.write("keep");
    }
    QString strFolder;
    {
        CDorvaDoc doc;
        CPrivateFolder& folder = doc.TempDisplayFolder();
        EXPECT_EQ(&folder, &doc.TempDisplayFolder());
        strFolder = folder.Path();
        ASSERT_TRUE(folder.WriteFile(QStringLiteral("lcd.dat"), "x"));
        ASSERT_TRUE(folder.WriteFile(QStringLiteral("lcd.dat3"), "y"));
        EXPECT_TRUE(QFileInfo::exists(strFolder + QStringLiteral("/lcd.dat3")));
        EXPECT_EQ(QFileInfo(strFolder).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(strFolder));
    EXPECT_TRUE(QFileInfo::exists(strForeign));
    QFile::remove(strForeign);
}

}  // namespace

namespace {

TEST(Document, DocumentsWithoutTheShellKeepTheDisplayNameLanguage) {
    FakeShell shell;
    shell.bChinese = true;
    CDorvaDoc doc(&shell);
    CDorvaDoc staging;  // as made while a file is read
    EXPECT_EQ(g_mapTypeDisplayNames.count(601), 0u);
    EXPECT_EQ(g_mapTypeDisplayNames.at(300), QString::fromUtf8(" [AND (与)]"));
}

}  // namespace

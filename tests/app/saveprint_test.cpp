// The shell's Save All Files and the page setup's margins, which go into
// every open project.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"

namespace {

class SavePrintShell : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({File("VeltoEditor.ini"), File("Astro.Property"), dir.path()});
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
    }
    void TearDown() override {
        app.reset();
        g_bPropertiesOnNew = true;
    }
    QString File(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    CDorvaDoc& Doc(int n) const { return app->ProjectWindows()[size_t(n)]->Document(); }

    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
};

TEST_F(SavePrintShell, SaveAllFilesSavesEveryModifiedProjectThenSaysSo) {
    app->OnFileNew();
    app->OnFileNew();
    app->OnFileNew();
    Doc(0).SetModifiedFlag(true);
    Doc(1).SetModifiedFlag(false);
    Doc(2).SetModifiedFlag(true);
    ui.saveAnswers = {File("one.vfb"), File("three.vfb")};
    app->MainFrame()->OnCommand(cmd::SaveAllFiles);
    EXPECT_TRUE(QFile::exists(File("one.vfb")));
    EXPECT_TRUE(QFile::exists(File("three.vfb")));
    EXPECT_EQ(ui.saveRequests.size(), 2u);
    EXPECT_FALSE(Doc(0).IsModified());
    EXPECT_FALSE(Doc(2).IsModified());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, "Save All Files!");

    // A project with a file is saved under it without asking.
    Doc(0).SetModifiedFlag(true);
    ui.messages.clear();
    app->OnSaveAllFiles();
    EXPECT_EQ(ui.saveRequests.size(), 2u);
    EXPECT_FALSE(Doc(0).IsModified());
    EXPECT_EQ(ui.messages.size(), 1u);
}

TEST_F(SavePrintShell, ACancelledSaveStopsSaveAllFilesWithoutTheBox) {
    app->OnFileNew();
    app->OnFileNew();
    Doc(0).SetModifiedFlag(true);
    Doc(1).SetModifiedFlag(true);
    ui.saveAnswers = {QString()};  // the first Save As is cancelled
    app->OnSaveAllFiles();
    EXPECT_EQ(ui.saveRequests.size(), 1u);
    EXPECT_TRUE(Doc(0).IsModified());
    EXPECT_TRUE(Doc(1).IsModified());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SavePrintShell, PageSetupCopiesTheMarginsIntoBothRectanglesOfEveryProject) {
    if (!app->HasDefaultPrinter()) GTEST_SKIP() << "Qt cannot print here";
    app->OnFileNew();
    app->OnFileNew();
    app->m_fnRunPageSetup = [](QPrinter& printer) {
        printer.setPageMargins(QMarginsF(10.0, 12.5, 7.25, 20.0), QPageLayout::Millimeter);
        return true;
    };
    app->OnFilePageSetup();
    for (int n = 0; n < 2; ++n) {
        const auto& layout = Doc(n).m_nPageLayout;
        EXPECT_EQ(layout[0], 1);
        EXPECT_EQ((std::array<int, 4>{layout[2], layout[3], layout[4], layout[5]}),
                  (std::array<int, 4>{10000, 12500, 7250, 20000}));
        EXPECT_EQ((std::array<int, 4>{layout[6], layout[7], layout[8], layout[9]}),
                  (std::array<int, 4>{10000, 12500, 7250, 20000}));
    }
    // Cancel keeps the documents' margins.
    app->m_fnRunPageSetup = [](QPrinter& printer) {
        printer.setPageMargins(QMarginsF(1, 1, 1, 1), QPageLayout::Millimeter);
        return false;
    };
    app->OnFilePageSetup();
    EXPECT_EQ(Doc(0).m_nPageLayout[2], 10000);
}

}  // namespace

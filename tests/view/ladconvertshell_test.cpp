// Convert to FBD on an open ladder project, offscreen: the main frame's
// command, the new project window and the conversion in its view.
#include <gtest/gtest.h>

#include "app/appglobals.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "laddertestsupport.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/ladconvertview.h"
#include "viewshell.h"
#include "viewtestsupport.h"

namespace {

class LadConvertShell : public ::testing::Test, protected ViewShell {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartShell());
        // The hook as the application installs it.
        app->MainFrame()->m_pfnConvertLadToFbd = [this](CDorvaDoc& ladder, CDorvaDoc& fbd) {
            CProjectWindow* pWindow = app->ActiveProjectWindow();
            if (!pWindow || &pWindow->Document() != &fbd) return;
            QString strError;
            if (ConvertLadderInView(pWindow->ViewWidget(), ladder, &strError)) return;
            pWindow->CloseWithoutAsking();
            app->Ui().Stop(strError);
        };
        app->MainFrame()->SetCommandHandler(cmd::Properties, [this] { ++nPropertiesSheets; });
        app->MainFrame()->resize(1200, 800);
        app->MainFrame()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        StopShell();
        g_wHardwareType = 0x5188;
    }

    // A new ladder project holding the rungs of the builder.
    CDorvaDoc& OpenLadder(void (*build)(LadderBuilder&)) {
        app->OnFileNewLad();
        QCoreApplication::processEvents();
        CDorvaDoc& doc = *app->ActiveDocument();
        LadderBuilder ladder;
        build(ladder);
        doc.LoadFileBytes(ladder.doc.StoreFileBytes(), false);
        doc.m_nDiagramKind = DIAGRAM_LAD;
        return doc;
    }

    int nPropertiesSheets = 0;
};

void TwoRungs(LadderBuilder& ladder) { BuildGeneratedLadder(ladder, 2); }

}  // namespace

TEST_F(LadConvertShell, OpensTheConvertedDiagramInANewWindow) {
    CDorvaDoc& ladder = OpenLadder(&TwoRungs);
    ladder.m_hardware.wHardwareType = 0x6188;
    ladder.m_strProgramName = QStringLiteral("PUMPS");
    ladder.m_nHT = 55;
    ladder.SetModifiedFlag(false);
    const QByteArray before = ladder.StoreFileBytes();
    app->MainFrame()->UpdateCommandUi();
    ASSERT_TRUE(app->MainFrame()->Action(cmd::ConvertToFbd)->isEnabled());

    app->MainFrame()->OnCommand(cmd::ConvertToFbd);
    QCoreApplication::processEvents();

    ASSERT_EQ(app->ProjectWindows().size(), 2u);
    CDorvaDoc& fbd = *app->ActiveDocument();
    EXPECT_NE(&fbd, &ladder);
    EXPECT_FALSE(fbd.IsLadder());
    EXPECT_EQ(fbd.HardwareType(), 0x6188);
    EXPECT_EQ(fbd.m_strProgramName, QStringLiteral("PUMPS"));
    EXPECT_EQ(fbd.m_nHT, 55);
    EXPECT_EQ(nPropertiesSheets, 0);
    EXPECT_TRUE(ui.messages.empty());
    const auto count = [&](int nType) {
        return std::count_if(fbd.m_listObjects.begin(), fbd.m_listObjects.end(),
                             [nType](const auto& p) { return p->m_nType == nType; });
    };
    EXPECT_EQ(count(607), 2);  // the coils' flags
    EXPECT_EQ(count(300), 2);  // one AND per rung
    EXPECT_EQ(count(304), 2);  // one OR per rung
    EXPECT_FALSE(fbd.m_listLines.empty());
    EXPECT_TRUE(fbd.IsModified());
    // The ladder project is as it was.
    EXPECT_EQ(ladder.StoreFileBytes(), before);
    EXPECT_FALSE(ladder.IsModified());
}

TEST_F(LadConvertShell, ARefusedLadderLeavesNoNewProject) {
    OpenLadder([](LadderBuilder& l) {
        l.Element(700, 12000, 100), l.Element(703, 21000, 5);  // a coil on no output
        l.Line(kRail, 12000), l.Line(12000, 21000);
    });
    app->MainFrame()->OnCommand(cmd::ConvertToFbd);
    QCoreApplication::processEvents();
    EXPECT_EQ(app->ProjectWindows().size(), 1u);
    EXPECT_TRUE(app->ActiveDocument()->IsLadder());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_TRUE(ui.messages[0].strText.contains(QStringLiteral("cannot be converted")));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
}

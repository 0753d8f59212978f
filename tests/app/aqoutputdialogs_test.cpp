// The analog output STOP value and range type dialogs from the project
// Properties' Parameter page in the running frame: their changes reach the
// document, its modified mark and undo, and a saved and reopened project.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/propertiespages.h"
#include "app/propertiespagesdata.h"
#include "app/propertiespropsh.h"
#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "pages/aqfixedvaluedlg.h"
#include "pages/aqrangetypedlg.h"
#include "platform/commandids.h"
#include "toolkit/numericedit.h"

namespace {

class AqOutputDialogs : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
    std::function<bool(CPropertiesPropSh&)> pfnScript;

    void SetUp() override {
        TestApplication();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
        Frame()->m_pfnRunPropertiesSheet = [this](CPropertiesPropSh& sheet) {
            sheet.show();
            QCoreApplication::processEvents();
            const bool bOk = pfnScript ? pfnScript(sheet) : false;
            sheet.hide();
            return bOk;
        };
        app->OnFileNew();
        ASSERT_NE(Doc(), nullptr);
        ASSERT_TRUE(Doc()->IsNewerSeries());
        Doc()->SetModifiedFlag(false);
    }
    void TearDown() override {
        app.reset();
        g_bPropertiesOnNew = true;
    }
    CMainFrame* Frame() const { return app->MainFrame(); }
    CDorvaDoc* Doc() const { return app->ActiveDocument(); }

    // Runs the dialog that the button opens modally: the script acts on it once it is up.
    template <class Dialog>
    static void RunFromButton(CPropertiesPropSh& sheet, int nButton, std::function<void(Dialog&)> script) {
        bool bRan = false;
        QTimer::singleShot(0, [&] {
            if (auto* pDialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
                bRan = true;
                script(*pDialog);
            }
        });
        auto* pButton = qobject_cast<QPushButton*>(sheet.Parameter().Control(nButton));
        ASSERT_TRUE(pButton->isEnabled());
        pButton->click();
        EXPECT_TRUE(bRan);
    }
};

TEST_F(AqOutputDialogs, ValuesSurviveSavingAndReopening) {
    const int nSnapshots = Doc()->UndoStore().HighestNumber();
    pfnScript = [](CPropertiesPropSh& sheet) {
        sheet.SetActivePage(CPropertiesPropSh::kParameter);
        // Fixed values apply while the outputs do not keep their last values.
        qobject_cast<QCheckBox*>(sheet.Parameter().Control(ParameterControl::kKeepLast))->click();
        RunFromButton<CAQRangeTypeDlg>(sheet, ParameterControl::kRangeTypeButton, [](CAQRangeTypeDlg& dlg) {
            dlg.List(14)->setCurrentIndex(1);
            dlg.OkButton()->click();
        });
        RunFromButton<CAQFixedValueDlg>(sheet, ParameterControl::kFixedValueButton,
                                        [](CAQFixedValueDlg& dlg) {
                                            dlg.Edit(31)->setText(QStringLiteral("7.25"));
                                            dlg.OkButton()->click();
                                        });
        RunFromButton<CAQFixedValueDlg>(sheet, ParameterControl::kFixedValueButton,
                                        [](CAQFixedValueDlg& dlg) {
                                            dlg.Edit(0)->setText(QStringLiteral("3"));
                                            dlg.reject();
                                        });
        return false;  // the dialogs wrote the document whatever the sheet's answer
    };
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->m_arrQT[14], 1);
    EXPECT_DOUBLE_EQ(Doc()->m_arrFV[31], 7.25);
    EXPECT_DOUBLE_EQ(Doc()->m_arrFV[0], 0.0);
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(Doc()->UndoStore().HighestNumber(), nSnapshots + 1);

    const QString strPath = dir.filePath(QStringLiteral("aq.vfb"));
    ASSERT_TRUE(Doc()->OnSaveDocument(strPath));
    CDorvaDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(strPath));
    EXPECT_EQ(reopened.m_arrQT[14], 1);
    EXPECT_DOUBLE_EQ(reopened.m_arrFV[31], 7.25);
}

TEST_F(AqOutputDialogs, UnchangedDialogsLeaveTheProjectUnmodified) {
    Doc()->m_nKV = 0;
    pfnScript = [](CPropertiesPropSh& sheet) {
        sheet.SetActivePage(CPropertiesPropSh::kParameter);
        RunFromButton<CAQFixedValueDlg>(sheet, ParameterControl::kFixedValueButton,
                                        [](CAQFixedValueDlg& dlg) { dlg.OkButton()->click(); });
        RunFromButton<CAQRangeTypeDlg>(sheet, ParameterControl::kRangeTypeButton,
                                       [](CAQRangeTypeDlg& dlg) { dlg.OkButton()->click(); });
        return false;
    };
    const QByteArray before = Doc()->StoreFileBytes();
    Frame()->OnCommand(cmd::Properties);
    EXPECT_EQ(Doc()->StoreFileBytes(), before);
    EXPECT_FALSE(Doc()->IsModified());
}

}  // namespace

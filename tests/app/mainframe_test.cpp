#include "app/mainframe.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/closealldlg.h"
#include "app/comboselectdlg.h"
#include "app/dorvaapp.h"
#include "app/infowndbar.h"
#include "app/menuitemtext.h"
#include "app/panestatusbar.h"
#include "app/projectwindow.h"
#include "app/propertiespropsh.h"
#include "app/qtuiservices.h"
#include "app/scripteduiservices.h"
#include "app/shellglobals.h"
#include "app/stringtable.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "toolkit/hcolordialog.h"
#include "toolkit/xlistctrl.h"
#include "view/shellview.h"

namespace {
// A view that records what the frame sends it.
class FakeView : public QWidget, public IShellView {
public:
    std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
    std::vector<int> commands;
    int nMode = 0;
    bool bPowerHeld = false;
    int nPowerUps = 0;

    int EditMode() const override { return nMode; }
    bool IsPowerButtonHeld() const override { return bPowerHeld; }
    void OnPowerButtonUp() override { ++nPowerUps; }
    bool OnCommand(int nId) override {
        commands.push_back(nId);
        return nId == cmd::ToolChanged;
    }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override { keys.push_back({pEvent->key(), pEvent->modifiers()}); }
};
// Shows the close-all dialog and clicks a row's box, as the user does.
void ClickSaveBox(CCloseAllDlg& dialog, int nRow) {
    dialog.resize(500, 300);
    dialog.show();
    QCoreApplication::processEvents();
    CXListCtrl* pList = dialog.List();
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, pList->CellRect(nRow, 0).center());
}
}  // namespace

class Shell : public ::testing::Test {
protected:
    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
    std::vector<FakeView*> views;
    int nPropertiesRuns = 0;

    void SetUp() override {
        TestApplication();
        // Each case starts with an empty user profile (recent files and all),
        // as a fresh start of the program would.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           dir.filePath(QStringLiteral("profile")));
    }

    void TearDown() override {
        app.reset();
        ResetShellGlobals();
    }

    QString File(const QString& name) const { return dir.filePath(name); }

    void Start(bool bChinese = false, const QStringList& args = {QStringLiteral("tamsoeditor")},
               bool bFakeViews = false) {
        if (bChinese) {
            QFile file(File(QStringLiteral("VeltoEditor.ini")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(Utf16(QStringLiteral("language=zh_CN\n")));
        }
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings(
            {File(QStringLiteral("VeltoEditor.ini")), File(QStringLiteral("Astro.Property")), dir.path()});
        if (bFakeViews)
            app->SetViewFactory([this](CDorvaDoc&, CProjectWindow&) {
                auto* pView = new FakeView;
                pView->setFocusPolicy(Qt::StrongFocus);
                views.push_back(pView);
                return pView;
            });
        ASSERT_TRUE(app->InitInstance(args, false));
        // File/New opens the Properties sheet: counted and cancelled here.
        Frame()->m_pfnRunPropertiesSheet = [this](CPropertiesPropSh&) {
            ++nPropertiesRuns;
            return false;
        };
        Frame()->resize(1000, 700);
        Frame()->show();
        QCoreApplication::processEvents();
    }

    CMainFrame* Frame() const { return app->MainFrame(); }

    // The menu's commands, those of its submenus included, appended to items.
    static void AddMenuItems(QMenu* pMenu, std::vector<QAction*>& items) {
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->menu())
                AddMenuItems(pAction->menu(), items);
            else if (!pAction->isSeparator())
                items.push_back(pAction);
        }
    }
    CPaneStatusBar* Bar() const { return Frame()->StatusBar(); }
    int WindowCount() const { return static_cast<int>(app->ProjectWindows().size()); }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QMenu* pMenu : Frame()->CurrentMenus()) titles << pMenu->title();
        return titles;
    }

    void CloseActive() {
        Frame()->OnCommand(cmd::FileClose);
        QCoreApplication::processEvents();
    }
    // The recent-file entries of the File menu shown now.
    QStringList RecentMenuEntries() const {
        QStringList entries;
        for (QAction* pItem : Frame()->CurrentMenus()[0]->actions())
            if (pItem->data().toInt() >= cmd::FileMru1 && pItem->data().toInt() < cmd::FileMru1 + 4)
                entries << pItem->text();
        return entries;
    }
};

TEST_F(Shell, PlainStartShowsNoProject) {
    Start();
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&View", "&Tools", "&Options", "&Help"}));
    EXPECT_FALSE(Frame()->IsInfoWindowVisible());
    EXPECT_EQ(Bar()->PaneCount(), 5);
    app->OnIdle();
    EXPECT_EQ(Bar()->PaneText(Bar()->CommandToIndex(pane::Zoom)), QStringLiteral("Zoom:100%"));
    // The string table's "Device->PC   Ctrl+U": the menu draws the key from the action.
    EXPECT_EQ(Frame()->Action(cmd::Upload)->text(), QStringLiteral("Device->PC"));
    EXPECT_EQ(Frame()->Action(cmd::Upload)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_U));
}

TEST_F(Shell, ChineseStartTranslatesTheMenusOnce) {
    Start(true);
    EXPECT_TRUE(g_bChineseUi);
    EXPECT_EQ(MenuTitles(), (QStringList{"文件(&F)", "查看(&V)", "工具(&T)", "选项(&O)", "帮助(&H)"}));
    EXPECT_EQ(Frame()->CurrentMenus()[0]->actions().first()->menu()->title(), QStringLiteral("新建"));
    EXPECT_EQ(Frame()->CurrentMenus()[2]->actions().first()->menu()->title(), QStringLiteral("传输"));
    EXPECT_EQ(Frame()->Action(cmd::FileNewLad)->text(), QStringLiteral("梯形图(LAD)"));
    EXPECT_EQ(Frame()->Action(cmd::Language)->text(), QStringLiteral("语言"));
    EXPECT_FALSE(app->MenusTranslated());

    app->OnFileNew();
    EXPECT_TRUE(app->MenusTranslated());
    EXPECT_EQ(MenuTitles(), (QStringList{"文件(&F)", "编辑(&E)", "查看(&V)", "工具(&T)", "选项(&O)",
                                         "窗口(&W)", "帮助(&H)"}));
    EXPECT_EQ(Frame()->CurrentMenus()[0]->actions().first()->menu()->title(), QStringLiteral("新建"));
    EXPECT_EQ(Frame()->CurrentMenus()[3]->actions().first()->menu()->title(), QStringLiteral("传输"));
    EXPECT_EQ(Frame()->Action(cmd::EditUndo)->text(), QStringLiteral("撤销(&U)"));
    EXPECT_EQ(Frame()->Action(cmd::EditUndo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    EXPECT_EQ(Frame()->Action(cmd::Download)->text(), QStringLiteral("下载程序至控制器"));
    EXPECT_EQ(Frame()->Action(cmd::GoToBlock)->text(), QStringLiteral("转到块(&G)..."));

    // A second project does not translate again.
    Frame()->CurrentMenus()[1]->setTitle(QStringLiteral("&Edit"));
    app->OnFileNew();
    EXPECT_EQ(MenuTitles()[1], QStringLiteral("&Edit"));
}

// Every command item of both menus: the Chinese entry where there is one (the
// entry names the item's key after a tab, which the menu draws from the
// action); English where there is none, as the nested popups other than New
// and Transfer.
TEST_F(Shell, ChineseMenusKeepEnglishWhereNoEntryExists) {
    Start(true);
    app->OnFileNew();
    std::vector<QAction*> items;
    const auto collect = [&](QMenu* pMenu) { AddMenuItems(pMenu, items); };
    for (bool bDocument : {false, true}) {
        Frame()->ShowDocumentMenu(bDocument);
        for (QMenu* pMenu : Frame()->CurrentMenus()) collect(pMenu);
    }
    Frame()->ShowDocumentMenu(true);
    int nTranslated = 0;
    for (QAction* pAction : items) {
        const int nId = pAction->data().toInt();
        const QString strEntry = ChineseText(nId);
        if (strEntry.isEmpty()) {
            const QString strText = pAction->text();
            EXPECT_TRUE(
                std::all_of(strText.begin(), strText.end(), [](QChar c) { return c.unicode() < 0x80; }))
                << nId << " " << strText.toStdString();
            continue;
        }
        ++nTranslated;
        EXPECT_EQ(pAction->text(), MenuItemLabel(strEntry, pAction->shortcut())) << nId;
        if (!pAction->shortcut().isEmpty()) {
            EXPECT_TRUE(strEntry.endsWith(QLatin1Char('\t') + pAction->shortcut().toString())) << nId;
        }
    }
    EXPECT_GE(nTranslated, 40);
    EXPECT_EQ(Frame()->Action(cmd::ConvertToFbd)->text(), QStringLiteral("Convert to FBD"));
    EXPECT_EQ(Frame()->Action(cmd::WifiSetup)->text(), QStringLiteral("WiFi Setup(DolmXX only)"));
    // The Align popup keeps its title.
    QMenu* pEdit = Frame()->CurrentMenus()[1];
    bool bAlignFound = false;
    for (QAction* pAction : pEdit->actions())
        if (pAction->menu()) bAlignFound = pAction->menu()->title() == QStringLiteral("Align");
    EXPECT_TRUE(bAlignFound);

    // The New button's drop-down offers the same texts.
    auto* pNew = Frame()->findChild<QToolButton*>(QStringLiteral("NewButton"));
    ASSERT_NE(pNew, nullptr);
    emit pNew->menu()->aboutToShow();
    ASSERT_EQ(pNew->menu()->actions().size(), 2);
    EXPECT_EQ(pNew->menu()->actions()[0]->text(), ChineseText(cmd::FileNew));
    EXPECT_EQ(pNew->menu()->actions()[1]->text(), QStringLiteral("梯形图(LAD)"));
}

// Menus made afresh when they open (the Window menu lists the project
// windows each time) show the Chinese entries of their items every time; the
// window list shows the windows' titles.
TEST_F(Shell, ChineseMenusStayChineseWhenOpenedAgain) {
    Start(true);
    app->OnFileNew();
    app->OnFileNew();
    ASSERT_EQ(WindowCount(), 2);
    QStringList titles;
    for (CProjectWindow* pWindow : app->ProjectWindows()) titles << pWindow->windowTitle();
    // Opens a menu and its submenus as a click does, and closes them again.
    std::function<void(QMenu*)> open = [&open](QMenu* pMenu) {
        pMenu->popup(QPoint(10, 10));
        QCoreApplication::processEvents();
        for (QAction* pItem : pMenu->actions())
            if (pItem->menu()) open(pItem->menu());
        pMenu->hide();
    };
    for (int nOpening = 1; nOpening <= 3; ++nOpening) {
        SCOPED_TRACE(nOpening);
        std::vector<QAction*> items;
        for (QMenu* pMenu : Frame()->CurrentMenus()) {
            open(pMenu);
            AddMenuItems(pMenu, items);
        }
        for (QAction* pAction : items) {
            const QString strEntry = ChineseText(pAction->data().toInt());
            if (!strEntry.isEmpty())
                EXPECT_EQ(pAction->text(), MenuItemLabel(strEntry, pAction->shortcut()))
                    << pAction->data().toInt();
        }
        const QList<QAction*> window = Frame()->CurrentMenus()[5]->actions();
        ASSERT_EQ(window.size(), 3 + titles.size());
        EXPECT_EQ(window[0]->text(), QStringLiteral("层叠(&C)"));
        EXPECT_EQ(window[1]->text(), QStringLiteral("平铺(&T)"));
        EXPECT_TRUE(window[2]->isSeparator());
        for (qsizetype i = 0; i < titles.size(); ++i)
            EXPECT_EQ(window[3 + i]->text(), QStringLiteral("&%1 %2").arg(i + 1).arg(titles[i]));
        // A project more each time.
        app->OnFileNew();
        titles << app->ProjectWindows().back()->windowTitle();
    }
}

TEST_F(Shell, ChineseStartWithOpenFirstTranslatesOnce) {
    // A project file to open, written by an English run.
    Start();
    app->OnFileNew();
    const QString strPath = File(QStringLiteral("first.vfb"));
    ui.saveAnswers.push_back(strPath);
    Frame()->OnCommand(cmd::FileSave);
    ASSERT_TRUE(QFile::exists(strPath));
    app.reset();

    Start(true);
    ui.openAnswers.push_back({strPath});
    app->OnFileOpen();
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_TRUE(app->MenusTranslated());
    EXPECT_EQ(MenuTitles(), (QStringList{"文件(&F)", "编辑(&E)", "查看(&V)", "工具(&T)", "选项(&O)",
                                         "窗口(&W)", "帮助(&H)"}));
    EXPECT_EQ(Frame()->Action(cmd::EditUndo)->text(), QStringLiteral("撤销(&U)"));
    // Neither a second open nor a New translates again.
    Frame()->CurrentMenus()[1]->setTitle(QStringLiteral("&Edit"));
    app->OnFileNew();
    ui.openAnswers.push_back({strPath});
    app->OnFileOpen();
    EXPECT_EQ(MenuTitles()[1], QStringLiteral("&Edit"));
}

TEST_F(Shell, EnglishStartFillsNoChineseTable) {
    g_mapChineseText.clear();
    g_mapMenuTitles.clear();
    Start();
    app->OnFileNew();
    EXPECT_TRUE(g_mapChineseText.empty());
    EXPECT_TRUE(g_mapMenuTitles.empty());
    EXPECT_FALSE(app->MenusTranslated());
    EXPECT_EQ(MenuTitles(),
              (QStringList{"&File", "&Edit", "&View", "&Tools", "&Options", "&Window", "&Help"}));
    EXPECT_EQ(Frame()->Action(cmd::EditUndo)->text(), QStringLiteral("&Undo"));
    EXPECT_EQ(Frame()->Action(cmd::EditUndo)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    auto* pNew = Frame()->findChild<QToolButton*>(QStringLiteral("NewButton"));
    ASSERT_NE(pNew, nullptr);
    emit pNew->menu()->aboutToShow();
    EXPECT_EQ(pNew->menu()->actions()[0]->text(), QStringLiteral("Function block diagram(FBD)"));
    EXPECT_EQ(pNew->menu()->actions()[1]->text(), QStringLiteral("Ladder diagram(LAD)"));
}

// A menu item whose action carries a key shows that key once: its text
// names no key, whichever way the string tables or the Chinese texts write it,
// in both languages, in the frame's menu and in the document menu.
TEST_F(Shell, MenuItemsShowTheirKeyOnce) {
    for (bool bChinese : {false, true}) {
        SCOPED_TRACE(bChinese ? "Chinese" : "English");
        Start(bChinese);
        std::vector<QAction*> items;
        const auto collect = [&](QMenu* pMenu) { AddMenuItems(pMenu, items); };
        for (QMenu* pMenu : Frame()->CurrentMenus()) collect(pMenu);
        app->OnFileNew();
        for (QMenu* pMenu : Frame()->CurrentMenus()) collect(pMenu);
        int nWithKey = 0;
        for (QAction* pAction : items) {
            if (pAction->shortcut().isEmpty()) continue;
            ++nWithKey;
            // The key as a word of its own at the end, after a tab or blanks.
            const QRegularExpression namesKey(
                QStringLiteral("\\s") +
                QRegularExpression::escape(pAction->shortcut().toString(QKeySequence::NativeText)) +
                QStringLiteral("\\s*$"));
            EXPECT_FALSE(namesKey.match(pAction->text()).hasMatch())
                << pAction->data().toInt() << " " << pAction->text().toStdString();
            EXPECT_FALSE(pAction->text().contains(QLatin1Char('\t'))) << pAction->data().toInt();
        }
        EXPECT_GE(nWithKey, 14);
        EXPECT_EQ(Frame()->Action(cmd::Download)->text(),
                  bChinese ? QStringLiteral("下载程序至控制器") : QStringLiteral("PC->Device"));
        EXPECT_EQ(Frame()->Action(cmd::Upload)->text(),
                  bChinese ? QStringLiteral("上传程序至PC") : QStringLiteral("Device->PC"));
        // The toolbar tip and the status text keep the whole string.
        EXPECT_EQ(Frame()->Action(cmd::Download)->statusTip(), LoadStringRes(cmd::Download));
        app.reset();
        TearDown();
    }
}

// Qt's own texts (standard buttons, file dialogs) follow the interface: the
// Chinese start installs Qt's translation for as long as the application
// lives; the English start installs none.
TEST_F(Shell, ChineseStartTranslatesQtsOwnTexts) {
    Start();
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    app.reset();
    TearDown();
    Start(true);
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("取消"));
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Ok), ChineseText(1));
    app.reset();
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

TEST_F(Shell, NewSaveCloseAndReopenBothKinds) {
    Start();
    app->OnFileNew();
    ASSERT_EQ(WindowCount(), 1);
    CDorvaDoc* pDoc = app->ActiveDocument();
    ASSERT_NE(pDoc, nullptr);
    EXPECT_FALSE(pDoc->IsLadder());
    EXPECT_EQ(pDoc->m_strTitle, QStringLiteral("Function Block1"));
    EXPECT_EQ(MenuTitles().size(), 7);
    EXPECT_TRUE(Frame()->IsInfoWindowVisible());
    // The document menu has lost "Select hardware".
    for (QAction* pItem : Frame()->CurrentMenus()[3]->actions())
        EXPECT_NE(pItem->data().toInt(), cmd::SelectHardware);

    pDoc->m_strProgramName = QStringLiteral("PUMP1");
    pDoc->SetModifiedFlag(true);
    const QString strFbd = File(QStringLiteral("pump.vfb"));
    ui.saveAnswers.push_back(strFbd);
    Frame()->OnCommand(cmd::FileSave);
    EXPECT_TRUE(QFile::exists(strFbd));
    EXPECT_FALSE(pDoc->IsModified());
    EXPECT_EQ(pDoc->m_strTitle, QStringLiteral("pump.vfb"));
    ASSERT_FALSE(ui.saveRequests.empty());
    EXPECT_EQ(ui.saveRequests.back().listFilters.first(), QStringLiteral("Function Block Files (*.vfb)"));
    EXPECT_TRUE(ui.saveRequests.back().strFolder.endsWith(QStringLiteral("/Projects")));
    CloseActive();
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(ui.messages.empty());

    app->OnFileNewLad();
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_TRUE(app->ActiveDocument()->IsLadder());
    const QString strLad = File(QStringLiteral("line.vld"));
    ui.saveAnswers.push_back(strLad);
    Frame()->OnCommand(cmd::FileSaveAs);
    EXPECT_TRUE(QFile::exists(strLad));
    EXPECT_EQ(ui.saveRequests.back().listFilters.first(), QStringLiteral("Ladder Files (*.vld)"));
    EXPECT_EQ(ui.saveRequests.back().strDefaultSuffix, QStringLiteral("vld"));
    CloseActive();

    // The next New is a function block diagram again.
    app->OnFileNew();
    EXPECT_FALSE(app->ActiveDocument()->IsLadder());
    CloseActive();

    ui.openAnswers.push_back({strFbd, strLad});
    app->OnFileOpen();
    ASSERT_EQ(WindowCount(), 2);
    EXPECT_EQ(app->ProjectWindows()[0]->Document().m_strProgramName, QStringLiteral("PUMP1"));
    EXPECT_FALSE(app->ProjectWindows()[0]->Document().IsLadder());
    EXPECT_TRUE(app->ProjectWindows()[1]->Document().IsLadder());
    EXPECT_EQ(app->RecentFiles().size(), 2);
    EXPECT_TRUE(app->RecentFiles().first().endsWith(QStringLiteral("line.vld")));
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Shell, OpenRefusesOtherFileTypes) {
    Start();
    app->OnFileNew();
    const QString strFbd = File(QStringLiteral("ok.vfb"));
    ui.saveAnswers.push_back(strFbd);
    Frame()->OnCommand(cmd::FileSave);
    CloseActive();
    QFile text(File(QStringLiteral("notes.txt")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("x");
    text.close();

    // The extension test ignores case.
    const QString strUpper = File(QStringLiteral("OK2.VFB"));
    ASSERT_TRUE(QFile::copy(strFbd, strUpper));
    ui.openAnswers.push_back({File(QStringLiteral("notes.txt")), strFbd, strUpper});
    app->OnFileOpen();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("TamsoEditor Can't load this type of file .txt"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);
    EXPECT_EQ(WindowCount(), 2);
}

TEST_F(Shell, RoutedKeysReachTheView) {
    Start(false, {QStringLiteral("tamsoeditor")}, true);
    app->OnFileNew();
    ASSERT_EQ(views.size(), 1u);
    FakeView* pView = views[0];
    QWidget* pElsewhere = Frame()->InfoBar()->Edit();

    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_F3, Qt::Key_F5, Qt::Key_F9, Qt::Key_F11})
        QTest::keyClick(pElsewhere, key);
    QTest::keyClick(pElsewhere, Qt::Key_F4, Qt::ControlModifier);
    QTest::keyClick(pElsewhere, Qt::Key_D, Qt::ControlModifier);
    QTest::keyClick(pElsewhere, Qt::Key_F4);  // without Ctrl: not routed
    QTest::keyClick(pElsewhere, Qt::Key_F1);  // swallowed
    QCoreApplication::processEvents();

    std::vector<int> keys;
    for (const auto& [nKey, mods] : pView->keys) keys.push_back(nKey);
    EXPECT_EQ(keys, (std::vector<int>{Qt::Key_Escape, Qt::Key_F3, Qt::Key_F5, Qt::Key_F9, Qt::Key_F11,
                                      Qt::Key_F4, Qt::Key_D}));
    // Ctrl+F4 went to the view, not to the project window's own close key.
    EXPECT_EQ(WindowCount(), 1);

    // A palette pick becomes the view's tool-change command.
    EXPECT_TRUE(Frame()->PalettePick(1, 400));
    EXPECT_EQ(pView->commands.back(), cmd::ToolChanged);
    EXPECT_EQ(Frame()->PalettePickType(), 400);
    EXPECT_EQ(Frame()->PalettePickMode(), 1);

    // The Power button comes up when the mouse is released anywhere in the frame.
    pView->nMode = 100;
    pView->bPowerHeld = true;
    EXPECT_TRUE(IsSimulationPowerOn());
    QTest::mouseRelease(pElsewhere, Qt::LeftButton);
    EXPECT_EQ(pView->nPowerUps, 1);
    pView->nMode = 0;
    EXPECT_FALSE(IsSimulationPowerOn());
    // The Information Window's caption releases it too, only while it is held in a simulation.
    Frame()->InfoBar()->OnCaptionButtonUp();
    EXPECT_EQ(pView->nPowerUps, 1);
    pView->nMode = 100;
    Frame()->InfoBar()->OnCaptionButtonUp();
    EXPECT_EQ(pView->nPowerUps, 2);
}

TEST_F(Shell, ExitDialogCancelLosesNothing) {
    Start();
    for (int i = 0; i < 3; ++i) app->OnFileNew();
    ASSERT_EQ(WindowCount(), 3);
    app->ProjectWindows()[0]->Document().SetModifiedFlag(true);
    app->ProjectWindows()[2]->Document().SetModifiedFlag(true);

    int nRows = -1;
    app->m_fnRunCloseAll = [&](CCloseAllDlg& dialog) {
        nRows = dialog.RowCount();
        return false;
    };
    EXPECT_FALSE(Frame()->close());
    EXPECT_EQ(nRows, 2);
    EXPECT_EQ(WindowCount(), 3);
    EXPECT_TRUE(app->ProjectWindows()[0]->Document().IsModified());
    EXPECT_TRUE(app->ProjectWindows()[2]->Document().IsModified());

    // Both marked, the second question cancelled: still nothing changes.
    app->m_fnRunCloseAll = [](CCloseAllDlg& dialog) {
        dialog.SelectAllBox()->click();
        return true;
    };
    ui.answers = {MsgAnswer::no, MsgAnswer::cancel};
    EXPECT_FALSE(app->SaveAllModified());
    EXPECT_TRUE(app->ProjectWindows()[0]->Document().IsModified());
    EXPECT_TRUE(app->ProjectWindows()[2]->Document().IsModified());
    EXPECT_TRUE(ui.saveRequests.empty());

    // OK with no row marked closes without saving.
    app->m_fnRunCloseAll = [](CCloseAllDlg&) { return true; };
    EXPECT_TRUE(Frame()->close());
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_TRUE(ui.saveRequests.empty());
}

TEST_F(Shell, CloseAllDialogRows) {
    TestApplication();
    CCloseAllDlg dialog;
    for (const char* pszName : {"a", "b", "c"}) EXPECT_TRUE(dialog.AddDocument(QString::fromLatin1(pszName)));
    dialog.FillList();
    dialog.SelectAllBox()->click();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(dialog.SaveFlag(i));
    dialog.SelectAllBox()->click();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(dialog.SaveFlag(i));
    ClickSaveBox(dialog, 1);
    ClickSaveBox(dialog, 1);
    EXPECT_FALSE(dialog.SaveFlag(1));
    // Shown, the "Save" column takes 14/64 of the list's width less 2.
    CXListCtrl* pList = dialog.List();
    EXPECT_EQ(pList->objectName(), QStringLiteral("list1000"));
    EXPECT_EQ(pList->columnWidth(0), (pList->width() - 2) * 14 / 64);
    EXPECT_GT(pList->width(), 300);
    dialog.hide();
    for (int i = 3; i < CCloseAllDlg::kMaxRows; ++i) ASSERT_TRUE(dialog.AddDocument(QStringLiteral("d")));
    EXPECT_FALSE(dialog.AddDocument(QStringLiteral("one too many")));
}

TEST_F(Shell, ExtraPanesFollowTheProjects) {
    Start();
    app->OnFileNew();
    app->OnFileNew();
    EXPECT_EQ(Bar()->PaneCount(), 7);
    EXPECT_EQ(Bar()->CommandToIndex(pane::Button), 1);
    EXPECT_EQ(Bar()->CommandToIndex(pane::Series), 2);
    ASSERT_NE(Frame()->SeriesText(), nullptr);
    EXPECT_EQ(static_cast<QLabel*>(Frame()->SeriesText())->text(), QStringLiteral("Cirra Series C1.XX"));
    CloseActive();
    EXPECT_EQ(Bar()->PaneCount(), 7);
    CloseActive();
    EXPECT_EQ(Bar()->PaneCount(), 5);
    EXPECT_FALSE(Frame()->IsInfoWindowVisible());
    EXPECT_EQ(Frame()->SeriesText(), nullptr);

    // Hiding the Information Window first keeps the panes; the next project does not add them again.
    app->OnFileNew();
    Frame()->OnCommand(cmd::ViewInfoWindow);
    EXPECT_FALSE(Frame()->IsInfoWindowVisible());
    CloseActive();
    EXPECT_EQ(Bar()->PaneCount(), 7);
    app->OnFileNew();
    EXPECT_EQ(Bar()->PaneCount(), 7);
    EXPECT_TRUE(Frame()->IsInfoWindowVisible());
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Shell, RefusedPanesSaySo) {
    Start();
    app->AddStatusBarPane(21, kPaneKindSeries);  // beyond 20: nothing at all
    EXPECT_TRUE(ui.messages.empty());
    app->AddStatusBarPane(9, kPaneKindSeries);  // beyond the five panes: refused
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(
        ui.messages[0].strText,
        QStringLiteral("Pane index out of range\nor pane with same ID already exists in the status bar"));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
    EXPECT_EQ(Frame()->SeriesText(), nullptr);
    EXPECT_EQ(Bar()->PaneCount(), 5);

    app->RemoveStatusBarPane(7);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].strText,
              QStringLiteral("Pane 7 was not found in the status bar \nor must be at least one of them."));
    EXPECT_EQ(ui.messages[1].icon, MsgIcon::stop);
    EXPECT_EQ(Bar()->PaneCount(), 5);
}

TEST_F(Shell, ZoomPaneFollowsTheActiveDocument) {
    Start();
    app->OnFileNew();
    app->ActiveDocument()->m_fZoom = 0.5f;
    app->OnIdle();
    const int nIndex = Bar()->CommandToIndex(pane::Zoom);
    StatusPaneInfo info;
    ASSERT_TRUE(Bar()->ReadPane(nIndex, info));
    EXPECT_EQ(info.strText, QStringLiteral("Zoom:50%"));
    EXPECT_EQ(info.cxWidth, QFontMetrics(Bar()->font()).horizontalAdvance(QStringLiteral("Zoom:50%")));
    app->ActiveDocument()->m_fZoom = 1.5f;
    app->OnIdle();
    EXPECT_EQ(Bar()->PaneText(nIndex), QStringLiteral("Zoom:150%"));
}

TEST_F(Shell, LogKeepsItsLastLinesVisible) {
    Start();
    app->OnFileNew();
    Frame()->InfoBar()->resize(600, 150);
    QCoreApplication::processEvents();
    for (int i = 0; i < 200; ++i) Frame()->AppendTransferLog(QStringLiteral("Step %1 done\n").arg(i));
    QCoreApplication::processEvents();
    QPlainTextEdit* pEdit = Frame()->InfoBar()->Edit();
    EXPECT_TRUE(pEdit->toPlainText().contains(QStringLiteral("Step 199 done\nStep")) ||
                pEdit->toPlainText().endsWith(QStringLiteral("Step 199 done\n")));
    EXPECT_GE(pEdit->cursorForPosition(QPoint(2, 2)).blockNumber(), 190);
    // Long lines wrap at the edit's width, and the last of them stays in view too.
    for (int i = 0; i < 20; ++i)
        Frame()->AppendTransferLog(QStringLiteral("Long %1 ").arg(i) + QString(300, QLatin1Char('x')) +
                                   QLatin1Char('\n'));
    QCoreApplication::processEvents();
    EXPECT_GT(pEdit->document()->lineCount(), pEdit->document()->blockCount());
    QTextCursor end(pEdit->document());
    end.movePosition(QTextCursor::End);
    const QRect rcEnd = pEdit->cursorRect(end);
    EXPECT_GE(rcEnd.top(), 0);
    EXPECT_LE(rcEnd.bottom(), pEdit->viewport()->height());
    // The user may type into the log.
    EXPECT_FALSE(pEdit->isReadOnly());
}

TEST_F(Shell, DeviceCommandsWaitForTheirHandler) {
    Start();
    Frame()->UpdateCommandUi();
    EXPECT_FALSE(Frame()->Action(cmd::Upload)->isEnabled());
    EXPECT_FALSE(Frame()->Action(cmd::Properties)->isEnabled());
    EXPECT_FALSE(Frame()->Action(cmd::Simulation)->isEnabled());
    std::vector<std::pair<int, int>> requests;
    Frame()->SetCommRequestHandler([&](int nOp, int nParam) { requests.push_back({nOp, nParam}); });
    EXPECT_TRUE(Frame()->Action(cmd::Upload)->isEnabled());
    Frame()->OnCommand(cmd::Upload);
    Frame()->OnCommand(cmd::ClockSetting);
    EXPECT_TRUE(requests.empty());  // posted, not sent
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{6, 0}, {18, 0}}));
}

TEST_F(Shell, PropertiesOpenOnNewAndFromTheSeriesPane) {
    Start(false, {QStringLiteral("tamsoeditor")}, true);
    const int& nRuns = nPropertiesRuns;
    app->OnFileNew();
    EXPECT_EQ(nRuns, 1);
    g_bPropertiesOnNew = false;
    app->OnFileNew();
    EXPECT_EQ(nRuns, 1);
    Frame()->OnCommand(cmd::PaneSeries);
    EXPECT_EQ(nRuns, 2);
    EXPECT_EQ(Frame()->m_nPropertiesStartPage, 0);  // the command resets the start page
    views.back()->nMode = 100;                      // simulating: the pane does nothing
    Frame()->OnCommand(cmd::PaneButton);
    EXPECT_EQ(nRuns, 2);
}

TEST_F(Shell, PropertiesFollowsTheActiveDiagramView) {
    Start(false, {QStringLiteral("tamsoeditor")}, true);
    g_bPropertiesOnNew = false;
    QAction* pProperties = Frame()->Action(cmd::Properties);
    auto* pButton = qobject_cast<QToolButton*>(Frame()->ToolBar()->widgetForAction(pProperties));
    ASSERT_NE(pButton, nullptr);
    Frame()->UpdateCommandUi();
    EXPECT_FALSE(pProperties->isEnabled()) << "no project";
    app->OnFileNew();
    Frame()->UpdateCommandUi();
    EXPECT_TRUE(pProperties->isEnabled());
    EXPECT_TRUE(pButton->isEnabled());
    pButton->click();
    EXPECT_EQ(nPropertiesRuns, 1);
    CloseActive();
    Frame()->UpdateCommandUi();
    EXPECT_FALSE(pProperties->isEnabled());
}

// Ctrl+D and Ctrl+U post PC->Device and Device->PC as their toolbar buttons
// do, with the focus in the diagram view or anywhere else in the frame.
TEST_F(Shell, TransferKeysPostTheirRequestsWhereverTheFocusIs) {
    Start(false, {QStringLiteral("tamsoeditor")}, true);
    std::vector<std::pair<int, int>> requests;
    Frame()->SetCommRequestHandler([&](int nOp, int nParam) { requests.push_back({nOp, nParam}); });
    app->OnFileNew();
    FakeView* pView = views.back();
    Frame()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame()));
    QWidget* pLog = Frame()->InfoBar()->Edit();
    ASSERT_TRUE(pLog->isVisible());

    for (QWidget* pFocus : {static_cast<QWidget*>(pView), pLog}) {
        pFocus->setFocus();
        QTest::keyClick(pFocus, Qt::Key_D, Qt::ControlModifier);
        QTest::keyClick(pFocus, Qt::Key_U, Qt::ControlModifier);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(requests, (std::vector<std::pair<int, int>>{{5, 0}, {6, 0}, {5, 0}, {6, 0}}));
    for (const auto& [nKey, mods] : pView->keys)
        EXPECT_TRUE(nKey != Qt::Key_D && nKey != Qt::Key_U) << "the keys are the frame's commands";
}

TEST_F(Shell, LanguageCommandWritesTheSettingsFile) {
    Start();
    const QString strIni = File(QStringLiteral("VeltoEditor.ini"));
    Frame()->m_pfnRunLanguageDlg = [](CComboSelectDlg& dialog) {
        dialog.accept();  // the saved language again
        return true;
    };
    Frame()->OnCommand(cmd::Language);
    EXPECT_FALSE(QFile::exists(strIni));

    Frame()->m_pfnRunLanguageDlg = [](CComboSelectDlg& dialog) {
        dialog.Combo()->setCurrentIndex(1);
        dialog.accept();
        return true;
    };
    Frame()->OnCommand(cmd::Language);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Chages are not applied until restart of the progam."));
    QFile file(strIni);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Utf16(QStringLiteral("language=zh_CN\n")));
    EXPECT_EQ(Frame()->m_nSavedLanguage, 1);
    EXPECT_FALSE(g_bChineseUi);  // the running interface stays
}

TEST_F(Shell, HelpLooksForItsFileBesideTheProgram) {
    Start();
    Frame()->OnCommand(cmd::HelpContents);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText,
              QStringLiteral("Can't Find %1, Please Check!").arg(File(QStringLiteral("TAMSOEDITOR.CHM"))));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::none);

    QFile chm(File(QStringLiteral("TAMSOEDITOR.CHM")));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    QString strTopic;
    app->m_fnOpenHelp = [&](const QString&, const QString& strText) { strTopic = strText; };
    Frame()->OnCommand(cmd::HelpContents);
    EXPECT_EQ(strTopic, File(QStringLiteral("TAMSOEDITOR.CHM")) + QStringLiteral("::\\Inputs.htm"));
}

TEST_F(Shell, CommandLineOpensAProject) {
    Start();
    app->OnFileNewLad();
    const QString strLad = File(QStringLiteral("cmd.vld"));
    ui.saveAnswers.push_back(strLad);
    Frame()->OnCommand(cmd::FileSave);
    app.reset();

    Start(false, {QStringLiteral("tamsoeditor"), strLad});
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_TRUE(app->ActiveDocument()->IsLadder());
    EXPECT_EQ(app->ActiveDocument()->m_strPathName, strLad);
    ASSERT_FALSE(RecentMenuEntries().isEmpty());
    EXPECT_EQ(RecentMenuEntries().first(), QStringLiteral("&1 cmd.vld"));

    // A project opened with File Open shows in the File menu at once.
    app->OnFileNew();
    const QString strFbd = File(QStringLiteral("cmd.vfb"));
    ui.saveAnswers.push_back(strFbd);
    Frame()->OnCommand(cmd::FileSave);
    CloseActive();
    app.reset();
    Start();
    ui.openAnswers.push_back({strLad});
    Frame()->OnCommand(cmd::FileOpen);
    EXPECT_EQ(RecentMenuEntries().mid(0, 2), (QStringList{"&1 cmd.vld", "&2 cmd.vfb"}));
}

// The modal dialog that the next exec() shows, closed as soon as it is up;
// its class name and the texts of its combo boxes and push buttons are kept.
struct ModalDialogProbe {
    QString strClass;
    QStringList comboTexts;
    QStringList buttonTexts;

    void CloseNextDialog() {
        QTimer::singleShot(50, [this] {
            QWidget* pDialog = QApplication::activeModalWidget();
            if (!pDialog) {
                CloseNextDialog();
                return;
            }
            strClass = QString::fromLatin1(pDialog->metaObject()->className());
            for (QComboBox* pCombo : pDialog->findChildren<QComboBox*>())
                for (int i = 0; i < pCombo->count(); ++i) comboTexts << pCombo->itemText(i);
            for (QPushButton* pButton : pDialog->findChildren<QPushButton*>()) buttonTexts << pButton->text();
            if (auto* p = qobject_cast<QDialog*>(pDialog)) p->reject();
        });
    }
};

// The About box keeps the English text of its button with the Chinese
// interface, like its other texts.
TEST_F(Shell, AboutBoxReadsEnglishWithTheChineseInterface) {
    Start(true);
    ModalDialogProbe probe;
    probe.CloseNextDialog();
    Frame()->OnCommand(cmd::AppAbout);
    EXPECT_EQ(probe.buttonTexts, QStringList{QStringLiteral("OK")});
}

TEST_F(Shell, PageSetupOpensWithQtsPdfPrinter) {
    if (!QPrinterInfo::defaultPrinterName().isEmpty()) GTEST_SKIP() << "a system printer is installed";
    Start();
    ModalDialogProbe probe;
    probe.CloseNextDialog();
    Frame()->OnCommand(cmd::FilePageSetup);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(probe.strClass, QStringLiteral("QPageSetupDialog"));
}

TEST_F(Shell, OpenDialogShowsItsFilterTextOnceAndStartsWhereTheLastOpenWas) {
    Start();
    app->OnFileNew();
    QDir(dir.path()).mkdir(QStringLiteral("plant"));
    const QString strFbd = File(QStringLiteral("plant/pump.vfb"));
    ui.saveAnswers.push_back(strFbd);
    Frame()->OnCommand(cmd::FileSave);
    CloseActive();

    ui.openAnswers.push_back({strFbd});
    app->OnFileOpen();
    ASSERT_EQ(ui.openRequests.size(), 1u);
    const FileDialogRequest first = ui.openRequests[0];
    EXPECT_TRUE(first.bFilterNamesShowPatterns);
    ASSERT_EQ(first.listFilters.size(), 4);
    EXPECT_EQ(first.listFilters[0], QStringLiteral("TamsoEditor Files(*.vfb, *.vld) (*.vfb *.vld)"));
    EXPECT_EQ(first.listFilters[3], QStringLiteral("All Files(*.*) (*.*)"));
    CloseActive();

    // The next Open, in this run or the next, starts in the folder opened from.
    app.reset();
    Start();
    app->OnFileOpen();
    ASSERT_EQ(ui.openRequests.size(), 2u);
    EXPECT_EQ(ui.openRequests[1].strFolder, QFileInfo(strFbd).absolutePath());

    // The dialog itself shows each name once and filters by the patterns.
    CQtUiServices qtUi(Frame());
    ModalDialogProbe probe;
    probe.CloseNextDialog();
    EXPECT_TRUE(qtUi.GetOpenFileNames(first).isEmpty());
    EXPECT_EQ(probe.strClass, QStringLiteral("QFileDialog"));
    EXPECT_TRUE(probe.comboTexts.contains(QStringLiteral("TamsoEditor Files(*.vfb, *.vld)")))
        << probe.comboTexts.join(QLatin1Char('|')).toStdString();
    for (const QString& strText : probe.comboTexts) EXPECT_FALSE(strText.contains(QStringLiteral(") (")));
}

TEST_F(Shell, SaveAsStartsInProjectsBesideTheProgramOrInTheHome) {
    Start();
    EXPECT_EQ(app->ProjectsFolder(), File(QStringLiteral("Projects")));
    EXPECT_TRUE(QFileInfo(File(QStringLiteral("Projects"))).isDir());

    // A program folder where nothing can be made: Projects in the home.
    QFile blocker(File(QStringLiteral("readonly")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    app.reset();
    app = std::make_unique<CDorvaApp>(&ui);
    app->ReadSettings({File(QStringLiteral("VeltoEditor.ini")), File(QStringLiteral("Astro.Property")),
                       File(QStringLiteral("readonly/program"))});
    ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
    Frame()->m_pfnRunPropertiesSheet = [](CPropertiesPropSh&) { return false; };  // File/New's sheet
    app->OnFileNew();
    ui.saveAnswers.push_back(QString());  // cancelled
    Frame()->OnCommand(cmd::FileSaveAs);
    qputenv("HOME", oldHome);
    ASSERT_FALSE(ui.saveRequests.empty());
    EXPECT_EQ(ui.saveRequests.back().strFolder, QDir(home.path()).filePath(QStringLiteral("Projects")));
    EXPECT_TRUE(QFileInfo(QDir(home.path()).filePath(QStringLiteral("Projects"))).isDir());
}

TEST_F(Shell, FloatingInformationWindowKeepsItsDockedSize) {
    Start();
    app->OnFileNew();
    ASSERT_TRUE(Frame()->IsInfoWindowVisible());
    QCoreApplication::processEvents();
    CInfoWndBar* pBar = Frame()->InfoBar();
    const QSize docked = pBar->size();
    ASSERT_GT(docked.width(), 300);
    pBar->setFloating(true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(pBar->isFloating());
    // Within the screen, where the docked bar is wider than it.
    EXPECT_EQ(pBar->size(), docked.boundedTo(pBar->screen()->availableGeometry().size()));
}

TEST_F(Shell, ToolbarTips) {
    Start(false, {QStringLiteral("tamsoeditor")}, true);
    EXPECT_EQ(Frame()->ToolTipText(cmd::Download), QStringLiteral("PC->Device   Ctrl+D"));
    EXPECT_EQ(Frame()->Action(cmd::Download)->statusTip(), QStringLiteral("PC->Device   Ctrl+D"));
    EXPECT_EQ(Frame()->ToolTipText(cmd::ZoomIn), QStringLiteral("Zoom In"));
    EXPECT_EQ(Frame()->ToolTipText(cmd::AlignVertically), QString());
    EXPECT_EQ(Frame()->ToolTipText(cmd::Simulation), QStringLiteral("Simulation F3"));
    // Another project simulates and the button is disabled: the tip says why.
    app->OnFileNew();
    app->OnFileNew();
    views[0]->nMode = 100;
    Frame()->UpdateCommandUi();
    ASSERT_FALSE(Frame()->Action(cmd::Simulation)->isEnabled());
    EXPECT_EQ(Frame()->ToolTipText(cmd::Simulation),
              QStringLiteral("You can't run tow simulations at a time! Please close the other then go on."));
}

TEST_F(Shell, ConvertToFbdCarriesTheLadderSettings) {
    Start();
    app->OnFileNew();
    Frame()->UpdateCommandUi();
    EXPECT_FALSE(Frame()->Action(cmd::ConvertToFbd)->isEnabled());  // no conversion installed
    std::vector<std::pair<CDorvaDoc*, CDorvaDoc*>> calls;
    Frame()->m_pfnConvertLadToFbd = [&](CDorvaDoc& lad, CDorvaDoc& fbd) { calls.push_back({&lad, &fbd}); };
    Frame()->UpdateCommandUi();
    EXPECT_FALSE(Frame()->Action(cmd::ConvertToFbd)->isEnabled());  // not a ladder diagram

    const int nPropertiesBefore = nPropertiesRuns;
    g_bPropertiesOnNew = false;
    app->OnFileNewLad();
    CDorvaDoc* pLad = app->ActiveDocument();
    pLad->m_hardware.wHardwareType = 0x6188;
    pLad->m_strProgramName = QStringLiteral("LINE2");
    pLad->m_ports[1].nAddress = 17;
    pLad->m_nScopeTime = 9;
    pLad->m_bPropertiesOnNew = 1;
    pLad->m_arrFV[3] = 7.5;
    Frame()->UpdateCommandUi();
    ASSERT_TRUE(Frame()->Action(cmd::ConvertToFbd)->isEnabled());
    Frame()->OnCommand(cmd::ConvertToFbd);

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].first, pLad);
    CDorvaDoc* pFbd = calls[0].second;
    EXPECT_EQ(app->ActiveDocument(), pFbd);
    EXPECT_FALSE(pFbd->IsLadder());
    EXPECT_EQ(pFbd->HardwareType(), 0x6188);
    EXPECT_EQ(g_wHardwareType, 0x6188);
    EXPECT_EQ(pFbd->m_strProgramName, QStringLiteral("LINE2"));
    EXPECT_EQ(pFbd->m_ports[1].nAddress, 17);
    EXPECT_EQ(pFbd->m_nScopeTime, 9);
    EXPECT_EQ(pFbd->m_arrFV[3], 7.5);
    EXPECT_EQ(nPropertiesRuns, nPropertiesBefore);  // no Properties sheet for the converted project
    EXPECT_TRUE(g_bPropertiesOnNew);                // the ladder project's own setting
}

TEST_F(Shell, ExitSavesOnlyTheMarkedProjects) {
    Start();
    app->OnFileNew();
    app->OnFileNew();
    CDorvaDoc& first = app->ProjectWindows()[0]->Document();
    CDorvaDoc& second = app->ProjectWindows()[1]->Document();
    first.SetModifiedFlag(true);
    second.SetModifiedFlag(true);
    app->m_fnRunCloseAll = [](CCloseAllDlg& dialog) {
        ClickSaveBox(dialog, 1);
        return true;
    };
    const QString strPath = File(QStringLiteral("second.vfb"));
    ui.saveAnswers.push_back(strPath);
    ASSERT_TRUE(app->SaveAllModified());
    ASSERT_EQ(ui.messages.size(), 1u);  // one question, for the marked project
    EXPECT_EQ(ui.messages[0].buttons, MsgButtons::yesNoCancel);
    EXPECT_TRUE(QFile::exists(strPath));
    EXPECT_FALSE(first.IsModified());
    EXPECT_FALSE(second.IsModified());
    EXPECT_FALSE(QFile::exists(File(QStringLiteral("Function Block1.vfb"))));
}

TEST_F(Shell, RecentFilesKeepTheLastFour) {
    Start();
    for (int i = 0; i < 5; ++i) {
        app->OnFileNew();
        ui.saveAnswers.push_back(File(QStringLiteral("p%1.vfb").arg(i)));
        Frame()->OnCommand(cmd::FileSave);
        CloseActive();
    }
    ASSERT_EQ(app->RecentFiles().size(), 4);
    EXPECT_TRUE(app->RecentFiles()[0].endsWith(QStringLiteral("p4.vfb")));
    EXPECT_TRUE(app->RecentFiles()[3].endsWith(QStringLiteral("p1.vfb")));
    EXPECT_EQ(RecentMenuEntries(), (QStringList{"&1 p4.vfb", "&2 p3.vfb", "&3 p2.vfb", "&4 p1.vfb"}));
    Frame()->OnCommand(cmd::FileMru1 + 2);
    ASSERT_EQ(WindowCount(), 1);
    EXPECT_TRUE(app->ActiveDocument()->m_strPathName.endsWith(QStringLiteral("p2.vfb")));

    // The list survives a restart; a file that has gone leaves it.
    QFile::remove(File(QStringLiteral("p3.vfb")));
    app.reset();
    Start();
    ASSERT_EQ(app->RecentFiles().size(), 4);
    EXPECT_TRUE(app->RecentFiles()[2].endsWith(QStringLiteral("p3.vfb")));  // p2 moved to the front
    Frame()->OnCommand(cmd::FileMru1 + 2);
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(app->RecentFiles().size(), 3);
}

TEST_F(Shell, LanguageKeepsTheOldChoiceWhenTheFileCannotBeWritten) {
    Start();
    // A folder where the settings file should be: the file cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("VeltoEditor.ini")));
    Frame()->m_pfnRunLanguageDlg = [](CComboSelectDlg& dialog) {
        dialog.Combo()->setCurrentIndex(1);
        dialog.accept();
        return true;
    };
    Frame()->OnCommand(cmd::Language);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].icon, MsgIcon::stop);
    EXPECT_EQ(Frame()->m_nSavedLanguage, 0);
}

TEST_F(Shell, FrameBackgroundColourDialogCarriesItsCaption) {
    Start();
    QString strTitle;
    Frame()->m_pfnRunColorDlg = [&strTitle](CHColorDialog& dialog) {
        strTitle = dialog.windowTitle();
        dialog.setCurrentColor(QColor(10, 20, 30));
        dialog.accept();
        return true;
    };
    Frame()->OnCommand(cmd::FrameBgColor);
    EXPECT_EQ(strTitle, QStringLiteral("Frame window background color"));
    EXPECT_EQ(Frame()->m_clrFrameBackground, QColor(10, 20, 30));
    // Cancel keeps the colour.
    Frame()->m_pfnRunColorDlg = [](CHColorDialog& dialog) {
        dialog.setCurrentColor(Qt::red);
        dialog.reject();
        return false;
    };
    Frame()->OnCommand(cmd::FrameBgColor);
    EXPECT_EQ(Frame()->m_clrFrameBackground, QColor(10, 20, 30));
}

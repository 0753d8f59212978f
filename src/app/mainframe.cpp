#include "app/mainframe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <utility>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/comboselectdlg.h"
#include "app/commandicons.h"
#include "app/dorvaapp.h"
#include "app/embossstatic.h"
#include "app/globaltables.h"
#include "app/helptopics.h"
#include "app/infowndbar.h"
#include "app/menuitemtext.h"
#include "app/panestatusbar.h"
#include "app/projectwindow.h"
#include "app/propertiespages.h"
#include "app/propertiespropsh.h"
#include "app/selecthardware.h"
#include "app/settingsfile.h"
#include "app/stringtable.h"
#include "app/workboxicons.h"
#include "app/workspaceview.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "pages/aqfixedvaluedlg.h"
#include "pages/aqrangetypedlg.h"
#include "pages/astrolocations.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"
#include "toolkit/cjtabctrlbar.h"
#include "toolkit/hcolordialog.h"
#include "view/shellview.h"

namespace {
// Control id of the WorkBox bar.
constexpr int kWorkBoxId = 101;

// Commands of the device communication part: the operation each one posts.
const std::map<int, int> kCommOperations = {
    {cmd::Download, commop::Download},  // the diagram view's PC->Device
    {cmd::Upload, commop::Upload},
    {cmd::ClockSetting, commop::ClockDialog},
    {cmd::SummerWinter, commop::SummerWinter},
    {cmd::WifiSetup, commop::WifiSetup},
    {cmd::RemoteWifiSetup, commop::RemoteWifiSetup},
    {cmd::ClearProgram, commop::ClearProgram},
    {cmd::IoStatus, commop::IoStatus},
    {cmd::RunStop, commop::RunStop},
};

// The tip of a command: the part of its string after the first line feed.
QString TipOfString(const QString& strText) {
    const qsizetype n = strText.indexOf(QLatin1Char('\n'));
    return n < 0 ? QString() : strText.mid(n + 1);
}

// The top-level widget shown in a window; null for none.
QWidget* TopLevelWidgetOf(const QWindow* pWindow) {
    if (!pWindow) return nullptr;
    for (QWidget* pWidget : QApplication::topLevelWidgets())
        if (pWidget->windowHandle() == pWindow) return pWidget;
    return nullptr;
}

QString PromptOfString(const QString& strText) {
    const qsizetype n = strText.indexOf(QLatin1Char('\n'));
    return n < 0 ? strText : strText.left(n);
}

// An item of the New button's drop-down: the Chinese entry of its command
// with the Chinese interface, else the English text.
QString NewDropDownText(int nId) {
    if (g_bChineseUi && !ChineseText(nId).isEmpty()) return ChineseText(nId);
    return nId == cmd::FileNewLad ? QStringLiteral("Ladder diagram(LAD)")
                                  : QStringLiteral("Function block diagram(FBD)");
}
}  // namespace

CMainFrame::CMainFrame(CDorvaApp& app) : m_app(app) {
    // The global tables come first: the windows built next read them.
    BuildBlockNameMap();
    BuildPaletteTables();
    const QString strError = LoadAstroCities(app.AppPaths().strPlacesFile);
    if (!strError.isEmpty()) app.Ui().Stop(strError);
    m_nSavedLanguage = g_bChineseUi ? 1 : 0;
    setWindowTitle(LoadEnglishString(128));
}

CMainFrame::~CMainFrame() {
    qApp->removeEventFilter(this);
    const QString strError = SaveAstroCities(m_app.AppPaths().strPlacesFile);
    if (!strError.isEmpty()) m_app.Ui().Stop(strError);
}

void CMainFrame::Create() {
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setObjectName(QStringLiteral("MdiArea"));
    // When a project window closes, the one active before it becomes active
    // again (the project a temporary diagram was made for, for instance).
    m_pMdiArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    setCentralWidget(m_pMdiArea);
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateTitle();
        UpdateCommandUi();
        // Switching or closing project windows changes the lists of the kind-dependent tabs.
        RefreshKindPalettes();
    });
    CreateStatusBar();
    CreateActions();
    CreateMenus();
    CreateToolBar();

    CreateWorkBox();

    setAcceptDrops(true);
    qApp->installEventFilter(this);
    // Activation moving between the program's windows; a spell in another
    // program's window in between leaves no window of this one as the loser.
    // The frame acts when its window reports itself active: the switch is
    // then over, so the window that lost the activation may close, and the
    // input that follows (the click that activated the frame) comes after.
    m_pActiveWindow = QGuiApplication::focusWindow();
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* pNow) {
        QWindow* pLost = m_pActiveWindow;
        m_pActiveWindow = pNow;
        if (!pNow || pNow != windowHandle() || pLost == pNow) return;
        connect(
            pNow, &QWindow::activeChanged, this,
            [this, pLostWidget = QPointer<QWidget>(TopLevelWidgetOf(pLost))] { OnActivate(pLostWidget); },
            Qt::SingleShotConnection);
    });

    // The idle update of command states and the zoom pane.
    auto* pIdle = new QTimer(this);
    connect(pIdle, &QTimer::timeout, this, [this] {
        UpdateCommandUi();
        m_app.OnIdle();
    });
    pIdle->start(250);
    UpdateCommandUi();
}

// ---- Actions, menus, toolbar, status bar

QAction* CMainFrame::MakeAction(int nId, const QString& strText) {
    auto* pAction = new QAction(strText, this);
    pAction->setData(nId);
    pAction->setIconVisibleInMenu(false);
    const QString strString = LoadStringRes(nId);
    if (nId == cmd::Download || nId == cmd::Upload) {
        // The whole string is the tip and the status text.
        pAction->setToolTip(strString);
        pAction->setStatusTip(strString);
    } else if (!strString.isEmpty()) {
        pAction->setToolTip(TipOfString(strString));
        pAction->setStatusTip(PromptOfString(strString));
    }
    connect(pAction, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
    m_actions[nId] = pAction;
    return pAction;
}

void CMainFrame::CreateActions() {
    const std::pair<int, const char*> kCommands[] = {
        {cmd::FileNew, "Function block diagram(FBD)\tCtrl+N"},
        {cmd::FileNewLad, "Ladder diagram(LAD)"},
        {cmd::FileOpen, "&Open...\tCtrl+O"},
        {cmd::FileClose, "&Close"},
        {cmd::FileSave, "&Save\tCtrl+S"},
        {cmd::FileSaveAs, "Save &As..."},
        {cmd::MsgTextSettings, "Message Text Settings..."},
        {cmd::Properties, "Properties"},
        {cmd::ConvertToFbd, "Convert to FBD"},
        {cmd::FilePageSetup, "Page Set&up..."},
        {cmd::FilePrintSetup, "P&rint Setup..."},
        {cmd::FilePrint, "&Print...\tCtrl+P"},
        {cmd::FilePrintPreview, "Print Pre&view"},
        {cmd::AppExit, "E&xit"},
        {cmd::EditUndo, "&Undo\tCtrl+Z"},
        {cmd::EditRedo, "&Redo\tCtrl+Y"},
        {cmd::EditCut, "Cu&t\tCtrl+X"},
        {cmd::EditCopy, "&Copy\tCtrl+C"},
        {cmd::EditPaste, "&Paste\tCtrl+V"},
        {cmd::EditClear, "&Delete\tDel"},
        {cmd::EditSelectAll, "Select &All\tCtrl+A"},
        {cmd::AlignVertically, "Align Vertically"},
        {cmd::AlignHorizontally, "Align Horizontally"},
        {cmd::GoToBlock, "&Go To Block...\tCtrl+G"},
        {cmd::BlockProperties, "Block Pr&operties..."},
        {cmd::ViewToolbar, "&Toolbar"},
        {cmd::ViewStatusBar, "&Status Bar"},
        {cmd::ViewSimulationBar, "Simulation Bar"},
        {cmd::ViewInputsBar, "Inputs Bar"},
        {cmd::ViewOutputsBar, "Outputs Bar"},
        {cmd::ViewInfoWindow, "Infomation Window"},
        {cmd::ZoomIn, "Zoom In"},
        {cmd::ZoomOut, "Zoom Out"},
        {cmd::PageLayout, "Page Layout"},
        {cmd::Connect, "Connect\tF5"},
        {cmd::CutJoin, "Cut/Join Connection\tF11"},
        {cmd::Selection, "Selection\tEsc"},
        {cmd::InsertComments, "Insert Comments\tF9"},
        {cmd::Simulation, "&Simulation\tF3"},
        {cmd::Download, "PC->Device\tCtrl+D"},
        {cmd::Upload, "Device->PC\tCtrl+U"},
        {cmd::ClockSetting, "Clock Setting/Calibration"},
        {cmd::SummerWinter, "SummerTime/WinterTime"},
        {cmd::ClearProgram, "Clear User Program and Password"},
        {cmd::IoStatus, "I/O Status..."},
        {cmd::WifiSetup, "WiFi Setup(DolmXX only)"},
        {cmd::RemoteWifiSetup, "Remote Control WiFi Setup(Hest only)"},
        {cmd::SelectHardware, "Select hardware"},
        {cmd::ComConfiguration, "COM Configuration"},
        {cmd::Language, "Language"},
        {cmd::WireColor, "Set Wire Color..."},
        {cmd::ViewBgColor, "Set BackGround Color..."},
        {cmd::FrameBgColor, "Set Frame Window BGColor"},
        {cmd::WindowCascade, "&Cascade"},
        {cmd::WindowTile, "&Tile"},
        {cmd::HelpContents, "&Contents"},
        {cmd::AppAbout, "&About TamsoEditor..."},
        {cmd::SaveAllFiles, "Save All Files"},
    };
    for (const auto& [nId, pszText] : kCommands) MakeAction(nId, QString::fromLatin1(pszText));

    // Frame accelerators; keys that go to the view are routed before these.
    const std::pair<int, QKeySequence> kKeys[] = {
        {cmd::FileNew, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {cmd::FileOpen, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {cmd::FileSave, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {cmd::FilePrint, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {cmd::EditUndo, QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {cmd::EditRedo, QKeySequence(Qt::CTRL | Qt::Key_Y)},
        {cmd::EditCut, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {cmd::EditCopy, QKeySequence(Qt::CTRL | Qt::Key_C)},
        {cmd::EditPaste, QKeySequence(Qt::CTRL | Qt::Key_V)},
        {cmd::EditClear, QKeySequence(Qt::Key_Delete)},
        {cmd::EditSelectAll, QKeySequence(Qt::CTRL | Qt::Key_A)},
        {cmd::GoToBlock, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {cmd::Download, QKeySequence(Qt::CTRL | Qt::Key_D)},
        {cmd::Upload, QKeySequence(Qt::CTRL | Qt::Key_U)},
    };
    for (const auto& [nId, keys] : kKeys) {
        m_actions[nId]->setShortcut(keys);
        m_actions[nId]->setShortcutContext(Qt::WindowShortcut);
        SetCommandText(nId, m_actions[nId]->text());
    }
    for (int nId : {cmd::ViewToolbar, cmd::ViewStatusBar, cmd::ViewInfoWindow, cmd::ViewSimulationBar,
                    cmd::ViewInputsBar, cmd::ViewOutputsBar, cmd::Connect, cmd::Selection,
                    cmd::InsertComments, cmd::CutJoin, cmd::Simulation})
        m_actions[nId]->setCheckable(true);
    // The recent-file entries.
    for (int nMenu = 0; nMenu < 2; ++nMenu) {
        for (int i = 0; i < kMaxRecentFiles; ++i) {
            auto* pAction = new QAction(this);
            pAction->setData(cmd::FileMru1 + i);
            connect(pAction, &QAction::triggered, this, [this, i] { OnCommand(cmd::FileMru1 + i); });
            m_recentActions[nMenu].push_back(pAction);
        }
    }
}

void CMainFrame::CreateMenus() {
    auto add = [this](QMenu* pMenu, std::initializer_list<int> ids) {
        for (int nId : ids) {
            if (nId == 0)
                pMenu->addSeparator();
            else
                pMenu->addAction(m_actions.at(nId));
        }
    };
    auto newMenu = [add](QWidget* pParent) {
        auto* pNew = new QMenu(QStringLiteral("New"), pParent);
        add(pNew, {cmd::FileNew, cmd::FileNewLad});
        return pNew;
    };
    auto transferMenu = [add](QWidget* pParent, bool bDocument) {
        auto* pTransfer = new QMenu(QStringLiteral("Transfer"), pParent);
        if (bDocument) add(pTransfer, {cmd::Download});
        add(pTransfer, {cmd::Upload, 0, cmd::ClockSetting, cmd::SummerWinter, cmd::ClearProgram,
                        cmd::IoStatus, 0, cmd::WifiSetup, cmd::RemoteWifiSetup});
        return pTransfer;
    };
    auto fileMenu = [this, add, newMenu](bool bDocument) {
        auto* pFile = new QMenu(QStringLiteral("&File"), this);
        pFile->addMenu(newMenu(pFile));
        add(pFile, {cmd::FileOpen});
        if (bDocument)
            add(pFile, {cmd::FileClose, cmd::FileSave, cmd::FileSaveAs, 0, cmd::MsgTextSettings,
                        cmd::Properties, cmd::ConvertToFbd, 0, cmd::FilePageSetup, cmd::FilePrintSetup,
                        cmd::FilePrint, cmd::FilePrintPreview});
        else
            add(pFile, {0, cmd::FilePageSetup, cmd::FilePrintSetup});
        pFile->addSeparator();
        m_pRecentAnchor[bDocument ? 1 : 0] = pFile->addSeparator();
        add(pFile, {cmd::AppExit});
        return pFile;
    };

    // The frame's own menu: File, View, Tools, Options, Help.
    m_frameMenus.push_back(fileMenu(false));
    auto* pView = new QMenu(QStringLiteral("&View"), this);
    add(pView, {cmd::ViewToolbar, cmd::ViewStatusBar});
    m_frameMenus.push_back(pView);
    auto* pTools = new QMenu(QStringLiteral("&Tools"), this);
    pTools->addMenu(transferMenu(pTools, false));
    m_frameMenus.push_back(pTools);
    auto* pOptions = new QMenu(QStringLiteral("&Options"), this);
    add(pOptions, {cmd::ComConfiguration, cmd::Language, cmd::FrameBgColor});
    m_frameMenus.push_back(pOptions);
    auto* pHelp = new QMenu(QStringLiteral("&Help"), this);
    add(pHelp, {cmd::HelpContents, 0, cmd::AppAbout});
    m_frameMenus.push_back(pHelp);

    // The document menu: File, Edit, View, Tools, Options, Window, Help.
    m_docMenus.push_back(fileMenu(true));
    auto* pEdit = new QMenu(QStringLiteral("&Edit"), this);
    add(pEdit, {cmd::EditUndo, cmd::EditRedo, 0, cmd::EditCut, cmd::EditCopy, cmd::EditPaste, cmd::EditClear,
                cmd::EditSelectAll, 0});
    auto* pAlign = new QMenu(QStringLiteral("Align"), pEdit);
    add(pAlign, {cmd::AlignVertically, cmd::AlignHorizontally});
    pEdit->addMenu(pAlign);
    add(pEdit, {cmd::GoToBlock, cmd::BlockProperties});
    m_docMenus.push_back(pEdit);
    auto* pDocView = new QMenu(QStringLiteral("&View"), this);
    add(pDocView, {cmd::ViewToolbar, cmd::ViewStatusBar, cmd::ViewSimulationBar, cmd::ViewInputsBar,
                   cmd::ViewOutputsBar, cmd::ViewInfoWindow, 0, cmd::ZoomIn, cmd::ZoomOut, cmd::PageLayout});
    m_docMenus.push_back(pDocView);
    auto* pDocTools = new QMenu(QStringLiteral("&Tools"), this);
    pDocTools->addMenu(transferMenu(pDocTools, true));
    add(pDocTools, {0, cmd::Simulation, cmd::Connect, cmd::CutJoin, cmd::Selection, cmd::InsertComments, 0,
                    cmd::SelectHardware});
    m_docMenus.push_back(pDocTools);
    auto* pDocOptions = new QMenu(QStringLiteral("&Options"), this);
    add(pDocOptions,
        {cmd::ComConfiguration, cmd::Language, 0, cmd::WireColor, cmd::ViewBgColor, cmd::FrameBgColor});
    m_docMenus.push_back(pDocOptions);
    // Cascade and Tile stay in the menu for good, so that the menu texts'
    // translation reaches them; only the list of project windows is made
    // afresh each time the menu opens.
    m_pWindowMenu = new QMenu(QStringLiteral("&Window"), this);
    add(m_pWindowMenu, {cmd::WindowCascade, cmd::WindowTile});
    connect(m_pWindowMenu, &QMenu::aboutToShow, this, [this] { ListProjectWindows(); });
    m_docMenus.push_back(m_pWindowMenu);
    auto* pDocHelp = new QMenu(QStringLiteral("&Help"), this);
    add(pDocHelp, {cmd::HelpContents, 0, cmd::AppAbout});
    m_docMenus.push_back(pDocHelp);

    UpdateRecentFileMenu();
    m_bDocumentMenu = true;
    ShowDocumentMenu(false);
}

void CMainFrame::ListProjectWindows() {
    const QAction* const pCascade = m_actions.at(cmd::WindowCascade);
    const QAction* const pTile = m_actions.at(cmd::WindowTile);
    // The entries of the last opening (the separator included) belong to the menu.
    for (QAction* pItem : m_pWindowMenu->actions()) {
        if (pItem == pCascade || pItem == pTile) continue;
        m_pWindowMenu->removeAction(pItem);
        delete pItem;
    }
    const auto windows = m_app.ProjectWindows();
    if (!windows.empty()) m_pWindowMenu->addSeparator();
    int n = 1;
    for (CProjectWindow* pWindow : windows) {
        QAction* pAction =
            m_pWindowMenu->addAction(QStringLiteral("&%1 %2").arg(n++).arg(pWindow->windowTitle()));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == ActiveProjectWindow());
        connect(pAction, &QAction::triggered, this,
                [this, pWindow] { m_pMdiArea->setActiveSubWindow(pWindow); });
    }
}

void CMainFrame::ShowDocumentMenu(bool bDocument) {
    if (bDocument == m_bDocumentMenu) return;
    m_bDocumentMenu = bDocument;
    menuBar()->clear();
    for (QMenu* pMenu : bDocument ? m_docMenus : m_frameMenus) menuBar()->addMenu(pMenu);
}

QList<QMenu*> CMainFrame::CurrentMenus() const {
    const auto& menus = m_bDocumentMenu ? m_docMenus : m_frameMenus;
    return QList<QMenu*>(menus.begin(), menus.end());
}

void CMainFrame::RemoveMenuCommand(int nId) {
    QAction* pAction = Action(nId);
    if (!pAction) return;
    for (QMenu* pMenu : m_docMenus) {
        pMenu->removeAction(pAction);
        for (QAction* pItem : pMenu->actions())
            if (pItem->menu()) pItem->menu()->removeAction(pAction);
    }
}

void CMainFrame::TranslateMenus(bool bDocumentMenu) {
    const auto& menus = bDocumentMenu ? m_docMenus : m_frameMenus;
    auto translateTitle = [](QMenu* pMenu) {
        const auto it = g_mapMenuTitles.find(pMenu->title());
        if (it != g_mapMenuTitles.end()) pMenu->setTitle(it->second);
    };
    // Every command item with an entry, in nested popups too; the titles of
    // nested popups stay (but for New and Transfer below).
    std::function<void(QMenu*)> translateItems = [&](QMenu* pMenu) {
        for (QAction* pAction : pMenu->actions()) {
            if (QMenu* pSub = pAction->menu()) {
                translateItems(pSub);
                continue;
            }
            bool bOk = false;
            const int nId = pAction->data().toInt(&bOk);
            if (!bOk) continue;
            const QString strText = ChineseText(nId);
            if (!strText.isEmpty()) SetCommandText(nId, strText);
        }
    };
    for (QMenu* pMenu : menus) translateTitle(pMenu);
    // The first entries of File and Tools are the New and Transfer popups.
    const size_t nToolsPos = bDocumentMenu ? 3 : 2;
    for (size_t nPos : {size_t{0}, nToolsPos}) {
        if (nPos >= menus.size() || menus[nPos]->actions().isEmpty()) continue;
        if (QMenu* pFirst = menus[nPos]->actions().first()->menu()) translateTitle(pFirst);
    }
    for (QMenu* pMenu : menus) translateItems(pMenu);
}

void CMainFrame::CreateToolBar() {
    m_pToolBar = addToolBar(QStringLiteral("Toolbar"));
    m_pToolBar->setObjectName(QStringLiteral("ToolBar"));
    m_pToolBar->setIconSize(QSize(16, 16));
    // New with its drop-down of the two diagram kinds.
    m_pNewButton = new QToolButton(m_pToolBar);
    m_pNewButton->setObjectName(QStringLiteral("NewButton"));
    m_pNewButton->setDefaultAction(m_actions.at(cmd::FileNew));
    m_pNewButton->setPopupMode(QToolButton::MenuButtonPopup);
    auto* pDrop = new QMenu(m_pNewButton);
    for (int nId : {cmd::FileNew, cmd::FileNewLad}) {
        QAction* pItem = pDrop->addAction(NewDropDownText(nId));
        pItem->setData(nId);
        connect(pItem, &QAction::triggered, this, [this, nId] { OnCommand(nId); });
    }
    // The texts are taken each time the drop-down opens, in the interface's language.
    connect(pDrop, &QMenu::aboutToShow, this, [pDrop] {
        for (QAction* pItem : pDrop->actions()) pItem->setText(NewDropDownText(pItem->data().toInt()));
    });
    m_pNewButton->setMenu(pDrop);
    m_pToolBar->addWidget(m_pNewButton);
    const int kGroups[][4] = {
        {cmd::FileOpen},
        {cmd::FileSave},
        {cmd::EditCut},
        {cmd::EditCopy, cmd::EditPaste, cmd::EditClear},
        {cmd::EditUndo, cmd::EditRedo},
        {cmd::Connect, cmd::CutJoin, cmd::Selection, cmd::InsertComments},
        {cmd::Simulation, cmd::Download, cmd::Upload, cmd::IoStatus},
        {cmd::ZoomIn, cmd::ZoomOut, cmd::PageLayout},
        {cmd::ConvertToFbd, cmd::Properties, cmd::AlignVertically, cmd::AlignHorizontally},
    };
    // Only toolbar buttons show an icon, so only their commands get one painted.
    std::vector<int> iconIds = {cmd::FileNew};
    for (const auto& group : kGroups)
        for (int nId : group)
            if (nId) iconIds.push_back(nId);
    const std::vector<QIcon> icons = CommandIcons(iconIds);
    for (size_t i = 0; i < iconIds.size(); ++i) m_actions.at(iconIds[i])->setIcon(icons[i]);
    bool bFirst = true;
    for (const auto& group : kGroups) {
        if (!bFirst) m_pToolBar->addSeparator();
        bFirst = false;
        for (int nId : group)
            if (nId) m_pToolBar->addAction(m_actions.at(nId));
    }
}

void CMainFrame::CreateStatusBar() {
    m_pStatusBar = new CPaneStatusBar(this);
    m_pStatusBar->setObjectName(QStringLiteral("StatusBar"));
    setStatusBar(m_pStatusBar);
    m_pStatusBar->SetIndicators({pane::Message, pane::Zoom, pane::CapsLock, pane::NumLock, pane::ScrollLock});
    m_pStatusBar->SetPaneText(0, LoadStringRes(57345));
    const QFontMetrics metrics(m_pStatusBar->font());
    const std::pair<int, QString> kPanes[] = {
        {pane::Zoom, QStringLiteral("   Zoom:100%   ")},
        {pane::CapsLock, QStringLiteral("CAP")},
        {pane::NumLock, QStringLiteral("NUM")},
        {pane::ScrollLock, QStringLiteral("SCRL")},
    };
    for (const auto& [nId, strText] : kPanes) {
        const int nIndex = m_pStatusBar->CommandToIndex(nId);
        StatusPaneInfo info;
        m_pStatusBar->ReadPane(nIndex, info);
        info.cxWidth = metrics.horizontalAdvance(strText);
        // The lock panes stay empty: the keyboard state is not known here.
        info.strText = nId == pane::Zoom ? strText : QString();
        m_pStatusBar->WritePane(nIndex, info);
    }
}

void CMainFrame::UpdateRecentFileMenu() {
    const QStringList files = m_app.RecentFiles();
    for (int nMenu = 0; nMenu < 2; ++nMenu) {
        QMenu* pFile = nMenu == 0 ? (m_frameMenus.empty() ? nullptr : m_frameMenus[0])
                                  : (m_docMenus.empty() ? nullptr : m_docMenus[0]);
        if (!pFile || !m_pRecentAnchor[nMenu]) continue;
        for (int i = 0; i < kMaxRecentFiles; ++i) {
            QAction* pAction = m_recentActions[nMenu][i];
            pFile->removeAction(pAction);
            if (i >= files.size()) continue;
            pAction->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(files[i]).fileName()));
            pAction->setStatusTip(files[i]);
            pFile->insertAction(m_pRecentAnchor[nMenu], pAction);
        }
    }
}

QAction* CMainFrame::Action(int nId) const {
    const auto it = m_actions.find(nId);
    return it != m_actions.end() ? it->second : nullptr;
}

void CMainFrame::SetCommandText(int nId, const QString& strText) {
    if (QAction* pAction = Action(nId)) pAction->setText(MenuItemLabel(strText, pAction->shortcut()));
}

// ---- Command routing

void CMainFrame::SetCommandHandler(int nId, std::function<void()> pfnRun, std::function<bool()> pfnEnabled,
                                   std::function<bool()> pfnChecked) {
    m_external[nId] = {std::move(pfnRun), std::move(pfnEnabled), std::move(pfnChecked)};
}

void CMainFrame::OnCommand(int nId) {
    // Commands that open or close projects: the kind-dependent palette tabs
    // follow. Switching windows reaches them through the MDI area's activation.
    if (nId == cmd::FileNewLad || nId == cmd::FileNew || nId == cmd::FileClose) RefreshKindPalettes();
    if (IShellView* pView = ActiveView(); pView && pView->OnCommand(nId)) {
        UpdateCommandUi();
        return;
    }
    if (!OnFrameCommand(nId)) {
        const auto it = m_external.find(nId);
        if (it != m_external.end() && it->second.pfnRun &&
            (!it->second.pfnEnabled || it->second.pfnEnabled()))
            it->second.pfnRun();
    }
    UpdateCommandUi();
}

bool CMainFrame::OnFrameCommand(int nId) {
    if (const auto it = kCommOperations.find(nId); it != kCommOperations.end()) {
        if (!m_pfnCommRequest) return true;
        PostCommRequest(it->second, 0);
        return true;
    }
    if (nId >= cmd::FileMru1 && nId < cmd::FileMru1 + kMaxRecentFiles) {
        m_app.OpenRecentFile(nId - cmd::FileMru1);
        return true;
    }
    switch (nId) {
        case cmd::FileNew:
            m_app.OnFileNew();
            break;
        case cmd::FileNewLad:
            m_app.OnFileNewLad();
            break;
        case cmd::FileOpen:
            m_app.OnFileOpen();
            break;
        case cmd::FilePageSetup:
            m_app.OnFilePageSetup();
            break;
        case cmd::SaveAllFiles:
            m_app.OnSaveAllFiles();
            break;
        case cmd::AppAbout:
            m_app.OnAppAbout();
            break;
        case cmd::AppExit:
            close();
            break;
        case cmd::HelpContents:
            m_app.ShowBlockHelp(kHelpContentsTopic);
            break;
        case cmd::FileClose:
            if (CProjectWindow* pWindow = ActiveProjectWindow()) pWindow->close();
            break;
        case cmd::FileSave:
        case cmd::FileSaveAs:
            // Saving updates the titles of the project's window and of the frame.
            if (CDorvaDoc* pDoc = m_app.ActiveDocument()) m_app.SaveDocument(*pDoc, nId == cmd::FileSaveAs);
            break;
        case cmd::ViewInfoWindow:
            OnViewInfoWindow();
            break;
        case cmd::ViewToolbar:
            m_pToolBar->setVisible(!m_pToolBar->isVisible());
            break;
        case cmd::ViewStatusBar:
            m_pStatusBar->setVisible(!m_pStatusBar->isVisible());
            break;
        case cmd::Language:
            OnLanguage();
            break;
        case cmd::FrameBgColor:
            OnFrameBgColor();
            break;
        case cmd::PaneButton:
        case cmd::PaneSeries:
            OnPaneClicked();
            break;
        case cmd::ConvertToFbd:
            OnConvertToFbd();
            break;
        case cmd::Properties:
            OnFileProperties();
            break;
        case cmd::WindowCascade:
            m_pMdiArea->cascadeSubWindows();
            break;
        case cmd::WindowTile:
            m_pMdiArea->tileSubWindows();
            break;
        default:
            return false;
    }
    return true;
}

bool CMainFrame::FrameCommandState(int nId, bool& bEnabled, bool& bChecked) const {
    const bool bProject = ActiveProjectWindow() != nullptr;
    if (kCommOperations.count(nId)) {
        // PC->Device downloads the active project.
        bEnabled = HasCommRequestHandler() && (nId != cmd::Download || bProject);
        return true;
    }
    if (nId >= cmd::FileMru1 && nId < cmd::FileMru1 + kMaxRecentFiles) {
        bEnabled = true;
        return true;
    }
    switch (nId) {
        case cmd::FileNew:
        case cmd::FileNewLad:
        case cmd::FileOpen:
        case cmd::FilePageSetup:
        case cmd::AppAbout:
        case cmd::AppExit:
        case cmd::HelpContents:
        case cmd::Language:
        case cmd::FrameBgColor:
            bEnabled = true;
            return true;
        case cmd::FileClose:
        case cmd::SaveAllFiles:
            bEnabled = bProject;
            return true;
        case cmd::Properties:
            bEnabled = ActiveView() != nullptr;
            return true;
        case cmd::ConvertToFbd:
            bEnabled = m_pfnConvertLadToFbd && m_app.ActiveDocument() && m_app.ActiveDocument()->IsLadder();
            return true;
        case cmd::FileSave:
        case cmd::FileSaveAs:
            bEnabled = bProject && !ActiveViewSimulates();
            return true;
        case cmd::ViewInfoWindow:
            bEnabled = bProject;
            bChecked = IsInfoWindowVisible();
            return true;
        case cmd::ViewToolbar:
            bEnabled = true;
            bChecked = m_pToolBar && m_pToolBar->isVisible();
            return true;
        case cmd::ViewStatusBar:
            bEnabled = true;
            bChecked = m_pStatusBar && m_pStatusBar->isVisible();
            return true;
        case cmd::WindowCascade:
        case cmd::WindowTile:
            bEnabled = bProject;
            return true;
        default:
            return false;
    }
}

void CMainFrame::UpdateCommandUi() {
    IShellView* pView = ActiveView();
    for (const auto& [nId, pAction] : m_actions) {
        bool bEnabled = false;
        bool bChecked = false;
        if (!(pView && pView->OnUpdateCommand(nId, bEnabled, bChecked)) &&
            !FrameCommandState(nId, bEnabled, bChecked)) {
            const auto it = m_external.find(nId);
            bEnabled = it != m_external.end() && it->second.pfnRun &&
                       (!it->second.pfnEnabled || it->second.pfnEnabled());
            bChecked = bEnabled && it->second.pfnChecked && it->second.pfnChecked();
        }
        pAction->setEnabled(bEnabled);
        if (pAction->isCheckable()) pAction->setChecked(bChecked);
    }
}

// ---- Block palette

void CMainFrame::CreateWorkBox() {
    m_pWorkBox = new CCJTabCtrlBar(this);
    m_pWorkBox->setObjectName(QStringLiteral("WorkBox"));
    m_pWorkBox->SetBtnImageList(CaptionButtonImages());
    m_pWorkBox->Create(this, kWorkBoxId, QStringLiteral("WorkBox"), 160, 200);
    m_pWorkBox->SetTabImageList(PaletteTabImages());
    CWorkspaceView::Hooks hooks;
    hooks.pfnContext = [this] { return ActivePaletteContext(); };
    hooks.pfnBackground = [this] { return m_clrFrameBackground; };
    hooks.pfnPick = [this](int nMode, unsigned nType) { PalettePick(nMode, static_cast<int>(nType)); };
    QStringList labels = {QStringLiteral("BSC"), QStringLiteral("TMR"), QStringLiteral("I/O"),
                          QStringLiteral("Misc")};
    // The tab set is fixed at creation, by the current hardware code.
    if ((g_wHardwareType >> 8) > kNewerSeriesAbove)
        labels << QStringLiteral("Aux") << QStringLiteral("Math") << QStringLiteral("Profile");
    for (const QString& strLabel : labels)
        m_pWorkBox->AddView(strLabel,
                            [hooks](QWidget* pParent) { return new CWorkspaceView(hooks, pParent); });
    connect(m_pWorkBox, &CCJTabCtrlBar::TabChanged, this, &CMainFrame::OnPaletteTabChanged);
    addDockWidget(Qt::LeftDockWidgetArea, m_pWorkBox);
}

CCJTabCtrlBar* CMainFrame::WorkBox() const { return m_pWorkBox; }

CWorkspaceView* CMainFrame::PaletteView(int nTab) const {
    return m_pWorkBox ? qobject_cast<CWorkspaceView*>(m_pWorkBox->GetView(nTab)) : nullptr;
}

PaletteContext CMainFrame::ActivePaletteContext() const {
    if (const CDorvaDoc* pDoc = m_app.ActiveDocument())
        return {pDoc->HardwareType() >> 8, pDoc->IsLadder() ? DIAGRAM_LAD : DIAGRAM_FBD};
    return {g_wHardwareType >> 8, DIAGRAM_FBD};
}

void CMainFrame::OnPaletteTabChanged(int nTab) {
    if (CWorkspaceView* pView = PaletteView(nTab)) {
        pView->SetCategory(nTab);
        pView->SetSelectedType(0);
        PalettePick(0, 0);
    }
}

void CMainFrame::RefreshPalette() {
    if (CWorkspaceView* pView = PaletteView(m_pWorkBox ? m_pWorkBox->CurrentTab() : -1))
        pView->viewport()->update();
}

void CMainFrame::RefreshKindPalettes() {
    for (int nTab : {PALETTE_BSC, PALETTE_IO})
        if (CWorkspaceView* pView = PaletteView(nTab)) pView->viewport()->update();
}

// ---- Palette pick and device requests

bool CMainFrame::PalettePick(int nMode, int nBlockType) {
    m_nPickType = nBlockType;
    m_nPickMode = nMode;
    IShellView* pView = ActiveView();
    return pView && pView->OnCommand(cmd::ToolChanged);
}

void CMainFrame::PostCommRequest(int nOperation, int nParam) {
    QMetaObject::invokeMethod(
        this,
        [this, nOperation, nParam] {
            if (m_pfnCommRequest) m_pfnCommRequest(nOperation, nParam);
        },
        Qt::QueuedConnection);
}

void CMainFrame::PostWindowCommRequest(int nOperation, QWidget* pWindow) {
    // Queued with the window as context: Qt drops the call when the window is destroyed first.
    QMetaObject::invokeMethod(
        pWindow,
        [this, nOperation, pWindow] {
            if (m_pfnCommRequest && ActiveProjectWindow() == pWindow) m_pfnCommRequest(nOperation, 0);
        },
        Qt::QueuedConnection);
}

void CMainFrame::SetCommRequestHandler(std::function<void(int, int)> pfnHandler) {
    m_pfnCommRequest = std::move(pfnHandler);
    UpdateCommandUi();
}

void CMainFrame::AppendTransferLog(const QString& strText) { InfoBar()->AppendLog(strText); }

// ---- Active project

CProjectWindow* CMainFrame::ActiveProjectWindow() const {
    if (!m_pMdiArea) return nullptr;
    const auto& windows = m_app.ProjectWindows();
    QMdiSubWindow* pSub = m_pMdiArea->activeSubWindow();
    if (!pSub) pSub = m_pMdiArea->currentSubWindow();
    // A closed window waiting for deletion is no longer a project window.
    auto* pWindow = qobject_cast<CProjectWindow*>(pSub);
    if (pWindow && std::find(windows.begin(), windows.end(), pWindow) != windows.end()) return pWindow;
    return windows.empty() ? nullptr : windows.back();
}

QWidget* CMainFrame::ActiveViewWidget() const {
    CProjectWindow* pWindow = ActiveProjectWindow();
    return pWindow ? pWindow->ViewWidget() : nullptr;
}

IShellView* CMainFrame::ActiveView() const {
    CProjectWindow* pWindow = ActiveProjectWindow();
    return pWindow ? pWindow->View() : nullptr;
}

bool CMainFrame::ActiveViewSimulates() const {
    IShellView* pView = ActiveView();
    return pView && pView->EditMode() == MODE_SIMULATION;
}

IShellView* CMainFrame::PowerHeldView() const {
    IShellView* pView = ActiveView();
    return pView && pView->EditMode() == MODE_SIMULATION && pView->IsPowerButtonHeld() ? pView : nullptr;
}

void CMainFrame::UpdateTitle() {
    const QString strApp = LoadEnglishString(128);
    CProjectWindow* pWindow = ActiveProjectWindow();
    setWindowTitle(pWindow ? QStringLiteral("%1 - [%2]").arg(strApp, pWindow->windowTitle()) : strApp);
}

// ---- Information Window and panes

CInfoWndBar* CMainFrame::InfoBar() {
    // Made when first shown or written to: most sessions never open it, and
    // building it at start-up costs the first paint.
    if (!m_pInfoBar) {
        m_pInfoBar = new CInfoWndBar(this);
        m_pInfoBar->setObjectName(QStringLiteral("InfoWndBar"));
        m_pInfoBar->SetPowerButtonRelease([this] {
            if (IShellView* pView = PowerHeldView()) pView->OnPowerButtonUp();
        });
        addDockWidget(Qt::BottomDockWidgetArea, m_pInfoBar);
        m_pInfoBar->hide();
    }
    return m_pInfoBar;
}

void CMainFrame::OnViewInfoWindow() {
    CInfoWndBar* pBar = InfoBar();
    pBar->setVisible(!pBar->isVisible());
}

bool CMainFrame::IsInfoWindowVisible() const { return m_pInfoBar && !m_pInfoBar->isHidden(); }

void CMainFrame::AddStatusBarPane() {
    const int nPos = m_nPaneInsertPos;
    if (nPos < 0 || nPos > 20) return;
    const QString strRefused =
        QStringLiteral("Pane index out of range\nor pane with same ID already exists in the status bar");
    auto host = [&](QWidget* pControl, int nPaneId, int nWidth) {
        if (!m_pStatusBar->InsertPane(nPos, nPaneId)) {
            delete pControl;
            m_app.Ui().Stop(strRefused);
            return false;
        }
        const int nIndex = m_pStatusBar->CommandToIndex(nPaneId);
        StatusPaneInfo info;
        m_pStatusBar->ReadPane(nIndex, info);
        info.cxWidth = nWidth;
        m_pStatusBar->WritePane(nIndex, info);
        m_pStatusBar->AttachControl(pControl, nPaneId, true);
        return true;
    };
    if (m_nPaneInsertKind == kPaneKindButton) {
        if (m_pPaneButton) return;
        auto* pButton = new QToolButton(m_pStatusBar);
        pButton->setObjectName(QStringLiteral("PaneButton110"));
        pButton->setAutoRaise(true);
        pButton->setText(QStringLiteral("Button"));
        pButton->setIcon(PaneButtonIcon());
        pButton->setIconSize(QSize(16, 16));
        connect(pButton, &QToolButton::clicked, this, [this] { OnCommand(cmd::PaneButton); });
        if (host(pButton, pane::Button, 12)) m_pPaneButton = pButton;
    } else if (m_nPaneInsertKind == kPaneKindSeries) {
        if (m_pSeriesText) return;
        QString strSeries;
        int nVersion = 0;
        GetSeriesInfo(g_wHardwareType, strSeries, nVersion);
        auto* pStatic = new CEmbossStatic(strSeries, m_pStatusBar);
        pStatic->setObjectName(QStringLiteral("SeriesText131"));
        connect(pStatic, &CEmbossStatic::clicked, this, [this] { OnCommand(cmd::PaneSeries); });
        if (host(pStatic, pane::Series, 120)) m_pSeriesText = pStatic;
    }
}

void CMainFrame::RemoveStatusBarPane(int n) {
    if (n == 1) {
        delete m_pPaneButton.data();
        m_pPaneButton = nullptr;
    } else if (n == 2) {
        delete m_pSeriesText.data();
        m_pSeriesText = nullptr;
    }
    StatusPaneInfo info;
    if (!m_pStatusBar->ReadPane(n, info) || !m_pStatusBar->DeletePane(info.nId))
        m_app.Ui().Stop(
            QStringLiteral("Pane %1 was not found in the status bar \nor must be at least one of them.")
                .arg(n));
}

void CMainFrame::SetSeriesPaneText(const QString& strText) {
    if (auto* pStatic = qobject_cast<CEmbossStatic*>(m_pSeriesText.data())) {
        pStatic->setText(strText);
        pStatic->update();
    }
}

void CMainFrame::SetZoomPane(int nPercent) {
    const int nIndex = m_pStatusBar->CommandToIndex(pane::Zoom);
    StatusPaneInfo info;
    if (!m_pStatusBar->ReadPane(nIndex, info)) return;
    const QString strText = FormatText(LoadStringRes(565), {QString::number(nPercent)}) + QLatin1Char('%');
    const int nWidth = QFontMetrics(m_pStatusBar->font()).horizontalAdvance(strText);
    if (info.strText == strText && info.cxWidth == nWidth) return;
    info.strText = strText;
    info.cxWidth = nWidth;
    m_pStatusBar->WritePane(nIndex, info);
}

void CMainFrame::SetMessageText(const QString& strText) { m_pStatusBar->SetPaneText(0, strText); }

// ---- Frame commands

void CMainFrame::OnLanguage() {
    CComboSelectDlg dialog(m_app.Ui(), CComboSelectDlg::modeLanguage, m_nSavedLanguage, nullptr, this);
    dialog.SetSelectedIndex(m_nSavedLanguage);
    const bool bOk = m_pfnRunLanguageDlg ? m_pfnRunLanguageDlg(dialog) : dialog.exec() == QDialog::Accepted;
    if (!bOk || dialog.SelectedIndex() == m_nSavedLanguage) return;
    QString strError;
    const QString strPath = m_app.AppPaths().strSettingsFile;
    if (strPath.isEmpty() || !WriteLanguageSetting(strPath, dialog.SelectedIndex() == 1, &strError)) {
        // The old choice stays when the file cannot be written.
        m_app.Ui().Stop(strError.isEmpty() ? LoadStringRes(30194) : strError);
        return;
    }
    m_nSavedLanguage = dialog.SelectedIndex();
}

void CMainFrame::OnFrameBgColor() {
    CHColorDialog dialog(LoadStringRes(306), m_clrFrameBackground, {}, this);
    const bool bOk = m_pfnRunColorDlg ? m_pfnRunColorDlg(dialog) : dialog.exec() == QDialog::Accepted;
    if (bOk && dialog.GetColor().isValid()) m_clrFrameBackground = dialog.GetColor();
}

void CMainFrame::SendFileNew() { OnFrameCommand(cmd::FileNew); }

void CMainFrame::OnConvertToFbd() {
    CDorvaDoc* pSource = m_app.ActiveDocument();
    if (!pSource || !pSource->IsLadder() || !m_pfnConvertLadToFbd) return;
    g_wHardwareType = pSource->HardwareType();
    // The new project opens without the Properties sheet.
    g_bPropertiesOnNew = false;
    SendFileNew();
    g_bPropertiesOnNew = pSource->m_bPropertiesOnNew != 0;
    CDorvaDoc* pTarget = m_app.ActiveDocument();
    if (!pTarget || pTarget == pSource) return;

    // The project settings, as the Properties sheet edits them.
    pTarget->m_strProperty = pSource->m_strProperty;
    pTarget->m_bPropertiesOnNew = pSource->m_bPropertiesOnNew;
    pTarget->m_strPropertyNote = pSource->m_strPropertyNote;
    pTarget->m_strProgramName = pSource->m_strProgramName;
    pTarget->m_strPassword = pSource->m_strPassword;
    pTarget->m_nRD = pSource->m_nRD;
    pTarget->m_nRDValue = pSource->m_nRDValue;
    pTarget->m_nPR = pSource->m_nPR;
    pTarget->m_nHT = pSource->m_nHT;
    pTarget->m_nLT = pSource->m_nLT;
    // The port records' ints 0 to 10; the twelfth is not a setting.
    for (size_t i = 0; i < pTarget->m_ports.size() && i < pSource->m_ports.size(); ++i) {
        const int nSpare = pTarget->m_ports[i].nSpare;
        pTarget->m_ports[i] = pSource->m_ports[i];
        pTarget->m_ports[i].nSpare = nSpare;
    }
    pTarget->m_bInvertLogo = pSource->m_bInvertLogo;
    pTarget->m_nSetting1 = pSource->m_nSetting1;
    pTarget->m_nSetting2 = pSource->m_nSetting2;
    pTarget->m_nSetting3 = pSource->m_nSetting3;
    pTarget->m_nSetting4 = pSource->m_nSetting4;
    pTarget->m_nSetting5 = pSource->m_nSetting5;
    pTarget->m_nSetting6 = pSource->m_nSetting6;
    if (pSource->IsNewerSeries()) {
        // The analog outputs' behaviour in STOP mode.
        pTarget->m_nKV = pSource->m_nKV;
        pTarget->m_arrFV = pSource->m_arrFV;
        pTarget->m_arrQT = pSource->m_arrQT;
    }
    pTarget->m_hardware.wHardwareType = pSource->m_hardware.wHardwareType;
    pTarget->m_hardware.wSpare1 = pSource->m_hardware.wSpare1;
    pTarget->m_hardware.wVersion = pSource->m_hardware.wVersion;
    pTarget->m_hardware.wSpare2 = pSource->m_hardware.wSpare2;
    // The message-text settings.
    pTarget->m_nCharSet1 = pSource->m_nCharSet1;
    pTarget->m_nCharSet2 = pSource->m_nCharSet2;
    pTarget->m_nLanguage = pSource->m_nLanguage;
    pTarget->m_nTickerCharMs = pSource->m_nTickerCharMs;
    pTarget->m_nTickerLineMs = pSource->m_nTickerLineMs;
    pTarget->m_nAnalogFilter = pSource->m_nAnalogFilter;
    pTarget->m_nScopeTime = pSource->m_nScopeTime;

    m_pfnConvertLadToFbd(*pSource, *pTarget);
}

void CMainFrame::OnFileProperties() {
    CDorvaDoc* pDoc = m_app.ActiveDocument();
    const int nStartPage = std::exchange(m_nPropertiesStartPage, 0);
    if (!pDoc) return;
    const QByteArray before = pDoc->StoreFileBytes();

    PageServices services;
    services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
    services.pUi = &m_app.Ui();
    CPropertiesPropSh sheet(services, this);
    CopyPropertiesIn(*pDoc, sheet.Pages());
    // The analog output dialogs write the document's tables directly.
    sheet.Parameter().m_pfnFixedValueDlg = [this, pDoc, services] {
        CAQFixedValueDlg dlg(*pDoc, services, this);
        dlg.exec();
    };
    sheet.Parameter().m_pfnRangeTypeDlg = [this, pDoc] {
        CAQRangeTypeDlg dlg(*pDoc, this);
        dlg.exec();
    };
    // The document's own view keeps the blocks in their rooms when the series' legends differ.
    IShellView* pDocView = ActiveView();
    sheet.Hardware().m_hooks = {[this](const QString& strSeries) { SetSeriesPaneText(strSeries); },
                                [this] {
                                    RefreshPalette();
                                    if (IShellView* pView = ActiveView()) pView->OnCommand(cmd::Selection);
                                },
                                [pDocView](const std::function<void()>& change) {
                                    if (pDocView)
                                        pDocView->ChangeKeepingRooms(change);
                                    else
                                        change();
                                }};
    if (nStartPage == 1) sheet.SetActivePage(CPropertiesPropSh::kHardware);
    if (nStartPage == 2) sheet.SetActivePage(CPropertiesPropSh::kParameter);
    const bool bOk =
        m_pfnRunPropertiesSheet ? m_pfnRunPropertiesSheet(sheet) : sheet.exec() == QDialog::Accepted;
    if (bOk) CopyPropertiesBack(*pDoc, sheet.Pages(), sheet.WasShown(CPropertiesPropSh::kParameter));

    // The settings are part of the project: a change is saved and undone like an edit.
    if (pDoc->StoreFileBytes() != before) {
        pDoc->SetModifiedFlag();
        pDoc->TakeUndoSnapshot();
    }
}

void CMainFrame::OnPaneClicked() {
    if (!ActiveView() || ActiveViewSimulates()) return;
    m_nPropertiesStartPage = 1;
    OnCommand(cmd::Properties);
}

// ---- Events

bool CMainFrame::IsRoutedKey(const QKeyEvent* pKey) {
    switch (pKey->key()) {
        case Qt::Key_Escape:
        case Qt::Key_F3:
        case Qt::Key_F5:
        case Qt::Key_F9:
        case Qt::Key_F11:
            return true;
        case Qt::Key_F4:
            return pKey->modifiers() & Qt::ControlModifier;
        default:
            return false;
    }
}

bool CMainFrame::IsTransferKey(const QKeyEvent* pKey) {
    const Qt::KeyboardModifiers mods =
        pKey->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return mods == Qt::ControlModifier && (pKey->key() == Qt::Key_D || pKey->key() == Qt::Key_U);
}

bool CMainFrame::IsInFrame(QObject* pObject) const {
    // Key events reach the focus window first and its widgets next; only the widgets count.
    auto* pWidget = qobject_cast<QWidget*>(pObject);
    if (!pWidget) return false;
    QWidget* pTop = pWidget->window();
    if (pTop == this) return true;
    // Floating bars of the frame are windows of their own.
    auto* pDock = qobject_cast<QDockWidget*>(pTop);
    return pDock && pDock->parentWidget() == this;
}

QString CMainFrame::ToolTipText(int nId) const {
    const QString strString = LoadStringRes(nId);
    if (nId == cmd::Download || nId == cmd::Upload) return strString;
    if (nId == cmd::Simulation) {
        // While another project simulates, the disabled button says why.
        const QAction* pAction = Action(nId);
        for (CProjectWindow* pWindow : m_app.ProjectWindows())
            if (IShellView* pView = pWindow->View();
                pView && pView->EditMode() == MODE_SIMULATION && pAction && !pAction->isEnabled())
                return LoadStringRes(935);
    }
    return TipOfString(strString);
}

void CMainFrame::OnActivate(QWidget* pLost) {
    // Coming back from the simulation's value popup or from a property sheet ends the popup.
    if (!pLost || !ActiveViewSimulates() || !m_pfnIsValuePopupOrSheet || !m_pfnIsValuePopupOrSheet(pLost))
        return;
    if (IShellView* pView = ActiveView()) pView->CloseValuePopup();
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::ToolTip) {
        auto* pButton = qobject_cast<QToolButton*>(pWatched);
        if (pButton && pButton->parentWidget() == m_pToolBar && pButton->defaultAction()) {
            // The tip is the part of the command's string after its first line feed; none without one.
            const QString strTip = ToolTipText(pButton->defaultAction()->data().toInt());
            if (strTip.isEmpty())
                QToolTip::hideText();
            else
                QToolTip::showText(static_cast<QHelpEvent*>(pEvent)->globalPos(), strTip, pButton);
            return true;
        }
        return QMainWindow::eventFilter(pWatched, pEvent);
    }
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress && type != QEvent::KeyRelease &&
        type != QEvent::MouseButtonRelease)
        return QMainWindow::eventFilter(pWatched, pEvent);
    if (!IsInFrame(pWatched)) return QMainWindow::eventFilter(pWatched, pEvent);
    if (type == QEvent::ShortcutOverride && IsTransferKey(static_cast<QKeyEvent*>(pEvent))) {
        // PC->Device and Device->PC are the frame's accelerators wherever the
        // focus is: no control of the frame keeps their keys for itself.
        pEvent->ignore();
        return true;
    }
    QWidget* pView = ActiveViewWidget();
    if (!pView) return QMainWindow::eventFilter(pWatched, pEvent);
    auto* pTarget = static_cast<QWidget*>(pWatched);
    const bool bInView = pTarget == pView || pView->isAncestorOf(pTarget);

    if (type == QEvent::MouseButtonRelease) {
        // The Power button of a simulating view comes up wherever the mouse is released.
        auto* pMouse = static_cast<QMouseEvent*>(pEvent);
        // An ignored release travels up to the parents as copies with the same time stamp; it counts once.
        if (m_nLastReleaseTime != 0 && pMouse->timestamp() == m_nLastReleaseTime) return false;
        m_nLastReleaseTime = pMouse->timestamp();
        if (pMouse->button() == Qt::LeftButton)
            if (IShellView* pHeld = PowerHeldView()) pHeld->OnPowerButtonUp();
        return false;
    }

    auto* pKey = static_cast<QKeyEvent*>(pEvent);
    const Qt::KeyboardModifiers mods =
        pKey->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool bHelpKey = pKey->key() == Qt::Key_F1 && mods == Qt::NoModifier;
    const bool bCtrlChar =
        (mods & Qt::ControlModifier) && (pKey->key() == Qt::Key_D || pKey->key() == Qt::Key_N ||
                                         pKey->key() == Qt::Key_O || pKey->key() == Qt::Key_U);
    if (type == QEvent::ShortcutOverride) {
        // Routed keys reach the view before any shortcut; F1 alone does nothing.
        if (IsRoutedKey(pKey) || bHelpKey) {
            pEvent->accept();
            return true;
        }
        return false;
    }
    if (bHelpKey) return true;
    if (IsRoutedKey(pKey) || (type == QEvent::KeyPress && bCtrlChar)) {
        // A key the view ignores travels up to its parents: it is not routed a second time.
        if (bInView || m_bRoutingKey) return false;
        QKeyEvent copy(pKey->type(), pKey->key(), pKey->modifiers(), pKey->text(), pKey->isAutoRepeat(),
                       static_cast<ushort>(pKey->count()));
        m_bRoutingKey = true;
        QApplication::sendEvent(pView, &copy);
        m_bRoutingKey = false;
        return true;
    }
    return false;
}

bool CMainFrame::event(QEvent* pEvent) {
    if (pEvent->type() == QEvent::StatusTip) {
        // Status texts go to the message pane.
        const QString strTip = static_cast<QStatusTipEvent*>(pEvent)->tip();
        SetMessageText(strTip.isEmpty() ? LoadStringRes(57345) : strTip);
        return true;
    }
    return QMainWindow::event(pEvent);
}

void CMainFrame::closeEvent(QCloseEvent* pEvent) {
    // A running transfer holds the port and a project: the frame stays until it has ended.
    if ((m_pfnCommRunning && m_pfnCommRunning()) || !m_app.SaveAllModified()) {
        pEvent->ignore();
        return;
    }
    for (CProjectWindow* pWindow : std::vector<CProjectWindow*>(m_app.ProjectWindows())) delete pWindow;
    if (m_pfnCloseTransferPort) m_pfnCloseTransferPort();
    pEvent->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent) {
    if (pEvent->mimeData()->hasUrls()) pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent) {
    for (const QUrl& url : pEvent->mimeData()->urls())
        if (url.isLocalFile()) m_app.OpenDocumentFile(url.toLocalFile());
}

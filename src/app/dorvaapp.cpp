#include "app/dorvaapp.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPalette>
#include <QPrinter>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/appglobals.h"
#include "app/chineseui.h"
#include "app/closealldlg.h"
#include "app/globaltables.h"
#include "app/helptopics.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "app/qttranslation.h"
#include "app/qtuiservices.h"
#include "app/settingsfile.h"
#include "app/stringtable.h"
#include "model/diagramclasses.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/printmodule.h"
#include "platform/uiservices.h"
#include "platform/uitexts.h"
#include "toolkit/sizingcontrolbarg.h"
#include "toolkit/standardbuttons.h"

namespace {
CDorvaApp* g_pTheApp = nullptr;

const char* const kProfileCompany = "Local AppWizard-Generated Applications";

QString ProgramName() { return LoadEnglishString(128); }
}  // namespace

CDorvaApp* TheApp() { return g_pTheApp; }

std::unique_ptr<QSettings> OpenProfile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QString::fromLatin1(kProfileCompany), ProgramName());
}

ProfileTexts ReadProfileTexts() { return ProfileTexts::ReadFile(OpenProfile()->fileName()); }

bool IsSimulationPowerOn() {
    CDorvaApp* pApp = TheApp();
    return pApp && pApp->MainFrame() && pApp->MainFrame()->PowerHeldView();
}

CDorvaApp::CDorvaApp(IUiServices* pUi) : m_pUi(pUi) {
    if (!m_pUi) {
        m_pOwnUi = std::make_unique<CQtUiServices>();
        m_pUi = m_pOwnUi.get();
    }
    m_templates = {
        {129, DIAGRAM_FBD, QStringLiteral("Function Block"), QStringLiteral(".vfb")},
        {130, DIAGRAM_LAD, QStringLiteral("Ladder"), QStringLiteral(".vld")},
    };
    g_pTheApp = this;
    SetSimulationPowerQuery([] { return IsSimulationPowerOn(); });
    // The headless layers' messages come from the string tables too.
    SetUiTextLookup(&LoadStringRes);
}

CDorvaApp::~CDorvaApp() {
    // Project windows go first: their documents report to the frame.
    for (CProjectWindow* pWindow : std::vector<CProjectWindow*>(m_windows)) delete pWindow;
    m_pFrame.reset();
    SetSimulationPowerQuery({});
    SetUiTextLookup({});
    if (g_pTheApp == this) g_pTheApp = nullptr;
}

void CDorvaApp::ReadSettings(const Paths& paths) {
    m_paths = paths;
    const LanguageSetting setting = ReadLanguageSetting(m_paths.strSettingsFile);
    if (!setting.strError.isEmpty()) m_pUi->Stop(setting.strError);
    g_bChineseUi = setting.bChinese;
    m_bMenusTranslated = false;
}

bool CDorvaApp::InitInstance(const QStringList& arguments, bool bShow) {
    if (m_paths.strProgramFolder.isEmpty()) m_paths.strProgramFolder = QCoreApplication::applicationDirPath();
    if (g_bChineseUi) {
        // Qt's standard buttons and file dialogs follow the interface; without
        // the translation they stay English.
        m_pQtTranslation = std::make_unique<QTranslator>();
        if (!InstallQtChineseTranslation(*m_pQtTranslation)) m_pQtTranslation.reset();
    }
    LoadRecentFiles();
    // Project files recreate the diagram classes by name.
    RegisterDiagramClasses();

    m_pFrame = std::make_unique<CMainFrame>(*this);
    m_pFrame->Create();
    if (m_pOwnUi) static_cast<CQtUiServices*>(m_pOwnUi.get())->SetOwner(m_pFrame.get());

    if (g_bChineseUi) {
        BuildChineseUiTables();
        m_pFrame->TranslateMenus(false);
    }

    // The command line names a project to open; a plain start opens none.
    for (const QString& strArg : arguments.mid(1)) {
        if (strArg.startsWith(QLatin1Char('-'))) continue;
        if (!OpenDocumentFile(strArg)) return false;
        FixDocumentMenu();
        break;
    }

    for (int nId : {cmd::Upload, cmd::ClockSetting}) m_pFrame->SetCommandText(nId, LoadStringRes(nId));

    BuildHelpTopicTable();
    if (bShow) m_pFrame->showMaximized();
    return true;
}

// ---- Project windows

CProjectWindow* CDorvaApp::ActiveProjectWindow() const {
    return m_pFrame ? m_pFrame->ActiveProjectWindow() : nullptr;
}

CDorvaDoc* CDorvaApp::ActiveDocument() const {
    CProjectWindow* pWindow = ActiveProjectWindow();
    return pWindow ? &pWindow->Document() : nullptr;
}

void CDorvaApp::OnProjectWindowDestroyed(CProjectWindow* pWindow) {
    std::erase(m_windows, pWindow);
    if (m_pFrame && m_windows.empty()) {
        m_pFrame->ShowDocumentMenu(false);
        m_pFrame->UpdateTitle();
    }
}

CDorvaDoc* CDorvaApp::CreateProjectWindow(const QString& strPath, bool bOpen) {
    auto pDoc = std::make_unique<CDorvaDoc>(this);
    if (bOpen) {
        if (!pDoc->OnOpenDocument(strPath)) return nullptr;
        pDoc->m_strTitle = QFileInfo(strPath).fileName();
    } else {
        if (!pDoc->OnNewDocument()) return nullptr;
        const DocTemplate& tmpl = m_templates[pDoc->IsLadder() ? 1 : 0];
        pDoc->m_strTitle = tmpl.strFileNewName + QString::number(++m_nUntitledCount);
    }
    CDorvaDoc* pResult = pDoc.get();
    auto* pWindow = new CProjectWindow(*this, std::move(pDoc));
    QWidget* pView = m_viewFactory ? m_viewFactory(*pResult, *pWindow) : nullptr;
    if (!pView) {
        // The diagram view goes here once it exists.
        pView = new QWidget;
        pView->setObjectName(QStringLiteral("PlainView"));
        pView->setAutoFillBackground(true);
        pView->setPalette(QPalette(Qt::black, Qt::white));
        pView->setFocusPolicy(Qt::StrongFocus);
    }
    pWindow->SetView(pView);
    m_windows.push_back(pWindow);
    m_pFrame->MdiArea()->addSubWindow(pWindow);
    m_pFrame->ShowDocumentMenu(true);
    pWindow->showMaximized();
    m_pFrame->MdiArea()->setActiveSubWindow(pWindow);
    pView->setFocus();
    m_pFrame->UpdateTitle();
    m_pFrame->UpdateCommandUi();
    return pResult;
}

void CDorvaApp::FixDocumentMenu() {
    for (int nId : {cmd::Download, cmd::Upload}) m_pFrame->SetCommandText(nId, LoadStringRes(nId));
    m_pFrame->SetCommandText(cmd::ClockSetting, g_bChineseUi && !ChineseText(cmd::ClockSetting).isEmpty()
                                                    ? ChineseText(cmd::ClockSetting)
                                                    : LoadStringRes(cmd::ClockSetting));
    m_pFrame->RemoveMenuCommand(cmd::SelectHardware);
}

// ---- File commands

void CDorvaApp::OnFileNew() {
    if (!CreateProjectWindow(QString(), false)) return;
    FixDocumentMenu();
    if (g_bChineseUi && !m_bMenusTranslated) TranslateMenus();
    if (g_bPropertiesOnNew) m_pFrame->OnCommand(cmd::Properties);
}

void CDorvaApp::OnFileNewLad() {
    SetNextDiagramKind(DIAGRAM_LAD);
    OnFileNew();
}

QString CDorvaApp::OpenFilterText() const {
    return FormatText(LoadStringRes(912),
                      {ProgramName(), m_templates[0].strFileNewName, m_templates[1].strFileNewName});
}

QStringList CDorvaApp::ToQtFilters(const QString& strFilter) {
    QStringList parts = strFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString strPatterns = parts[i + 1];
        strPatterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << QStringLiteral("%1 (%2)").arg(parts[i], strPatterns.simplified());
    }
    return filters;
}

void CDorvaApp::OnFileOpen() {
    FileDialogRequest request;
    request.listFilters = ToQtFilters(OpenFilterText());
    request.bFilterNamesShowPatterns = true;  // "... Files(*.vfb, *.vld)" once
    request.bMultiSelect = true;
    request.strFolder = LastOpenFolder();
    const QStringList paths = m_pUi->GetOpenFileNames(request);
    if (paths.isEmpty()) return;
    SetLastOpenFolder(QFileInfo(paths.first()).absolutePath());
    int nOpened = 0;
    try {
        for (const QString& strPath : paths) {
            const QString strExt = strPath.right(4);
            if (strExt.compare(QStringLiteral(".vfb"), Qt::CaseInsensitive) != 0 &&
                strExt.compare(QStringLiteral(".vld"), Qt::CaseInsensitive) != 0) {
                m_pUi->Inform(FormatText(LoadStringRes(377), {ProgramName(), strExt}));
                continue;
            }
            if (OpenDocumentFile(strPath)) ++nOpened;
        }
    } catch (const std::exception&) {
        m_pUi->Stop(QStringLiteral("Open file error!"));
    }
    if (nOpened > 0) FixDocumentMenu();
}

CDorvaDoc* CDorvaApp::OpenDocumentFile(const QString& strPath) {
    // A project that is open already only comes to the front.
    const QString strCanonical = QFileInfo(strPath).canonicalFilePath();
    for (CProjectWindow* pWindow : m_windows) {
        const QString strOpen = QFileInfo(pWindow->Document().m_strPathName).canonicalFilePath();
        if (!strCanonical.isEmpty() && strOpen == strCanonical) {
            m_pFrame->MdiArea()->setActiveSubWindow(pWindow);
            return &pWindow->Document();
        }
    }
    CDorvaDoc* pDoc = CreateProjectWindow(strPath, true);
    if (pDoc) AddToRecentFileList(strPath);
    return pDoc;
}

bool CDorvaApp::SaveDocument(CDorvaDoc& doc, bool bSaveAs) {
    if (!doc.DoSave(bSaveAs ? QString() : doc.m_strPathName, true)) return false;
    doc.m_strTitle = QFileInfo(doc.m_strPathName).fileName();
    for (CProjectWindow* pWindow : m_windows)
        if (&pWindow->Document() == &doc) pWindow->UpdateTitle();
    AddToRecentFileList(doc.m_strPathName);
    if (m_pFrame) m_pFrame->UpdateTitle();
    return true;
}

MsgAnswer CDorvaApp::AskSaveChanges(const CDorvaDoc& doc) {
    return m_pUi->MessageBox(LoadStringRes(61445).arg(doc.m_strTitle), QString(), MsgIcon::exclamation,
                             MsgButtons::yesNoCancel);
}

bool CDorvaApp::SaveModified(CDorvaDoc& doc) {
    if (!doc.IsModified()) return true;
    switch (AskSaveChanges(doc)) {
        case MsgAnswer::yes:
            return SaveDocument(doc, false);
        case MsgAnswer::no:
            return true;
        default:
            return false;
    }
}

bool CDorvaApp::SaveAllModified() {
    CCloseAllDlg dialog(m_pFrame.get());
    std::vector<CDorvaDoc*> modified;
    for (CProjectWindow* pWindow : m_windows) {
        CDorvaDoc& doc = pWindow->Document();
        if (!doc.IsModified()) continue;
        if (!dialog.AddDocument(doc.m_strTitle)) {
            m_pUi->Stop(QStringLiteral("There are too much Documents to be Saved!"));
            return false;
        }
        modified.push_back(&doc);
    }
    if (modified.empty()) return true;
    dialog.FillList();
    const bool bOk = m_fnRunCloseAll ? m_fnRunCloseAll(dialog) : dialog.exec() == QDialog::Accepted;
    if (!bOk) return false;

    // Every question is answered before anything changes, so that a Cancel
    // leaves all projects as they were and the program open.
    std::vector<CDorvaDoc*> toSave;
    for (size_t i = 0; i < modified.size(); ++i) {
        if (!dialog.SaveFlag(static_cast<int>(i))) continue;
        const MsgAnswer answer = AskSaveChanges(*modified[i]);
        if (answer == MsgAnswer::cancel) return false;
        if (answer == MsgAnswer::yes) toSave.push_back(modified[i]);
    }
    for (CDorvaDoc* pDoc : toSave)
        if (!SaveDocument(*pDoc, false)) return false;  // not saved: the program stays open
    // The changes of the other projects are dropped.
    for (CDorvaDoc* pDoc : modified)
        if (std::find(toSave.begin(), toSave.end(), pDoc) == toSave.end()) pDoc->SetModifiedFlag(false);
    return true;
}

QString CDorvaApp::ProjectsFolder() const {
    const QString strBeside = QDir(m_paths.strProgramFolder).filePath(QStringLiteral("Projects"));
    if (QDir().mkpath(strBeside) && QFileInfo(strBeside).isWritable()) return strBeside;
    const QString strHome = QDir::home().filePath(QStringLiteral("Projects"));
    QDir().mkpath(strHome);
    return strHome;
}

bool CDorvaApp::PromptProjectFileName(QString& strFileName, const QString& strCaption, int nDiagramKind) {
    const DocTemplate& tmpl = m_templates[nDiagramKind == DIAGRAM_LAD ? 1 : 0];
    FileDialogRequest request;
    request.strTitle = strCaption;
    request.strFolder = ProjectsFolder();
    request.strFileName = strFileName;
    request.listFilters << QStringLiteral("%1 Files (*%2)").arg(tmpl.strFileNewName, tmpl.strFilterExt)
                        << LoadStringRes(61442);
    request.strDefaultSuffix = tmpl.strFilterExt.mid(1);
    const QString strChosen = m_pUi->GetSaveFileName(request);
    if (strChosen.isEmpty()) return false;
    strFileName = strChosen;
    return true;
}

void CDorvaApp::ShowError(const QString& strCaption, const QString& strText) {
    m_pUi->MessageBox(strText, strCaption, MsgIcon::stop, MsgButtons::ok);
}

QPrinter& CDorvaApp::Printer() {
    if (!m_pPrinter) {
        // Reached once a printer was found, so the print module is there.
        m_pPrinter.reset(PrintModule()->NewPrinter());
        m_pPrinter->setPageOrientation(m_bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return *m_pPrinter;
}

bool CDorvaApp::HasDefaultPrinter() const {
    IPrintModule* pModule = PrintModule();
    return pModule && pModule->HasDefaultPrinter();
}

QString CDorvaApp::GetPrinterFormName() {
    return HasDefaultPrinter() ? Printer().pageLayout().pageSize().name() : QString();
}

QString CDorvaApp::GetPrinterDeviceName() {
    return HasDefaultPrinter() ? PrintModule()->PrinterName(Printer()) : QString();
}

bool CDorvaApp::IsDefaultPrinterLandscape() {
    return HasDefaultPrinter() && Printer().pageLayout().orientation() == QPageLayout::Landscape;
}

void CDorvaApp::SetPrintOrientation(bool bLandscape) {
    m_bLandscape = bLandscape;
    if (m_pPrinter)
        m_pPrinter->setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

void CDorvaApp::OnFilePageSetup() {
    if (!HasDefaultPrinter()) {
        m_pUi->Inform(LoadStringRes(950));
        return;
    }
    QPrinter& printer = Printer();
    bool bOk = false;
    if (m_fnRunPageSetup) {
        bOk = m_fnRunPageSetup(printer);
    } else {
        bOk = PrintModule()->RunPageSetupDialog(printer, m_pFrame.get());
    }
    if (!bOk) return;
    // The documents keep the margins in thousandths of a millimetre, in both
    // of their margin rectangles (entries 2 to 5 and 6 to 9 of the page layout).
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    const auto thousandths = [](double dMillimetres) { return int(std::lround(dMillimetres * 1000.0)); };
    const std::array<int, 4> values{thousandths(margins.left()), thousandths(margins.top()),
                                    thousandths(margins.right()), thousandths(margins.bottom())};
    for (CProjectWindow* pWindow : m_windows) {
        CDorvaDoc& doc = pWindow->Document();
        for (size_t i = 0; i < values.size(); ++i) {
            doc.m_nPageLayout[2 + i] = values[i];
            doc.m_nPageLayout[6 + i] = values[i];
        }
    }
}

bool CDorvaApp::RunPrintDialog(QPrinter& printer, int nLastPage) {
    if (m_fnRunPrintDialog) return m_fnRunPrintDialog(printer, nLastPage);
    return PrintModule()->RunPrintDialog(printer, m_pFrame.get(), nLastPage);
}

void CDorvaApp::OnSaveAllFiles() {
    for (CProjectWindow* pWindow : std::vector<CProjectWindow*>(m_windows)) {
        CDorvaDoc& doc = pWindow->Document();
        if (doc.IsModified() && !SaveDocument(doc, false)) return;
    }
    m_pUi->Inform(QStringLiteral("Save All Files!"));
}

void CDorvaApp::OnAppAbout() {
    QDialog dialog(m_pFrame.get());
    dialog.setWindowTitle(LoadStringRes(30198).arg(ProgramName()));
    auto* pLayout = new QVBoxLayout(&dialog);
    pLayout->addWidget(new QLabel(
        QStringLiteral("%1   %2").arg(ProgramName(), QStringLiteral(TAMSO_VERSION_TEXT)), &dialog));
    pLayout->addWidget(new QLabel(LoadStringRes(30199), &dialog));
    pLayout->addWidget(new QLabel(LoadStringRes(30200), &dialog));
    auto* pButtons = new QDialogButtonBox(&dialog);
    AddStandardButton(*pButtons, SheetButton::kOk);
    QObject::connect(pButtons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    pLayout->addWidget(pButtons);
    dialog.exec();
}

void CDorvaApp::ShowBlockHelp(int nTopicId) {
    const QString strFile = HelpFilePath(m_paths.strProgramFolder, g_bChineseUi);
    if (!QFileInfo::exists(strFile)) {
        m_pUi->MessageBox(QStringLiteral("Can't Find %1, Please Check!").arg(strFile), QString(),
                          MsgIcon::none, MsgButtons::ok);
        return;
    }
    const QString strTopic = HelpTopicText(strFile, nTopicId);
    if (m_fnOpenHelp)
        m_fnOpenHelp(strFile, strTopic);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(strFile));
}

void CDorvaApp::OnIdle() {
    if (!m_pFrame) return;
    const CDorvaDoc* pDoc = ActiveDocument();
    m_pFrame->SetZoomPane(pDoc ? static_cast<int>(pDoc->m_fZoom * 100.0) : 100);
}

// ---- Recent files and the Open dialog's folder

QString CDorvaApp::LastOpenFolder() const { return ReadOpenFolder(ReadProfileTexts()); }

void CDorvaApp::SetLastOpenFolder(const QString& strFolder) { WriteOpenFolder(*OpenProfile(), strFolder); }

void CDorvaApp::LoadRecentFiles() { m_recentFiles = ReadRecentFiles(ReadProfileTexts()); }

void CDorvaApp::SaveRecentFiles() const { WriteRecentFiles(*OpenProfile(), m_recentFiles); }

void CDorvaApp::AddToRecentFileList(const QString& strPath) {
    const QString strFull = QFileInfo(strPath).absoluteFilePath();
    m_recentFiles.removeAll(strFull);
    m_recentFiles.prepend(strFull);
    while (m_recentFiles.size() > kMaxRecentFiles) m_recentFiles.removeLast();
    SaveRecentFiles();
    // Every way of opening or saving a project shows it in the File menus at once.
    if (m_pFrame) m_pFrame->UpdateRecentFileMenu();
}

void CDorvaApp::OpenRecentFile(int nIndex) {
    if (nIndex < 0 || nIndex >= m_recentFiles.size()) return;
    const QString strPath = m_recentFiles[nIndex];
    if (!OpenDocumentFile(strPath)) {
        m_recentFiles.removeAll(strPath);
        SaveRecentFiles();
        if (m_pFrame) m_pFrame->UpdateRecentFileMenu();
        return;
    }
    FixDocumentMenu();
}

// ---- IShellServices

int CDorvaApp::GetSeriesInfo(uint16_t wHardwareType, QString& strText, int& nVersion) {
    return ::GetSeriesInfo(wHardwareType, strText, nVersion);
}

int CDorvaApp::DocumentCount() const { return m_pFrame ? m_pFrame->m_nDocumentCount : 0; }

void CDorvaApp::SetDocumentCount(int n) {
    if (m_pFrame) m_pFrame->m_nDocumentCount = n;
}

int CDorvaApp::NextDiagramKind() const { return m_pFrame ? m_pFrame->m_nNextDiagramKind : DIAGRAM_FBD; }

void CDorvaApp::SetNextDiagramKind(int nKind) {
    if (m_pFrame) m_pFrame->m_nNextDiagramKind = nKind;
}

bool CDorvaApp::IsInfoWindowVisible() const { return m_pFrame && m_pFrame->IsInfoWindowVisible(); }

void CDorvaApp::OnViewInfoWindow() {
    if (m_pFrame) m_pFrame->OnViewInfoWindow();
}

bool CDorvaApp::HasSeriesPane() const { return m_pFrame && m_pFrame->SeriesText(); }

void CDorvaApp::AddStatusBarPane(int nIndex, int nKind) {
    if (!m_pFrame) return;
    m_pFrame->m_nPaneInsertPos = nIndex;
    m_pFrame->m_nPaneInsertKind = nKind;
    m_pFrame->AddStatusBarPane();
}

void CDorvaApp::RemoveStatusBarPane(int n) {
    if (m_pFrame) m_pFrame->RemoveStatusBarPane(n);
}

void CDorvaApp::SetSeriesPaneText(const QString& strText) {
    if (m_pFrame) m_pFrame->SetSeriesPaneText(strText);
}

uint16_t CDorvaApp::CurrentHardwareType() const { return g_wHardwareType; }

void CDorvaApp::SetCurrentHardwareType(uint16_t w) { g_wHardwareType = w; }

bool CDorvaApp::PropertiesOnNew() const { return g_bPropertiesOnNew; }

bool CDorvaApp::IsChineseUi() const { return g_bChineseUi; }

void CDorvaApp::TranslateMenus() {
    if (m_pFrame) m_pFrame->TranslateMenus(true);
    m_bMenusTranslated = true;
}

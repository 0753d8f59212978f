#pragma once

#include <QObject>
#include <QSettings>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "app/userprofile.h"
#include "model/shellservices.h"
#include "platform/profiletexts.h"
#include "view/printservices.h"

class CCloseAllDlg;
class CDorvaDoc;
class CMainFrame;
class CProjectWindow;
class IUiServices;
class QPrinter;
class QTranslator;
class QWidget;
enum class MsgAnswer;

// A document template: the strings of one project file type.
struct DocTemplate {
    int nResourceId;         // 129 function block diagram, 130 ladder diagram
    int nDiagramKind;        // 1 or 2
    QString strFileNewName;  // "Function Block", "Ladder"
    QString strFilterExt;    // ".vfb", ".vld"
};

// The application: brings the program up, owns the project windows through
// the main frame, handles New, Open, Save As, Page Setup, About, help and the
// recent-file list, and asks which projects to save when the program closes.
// It is also the document's view of the shell (IShellServices) and the
// diagram view's printer (IPrintServices).
class CDorvaApp : public QObject, public IShellServices, public IPrintServices {
    Q_OBJECT
public:
    // Where the application keeps its files; tests point them elsewhere.
    struct Paths {
        QString strSettingsFile;   // "VeltoEditor.ini"
        QString strPlacesFile;     // "Astro.Property"
        QString strProgramFolder;  // folder of the program (help file, Projects)
    };
    // Makes the view widget of a project window: the hook where the diagram
    // view goes. The default makes a plain widget.
    using ViewFactory = std::function<QWidget*(CDorvaDoc& doc, CProjectWindow& window)>;

    // ui: the UI services to use; null makes message boxes and file dialogs of its own.
    explicit CDorvaApp(IUiServices* pUi = nullptr);
    ~CDorvaApp() override;

    // Constructor step: reads the language from the settings file.
    void ReadSettings(const Paths& paths);
    // Start-up after the settings: tables, main frame, menus, command line,
    // help topics; shows the frame maximised unless bShow is false. False when
    // the program must end.
    bool InitInstance(const QStringList& arguments, bool bShow = true);

    CMainFrame* MainFrame() const { return m_pFrame.get(); }
    IUiServices& Ui() const { return *m_pUi; }
    const Paths& AppPaths() const { return m_paths; }
    const DocTemplate& Template(int nIndex) const { return m_templates[nIndex]; }

    void SetViewFactory(ViewFactory factory) { m_viewFactory = std::move(factory); }
    // Runs the close-all dialog; tests replace it. True for OK.
    std::function<bool(CCloseAllDlg&)> m_fnRunCloseAll;
    // Opens the help file at a topic text (file, "::\" and page); the default
    // opens the file with the desktop's viewer.
    std::function<void(const QString& strHelpFile, const QString& strTopicText)> m_fnOpenHelp;

    // ---- Commands.
    void OnFileNew();
    void OnFileNewLad();
    void OnFileOpen();
    // The page setup dialog; on OK its margins go into both margin
    // rectangles of every open document (thousandths of a millimetre).
    void OnFilePageSetup() override;
    // Save All Files: saves every modified project as File/Save does (Save As
    // for one without a file), stopping at a save that is cancelled or fails;
    // "Save All Files!" when all were saved.
    void OnSaveAllFiles();
    // Runs the page setup dialog on the printer; tests replace it. True for OK.
    std::function<bool(QPrinter& printer)> m_fnRunPageSetup;
    // Runs the print dialog for pages 1..nLastPage; tests replace it. True to print.
    std::function<bool(QPrinter& printer, int nLastPage)> m_fnRunPrintDialog;
    void OnAppAbout();
    // Opens a project; null when it cannot be read (a message has been shown).
    CDorvaDoc* OpenDocumentFile(const QString& strPath);
    // Saves the document (Save As when bSaveAs or when it has no path yet).
    bool SaveDocument(CDorvaDoc& doc, bool bSaveAs);
    // Asks whether to save a modified document; false when the user cancels.
    bool SaveModified(CDorvaDoc& doc);
    // Asks, for all modified documents at once, which to save; false keeps
    // everything as it was and the program open.
    bool SaveAllModified();
    // ---- Printer settings of the application (landscape until a print dialog changes them).
    QPrinter& Printer() override;
    bool HasDefaultPrinter() const override;
    // Form (paper) and device names; empty without a default printer.
    QString GetPrinterFormName() override;
    QString GetPrinterDeviceName() override;
    bool IsDefaultPrinterLandscape() override;
    void SetPrintOrientation(bool bLandscape) override;
    bool RunPrintDialog(QPrinter& printer, int nLastPage) override;
    bool IsLandscape() const { return m_bLandscape; }

    // Opens the help file at the topic of a help topic id.
    void ShowBlockHelp(int nTopicId);
    // The idle update: the zoom pane.
    void OnIdle();

    // ---- Project windows.
    const std::vector<CProjectWindow*>& ProjectWindows() const { return m_windows; }
    CProjectWindow* ActiveProjectWindow() const;
    CDorvaDoc* ActiveDocument() const;
    void OnProjectWindowDestroyed(CProjectWindow* pWindow);

    // ---- Recent files.
    QStringList RecentFiles() const { return m_recentFiles; }
    void AddToRecentFileList(const QString& strPath);
    void OpenRecentFile(int nIndex);

    // The filter of the Open dialog (string 912 with its three texts).
    QString OpenFilterText() const;
    // A filter of pipe-separated pairs ("name|patterns|...") as Qt filter entries.
    static QStringList ToQtFilters(const QString& strFilter);
    // The folder the Open dialog starts in: the one last opened from (kept
    // in the user's profile across runs); empty at first.
    QString LastOpenFolder() const;
    // The folder the Save As dialog starts in: "Projects" beside the program,
    // made when missing; where it cannot be made (a program installed
    // read-only), "Projects" in the user's home.
    QString ProjectsFolder() const;
    bool MenusTranslated() const { return m_bMenusTranslated; }

    // ---- IShellServices.
    int GetSeriesInfo(uint16_t wHardwareType, QString& strText, int& nVersion) override;
    int DocumentCount() const override;
    void SetDocumentCount(int n) override;
    int NextDiagramKind() const override;
    void SetNextDiagramKind(int nKind) override;
    bool IsInfoWindowVisible() const override;
    void OnViewInfoWindow() override;
    bool HasSeriesPane() const override;
    void AddStatusBarPane(int nIndex, int nKind) override;
    void RemoveStatusBarPane(int n) override;
    void SetSeriesPaneText(const QString& strText) override;
    uint16_t CurrentHardwareType() const override;
    void SetCurrentHardwareType(uint16_t w) override;
    bool PropertiesOnNew() const override;
    bool IsChineseUi() const override;
    bool AreMenusTranslated() const override { return m_bMenusTranslated; }
    void TranslateMenus() override;
    bool PromptProjectFileName(QString& strFileName, const QString& strCaption, int nDiagramKind) override;
    void ShowError(const QString& strCaption, const QString& strText) override;

private:
    // Creates a project window around a new document; bOpen reads strPath into it.
    CDorvaDoc* CreateProjectWindow(const QString& strPath, bool bOpen);
    // The question whether to save a modified project (Yes, No or Cancel).
    MsgAnswer AskSaveChanges(const CDorvaDoc& doc);
    void FixDocumentMenu();
    void LoadRecentFiles();
    void SaveRecentFiles() const;
    void SetLastOpenFolder(const QString& strFolder);

    std::unique_ptr<IUiServices> m_pOwnUi;
    IUiServices* m_pUi = nullptr;
    Paths m_paths;
    std::vector<DocTemplate> m_templates;
    // Qt's own texts in Chinese while the interface is Chinese; it outlives the frame.
    std::unique_ptr<QTranslator> m_pQtTranslation;
    std::unique_ptr<CMainFrame> m_pFrame;
    std::vector<CProjectWindow*> m_windows;
    ViewFactory m_viewFactory;
    QStringList m_recentFiles;
    std::unique_ptr<QPrinter> m_pPrinter;
    bool m_bLandscape = true;
    bool m_bMenusTranslated = false;
    int m_nUntitledCount = 0;
};

// The one application object while the program runs (null before and after).
CDorvaApp* TheApp();

// TRUE while the active view simulates and its Power button is held down.
bool IsSimulationPowerOn();

// The program's registry profile ("Local AppWizard-Generated Applications"),
// where recent files and other per-user values live: written through
// QSettings, read as texts alone.
std::unique_ptr<QSettings> OpenProfile();
ProfileTexts ReadProfileTexts();

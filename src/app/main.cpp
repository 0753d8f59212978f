#include <QApplication>
#include <utility>

#include "app/dorvaapp.h"
#include "app/framecomm.h"
#include "app/mainframe.h"
#include "blocks/blockregistration.h"
#include "platform/folders.h"
#include "view/dorvaview.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    SetApplicationNames();
    // Project files, undo snapshots and the clipboard recreate blocks by class name.
    RegisterBlockLibrary();

    CDorvaApp app;
    app.ReadSettings({SettingsFilePath(), PlacesFilePath(), QCoreApplication::applicationDirPath()});
    // Every project window shows its diagram in a diagram view.
    app.SetViewFactory([&app](CDorvaDoc& doc, CProjectWindow&) -> QWidget* {
        auto* pView = new CDorvaView(doc);
        // The view's message boxes go through the application's UI services.
        pView->SetUiServices(&app.Ui());
        CMainFrame* pFrame = app.MainFrame();
        pView->m_pfnPalettePick = [pFrame] {
            return std::pair(pFrame->PalettePickMode(), pFrame->PalettePickType());
        };
        pView->m_pfnFrameCommand = [pFrame](int nId) { pFrame->OnCommand(nId); };
        return pView;
    });
    if (!app.InitInstance(QCoreApplication::arguments())) return 1;
    // Device requests, COM Configuration and the device dialogs.
    CFrameComm comm(app, *app.MainFrame());
    return QApplication::exec();
}

#include <QApplication>

#include "app/appglobals.h"
#include "app/deferredstyleicons.h"
#include "app/editorsession.h"
#include "blocks/blockregistration.h"
#include "platform/folders.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    InstallDeferredIconStyle();
    SetApplicationNames();
    // Project files, undo snapshots and the clipboard recreate blocks by class name.
    RegisterBlockLibrary();

    CEditorSession editor({SettingsFilePath(), PlacesFilePath(), QCoreApplication::applicationDirPath()});
    if (!editor.Start(QCoreApplication::arguments())) return 1;
    return QApplication::exec();
}

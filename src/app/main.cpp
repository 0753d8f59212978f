#include <QApplication>

#include "app/appglobals.h"
#include "app/deferredstyleicons.h"
#include "app/editorsession.h"
#include "blocks/blockregistration.h"
#include "platform/folders.h"
#include "platform/heapreuse.h"

int main(int argc, char* argv[]) {
    KeepFreedMemoryForReuse();
    QApplication application(argc, argv);
    InstallDeferredIconStyle();
    SetApplicationNames();
    // Project files, undo snapshots and the clipboard recreate blocks by class name.
    RegisterBlockLibrary();

    CEditorSession editor({SettingsFilePath(), PlacesFilePath(), QCoreApplication::applicationDirPath()});
    if (!editor.Start(QCoreApplication::arguments())) return 1;
    return QApplication::exec();
}

#pragma once

#include <QDialogButtonBox>
#include <QString>

// The text of a standard dialog button (OK, Cancel, Apply, Help, Close) as
// Qt's button boxes and message boxes label it: in the interface's language
// once the application has installed Qt's translation for it, English
// otherwise. Dialogs that place such a button themselves take its text from
// here, so that every dialog labels its standard buttons alike.
QString StandardButtonText(QDialogButtonBox::StandardButton button);

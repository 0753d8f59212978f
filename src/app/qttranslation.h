#pragma once

#include <QString>

class QTranslator;

// Qt's own texts in Simplified Chinese (the standard buttons of dialogs and
// message boxes, the file dialogs): loads the qtbase translation from the
// folder, Qt's translations folder unless one is given, and installs it in
// the application. False, with nothing installed, when it cannot be loaded.
bool InstallQtChineseTranslation(QTranslator& translator, const QString& strFolder = QString());

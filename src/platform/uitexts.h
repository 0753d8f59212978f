#pragma once

#include <QString>
#include <functional>

// The string tables as the layers below the shell reach them: the application
// installs its lookup in the interface language at start-up. Without one
// (tools, tests of a layer alone) every text is the English one its caller
// gives, which is also the English table's text of the id.
void SetUiTextLookup(std::function<QString(int nId)> lookup);

// The text of the string-table id in the interface language, or strEnglish
// when no lookup is installed or the tables lack the id.
QString UiText(int nId, const QString& strEnglish);

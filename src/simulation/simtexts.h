#pragma once

#include <QString>
#include <functional>

// The texts of the simulation's windows come from the application's string
// table through this loader (id to text in the interface language); without
// a loader, or for an id the table lacks, the built-in English text is used.
using SimTextLoader = std::function<QString(int nId)>;

inline QString SimText(const SimTextLoader& loader, int nId, const char* pszEnglish) {
    const QString strText = loader ? loader(nId) : QString();
    return strText.isEmpty() ? QString::fromUtf8(pszEnglish) : strText;
}

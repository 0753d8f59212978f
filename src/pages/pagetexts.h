#pragma once

#include <QString>
#include <functional>

// The texts of the block sheet and its pages: the string table in the
// interface language, and the Chinese text map by resource id while the
// interface is Chinese. The shell passes its tables in; without them the
// built-in English texts are used.
struct PageTexts {
    // String-table text by id in the interface language; empty when missing.
    std::function<QString(int nId)> pfnLoadString;
    // Chinese text by id; empty when the map lacks it.
    std::function<QString(int nId)> pfnChineseText;
    bool bChinese = false;

    // The string-table text of the id, or the English text when the table lacks it.
    QString Load(int nId, const QString& strEnglish) const {
        const QString strText = pfnLoadString ? pfnLoadString(nId) : QString();
        return strText.isEmpty() ? strEnglish : strText;
    }
    // The Chinese text of a key while the interface is Chinese, else empty.
    QString Chinese(int nKey) const { return bChinese && pfnChineseText ? pfnChineseText(nKey) : QString(); }
    // The Chinese text of the key with the Chinese interface, else the English text.
    QString Label(int nKey, const QString& strEnglish) const { return bChinese ? Chinese(nKey) : strEnglish; }
};

#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <functional>

#include "model/blockcomment.h"

// The data of the comment page (CInsComments) apart from its widgets: the
// text, the committed and working colour and font, and the size OK works out.
// Texts keep the comment's line separator "\r\n".
class CInsCommentsData {
public:
    CInsCommentsData();

    // The page opens: the working font and colour start from the committed ones.
    void OnInitDialog();
    // OK: commits the working font and colour, then sizes the text in the
    // committed font: as high as its lines, as wide as its widest line and
    // at least as wide as "Comment". False when the owner refuses the text
    // so sized (m_pfnAccepts): the sheet then stays open with it.
    bool OnOK();

    QString m_strText;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nLineCount = 0;
    uint32_t m_crColor = 0;      // committed colour (COLORREF)
    uint32_t m_crWorkColor = 0;  // the colour the Font... dialog works on
    LogFontRecord m_lfFont;      // committed font
    LogFontRecord m_lfWorkFont;  // the font the Font... dialog works on
    // Asked by OK once the size is worked out; it says why when it refuses.
    // Without it every OK is taken.
    std::function<bool(const CInsCommentsData&)> m_pfnAccepts;
};

// A comment font as the font dialog shows it (point size at the resolution
// nDpi), and back: the character height becomes a negative height in pixels,
// as the font dialog of the original stored it.
QFont FontFromLogFont(const LogFontRecord& lf, int nDpi);
LogFontRecord LogFontFromFont(const QFont& font, int nDpi);

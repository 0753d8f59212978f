#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>

#include "model/diagramrect.h"
#include "platform/object.h"
#include "platform/runtimeclass.h"

class CArchive;

// The font description of a comment, field for field as the project file
// stores it: five ints, eight bytes and a face name of 32 UTF-16 units.
struct LogFontRecord {
    int32_t lfHeight = 12;
    int32_t lfWidth = 0;
    int32_t lfEscapement = 0;
    int32_t lfOrientation = 0;
    int32_t lfWeight = 0;
    uint8_t lfItalic = 0;
    uint8_t lfUnderline = 0;
    uint8_t lfStrikeOut = 0;
    uint8_t lfCharSet = 0;
    uint8_t lfOutPrecision = 0;
    uint8_t lfClipPrecision = 0;
    uint8_t lfQuality = 0;
    uint8_t lfPitchAndFamily = 0;
    std::array<char16_t, 32> lfFaceName{u'A', u'r', u'i', u'a', u'l'};

    // The face name up to its first zero.
    QString FaceName() const;
    // Sets the face name, cut to 31 units so that a terminating zero remains.
    void SetFaceName(const QString& name);

    bool operator==(const LogFontRecord&) const = default;
};

// Free text placed on a diagram; kept in the document's comment list.
class CBlockComment : public CObject {
    DECLARE_SERIAL(CBlockComment)
public:
    CBlockComment() = default;

    // Comment record; a record of schema 0 holds an 8-bit face name.
    void Serialize(CArchive& ar) override;

    // The four corner handles the view hit-tests, in the order top-left,
    // bottom-left, bottom-right, top-right; each reaches 4 units around its corner.
    std::array<DiagramRect, 4> GetHandleRects() const;

    QPoint m_ptPos;
    QPoint m_ptOrigPos;
    QSize m_sizeBox;
    QString m_strText = QStringLiteral("Comment");
    int m_nLineCount = 1;
    uint32_t m_crText = 0;  // COLORREF 0x00BBGGRR
    LogFontRecord m_logFont;
    int m_bSelected = 0;
};

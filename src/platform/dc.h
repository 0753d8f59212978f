#pragma once

#include <QColor>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QImage;
class QPainter;
class DcDisplayList;

// Format flags of DeviceContext::DrawText, with the values of the Windows
// DrawText flags that cell formats are stored with.
enum DcTextFormat : uint32_t {
    DT_LEFT = 0x0,
    DT_TOP = 0x0,
    DT_CENTER = 0x1,
    DT_RIGHT = 0x2,
    DT_VCENTER = 0x4,
    DT_BOTTOM = 0x8,
    DT_WORDBREAK = 0x10,
    DT_SINGLELINE = 0x20,
    DT_NOCLIP = 0x100,
    DT_NOPREFIX = 0x800,
    DT_END_ELLIPSIS = 0x8000,
};
// Drawing coordinates computed in 64 bits from stored values (positions and
// sizes of a project file) are brought into this range before they reach a
// QRect or a QPainter: far beyond any diagram, and far enough from the ends
// of int that a rectangle's edges and extents cannot overflow.
constexpr int64_t kMaxDrawCoordinate = int64_t(1) << 28;
inline int BoundedCoordinate(int64_t n) {
    return int(n < -kMaxDrawCoordinate  ? -kMaxDrawCoordinate
               : n > kMaxDrawCoordinate ? kMaxDrawCoordinate
                                        : n);
}
// Widths and heights from a file, bounded so that small multiples of them
// added to a bounded coordinate stay within int.
constexpr int64_t kMaxDrawExtent = int64_t(1) << 24;
inline int BoundedExtent(int64_t n) {
    return int(n < -kMaxDrawExtent ? -kMaxDrawExtent : n > kMaxDrawExtent ? kMaxDrawExtent : n);
}
inline QPoint BoundedPoint(QPoint pt) { return QPoint(BoundedCoordinate(pt.x()), BoundedCoordinate(pt.y())); }
// The rectangle at (x, y) of size w x h, each edge bounded.
inline QRect BoundedRect(int64_t x, int64_t y, int64_t w, int64_t h) {
    const int l = BoundedCoordinate(x), t = BoundedCoordinate(y);
    return QRect(QPoint(l, t), QPoint(BoundedCoordinate(x + w) - 1, BoundedCoordinate(y + h) - 1));
}

// A font as the diagram code asks for it: a cell height and an average
// character width in drawing units, a weight, a face name and whether a
// fixed-pitch font was requested. The original program's fonts of this kind
// came from the system font mapper, which prefers a fixed-pitch font over a
// proportional face when fixed pitch is asked for; DeviceContext follows that
// rule with the fonts installed on this machine.
struct DcFont {
    int nHeight = 12;
    int nWidth = 0;  // 0: the face's own width for the height
    int nWeight = 400;
    QString strFace;  // empty: the system's choice
    bool bFixedPitch = false;

    friend bool operator==(const DcFont&, const DcFont&) = default;

    // The fixed-pitch, TrueType, default-character-set form (form A).
    static DcFont FixedPitch(int nHeight, int nWidth, const QString& strFace = QString(), int nWeight = 400) {
        return {nHeight, nWidth, nWeight, strFace, true};
    }
    // The proportional Swiss-family form (form B).
    static DcFont Swiss(int nHeight, int nWidth, const QString& strFace = QStringLiteral("Arial"),
                        int nWeight = 400) {
        return {nHeight, nWidth, nWeight, strFace, false};
    }
};

// Drawing state over a QPainter that behaves like a Windows device context:
// a selected pen, brush, font, text colour and background mode, a current
// position for MoveTo/LineTo and ArcTo, text placed by the top of its cell,
// text extents in drawing units, zero-length wide lines drawn as dots, and
// XOR drawing. Every drawing call uses aliased painting, as the original did.
// Pens are in drawing units, but no line is ever drawn narrower than one
// device pixel: under a zoom that shrinks (a diagram below 100 %) a pen that
// would come out thinner sets one pixel across, so that thin lines cannot
// fall between the pixels; filled areas keep their rounded size.
// The pen, brush, font, composition mode and smoothing of the painter are put
// back when the context ends. When the painter draws unscaled (at most moved)
// into a 32-bit QImage, upright lines, rectangles, dots and text are written
// straight into the image's pixels, which gives the same result as the
// painter at a fraction of its cost; anything else goes through the painter.
// One context serves a whole paint: drawing code that wants the state of a
// new context opens a FreshState. While the context records, its drawing
// calls go into a display list instead of onto the page.
class DeviceContext {
    struct FontEntry;

public:
    explicit DeviceContext(QPainter& painter);
    ~DeviceContext();

    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QPainter& Painter() { return m_painter; }

    // While it lives the context draws in the state of a new context (pen,
    // brush, font, text colours, background mode, current position); at its
    // end the state from before is back.
    class FreshState {
    public:
        explicit FreshState(DeviceContext& dc);
        ~FreshState();
        FreshState(const FreshState&) = delete;
        FreshState& operator=(const FreshState&) = delete;

    private:
        DeviceContext& m_dc;
        QPen m_pen;
        QBrush m_brush;
        DcFont m_font;
        FontEntry* m_pFontEntry;
        QColor m_textColour;
        QColor m_bkColour;
        bool m_bTransparent;
        QPoint m_ptCurrent;
    };

    // Clips the painter and this context to a rectangle of device pixels
    // (the painter's transform stays).
    void SetDeviceClip(const QRect& rc);

    // ---- Display lists.
    // From now on the drawing calls are appended to the list (with the state
    // they draw in) and set no pixels; measuring text still works.
    void StartRecording(DcDisplayList& list);
    void StopRecording() { m_pRecording = nullptr; }
    // Draws the recorded calls, as the context that recorded them would have;
    // with a visible rectangle (drawing units) only the calls that reach it.
    void Replay(const DcDisplayList& list, const QRect& rcVisible = QRect());

    // ---- Selection of drawing objects; each returns the object it replaced.
    QPen SelectPen(const QPen& pen);
    // A solid pen of the width and colour (width 0 counts as 1); wide pens have round ends.
    static QPen SolidPen(QColor colour, int nWidth = 1);
    // A one-unit dotted pen (one on, one off).
    static QPen DottedPen(QColor colour);
    // The pen as a painter under the transform must stroke it to draw it no
    // narrower than one device pixel: a cosmetic one-pixel pen of the same
    // colour and style when the scaled width falls below a pixel, else the
    // pen itself. For drawing that goes to the painter directly.
    static QPen PenForTransform(const QPen& pen, const QTransform& transform);
    static QPen NullPen() { return QPen(Qt::NoPen); }
    QBrush SelectBrush(const QBrush& brush);
    DcFont SelectFont(const DcFont& font);
    const DcFont& CurrentFont() const { return m_font; }
    QColor SetTextColor(QColor colour);
    QColor TextColor() const { return m_textColour; }
    // Transparent (true) or opaque background behind text.
    bool SetTransparent(bool bTransparent);
    QColor SetBkColor(QColor colour);
    // XOR drawing: each drawn pixel is the XOR of the pen colour and the target.
    void SetXorMode(bool bXor);

    // ---- Lines and shapes.
    // Fills the units of the rectangle (right and bottom edges excluded) with the colour.
    void FillSolidRect(const QRect& rc, QColor colour);
    void MoveTo(int x, int y) { m_ptCurrent = QPoint(x, y); }
    void MoveTo(QPoint pt) { m_ptCurrent = pt; }
    // A line from the current position; the current position moves to the end.
    // A zero-length line with a pen wider than 1 is a round dot of the pen's width.
    void LineTo(int x, int y);
    void LineTo(QPoint pt) { LineTo(pt.x(), pt.y()); }
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }
    void Polyline(std::initializer_list<QPoint> points);
    void Polyline(const QPoint* pPoints, int nCount);
    // A closed polygon filled with the brush (alternate rule) and outlined with the pen.
    void Polygon(std::initializer_list<QPoint> points);
    void Polygon(const QPoint* pPoints, int nCount);
    // The ellipse inscribed in the rectangle (left, top)-(right, bottom), filled and outlined.
    void Ellipse(int left, int top, int right, int bottom);
    // A line from the current position to the start of the elliptic arc, then
    // the arc, on the ellipse inscribed in the rectangle, from the radial
    // through ptStart to the radial through ptEnd; the current position ends
    // at the arc's end.
    void ArcTo(int left, int top, int right, int bottom, QPoint ptStart, QPoint ptEnd, bool bClockwise);

    // ---- Text.
    // Text with the top-left corner of its cell at (x, y), in the selected font and text colour.
    void TextOut(int x, int y, const QString& strText);
    // Width of the text and height of the font's cell, in drawing units.
    QSize GetTextExtent(const QString& strText);
    // The same in a font, as any context draws the text in it: what is drawn
    // beside a block is measured without a paint. Without a GUI application
    // no text can be drawn; the requested character width then stands in.
    static QSize TextExtentIn(const DcFont& font, const QString& strText);
    // The units a text's glyphs cover when it is drawn unscaled with the top-
    // left corner of its cell at (0, 0), glyphs of fallback fonts (Chinese)
    // included: they may reach above or below the cell. Empty when the text
    // draws nothing, and without a GUI application, where no text is drawn.
    static QRect TextInkIn(const DcFont& font, const QString& strText);
    // Text laid out in the rectangle by DcTextFormat flags and clipped to it
    // unless DT_NOCLIP: horizontal and (single line) vertical alignment, lines
    // split at line feeds otherwise, and a single line too wide for the
    // rectangle cut with "..." under DT_END_ELLIPSIS. Ampersands are drawn as
    // they are (no mnemonic prefixes).
    void DrawText(const QString& strText, const QRect& rc, uint32_t nFormat);

    // Records every TextOut of this thread while it lives (innermost log
    // wins), with the position and font as given; tests read what the
    // diagram code wrote without looking at glyph pixels.
    class TextLog {
    public:
        struct Entry {
            int x;
            int y;
            QString strText;
            DcFont font;
            QColor colour;
        };
        TextLog();
        ~TextLog();
        TextLog(const TextLog&) = delete;
        TextLog& operator=(const TextLog&) = delete;
        // The first entry with exactly this text, or null.
        const Entry* Find(const QString& strText) const;
        std::vector<Entry> entries;

    private:
        TextLog* m_pOuter;
    };

private:
    // The extent of a call drawn with the current pen around the points, in drawing units.
    QRect PenExtent(const QPoint* pPoints, int nCount) const;
    // Records the extent of a line through the points, segment by segment.
    void RecordSegments(const QPoint* pPoints, int nCount);
    void RecordText(int x, int y, const QString& strText, const QRect* pClip);
    // Where ArcTo leaves the current position.
    static QPoint ArcEnd(int left, int top, int right, int bottom, QPoint ptEnd);
    void ApplyPenAndBrush();
    // Widest pen whose horizontal and vertical lines are filled as bands.
    static constexpr int kMaxFilledWidth = 3;
    // Largest glyph image of one text (4 bytes a pixel) made for setting it unit by unit.
    static constexpr int64_t kMaxGlyphImagePixels = int64_t(1) << 22;
    // Longest slanted line set unit by unit.
    static constexpr int64_t kMaxSetUnits = 1 << 16;
    // Polyline, leaving out the segments that set no unit inside rcVisible (none when it is empty).
    void PolylineWithin(const QPoint* pPoints, int nCount, const QRect& rcVisible);
    bool FillOrthogonal(QPoint a, QPoint b);
    bool FillSlanted(QPoint a, QPoint b);
    bool FillRectangle(const QPoint* pPoints, int nCount);
    void DrawDot(int x, int y, int nDiameter, QColor colour);
    // What a fill of units covers under a zoom: an area keeps the pixels its
    // rounded edges enclose, which may be none; a stroke (a band of a line,
    // a row of a dot, an edge of an outline) covers at least one pixel each
    // way, the one that holds its centre.
    enum class Cover : uint8_t { Area, Stroke };
    // Fills whole units (right and bottom edges excluded) with an opaque colour.
    void FillUnits(const QRect& rc, QColor colour, Cover cover = Cover::Area);
    // The pixels a fill of units covers under a transform that scales and moves.
    static QRect ScaledPixels(const QTransform& transform, const QRect& rc, Cover cover);
    // The selected pen as the painter strokes it (see PenForTransform).
    const QPen& PainterPen();
    static bool ThinnerThanAPixel(const QPen& pen, double dPixelsPerUnit);
    static QPen PenForScale(const QPen& pen, double dPixelsPerUnit);
    void FindDirectTarget();
    void FindScaledTarget(QImage& image);
    void TextOutClipped(int x, int y, const QString& strText, const QRect& rcClip);
    // One horizontal run of n units from (x, y), straight into the image.
    void WriteRun(int x, int y, int n, uint32_t argb);
    const QFont& QtFont();

    QPainter& m_painter;
    // The image under an unscaled painter with at most a rectangular clip, written directly.
    struct DirectTarget {
        uint32_t* pBits = nullptr;
        qsizetype nStride = 0;  // in pixels
        QRect clip;             // writable pixels: the image, within the painter's clip
        int dx = 0;
        int dy = 0;
    };
    DirectTarget m_direct;
    // Under a zoom (scale and a move by whole pixels) rectangles of units are
    // filled straight into the image as well, with the pixels the painter sets
    // for them: the edges mapped by the transform and rounded.
    struct ScaledTarget {
        uint32_t* pBits = nullptr;
        qsizetype nStride = 0;  // in pixels
        QRect clip;             // writable pixels (device)
        QTransform transform;
    };
    ScaledTarget m_scaled;
    // Fills the image pixels of a rectangle of units under the zoom.
    void FillScaled(const QRect& rc, uint32_t argb, Cover cover);
    // The painter maps units to whole pixels one to one (at most moved).
    bool m_bWholeUnits = false;
    // How wide in device pixels the painter draws a line one unit wide.
    double m_dPixelsPerUnit = 1.0;
    // Pens of this paint and the one-pixel pens the painter draws them with.
    static constexpr size_t kMaxThinPens = 16;
    std::vector<std::pair<QPen, QPen>> m_thinPens;
    QPen m_pen;
    QBrush m_brush;
    // The painter's state when this context first changed it, put back at its end.
    std::optional<QPen> m_savedPen;
    std::optional<QBrush> m_savedBrush;
    std::optional<QFont> m_savedFont;
    int m_savedMode;
    bool m_bSavedAntialias;
    // The painter holds the selected pen and brush (they are handed over only
    // when a drawing call needs them).
    bool m_bPainterHasPen = false;
    bool m_bPainterHasBrush = false;
    bool m_bPainterHasFont = false;
    DcFont m_font;
    QColor m_textColour{0, 0, 0};
    QColor m_bkColour{255, 255, 255};
    bool m_bTransparent = false;
    QPoint m_ptCurrent;
    static FontEntry* RealiseFont(const DcFont& font);
    FontEntry* m_pFontEntry = nullptr;
    DcDisplayList* m_pRecording = nullptr;
};

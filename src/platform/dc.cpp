#include "platform/dc.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QStaticText>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "platform/dcdisplaylist.h"

namespace {

// The log that records this thread's text calls, if any.
thread_local DeviceContext::TextLog* t_pTextLog = nullptr;

// The installed family that stands in for a requested font. A fixed-pitch
// request gets the monospaced face whatever the face name says (the system
// font mapper weighs pitch above the name); Arial and an empty proportional
// face get the sans-serif face; any other name is passed on, and the font
// system falls back for faces and characters it does not have.
QString FamilyFor(const DcFont& font) {
    if (font.bFixedPitch) return QStringLiteral("DejaVu Sans Mono");
    if (font.strFace.isEmpty() || font.strFace.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return font.strFace;
}

// Text as it is put on the page: control characters (line ends that some
// texts carry) are not drawn.
QString Printable(const QString& strText) {
    for (QChar c : strText)
        if (c.unicode() < 0x20) {
            QString s;
            s.reserve(strText.size());
            for (QChar d : strText)
                if (d.unicode() >= 0x20) s.append(d);
            return s;
        }
    return strText;
}

// Whether the transform only moves, by whole units: units then map one to one onto pixels.
bool MovesByWholeUnits(const QTransform& t) {
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
           t.dy() == std::floor(t.dy());
}

// How many device pixels wide the transform makes a line one unit wide.
double PixelsPerUnit(const QTransform& t) { return std::sqrt(std::abs(t.determinant())); }

// Texts seen on recent paints and what was made of them, in two generations:
// a text found in the older one moves to the newer one, and when the newer
// one is full the older is dropped. Texts that change on every scan (values)
// cannot pile up, and the ones every paint shows stay.
template <class V>
class TextCache {
public:
    static constexpr size_t kGeneration = 4096;

    template <class Make>
    const V& Get(const QString& key, Make make) {
        if (auto it = m_new.find(key); it != m_new.end()) return it->second;
        if (auto it = m_old.find(key); it != m_old.end()) {
            V value = std::move(it->second);
            m_old.erase(it);
            return Insert(key, std::move(value));
        }
        return Insert(key, make());
    }
    void Clear() {
        m_new.clear();
        m_old.clear();
    }

private:
    // References stay valid until the generation they sit in is dropped.
    const V& Insert(const QString& key, V value) {
        if (m_new.size() >= kGeneration) {
            m_old = std::move(m_new);
            m_new.clear();
        }
        return m_new.emplace(key, std::move(value)).first->second;
    }

    std::unordered_map<QString, V> m_new;
    std::unordered_map<QString, V> m_old;
};

}  // namespace

// A realised font with what it has laid out: widths, the glyph pixels of
// texts and prepared texts are kept, because a diagram shows the same labels,
// names and legends on every paint and laying text out costs far more than
// putting it on the page.
struct DeviceContext::FontEntry {
    // The glyph pixels of a text as horizontal runs from the corner of its
    // cell, kImageMargin units out on every side, with the text's width.
    struct Run {
        int x, y, n;
    };
    struct Glyphs {
        int nWidth = 0;
        std::vector<Run> runs;
        QRect ink;  // what the runs cover, from the corner of the cell
    };
    static constexpr int kImageMargin = 3;  // room for glyph parts outside the cell

    QFont qfont;
    double dAscent = 0;
    int nCellHeight = 0;
    std::unique_ptr<QFontMetricsF> pMetrics;
    TextCache<int> widths;
    TextCache<Glyphs> glyphs;
    TextCache<QStaticText> texts;
    QTransform textsTransform;
    // Where every printable ASCII character advances alike and a text of them
    // lays out as one after another (a fixed-pitch face without kerning or
    // ligatures), that advance; 0 for any other font. Labels, numbers and
    // legends are such texts, most of them new to each upload: their width
    // is their length times it, as laying them out gives, without the layout.
    double dAsciiAdvance = 0;

    int Width(const QString& strText) {
        if (dAsciiAdvance > 0 && IsPrintableAscii(strText))
            return int(std::lround(double(strText.size()) * dAsciiAdvance));
        return widths.Get(strText, [&] { return int(std::lround(pMetrics->horizontalAdvance(strText))); });
    }
    // The width of the text as it is put on the page. A text of printable
    // ASCII characters is shown as it is: it is measured without a copy
    // (most measured texts are such, and a copy counts references twice).
    int ShownWidth(const QString& strText) {
        if (dAsciiAdvance > 0 && IsPrintableAscii(strText))
            return int(std::lround(double(strText.size()) * dAsciiAdvance));
        return Width(Printable(strText));
    }

    static bool IsPrintableAscii(const QString& strText) {
        return std::all_of(strText.begin(), strText.end(),
                           [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
    }

    // Sets dAsciiAdvance where the font lays out each printable ASCII
    // character, and all of them in a row, by one advance.
    void FindAsciiAdvance() {
        QString strAll;
        for (char16_t c = 0x20; c < 0x7F; ++c) strAll.append(QChar(c));
        const double dAdvance = pMetrics->horizontalAdvance(strAll.left(1));
        if (dAdvance <= 0) return;
        for (const QChar c : strAll)
            if (pMetrics->horizontalAdvance(c) != dAdvance) return;
        // Laid out in a row, and in it reversed, they keep that advance: the
        // face neither kerns nor joins them.
        QString strReversed = strAll;
        std::reverse(strReversed.begin(), strReversed.end());
        for (const QString& s : {strAll, strReversed})
            if (pMetrics->horizontalAdvance(s) != double(s.size()) * dAdvance) return;
        dAsciiAdvance = dAdvance;
    }

    const Glyphs& GlyphsOf(const QString& strText) {
        return glyphs.Get(strText, [&] {
            Glyphs found;
            found.nWidth = Width(strText);
            QImage image(found.nWidth + 2 * kImageMargin, nCellHeight + 2 * kImageMargin,
                         QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setFont(qfont);
            painter.setPen(Qt::black);
            painter.drawText(QPointF(kImageMargin, kImageMargin + dAscent), strText);
            painter.end();
            const int nImageWidth = image.width();
            for (int y = 0; y < image.height(); ++y) {
                const QRgb* pRow = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = 0; x < nImageWidth;) {
                    if (qAlpha(pRow[x]) < 128) {
                        ++x;
                        continue;
                    }
                    const int x0 = x;
                    while (x < nImageWidth && qAlpha(pRow[x]) >= 128) ++x;
                    found.runs.push_back({x0, y, x - x0});
                    found.ink |= QRect(x0 - kImageMargin, y - kImageMargin, x - x0, 1);
                }
            }
            return found;
        });
    }

    // Laid out for the painter's transform (the view's zoom); a new zoom lays them out anew.
    const QStaticText& Prepared(const QString& strText, const QTransform& transform) {
        if (transform != textsTransform) {
            texts.Clear();
            textsTransform = transform;
        }
        return texts.Get(strText, [&] {
            QStaticText text(strText);
            text.setTextFormat(Qt::PlainText);
            text.prepare(transform, qfont);
            return text;
        });
    }
};

// Fonts are realised once per description and kept for the run: measuring a
// font is far dearer than drawing with it, and a diagram uses a few dozen.
DeviceContext::FontEntry* DeviceContext::RealiseFont(const DcFont& font) {
    using FontKey = std::tuple<int, int, int, bool, QString>;
    // Never destroyed: the fonts must not be released after the application
    // object has shut the font system down at exit.
    static auto& cache = *new std::map<FontKey, std::unique_ptr<DeviceContext::FontEntry>>;
    // Most asks name the font asked for last: the texts of a block, and of
    // block after block, are measured in one font.
    static DcFont lastFont;
    static DeviceContext::FontEntry* pLastEntry = nullptr;
    if (pLastEntry && font == lastFont) return pLastEntry;
    const FontKey key{font.nHeight, font.nWidth, font.nWeight, font.bFixedPitch, font.strFace};
    auto it = cache.find(key);
    if (it != cache.end()) {
        lastFont = font;
        return pLastEntry = it->second.get();
    }

    auto entry = std::make_unique<DeviceContext::FontEntry>();
    QFont f(FamilyFor(font));
    f.setStyleHint(font.bFixedPitch ? QFont::Monospace : QFont::SansSerif);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    // Glyphs are drawn without smoothing, as the original's bitmap output was;
    // it is also much cheaper to put on the page.
    f.setStyleStrategy(QFont::StyleStrategy(QFont::NoAntialias | QFont::PreferMatch));
    f.setWeight(QFont::Weight(std::clamp(font.nWeight == 0 ? 400 : font.nWeight, 1, 1000)));
    // Cell height = ascent + descent; find the pixel size that gives it.
    const int nHeight = std::max(1, std::abs(font.nHeight));
    f.setPixelSize(100);
    const QFontMetricsF m100(f);
    const double dRatio = (m100.ascent() + m100.descent()) / 100.0;
    f.setPixelSize(std::max(1, int(std::lround(nHeight / dRatio))));
    if (font.nWidth > 0) {
        const QFontMetricsF m(f);
        const double dAverage =
            font.bFixedPitch ? m.horizontalAdvance(QLatin1Char('0')) : m.averageCharWidth();
        if (dAverage > 0) f.setStretch(std::clamp(int(std::lround(100.0 * font.nWidth / dAverage)), 1, 4000));
    }
    entry->qfont = f;
    entry->pMetrics = std::make_unique<QFontMetricsF>(f);
    entry->dAscent = entry->pMetrics->ascent();
    entry->nCellHeight = nHeight;
    if (font.bFixedPitch) entry->FindAsciiAdvance();
    auto* p = entry.get();
    cache.emplace(key, std::move(entry));
    return p;
}

DeviceContext::TextLog::TextLog() : m_pOuter(t_pTextLog) { t_pTextLog = this; }

DeviceContext::TextLog::~TextLog() { t_pTextLog = m_pOuter; }

const DeviceContext::TextLog::Entry* DeviceContext::TextLog::Find(const QString& strText) const {
    for (const Entry& e : entries)
        if (e.strText == strText) return &e;
    return nullptr;
}

namespace {

// The pen and brush every context starts with, made once and shared: a paint
// opens a context per block and per line, and a new brush costs an allocation.
const QPen& StartPen() {
    static const QPen pen = DeviceContext::SolidPen(QColor(0, 0, 0));
    return pen;
}
const QBrush& StartBrush() {
    static const QBrush brush(QColor(255, 255, 255));
    return brush;
}

}  // namespace

DeviceContext::DeviceContext(QPainter& painter)
    : m_painter(painter),
      m_pen(StartPen()),
      m_brush(StartBrush()),
      m_savedMode(painter.compositionMode()),
      m_bSavedAntialias(painter.testRenderHint(QPainter::Antialiasing)) {
    if (m_bSavedAntialias) m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_bWholeUnits = MovesByWholeUnits(painter.transform());
    m_dPixelsPerUnit = PixelsPerUnit(painter.transform());
    FindDirectTarget();
}

DeviceContext::~DeviceContext() {
    // Only what this context changed is put back: a full save and restore of
    // the painter costs more than most of the drawing done here.
    if (m_savedPen) m_painter.setPen(*m_savedPen);
    if (m_savedBrush) m_painter.setBrush(*m_savedBrush);
    if (m_savedFont) m_painter.setFont(*m_savedFont);
    if (m_painter.compositionMode() != m_savedMode)
        m_painter.setCompositionMode(QPainter::CompositionMode(m_savedMode));
    if (m_bSavedAntialias) m_painter.setRenderHint(QPainter::Antialiasing, true);
}

DeviceContext::FreshState::FreshState(DeviceContext& dc)
    : m_dc(dc),
      m_pen(dc.m_pen),
      m_brush(dc.m_brush),
      m_font(dc.m_font),
      m_pFontEntry(dc.m_pFontEntry),
      m_textColour(dc.m_textColour),
      m_bkColour(dc.m_bkColour),
      m_bTransparent(dc.m_bTransparent),
      m_ptCurrent(dc.m_ptCurrent) {
    dc.SelectPen(StartPen());
    dc.SelectBrush(StartBrush());
    dc.m_font = DcFont();
    dc.m_pFontEntry = nullptr;
    dc.m_bPainterHasFont = false;
    dc.m_textColour = QColor(0, 0, 0);
    dc.m_bkColour = QColor(255, 255, 255);
    dc.m_bTransparent = false;
    dc.m_ptCurrent = QPoint();
}

DeviceContext::FreshState::~FreshState() {
    m_dc.SelectPen(m_pen);
    m_dc.SelectBrush(m_brush);
    m_dc.m_font = m_font;
    m_dc.m_pFontEntry = m_pFontEntry;
    m_dc.m_bPainterHasFont = false;
    m_dc.m_textColour = m_textColour;
    m_dc.m_bkColour = m_bkColour;
    m_dc.m_bTransparent = m_bTransparent;
    m_dc.m_ptCurrent = m_ptCurrent;
}

void DeviceContext::StartRecording(DcDisplayList& list) { m_pRecording = &list; }

void DeviceContext::SetDeviceClip(const QRect& rc) {
    const QTransform transform = m_painter.worldTransform();
    m_painter.setWorldTransform(QTransform());
    m_painter.setClipRect(rc);
    m_painter.setWorldTransform(transform);
    FindDirectTarget();
}

QRect DeviceContext::PenExtent(const QPoint* pPoints, int nCount) const {
    QRect rc;
    for (int i = 0; i < nCount; ++i) rc |= QRect(BoundedPoint(pPoints[i]), QSize(1, 1));
    // Wide pens reach half their width beyond the points, dots a whole radius;
    // a unit more covers the rounding of zoomed painting.
    const int nReach = m_pen.style() == Qt::NoPen ? 1 : m_pen.width() / 2 + 2;
    return rc.adjusted(-nReach, -nReach, nReach, nReach);
}

void DeviceContext::RecordSegments(const QPoint* pPoints, int nCount) {
    for (int i = 1; i < nCount; ++i) m_pRecording->Extend(PenExtent(pPoints + i - 1, 2));
}

void DeviceContext::RecordText(int x, int y, const QString& strText, const QRect* pClip) {
    const QString strShown = Printable(strText);
    if (strShown.isEmpty()) return;
    QtFont();
    DcDisplayList& list = *m_pRecording;
    const QPoint pt(BoundedCoordinate(x), BoundedCoordinate(y));
    DcDisplayList::Call& call =
        list.Add(pClip ? DcDisplayList::Kind::ClippedText : DcDisplayList::Kind::Text, &pt, 1);
    call.nFont = list.FontIndex(m_font);
    call.nText = uint32_t(list.m_texts.size());
    list.m_texts.push_back(strText);
    call.colour = m_textColour.rgba();
    call.bkColour = m_bkColour.rgba();
    call.bFlag = m_bTransparent;
    // Glyphs may reach out of their cell: by the glyph image's margin
    // unscaled, by up to half a cell when the painter sets them zoomed.
    const int nCell = m_pFontEntry->nCellHeight;
    const int m = std::max(FontEntry::kImageMargin, nCell / 2) + 1;
    QRect rc = BoundedRect(int64_t(pt.x()) - m, int64_t(pt.y()) - m,
                           int64_t(m_pFontEntry->Width(strShown)) + 2 * m, int64_t(nCell) + 2 * m);
    if (pClip) {
        call.rect = *pClip;
        rc &= *pClip;
    }
    list.Extend(rc);
}

void DeviceContext::Replay(const DcDisplayList& list, const QRect& rcVisibleArea) {
    using Kind = DcDisplayList::Kind;
    // A line kept one pixel wide under a zoom that shrinks may set a pixel
    // up to a pixel beyond the extent it was recorded with: the calls that
    // reach that far are drawn too (the painter's clip keeps them in the area).
    QRect rcVisible = rcVisibleArea;
    if (!rcVisible.isEmpty() && m_dPixelsPerUnit < 1.0) {
        const int nPixel = int(std::ceil(1.0 / std::max(m_dPixelsPerUnit, 1e-3)));
        rcVisible.adjust(-nPixel, -nPixel, nPixel, nPixel);
    }
    // The list's pen and brush in the context, by index: selecting a pen costs more than most calls.
    int nPen = -1;
    int nBrush = -1;
    auto pen = [&](uint16_t n) {
        if (n == nPen) return;
        SelectPen(list.m_pens[n]);
        nPen = n;
    };
    auto brush = [&](uint16_t n) {
        if (n == nBrush) return;
        SelectBrush(list.m_brushes[n]);
        nBrush = n;
    };
    for (const DcDisplayList::Call& call : list.m_calls) {
        if (call.kind != Kind::Xor && !rcVisible.isEmpty() && !rcVisible.intersects(call.extent)) continue;
        const QPoint* pPoints = list.m_points.data() + call.nFirst;
        const int nCount = int(call.nCount);
        switch (call.kind) {
            case Kind::Line:
                pen(call.nPen);
                MoveTo(pPoints[0]);
                LineTo(pPoints[1]);
                break;
            case Kind::Polyline:
                pen(call.nPen);
                PolylineWithin(pPoints, nCount, rcVisible);
                break;
            case Kind::Polygon:
                pen(call.nPen);
                brush(call.nBrush);
                Polygon(pPoints, nCount);
                break;
            case Kind::Ellipse:
                pen(call.nPen);
                brush(call.nBrush);
                Ellipse(call.rect.left(), call.rect.top(), call.rect.right(), call.rect.bottom());
                break;
            case Kind::Arc:
                pen(call.nPen);
                MoveTo(pPoints[0]);
                ArcTo(call.rect.left(), call.rect.top(), call.rect.right(), call.rect.bottom(), pPoints[1],
                      pPoints[2], call.bFlag);
                break;
            case Kind::Text:
            case Kind::ClippedText:
                SelectFont(list.m_fonts[call.nFont]);
                SetTextColor(QColor::fromRgba(call.colour));
                SetBkColor(QColor::fromRgba(call.bkColour));
                SetTransparent(call.bFlag);
                if (call.kind == Kind::Text)
                    TextOut(pPoints[0].x(), pPoints[0].y(), list.m_texts[call.nText]);
                else
                    TextOutClipped(pPoints[0].x(), pPoints[0].y(), list.m_texts[call.nText], call.rect);
                break;
            case Kind::Fill:
                FillSolidRect(call.rect, QColor::fromRgba(call.colour));
                break;
            case Kind::Xor:
                SetXorMode(call.bFlag);
                break;
        }
    }
}

void DeviceContext::FillSolidRect(const QRect& rc, QColor colour) {
    if (m_pRecording) {
        DcDisplayList::Call& call = m_pRecording->Add(DcDisplayList::Kind::Fill, nullptr, 0);
        call.rect = rc;
        call.colour = colour.rgba();
        m_pRecording->Extend(rc);
        return;
    }
    FillUnits(rc, colour);
}

void DeviceContext::FindDirectTarget() {
    // Whole units can be written straight into an image that the painter
    // draws on unscaled and unclipped; everything else goes through the painter.
    m_direct = DirectTarget{};
    m_scaled = ScaledTarget{};
    QPaintDevice* pDevice = m_painter.device();
    if (!pDevice || pDevice->devType() != QInternal::Image) return;
    if (m_painter.compositionMode() != QPainter::CompositionMode_SourceOver || m_painter.opacity() != 1.0)
        return;
    const QTransform& t = m_painter.transform();
    auto* pImage = static_cast<QImage*>(pDevice);
    const QImage::Format format = pImage->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32 &&
        format != QImage::Format_ARGB32_Premultiplied)
        return;
    if (!MovesByWholeUnits(t)) {
        FindScaledTarget(*pImage);
        return;
    }
    // The painter holds the image detached while it paints; its pixels are written in place.
    m_direct.pBits = reinterpret_cast<uint32_t*>(const_cast<uchar*>(pImage->constBits()));
    m_direct.nStride = pImage->bytesPerLine() / 4;
    m_direct.dx = int(t.dx());
    m_direct.dy = int(t.dy());
    m_direct.clip = pImage->rect();
    if (m_painter.hasClipping()) {
        // A clip of one rectangle (the view's update area) is honoured here; any other shape goes to the
        // painter.
        const QRegion region = m_painter.clipRegion();
        if (region.rectCount() != 1) {
            m_direct = DirectTarget{};
            return;
        }
        m_direct.clip &= region.boundingRect().translated(m_direct.dx, m_direct.dy);
    }
}

void DeviceContext::FindScaledTarget(QImage& image) {
    const QTransform& t = m_painter.transform();
    if (t.type() > QTransform::TxScale || t.m11() <= 0 || t.m22() <= 0 || t.dx() != std::floor(t.dx()) ||
        t.dy() != std::floor(t.dy()))
        return;
    QRect clip = image.rect();
    if (m_painter.hasClipping()) {
        // One rectangle, set in pixels: it comes back from the painter in units.
        if (m_painter.clipRegion().rectCount() != 1) return;
        const QRectF rc = t.mapRect(m_painter.clipBoundingRect());
        clip &= QRect(QPoint(int(std::lround(rc.left())), int(std::lround(rc.top()))),
                      QPoint(int(std::lround(rc.right())) - 1, int(std::lround(rc.bottom())) - 1));
    }
    m_scaled.pBits = reinterpret_cast<uint32_t*>(const_cast<uchar*>(image.constBits()));
    m_scaled.nStride = image.bytesPerLine() / 4;
    m_scaled.clip = clip;
    m_scaled.transform = t;
}

QRect DeviceContext::ScaledPixels(const QTransform& transform, const QRect& rc, Cover cover) {
    // The painter fills an aliased rectangle under a scale from its mapped
    // edges, each rounded to the nearest pixel edge (halves up).
    const auto bounded = [](double d) { return std::clamp(d, -1e9, 1e9); };
    const auto edge = [&](double d) { return int(std::floor(bounded(d) + 0.5)); };
    // One axis: the pixels [first, end) from the units [nFrom, nTo).
    const auto axis = [&](int nFrom, int nTo, double dScale, double dMove, int& nFirst, int& nEnd) {
        // Worked out as the transform maps a rectangle: the corner, then the size.
        double a = nFrom * dScale + dMove;
        double b = a + (double(nTo) - nFrom) * dScale;
        if (a > b) std::swap(a, b);
        nFirst = edge(a);
        nEnd = edge(b);
        // A stroke narrower than a pixel that holds no pixel centre still
        // sets the pixel that holds its own centre. Where it holds a centre,
        // that is the same pixel, so a stroke keeps its place at every zoom.
        if (cover == Cover::Stroke && nEnd <= nFirst) {
            nFirst = int(std::floor(bounded((a + b) / 2)));
            nEnd = nFirst + 1;
        }
    };
    int left, right, top, bottom;
    axis(rc.left(), rc.right() + 1, transform.m11(), transform.dx(), left, right);
    axis(rc.top(), rc.bottom() + 1, transform.m22(), transform.dy(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}

void DeviceContext::FillScaled(const QRect& rc, uint32_t argb, Cover cover) {
    const QRect pixels = ScaledPixels(m_scaled.transform, rc, cover) & m_scaled.clip;
    if (pixels.isEmpty()) return;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        std::fill_n(m_scaled.pBits + qsizetype(y) * m_scaled.nStride + pixels.left(), pixels.width(), argb);
}

void DeviceContext::FillUnits(const QRect& rc, QColor colour, Cover cover) {
    if (rc.isEmpty()) return;
    if (m_scaled.pBits && colour.alpha() == 255) {
        FillScaled(rc, colour.rgba(), cover);
        return;
    }
    if (!m_direct.pBits || colour.alpha() != 255) {
        const QTransform transform = m_painter.worldTransform();
        if (cover == Cover::Stroke && m_dPixelsPerUnit < 1.0 && transform.type() <= QTransform::TxScale) {
            // The painter would round a thin band away: its pixels are filled as they are.
            m_painter.setWorldTransform(QTransform());
            m_painter.fillRect(ScaledPixels(transform, rc, cover), colour);
            m_painter.setWorldTransform(transform);
            return;
        }
        m_painter.fillRect(rc, colour);
        return;
    }
    const QRect& clip = m_direct.clip;
    const int left = std::max(rc.left() + m_direct.dx, clip.left());
    const int right = std::min(rc.right() + 1 + m_direct.dx, clip.right() + 1);
    const int top = std::max(rc.top() + m_direct.dy, clip.top());
    const int bottom = std::min(rc.bottom() + 1 + m_direct.dy, clip.bottom() + 1);
    if (left >= right || top >= bottom) return;
    const uint32_t argb = colour.rgba();
    for (int y = top; y < bottom; ++y)
        std::fill_n(m_direct.pBits + qsizetype(y) * m_direct.nStride + left, right - left, argb);
}

void DeviceContext::WriteRun(int x, int y, int n, uint32_t argb) {
    x += m_direct.dx;
    y += m_direct.dy;
    const QRect& clip = m_direct.clip;
    if (y < clip.top() || y > clip.bottom()) return;
    const int left = std::max(x, clip.left());
    const int right = std::min(x + n, clip.right() + 1);
    if (left < right)
        std::fill_n(m_direct.pBits + qsizetype(y) * m_direct.nStride + left, right - left, argb);
}

void DeviceContext::ApplyPenAndBrush() {
    if (!m_bPainterHasPen) {
        if (!m_savedPen) m_savedPen = m_painter.pen();
        m_painter.setPen(PainterPen());
        m_bPainterHasPen = true;
    }
    if (!m_bPainterHasBrush) {
        if (!m_savedBrush) m_savedBrush = m_painter.brush();
        m_painter.setBrush(m_brush);
        m_bPainterHasBrush = true;
    }
}

QPen DeviceContext::SolidPen(QColor colour, int nWidth) {
    // A diagram uses a handful of pens; they are made once and shared.
    struct CachedPen {
        QRgb rgb;
        int nWidth;
        QPen pen;
    };
    static std::vector<CachedPen> cache;
    const QRgb rgb = colour.rgba();
    for (const CachedPen& c : cache)
        if (c.rgb == rgb && c.nWidth == nWidth) return c.pen;
    QPen pen(colour, std::max(1, nWidth));
    if (nWidth > 1) {
        // Wide pens are geometric with round ends and joins.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    } else {
        // A one-unit line leaves out its last point.
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    }
    if (cache.size() < 64) cache.push_back({rgb, nWidth, pen});
    return pen;
}

QPen DeviceContext::DottedPen(QColor colour) {
    QPen pen(colour, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    return pen;
}

QPen DeviceContext::PenForTransform(const QPen& pen, const QTransform& transform) {
    return PenForScale(pen, PixelsPerUnit(transform));
}

bool DeviceContext::ThinnerThanAPixel(const QPen& pen, double dPixelsPerUnit) {
    return pen.style() != Qt::NoPen && !pen.isCosmetic() && pen.widthF() * dPixelsPerUnit < 1.0;
}

QPen DeviceContext::PenForScale(const QPen& pen, double dPixelsPerUnit) {
    if (!ThinnerThanAPixel(pen, dPixelsPerUnit)) return pen;
    // One pixel across whatever the zoom; a dash pattern counts in pixels then.
    QPen thin(pen);
    thin.setCosmetic(true);
    thin.setWidth(1);
    return thin;
}

const QPen& DeviceContext::PainterPen() {
    if (!ThinnerThanAPixel(m_pen, m_dPixelsPerUnit)) return m_pen;
    // Made once for each pen of a paint: a paint draws with a handful, and a
    // new pen costs an allocation.
    for (const auto& [source, thin] : m_thinPens)
        if (source == m_pen) return thin;
    if (m_thinPens.size() >= kMaxThinPens) m_thinPens.clear();
    return m_thinPens.emplace_back(m_pen, PenForScale(m_pen, m_dPixelsPerUnit)).second;
}

QPen DeviceContext::SelectPen(const QPen& pen) {
    QPen old = m_pen;
    m_pen = pen;
    m_bPainterHasPen = false;
    return old;
}

QBrush DeviceContext::SelectBrush(const QBrush& brush) {
    QBrush old = m_brush;
    m_brush = brush;
    m_bPainterHasBrush = false;
    return old;
}

DcFont DeviceContext::SelectFont(const DcFont& font) {
    DcFont old = m_font;
    if (!(font == m_font) || !m_pFontEntry) {
        m_font = font;
        m_pFontEntry = RealiseFont(font);
        m_bPainterHasFont = false;
    }
    return old;
}

const QFont& DeviceContext::QtFont() {
    if (!m_pFontEntry) SelectFont(m_font);
    return m_pFontEntry->qfont;
}

QColor DeviceContext::SetTextColor(QColor colour) {
    QColor old = m_textColour;
    m_textColour = colour;
    return old;
}

bool DeviceContext::SetTransparent(bool bTransparent) {
    const bool bOld = m_bTransparent;
    m_bTransparent = bTransparent;
    return bOld;
}

QColor DeviceContext::SetBkColor(QColor colour) {
    QColor old = m_bkColour;
    m_bkColour = colour;
    return old;
}

void DeviceContext::SetXorMode(bool bXor) {
    if (m_pRecording) {
        m_pRecording->Add(DcDisplayList::Kind::Xor, nullptr, 0).bFlag = bXor;
        return;
    }
    m_painter.setCompositionMode(bXor ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
    FindDirectTarget();
}

void DeviceContext::LineTo(int x, int y) {
    const QPoint ptEnd(x, y);
    if (m_pRecording) {
        if (m_pen.style() != Qt::NoPen) {
            const QPoint points[2] = {m_ptCurrent, ptEnd};
            m_pRecording->Add(DcDisplayList::Kind::Line, points, 2).nPen = m_pRecording->PenIndex(m_pen);
            m_pRecording->Extend(PenExtent(points, 2));
        }
        m_ptCurrent = ptEnd;
        return;
    }
    if (m_pen.style() != Qt::NoPen) {
        if (ptEnd == m_ptCurrent) {
            if (m_pen.width() > 1) DrawDot(x, y, m_pen.width(), m_pen.color());
        } else if (!FillOrthogonal(m_ptCurrent, ptEnd) && !FillSlanted(m_ptCurrent, ptEnd)) {
            ApplyPenAndBrush();
            m_painter.drawLine(m_ptCurrent, ptEnd);
        }
    }
    m_ptCurrent = ptEnd;
}

namespace {

// One row of units of a disc, relative to the disc's point.
struct DiscRow {
    int dy;
    int nLeft;
    int nCount;
};

// A disc of whole units: units d / 2 left of and above the point up to
// d - 1 further, each taken when its centre lies within d / 2 of the disc's centre.
std::vector<DiscRow> MakeDisc(int nDiameter) {
    std::vector<DiscRow> rows;
    const int nFirst = -nDiameter / 2;
    const double dCentre = nFirst + (nDiameter - 1) / 2.0;
    const double dR2 = nDiameter * nDiameter / 4.0;
    for (int dy = nFirst; dy < nFirst + nDiameter; ++dy) {
        int nLeft = 0;
        int nCount = 0;
        for (int dx = nFirst; dx < nFirst + nDiameter; ++dx) {
            const double ex = dx - dCentre;
            const double ey = dy - dCentre;
            if (ex * ex + ey * ey <= dR2) {
                if (nCount == 0) nLeft = dx;
                ++nCount;
            }
        }
        if (nCount > 0) rows.push_back({dy, nLeft, nCount});
    }
    return rows;
}

// The discs of the pen widths drawings use, made once; wider ones each time.
constexpr int kKeptDiscs = 16;
const std::vector<DiscRow>& KeptDisc(int nDiameter) {
    static const std::array<std::vector<DiscRow>, kKeptDiscs + 1> discs = [] {
        std::array<std::vector<DiscRow>, kKeptDiscs + 1> made;
        for (int d = 0; d <= kKeptDiscs; ++d) made[size_t(d)] = MakeDisc(d);
        return made;
    }();
    return discs[size_t(nDiameter)];
}

}  // namespace

void DeviceContext::DrawDot(int x, int y, int nDiameter, QColor colour) {
    x = BoundedCoordinate(x);
    y = BoundedCoordinate(y);
    auto fill = [&](const std::vector<DiscRow>& rows) {
        for (const DiscRow& row : rows)
            FillUnits(QRect(x + row.nLeft, y + row.dy, row.nCount, 1), colour, Cover::Stroke);
    };
    if (nDiameter >= 0 && nDiameter <= kKeptDiscs)
        fill(KeptDisc(nDiameter));
    else
        fill(MakeDisc(nDiameter));
}

void DeviceContext::Polyline(std::initializer_list<QPoint> points) {
    Polyline(points.begin(), int(points.size()));
}

void DeviceContext::Polyline(const QPoint* pPoints, int nCount) { PolylineWithin(pPoints, nCount, QRect()); }

void DeviceContext::PolylineWithin(const QPoint* pPoints, int nCount, const QRect& rcVisible) {
    if (nCount < 2 || m_pen.style() == Qt::NoPen) return;
    if (m_pRecording) {
        DcDisplayList::Call& call = m_pRecording->Add(DcDisplayList::Kind::Polyline, pPoints, nCount);
        call.nPen = m_pRecording->PenIndex(m_pen);
        // Each segment sets its own units below, whatever the zoom, and
        // setting them twice sets them alike.
        bool bApart = m_pen.width() <= kMaxFilledWidth && m_pen.style() == Qt::SolidLine &&
                      m_pen.color().alpha() == 255;
        for (int i = 1; i < nCount && bApart; ++i)
            bApart = pPoints[i].x() == pPoints[i - 1].x() || pPoints[i].y() == pPoints[i - 1].y();
        call.bFlag = bApart;
        RecordSegments(pPoints, nCount);
        return;
    }
    if (m_pen.width() <= kMaxFilledWidth && m_pen.style() == Qt::SolidLine) {
        // One-unit lines of any slant, and wider ones that are all upright, are set unit by unit.
        bool bSettable = true;
        for (int i = 1; i < nCount && bSettable; ++i)
            bSettable = (m_pen.width() <= 1 && m_bWholeUnits) || pPoints[i].x() == pPoints[i - 1].x() ||
                        pPoints[i].y() == pPoints[i - 1].y();
        if (bSettable) {
            // Each segment sets its own units: one that reaches no visible unit
            // (its band and a rounding unit around it) is left out.
            const int nReach = m_pen.width() + 2;
            for (int i = 1; i < nCount; ++i) {
                if (!rcVisible.isEmpty() &&
                    !rcVisible.intersects(QRect(pPoints[i - 1], pPoints[i])
                                              .normalized()
                                              .adjusted(-nReach, -nReach, nReach, nReach)))
                    continue;
                if (FillOrthogonal(pPoints[i - 1], pPoints[i]) || FillSlanted(pPoints[i - 1], pPoints[i]))
                    continue;
                ApplyPenAndBrush();
                m_painter.drawLine(pPoints[i - 1], pPoints[i]);
            }
            return;
        }
    }
    ApplyPenAndBrush();
    m_painter.drawPolyline(pPoints, nCount);
}

bool DeviceContext::FillOrthogonal(QPoint a, QPoint b) {
    // A narrow wide pen on a horizontal or vertical segment covers a band of
    // whole units; the round ends of a pen this narrow are squares. Filling the
    // band is exact and far cheaper than stroking the outline.
    const int w = m_pen.width();
    if (w > kMaxFilledWidth || m_pen.style() != Qt::SolidLine || (a.x() != b.x() && a.y() != b.y()))
        return false;
    // Ends from a damaged file: far outside the device, where the band is cut anyway.
    a = BoundedPoint(a);
    b = BoundedPoint(b);
    if (w <= 1) {
        // One unit wide: every point but the last.
        if (a == b) return true;
        const int dx = b.x() > a.x() ? 1 : (b.x() < a.x() ? -1 : 0);
        const int dy = b.y() > a.y() ? 1 : (b.y() < a.y() ? -1 : 0);
        const QPoint last = b - QPoint(dx, dy);
        FillUnits(QRect(QPoint(std::min(a.x(), last.x()), std::min(a.y(), last.y())),
                        QPoint(std::max(a.x(), last.x()), std::max(a.y(), last.y()))),
                  m_pen.color(), Cover::Stroke);
        return true;
    }
    const int nOffset = w / 2;
    const int left = std::min(a.x(), b.x()) - nOffset;
    const int top = std::min(a.y(), b.y()) - nOffset;
    const int right = std::max(a.x(), b.x()) - nOffset + w;
    const int bottom = std::max(a.y(), b.y()) - nOffset + w;
    FillUnits(QRect(left, top, right - left, bottom - top), m_pen.color(), Cover::Stroke);
    return true;
}

bool DeviceContext::FillSlanted(QPoint a, QPoint b) {
    // A one-unit line at a slant, as the original's line drawing sets it: one
    // unit per step along the longer axis, the nearest unit across it, from
    // the first point up to but not including the last, whichever way the
    // line runs. The painter leaves out one end or the other by direction.
    // Under a zoom the painter draws (a scaled unit is no longer one pixel).
    // A line longer than any the device can show (from a damaged file) is
    // left to the painter too, which clips it instead of setting its units.
    if (m_pen.width() > 1 || m_pen.style() != Qt::SolidLine || !m_bWholeUnits) return false;
    const int64_t dx = int64_t(b.x()) - a.x();
    const int64_t dy = int64_t(b.y()) - a.y();
    const int64_t n = std::max(std::abs(dx), std::abs(dy));
    if (n > kMaxSetUnits) return false;
    const QColor colour = m_pen.color();
    // Rounded to the nearest unit, halves away from the first point.
    auto along = [n](int64_t d, int64_t i) {
        const int64_t twice = 2 * std::abs(d) * i + n;
        return (d < 0 ? -1 : 1) * (twice / (2 * n));
    };
    for (int64_t i = 0; i < n; ++i)
        FillUnits(QRect(int(a.x() + along(dx, i)), int(a.y() + along(dy, i)), 1, 1), colour, Cover::Stroke);
    return true;
}

void DeviceContext::Polygon(std::initializer_list<QPoint> points) {
    Polygon(points.begin(), int(points.size()));
}

void DeviceContext::Polygon(const QPoint* pPoints, int nCount) {
    if (nCount < 2) return;
    if (m_pRecording) {
        DcDisplayList::Call& call = m_pRecording->Add(DcDisplayList::Kind::Polygon, pPoints, nCount);
        call.nPen = m_pRecording->PenIndex(m_pen);
        call.nBrush = m_pRecording->BrushIndex(m_brush);
        m_pRecording->Extend(PenExtent(pPoints, nCount));
        return;
    }
    if (FillRectangle(pPoints, nCount)) return;
    ApplyPenAndBrush();
    m_painter.drawPolygon(pPoints, nCount, Qt::OddEvenFill);
}

bool DeviceContext::FillRectangle(const QPoint* p, int nCount) {
    // Block bodies, handles and marks are upright rectangles: their fill
    // covers the units inside (right and bottom edges excluded) and the pen
    // outlines all four edges, as the general polygon would, at a fraction of
    // its cost.
    if (nCount == 5 && p[4] == p[0]) nCount = 4;
    if (nCount != 4 || m_brush.style() != Qt::SolidPattern) return false;
    if (m_pen.style() != Qt::NoPen && m_pen.width() > 1) return false;
    const bool bVerticalFirst =
        p[0].x() == p[1].x() && p[1].y() == p[2].y() && p[2].x() == p[3].x() && p[3].y() == p[0].y();
    const bool bHorizontalFirst =
        p[0].y() == p[1].y() && p[1].x() == p[2].x() && p[2].y() == p[3].y() && p[3].x() == p[0].x();
    if (!bVerticalFirst && !bHorizontalFirst) return false;
    const int left = std::min(p[0].x(), p[2].x());
    const int right = std::max(p[0].x(), p[2].x());
    const int top = std::min(p[0].y(), p[2].y());
    const int bottom = std::max(p[0].y(), p[2].y());
    if (right > left && bottom > top)
        FillUnits(QRect(left, top, right - left, bottom - top), m_brush.color());
    if (m_pen.style() != Qt::NoPen) {
        const QColor c = m_pen.color();
        FillUnits(QRect(left, top, right - left + 1, 1), c, Cover::Stroke);
        FillUnits(QRect(left, bottom, right - left + 1, 1), c, Cover::Stroke);
        FillUnits(QRect(left, top, 1, bottom - top + 1), c, Cover::Stroke);
        FillUnits(QRect(right, top, 1, bottom - top + 1), c, Cover::Stroke);
    }
    return true;
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom) {
    if (m_pRecording) {
        const QPoint corners[2] = {QPoint(left, top), QPoint(right, bottom)};
        DcDisplayList::Call& call = m_pRecording->Add(DcDisplayList::Kind::Ellipse, nullptr, 0);
        call.rect = QRect(QPoint(left, top), QPoint(right, bottom));
        call.nPen = m_pRecording->PenIndex(m_pen);
        call.nBrush = m_pRecording->BrushIndex(m_brush);
        m_pRecording->Extend(PenExtent(corners, 2));
        return;
    }
    ApplyPenAndBrush();
    // The figure keeps inside the rectangle, its right and bottom edges
    // excluded; the painter's outline of a w x h rectangle covers w + 1 units.
    m_painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

QPoint DeviceContext::ArcEnd(int left, int top, int right, int bottom, QPoint ptEnd) {
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double cx = left + rx;
    const double cy = top + ry;
    // The angle in degrees and back, as the arc is drawn.
    const double dEnd = std::atan2((cy - ptEnd.y()) * rx, (ptEnd.x() - cx) * ry) * 180.0 / std::numbers::pi;
    const double t = dEnd * std::numbers::pi / 180.0;
    return QPoint(int(std::lround(cx + rx * std::cos(t))), int(std::lround(cy - ry * std::sin(t))));
}

void DeviceContext::ArcTo(int left, int top, int right, int bottom, QPoint ptStart, QPoint ptEnd,
                          bool bClockwise) {
    if (m_pRecording) {
        const QPoint points[3] = {m_ptCurrent, ptStart, ptEnd};
        DcDisplayList::Call& call = m_pRecording->Add(DcDisplayList::Kind::Arc, points, 3);
        call.rect = QRect(QPoint(left, top), QPoint(right, bottom));
        call.bFlag = bClockwise;
        call.nPen = m_pRecording->PenIndex(m_pen);
        const QPoint corners[3] = {QPoint(left, top), QPoint(right, bottom), m_ptCurrent};
        m_pRecording->Extend(PenExtent(corners, 3));
        m_ptCurrent = ArcEnd(left, top, right, bottom, ptEnd);
        return;
    }
    const double rx = (right - left) / 2.0;
    const double ry = (bottom - top) / 2.0;
    const double cx = left + rx;
    const double cy = top + ry;
    // Parameter angle (degrees, counter-clockwise on the page) where the radial through pt meets the ellipse.
    auto angleOf = [&](QPoint pt) {
        return std::atan2((cy - pt.y()) * rx, (pt.x() - cx) * ry) * 180.0 / std::numbers::pi;
    };
    const double dStart = angleOf(ptStart);
    const double dEnd = angleOf(ptEnd);
    double dSweep = bClockwise ? dStart - dEnd : dEnd - dStart;
    while (dSweep <= 0) dSweep += 360.0;
    if (bClockwise) dSweep = -dSweep;
    QPainterPath path(m_ptCurrent);
    path.arcTo(QRectF(left, top, right - left, bottom - top), dStart, dSweep);
    m_painter.strokePath(path, PainterPen());
    m_ptCurrent = ArcEnd(left, top, right, bottom, ptEnd);
}

void DeviceContext::TextOut(int x, int y, const QString& strText) {
    if (m_pRecording) {
        RecordText(x, y, strText, nullptr);
        return;
    }
    if (t_pTextLog) t_pTextLog->entries.push_back({x, y, strText, m_font, m_textColour});
    const QString strShown = Printable(strText);
    if (strShown.isEmpty()) return;
    // Positions from a file: bounded, so that the box below cannot overflow.
    x = BoundedCoordinate(x);
    y = BoundedCoordinate(y);
    QtFont();
    // Measured once, and only where the width is needed: looking a text up costs more than drawing it.
    int nWidth = -1;
    if (!m_bTransparent) {
        nWidth = m_pFontEntry->Width(strShown);
        FillUnits(BoundedRect(x, y, nWidth, m_pFontEntry->nCellHeight), m_bkColour);
    }
    const bool bDirect = m_direct.pBits && m_textColour.alpha() == 255;
    if (bDirect && nWidth < 0) nWidth = m_pFontEntry->Width(strShown);
    const int m = FontEntry::kImageMargin;
    const int64_t nBoxWidth = int64_t(nWidth) + 2 * m;
    const int64_t nBoxHeight = int64_t(m_pFontEntry->nCellHeight) + 2 * m;
    // The glyph image of a text of a large font and many characters (a
    // damaged file's comment) would take gigabytes: such a text is left to
    // the painter, which clips it to the device.
    if (bDirect && nBoxWidth * nBoxHeight <= kMaxGlyphImagePixels) {
        // Unscaled into an image: the glyph pixels of the text, set once and kept.
        const int x0 = x - m + m_direct.dx;
        const int y0 = y - m + m_direct.dy;
        const QRect box = BoundedRect(x0, y0, nBoxWidth, nBoxHeight);
        if (!m_direct.clip.intersects(box)) return;
        const uint32_t argb = m_textColour.rgba();
        const FontEntry::Glyphs& glyphs = m_pFontEntry->GlyphsOf(strShown);
        if (m_direct.clip.contains(box)) {
            // The whole text lies inside: no run needs clipping.
            for (const FontEntry::Run& run : glyphs.runs)
                std::fill_n(m_direct.pBits + qsizetype(y0 + run.y) * m_direct.nStride + x0 + run.x, run.n,
                            argb);
        } else {
            for (const FontEntry::Run& run : glyphs.runs) WriteRun(x - m + run.x, y - m + run.y, run.n, argb);
        }
        return;
    }
    ApplyPenAndBrush();
    if (!m_bPainterHasFont) {
        // The painter sets the glyphs itself here and needs the font.
        if (!m_savedFont) m_savedFont = m_painter.font();
        m_painter.setFont(m_pFontEntry->qfont);
        m_bPainterHasFont = true;
    }
    m_painter.setPen(m_textColour);
    m_bPainterHasPen = false;
    m_painter.drawStaticText(QPointF(x, y), m_pFontEntry->Prepared(strShown, m_painter.transform()));
}

QSize DeviceContext::GetTextExtent(const QString& strText) {
    QtFont();
    return QSize(m_pFontEntry->ShownWidth(strText), m_pFontEntry->nCellHeight);
}

QSize DeviceContext::TextExtentIn(const DcFont& font, const QString& strText) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const int nHeight = std::max(1, std::abs(font.nHeight));
        return QSize(int(Printable(strText).size()) * (font.nWidth > 0 ? font.nWidth : nHeight / 2), nHeight);
    }
    FontEntry* pEntry = RealiseFont(font);
    return QSize(pEntry->ShownWidth(strText), pEntry->nCellHeight);
}

QRect DeviceContext::TextInkIn(const DcFont& font, const QString& strText) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return QRect();
    const QString strShown = Printable(strText);
    if (strShown.isEmpty()) return QRect();
    FontEntry* pEntry = RealiseFont(font);
    // A text too long for a glyph image (a damaged file's comment) counts as its cell.
    const int m = FontEntry::kImageMargin;
    const int nWidth = pEntry->Width(strShown);
    if ((int64_t(nWidth) + 2 * m) * (int64_t(pEntry->nCellHeight) + 2 * m) > kMaxGlyphImagePixels)
        return QRect(0, 0, nWidth, pEntry->nCellHeight);
    return pEntry->GlyphsOf(strShown).ink;
}

void DeviceContext::DrawText(const QString& strText, const QRect& rc, uint32_t nFormat) {
    if (strText.isEmpty() || rc.isEmpty()) return;
    const bool bSingleLine = (nFormat & DT_SINGLELINE) != 0;
    const QStringList lines =
        bSingleLine ? QStringList{strText} : strText.split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    const int nLineHeight = GetTextExtent(QStringLiteral(" ")).height();
    int y = rc.top();
    if (bSingleLine && (nFormat & DT_VCENTER))
        y = rc.top() + (rc.height() - nLineHeight) / 2;
    else if (bSingleLine && (nFormat & DT_BOTTOM))
        y = rc.bottom() + 1 - nLineHeight;
    for (QString strLine : lines) {
        int nWidth = GetTextExtent(strLine).width();
        if (bSingleLine && (nFormat & DT_END_ELLIPSIS) && nWidth > rc.width()) {
            // The longest start of the text that still fits with the ellipsis.
            const QString strDots = QStringLiteral("...");
            QString strCut = strLine;
            do {
                strCut.chop(1);
                nWidth = GetTextExtent(strCut + strDots).width();
            } while (!strCut.isEmpty() && nWidth > rc.width());
            strLine = strCut + strDots;
        }
        int x = rc.left();
        if (nFormat & DT_CENTER)
            x = rc.left() + (rc.width() - nWidth) / 2;
        else if (nFormat & DT_RIGHT)
            x = rc.right() + 1 - nWidth;
        if (nFormat & DT_NOCLIP)
            TextOut(x, y, strLine);
        else
            TextOutClipped(x, y, strLine, rc);
        y += nLineHeight;
    }
}

void DeviceContext::TextOutClipped(int x, int y, const QString& strText, const QRect& rcClip) {
    if (m_pRecording) {
        RecordText(x, y, strText, &rcClip);
        return;
    }
    if (m_direct.pBits) {
        const QRect saved = m_direct.clip;
        m_direct.clip &= rcClip.translated(m_direct.dx, m_direct.dy);
        TextOut(x, y, strText);
        m_direct.clip = saved;
        return;
    }
    const bool bHadClip = m_painter.hasClipping();
    const QRegion oldClip = bHadClip ? m_painter.clipRegion() : QRegion();
    m_painter.setClipRect(rcClip, bHadClip ? Qt::IntersectClip : Qt::ReplaceClip);
    // The text's background is filled by the painter then, within this clip.
    const ScaledTarget scaled = std::exchange(m_scaled, ScaledTarget{});
    TextOut(x, y, strText);
    m_scaled = scaled;
    if (bHadClip)
        m_painter.setClipRegion(oldClip);
    else
        m_painter.setClipping(false);
}

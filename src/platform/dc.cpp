#include "platform/dc.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <algorithm>
#include <map>
#include <memory>
#include <numbers>
#include <tuple>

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

}  // namespace

// A realised font: the Qt font scaled to the requested cell height and
// stretched to the requested average character width, with its ascent.
struct DeviceContext::FontEntry {
    QFont qfont;
    double dAscent = 0;
    int nCellHeight = 0;
    std::unique_ptr<QFontMetricsF> pMetrics;
};

// Fonts are realised once per description and kept for the run: measuring a
// font is far dearer than drawing with it, and a diagram uses a few dozen.
const DeviceContext::FontEntry* DeviceContext::RealiseFont(const DcFont& font) {
    using FontKey = std::tuple<int, int, int, bool, QString>;
    static std::map<FontKey, std::unique_ptr<DeviceContext::FontEntry>> cache;
    const FontKey key{font.nHeight, font.nWidth, font.nWeight, font.bFixedPitch, font.strFace};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();

    auto entry = std::make_unique<DeviceContext::FontEntry>();
    QFont f(FamilyFor(font));
    f.setStyleHint(font.bFixedPitch ? QFont::Monospace : QFont::SansSerif);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    f.setWeight(QFont::Weight(std::clamp(font.nWeight == 0 ? 400 : font.nWeight, 1, 1000)));
    // Cell height = ascent + descent; find the pixel size that gives it.
    const int nHeight = std::max(1, std::abs(font.nHeight));
    f.setPixelSize(100);
    const QFontMetricsF m100(f);
    const double dRatio = (m100.ascent() + m100.descent()) / 100.0;
    f.setPixelSize(std::max(1, int(std::lround(nHeight / dRatio))));
    if (font.nWidth > 0) {
        const QFontMetricsF m(f);
        const double dAverage = font.bFixedPitch ? m.horizontalAdvance(QLatin1Char('0')) : m.averageCharWidth();
        if (dAverage > 0) f.setStretch(std::clamp(int(std::lround(100.0 * font.nWidth / dAverage)), 1, 4000));
    }
    entry->qfont = f;
    entry->pMetrics = std::make_unique<QFontMetricsF>(f);
    entry->dAscent = entry->pMetrics->ascent();
    entry->nCellHeight = nHeight;
    const auto* p = entry.get();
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

DeviceContext::DeviceContext(QPainter& painter) : m_painter(painter) {
    m_painter.save();
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_pen = SolidPen(Qt::black);
    m_brush = QBrush(Qt::white);
    m_painter.setPen(m_pen);
    m_painter.setBrush(m_brush);
}

DeviceContext::~DeviceContext() { m_painter.restore(); }

QPen DeviceContext::SolidPen(QColor colour, int nWidth) {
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
    return pen;
}

QPen DeviceContext::DottedPen(QColor colour) {
    QPen pen(colour, 1, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1, 1});
    return pen;
}

QPen DeviceContext::SelectPen(const QPen& pen) {
    QPen old = m_pen;
    m_pen = pen;
    m_painter.setPen(m_pen);
    return old;
}

QBrush DeviceContext::SelectBrush(const QBrush& brush) {
    QBrush old = m_brush;
    m_brush = brush;
    m_painter.setBrush(m_brush);
    return old;
}

DcFont DeviceContext::SelectFont(const DcFont& font) {
    DcFont old = m_font;
    if (!(font == m_font) || !m_pFontEntry) {
        m_font = font;
        m_pFontEntry = RealiseFont(font);
        m_painter.setFont(m_pFontEntry->qfont);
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
    m_painter.setCompositionMode(bXor ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
}

void DeviceContext::LineTo(int x, int y) {
    const QPoint ptEnd(x, y);
    if (m_pen.style() != Qt::NoPen) {
        if (ptEnd == m_ptCurrent) {
            if (m_pen.width() > 1) DrawDot(x, y, m_pen.width(), m_pen.color());
        } else {
            m_painter.drawLine(m_ptCurrent, ptEnd);
        }
    }
    m_ptCurrent = ptEnd;
}

void DeviceContext::DrawDot(int x, int y, int nDiameter, QColor colour) {
    // A disc of whole units: units d / 2 left of and above the point up to
    // d - 1 further, each taken when its centre lies within d / 2 of the disc's centre.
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
        if (nCount > 0) m_painter.fillRect(QRect(x + nLeft, y + dy, nCount, 1), colour);
    }
}

void DeviceContext::Polyline(std::initializer_list<QPoint> points) { Polyline(points.begin(), int(points.size())); }

void DeviceContext::Polyline(const QPoint* pPoints, int nCount) {
    if (nCount < 2 || m_pen.style() == Qt::NoPen) return;
    m_painter.drawPolyline(pPoints, nCount);
}

void DeviceContext::Polygon(std::initializer_list<QPoint> points) { Polygon(points.begin(), int(points.size())); }

void DeviceContext::Polygon(const QPoint* pPoints, int nCount) {
    if (nCount < 2) return;
    m_painter.drawPolygon(pPoints, nCount, Qt::OddEvenFill);
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom) {
    m_painter.drawEllipse(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)));
}

void DeviceContext::ArcTo(int left, int top, int right, int bottom, QPoint ptStart, QPoint ptEnd, bool bClockwise) {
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
    m_painter.strokePath(path, m_pen);
    const double t = dEnd * std::numbers::pi / 180.0;
    m_ptCurrent = QPoint(int(std::lround(cx + rx * std::cos(t))), int(std::lround(cy - ry * std::sin(t))));
}

void DeviceContext::TextOut(int x, int y, const QString& strText) {
    if (t_pTextLog) t_pTextLog->entries.push_back({x, y, strText, m_font, m_textColour});
    const QString strShown = Printable(strText);
    if (strShown.isEmpty()) return;
    QtFont();
    if (!m_bTransparent) {
        const QSize size = GetTextExtent(strShown);
        m_painter.fillRect(QRect(x, y, size.width(), size.height()), m_bkColour);
    }
    m_painter.setPen(m_textColour);
    m_painter.drawText(QPointF(x, y + m_pFontEntry->dAscent), strShown);
    m_painter.setPen(m_pen);
}

QSize DeviceContext::GetTextExtent(const QString& strText) {
    QtFont();
    const QString strShown = Printable(strText);
    return QSize(int(std::lround(m_pFontEntry->pMetrics->horizontalAdvance(strShown))), m_pFontEntry->nCellHeight);
}

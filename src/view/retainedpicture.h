#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/diagramrect.h"
#include "platform/dcdisplaylist.h"
#include "view/damagetiles.h"
#include "view/diagramcanvas.h"

class CViewEditor;
class IDiagramScan;

// The picture a diagram view shows, kept from paint to paint. Each object's
// drawing is kept as a display list with the area of the picture it covers,
// beside what it was drawn from (the object's fields, what its drawing
// depends on outside them). A paint asks every object in paint order whether
// it changed and records the drawings of those that did; then only the
// areas where their old and new drawings may differ are painted again: the
// background (kept as an image of its own) and every kept drawing that
// reaches them, in paint order, so that the pixels are those of a paint of
// the whole picture. A change of the image, zoom, scroll, pages, mode or
// series paints everything again; a change of the diagram's numbers, names
// or wiring records every drawing anew, since drawings show other objects'
// numbers and names.
class CRetainedPicture {
public:
    CRetainedPicture();
    ~CRetainedPicture();
    CRetainedPicture(const CRetainedPicture&) = delete;
    CRetainedPicture& operator=(const CRetainedPicture&) = delete;

    // Where the picture shows the document: the scroll position (device
    // pixels), the zoom factor and the size of the scrollable area.
    struct Mapping {
        QPoint ptScroll;
        float fZoom = 1.0f;
        QSize extent;
    };

    // Brings the image up to date with the diagram; in simulation with a scan
    // this paint is the scan. Returns the areas of the image painted again.
    std::vector<QRect> Paint(QImage& image, CViewEditor& editor, const Mapping& mapping, IDiagramScan* pScan);
    // Beginning and end of a paint, for callers that draw the objects
    // themselves (Paint draws them with DiagramPainter::DrawContent).
    IDiagramCanvas& BeginPaint(QImage& image, CViewEditor& editor, const Mapping& mapping, bool bSimulating);
    std::vector<QRect> EndPaint();
    // The image no longer holds what the last paint left in it (a new one of
    // the same size, for instance): the next paint paints the whole picture.
    void Forget() { m_bValid = false; }

private:
    class Canvas;
    friend class Canvas;

    enum class Kind : uint8_t { kBlock, kLine, kComment };
    struct Entry {
        Kind kind;
        const void* pObject = nullptr;
        uint64_t nOutside = 0;
        bool bShown = false;            // drawn (not outside the picture)
        QRect rcReach;                  // a line's reach (document units), kept with its fields
        QRect rcImage;                  // the area of the image the drawing covers
        std::vector<std::byte> source;  // the object's fields, as they were drawn
        std::vector<QString> texts;     // its texts, shared so that they cannot change in place
        DcDisplayList drawing;
    };
    // What the whole picture is drawn from.
    struct Key {
        QSize image;
        QPoint ptScroll;
        float fZoom = 0.0f;
        QSize extent;
        DiagramRect base;
        QSize page;
        int nPagesAcross = 0;
        int nPagesDown = 0;
        uint32_t crBackground = 0;
        int nEditMode = 0;
        int nDiagramKind = 0;
        uint16_t wHardwareType = 0;
        bool bSimulating = false;
        bool operator==(const Key&) const = default;
    };

    // The drawing of the entry covers pixels that must be painted again.
    void AddDamage(const Entry& e);
    // The parts of drawings (document units) cover pixels that must be painted again.
    void AddDamage(const std::vector<QRect>& parts);
    // Paints the areas of the image (device pixels) from the kept drawings.
    void PaintAreas(const std::vector<QRect>& areas);
    void CopyBackground(const QRect& rc);
    QRect ImageRect(const QRect& rcDocument) const;
    QRect DocumentRect(const QRect& rcImage) const;

    bool m_bValid = false;
    Key m_key;
    // The grey around the drawing base, the pages and the ladder rail, which
    // change only with the whole picture.
    QImage m_background;
    uint64_t m_nNumbering = 0;
    // The texts the numbering was hashed from, shared so that they cannot change in place.
    std::vector<QString> m_numberingTexts;
    std::vector<Entry> m_entries;
    // The marks of the editing (rubber band, line in progress) on the image.
    std::vector<QRect> m_marks;
    // The paint under way.
    QImage* m_pImage = nullptr;
    CViewEditor* m_pEditor = nullptr;
    Mapping m_mapping;
    bool m_bWhole = false;
    CDamageTiles m_damage;
    std::unique_ptr<Canvas> m_pCanvas;
};

#include "view/retainedpicture.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cstring>
#include <utility>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "platform/dc.h"
#include "view/diagrampainter.h"
#include "view/diagramreach.h"
#include "view/vieweditor.h"
#include "view/viewzoom.h"

namespace {

// A byte range of an object that its drawing never reads.
struct Skip {
    size_t nFrom;
    size_t nTo;
};

// Compares the object's bytes, but the skipped ranges (ascending), with the
// kept copy; keeps the new bytes when they differ. True when they were the same.
bool KeepBytes(std::vector<std::byte>& kept, const void* pObject, size_t nSize,
               std::initializer_list<Skip> skips) {
    const auto* p = static_cast<const std::byte*>(pObject);
    bool bSame = kept.size() == nSize;
    size_t nFrom = 0;
    for (const Skip& skip : skips) {
        if (!bSame) break;
        bSame = std::memcmp(kept.data() + nFrom, p + nFrom, skip.nFrom - nFrom) == 0;
        nFrom = skip.nTo;
    }
    if (bSame) bSame = std::memcmp(kept.data() + nFrom, p + nFrom, nSize - nFrom) == 0;
    if (!bSame) kept.assign(p, p + nSize);
    return bSame;
}

// The whole object a CObject is part of, and its size as its class declares it.
std::pair<const void*, size_t> ObjectBytes(const CObject& obj, size_t nAtLeast) {
    const size_t nDeclared = obj.GetRuntimeClass()->m_nObjectSize;
    if (nDeclared < nAtLeast) return {&obj, nAtLeast};
    return {dynamic_cast<const void*>(&obj), nDeclared};
}

size_t OffsetIn(const void* pObject, const void* pField) {
    return size_t(static_cast<const std::byte*>(pField) - static_cast<const std::byte*>(pObject));
}

// A block as it is drawn: its bytes, but the marks and stamps of the scan
// (changed inputs, timing starts, pause and restart requests), which change
// on every scan and are never shown. A text's bytes are the address and
// length of its characters; the kept copies of the texts share those
// characters, so that a text cannot change in place (writing to a shared
// text gives it new characters at another address) and equal bytes mean
// equal texts.
bool KeepBlockFields(std::vector<std::byte>& kept, std::vector<QString>& texts, const CBlockObj& b) {
    const auto [pObject, nSize] = ObjectBytes(b, sizeof(CBlockObj));
    const size_t nChanged = OffsetIn(pObject, &b.m_bChanged);
    const size_t nStarts = OffsetIn(pObject, &b.m_stStart1);
    const size_t nPause = OffsetIn(pObject, &b.m_stPause);
    if (KeepBytes(kept, pObject, nSize,
                  {{nChanged, nChanged + sizeof(b.m_bChanged)},
                   {nStarts, OffsetIn(pObject, &b.m_stStart2) + sizeof(b.m_stStart2)},
                   {nPause, OffsetIn(pObject, &b.m_bRestart2) + sizeof(b.m_bRestart2)}}))
        return true;
    texts = {b.m_strLabel, b.m_strName, b.m_strComment, b.m_strExtra, b.m_strValueText};
    return false;
}

bool KeepCommentFields(std::vector<std::byte>& kept, std::vector<QString>& texts, const CBlockComment& c) {
    const auto [pObject, nSize] = ObjectBytes(c, sizeof(CBlockComment));
    if (KeepBytes(kept, pObject, nSize, {})) return true;
    texts = {c.m_strText};
    return false;
}

// A line as it is drawn: its route, its junctions and the pin kinds of its
// ends (which give its width).
bool KeepLineFields(std::vector<std::byte>& kept, const CConnectLineObj& line) {
    auto kindAt = [](const CBlockObj* p, int nSlot) {
        return p && nSlot >= 0 && nSlot < kPinSlots ? p->m_nPinKind[size_t(nSlot)] : -1;
    };
    const int ends[4] = {kindAt(line.m_pSrc, line.m_nSrcPin), kindAt(line.m_pDst, line.m_nDstPin),
                         int(line.m_route.size()), int(line.m_junctions.size())};
    // Compared in place and copied only when changed: most lines are unchanged on most paints.
    const size_t nRoute = line.m_route.size() * sizeof(QPoint);
    const size_t nJunctions = line.m_junctions.size() * sizeof(QPoint);
    const size_t nSize = sizeof(ends) + nRoute + nJunctions;
    auto same = [&](size_t nAt, const void* p, size_t n) {
        return n == 0 || std::memcmp(kept.data() + nAt, p, n) == 0;
    };
    if (kept.size() == nSize && same(0, ends, sizeof(ends)) &&
        same(sizeof(ends), line.m_route.data(), nRoute) &&
        same(sizeof(ends) + nRoute, line.m_junctions.data(), nJunctions))
        return true;
    kept.resize(nSize);
    std::memcpy(kept.data(), ends, sizeof(ends));
    if (nRoute) std::memcpy(kept.data() + sizeof(ends), line.m_route.data(), nRoute);
    if (nJunctions) std::memcpy(kept.data() + sizeof(ends) + nRoute, line.m_junctions.data(), nJunctions);
    return false;
}

// What drawings show of other objects: numbers, operands, names, comments
// and the wiring. When it changes every drawing is recorded anew.
class NumberingHash {
public:
    void Add(uint64_t n) {
        m_nHash = (m_nHash ^ n) * 0x100000001B3ULL;
        m_nHash ^= m_nHash >> 29;
    }
    void Add(const void* p) { Add(uint64_t(reinterpret_cast<uintptr_t>(p))); }
    void Add(const QString& s) {
        Add(s.constData());
        Add(uint64_t(s.size()));
    }
    uint64_t Value() const { return m_nHash; }

private:
    uint64_t m_nHash = 0xCBF29CE484222325ULL;
};

// The texts are hashed by the address of their characters: pHeld, when
// given, gets copies of them that keep those characters from changing in
// place while the hash is kept.
uint64_t NumberingOf(const CDorvaDoc& doc, std::vector<QString>* pHeld = nullptr) {
    NumberingHash h;
    auto add = [&](const QString& s) {
        h.Add(s);
        if (pHeld) pHeld->push_back(s);
    };
    for (const auto& p : doc.m_listObjects) {
        h.Add(p.get());
        h.Add(uint64_t(uint32_t(p->m_nNumber)) << 32 | uint32_t(p->m_nOperand));
        h.Add(uint64_t(uint32_t(p->m_nType)) << 32 | uint32_t(p->m_bShowComment));
        add(p->m_strName);
        add(p->m_strComment);
    }
    for (const auto& p : doc.m_listLines) {
        h.Add(p.get());
        h.Add(p->m_pSrc);
        h.Add(p->m_pDst);
        h.Add(uint64_t(uint32_t(p->m_nSrcPin)) << 32 | uint32_t(p->m_nDstPin));
        h.Add(uint64_t(uint32_t(p->m_nSrcNumber)) << 32 | uint32_t(p->m_nDstNumber));
    }
    for (const auto& p : doc.m_listPowerRail) h.Add(p.get());
    for (const auto& [nOperand, strName] : doc.m_mapOperandNames) {
        h.Add(uint64_t(uint32_t(nOperand)));
        add(strName);
    }
    return h.Value();
}

}  // namespace

// Records the drawings of the objects that changed, during a paint.
class CRetainedPicture::Canvas : public IDiagramCanvas {
public:
    Canvas(CRetainedPicture& picture, const QRect& rcVisible, bool bAllChanged)
        : m_picture(picture),
          m_painter(&m_target),
          m_dc(m_painter),
          m_rcVisible(rcVisible),
          m_bAllChanged(bAllChanged) {}

    void Block(const CBlockObj& block, uint64_t nOutside, DrawFn draw) override {
        Entry& e = Next(Kind::kBlock, &block);
        if (!m_rcVisible.intersects(DiagramReach::Block(block))) return Hide(e);
        const bool bSameFields = KeepBlockFields(e.source, e.texts, block);
        Update(e, nOutside, bSameFields, draw);
    }

    void Line(const CConnectLineObj& line, uint64_t nOutside, DrawFn draw) override {
        Entry& e = Next(Kind::kLine, &line);
        // The reach follows the route, which the kept fields hold: it is
        // measured again only when they changed.
        const bool bSameFields = KeepLineFields(e.source, line);
        if (!bSameFields) e.rcReach = DiagramReach::Line(line);
        if (!m_rcVisible.intersects(e.rcReach)) return Hide(e);
        Update(e, nOutside, bSameFields, draw);
    }

    void Comment(const CBlockComment& comment, DrawFn draw) override {
        Entry& e = Next(Kind::kComment, &comment);
        if (!m_rcVisible.intersects(DiagramReach::Comment(comment))) return Hide(e);
        const bool bSameFields = KeepCommentFields(e.source, e.texts, comment);
        Update(e, 0, bSameFields, draw);
    }

    // The objects after the last one drawn are gone.
    void Finish() {
        for (size_t i = m_nNext; i < m_picture.m_entries.size(); ++i) Hide(m_picture.m_entries[i]);
        m_picture.m_entries.resize(m_nNext);
    }

private:
    // The entry of the next object in paint order; a different object than
    // last time there starts afresh.
    Entry& Next(Kind kind, const void* pObject) {
        std::vector<Entry>& entries = m_picture.m_entries;
        if (m_nNext == entries.size()) entries.emplace_back();
        Entry& e = entries[m_nNext++];
        if (e.kind != kind || e.pObject != pObject) {
            Hide(e);
            e.kind = kind;
            e.pObject = pObject;
            e.source.clear();
            e.texts.clear();
        }
        return e;
    }

    void Hide(Entry& e) {
        if (e.bShown) m_picture.AddDamage(e);
        e.bShown = false;
        e.drawing.Clear();
    }

    void Update(Entry& e, uint64_t nOutside, bool bSameFields, DrawFn draw) {
        if (bSameFields && e.bShown && e.nOutside == nOutside && !m_bAllChanged) return;
        e.nOutside = nOutside;
        m_recording.Clear();
        m_dc.StartRecording(m_recording);
        draw(m_dc);
        m_dc.StopRecording();
        if (e.bShown && m_recording == e.drawing) {
            // The same drawing may lie elsewhere on the image after a change
            // of scroll, zoom or size: the replay finds it by this rectangle.
            e.rcImage = m_picture.ImageRect(e.drawing.Extent());
            return;
        }
        // A drawing made like the kept one damages only where they differ.
        m_changed.clear();
        const bool bChangedParts = e.bShown && DcDisplayList::ChangedParts(e.drawing, m_recording, m_changed);
        if (e.bShown && !bChangedParts) m_picture.AddDamage(e);
        std::swap(e.drawing, m_recording);
        e.rcImage = m_picture.ImageRect(e.drawing.Extent());
        e.bShown = true;
        if (bChangedParts)
            m_picture.AddDamage(m_changed);
        else
            m_picture.AddDamage(e);
    }

    CRetainedPicture& m_picture;
    // Recording draws nothing: the context needs a painter all the same.
    QImage m_target{1, 1, QImage::Format_RGB32};
    QPainter m_painter;
    DeviceContext m_dc;
    QRect m_rcVisible;
    bool m_bAllChanged;
    size_t m_nNext = 0;
    DcDisplayList m_recording;
    std::vector<QRect> m_changed;
};

CRetainedPicture::CRetainedPicture() = default;
CRetainedPicture::~CRetainedPicture() = default;

std::vector<QRect> CRetainedPicture::Paint(QImage& image, CViewEditor& editor, const Mapping& mapping,
                                           IDiagramScan* pScan) {
    const bool bSimulating = editor.m_nEditMode == MODE_SIMULATION && pScan;
    IDiagramCanvas& canvas = BeginPaint(image, editor, mapping, bSimulating);
    DiagramPainter::DrawContent(canvas, editor, false, bSimulating ? pScan : nullptr);
    return EndPaint();
}

IDiagramCanvas& CRetainedPicture::BeginPaint(QImage& image, CViewEditor& editor, const Mapping& mapping,
                                             bool bSimulating) {
    m_pImage = &image;
    m_pEditor = &editor;
    m_mapping = mapping;
    m_damage.Reset(image.size());
    CDorvaDoc& doc = editor.Doc();
    // The rail is made and sized before the objects are drawn, as the pages draw it first.
    DiagramPainter::PreparePowerRail(editor, mapping.extent);
    const Key key{image.size(),         mapping.ptScroll,     mapping.fZoom,
                  mapping.extent,       doc.m_rcExtent,       doc.m_sizePage,
                  doc.m_nPageLayout[0], doc.m_nPageLayout[1], editor.m_crBackground.rgba(),
                  editor.m_nEditMode,   doc.m_nDiagramKind,   doc.HardwareType(),
                  bSimulating};
    m_bWhole = !m_bValid || !(key == m_key);
    const uint64_t nNumbering = NumberingOf(doc);
    const bool bAllChanged = m_bWhole || nNumbering != m_nNumbering;
    if (nNumbering != m_nNumbering) {
        m_numberingTexts.clear();
        NumberingOf(doc, &m_numberingTexts);
    }
    m_key = key;
    m_nNumbering = nNumbering;
    m_bValid = true;
    m_pCanvas = std::make_unique<Canvas>(*this, DocumentRect(image.rect()), bAllChanged);
    return *m_pCanvas;
}

std::vector<QRect> CRetainedPicture::EndPaint() {
    m_pCanvas->Finish();
    m_pCanvas.reset();
    std::vector<QRect> marks;
    if (!m_key.bSimulating)
        for (const QRect& rc : DiagramPainter::MarkAreas(*m_pEditor)) marks.push_back(ImageRect(rc));
    if (marks != m_marks) {
        for (const QRect& rc : m_marks) m_damage.Add(rc);
        for (const QRect& rc : marks) m_damage.Add(rc);
        m_marks = std::move(marks);
    }
    std::vector<QRect> areas;
    if (m_bWhole)
        areas.push_back(m_pImage->rect());
    else
        areas = m_damage.Rects();
    if (!areas.empty()) PaintAreas(areas);
    m_pImage = nullptr;
    m_pEditor = nullptr;
    return areas;
}

void CRetainedPicture::AddDamage(const Entry& e) {
    if (m_bWhole) return;
    // A line's drawing is long and thin: only its segments are damaged. The
    // other drawings are compact.
    if (e.kind != Kind::kLine) {
        m_damage.Add(e.rcImage);
        return;
    }
    AddDamage(e.drawing.Parts());
}

void CRetainedPicture::AddDamage(const std::vector<QRect>& parts) {
    if (m_bWhole) return;
    for (const QRect& rc : parts) m_damage.Add(ImageRect(rc));
}

void CRetainedPicture::PaintAreas(const std::vector<QRect>& areas) {
    const double dScale = ViewZoom::PaintScale(m_mapping.fZoom);
    QTransform toImage;
    toImage.translate(-m_mapping.ptScroll.x(), -m_mapping.ptScroll.y());
    toImage.scale(dScale, dScale);
    if (m_bWhole) {
        m_background = QImage(m_pImage->size(), m_pImage->format());
        QPainter painter(&m_background);
        // Clipped to the image as the view's whole paint is: the painter
        // blends translucent page lines a shade differently without a clip.
        painter.setClipRect(m_background.rect());
        painter.setWorldTransform(toImage);
        DiagramPainter::DrawBackground(painter, *m_pEditor, m_mapping.extent,
                                       DocumentRect(m_background.rect()));
    }
    for (const QRect& rc : areas) CopyBackground(rc);
    QPainter painter(m_pImage);
    painter.setWorldTransform(toImage);
    {
        // The kept drawings that reach the damage, in paint order: most reach none of it.
        std::vector<const Entry*> reaching;
        for (const Entry& e : m_entries)
            if (e.bShown && (m_bWhole || m_damage.Touches(e.rcImage))) reaching.push_back(&e);
        DeviceContext dc(painter);
        for (const QRect& rc : areas) {
            dc.SetDeviceClip(rc);
            const QRect rcDocument = DocumentRect(rc);
            for (const Entry* pEntry : reaching)
                if (pEntry->rcImage.intersects(rc)) dc.Replay(pEntry->drawing, rcDocument);
        }
    }
    if (m_key.bSimulating) return;
    for (const QRect& rc : areas) {
        painter.setWorldTransform(QTransform());
        painter.setClipRect(rc);
        painter.setWorldTransform(toImage);
        DiagramPainter::DrawMarks(painter, *m_pEditor);
    }
}

void CRetainedPicture::CopyBackground(const QRect& rc) {
    const qsizetype nBytes = qsizetype(rc.width()) * 4;
    for (int y = rc.top(); y <= rc.bottom(); ++y)
        std::memcpy(m_pImage->scanLine(y) + qsizetype(rc.left()) * 4,
                    m_background.constScanLine(y) + qsizetype(rc.left()) * 4, size_t(nBytes));
}

QRect CRetainedPicture::ImageRect(const QRect& rcDocument) const {
    if (rcDocument.isEmpty()) return QRect();
    const double dScale = ViewZoom::PaintScale(m_mapping.fZoom);
    QTransform t;
    t.translate(-m_mapping.ptScroll.x(), -m_mapping.ptScroll.y());
    t.scale(dScale, dScale);
    // Two pixels more on every side for the rounding of zoomed drawing.
    return t.mapRect(QRectF(rcDocument)).toAlignedRect().adjusted(-2, -2, 2, 2);
}

QRect CRetainedPicture::DocumentRect(const QRect& rcImage) const {
    // One unit wider for the truncation, as the view's paint takes its clip box.
    const QPoint tl = ViewZoom::DeviceToDocument(rcImage.topLeft(), m_mapping.ptScroll, m_mapping.fZoom);
    const QPoint br = ViewZoom::DeviceToDocument(rcImage.bottomRight(), m_mapping.ptScroll, m_mapping.fZoom);
    return QRect(tl - QPoint(1, 1), br + QPoint(1, 1));
}

#pragma once

#include <QRect>
#include <cstdint>
#include <type_traits>
#include <utility>

class CBlockComment;
class CBlockObj;
class CConnectLineObj;
class DeviceContext;

// A drawing of one object, called when the canvas wants it drawn: a
// reference to a callable (not owned), cheap to make for every object of
// every paint.
class DrawFn {
public:
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, DrawFn>>>
    DrawFn(F&& f)  // NOLINT: made from lambdas on purpose
        : m_pCallable(const_cast<void*>(static_cast<const void*>(&f))),
          m_pfnCall([](void* p, DeviceContext& dc) { (*static_cast<std::remove_reference_t<F>*>(p))(dc); }) {}
    void operator()(DeviceContext& dc) const { m_pfnCall(m_pCallable, dc); }

private:
    void* m_pCallable;
    void (*m_pfnCall)(void*, DeviceContext&);
};

// Where the objects of a diagram are drawn, one by one in paint order. The
// drawing code says which object it draws and what its drawing depends on
// besides the object's own fields (nOutside: a colour the caller chose, the
// simulated time a clock block shows, the pointer over a pin); the canvas
// decides whether to call the drawing. The direct canvas draws every object
// that reaches the painted area; the view's retained picture draws only the
// objects that changed since its last paint.
class IDiagramCanvas {
public:
    virtual ~IDiagramCanvas() = default;
    virtual void Block(const CBlockObj& block, uint64_t nOutside, DrawFn draw) = 0;
    virtual void Line(const CConnectLineObj& line, uint64_t nOutside, DrawFn draw) = 0;
    virtual void Comment(const CBlockComment& comment, DrawFn draw) = 0;
};

// Draws at once, through one device context, every object whose reach meets
// the clip rectangle (document units; an empty one draws all).
class CDirectCanvas : public IDiagramCanvas {
public:
    CDirectCanvas(DeviceContext& dc, const QRect& rcClip) : m_dc(dc), m_rcClip(rcClip) {}
    void Block(const CBlockObj& block, uint64_t nOutside, DrawFn draw) override;
    void Line(const CConnectLineObj& line, uint64_t nOutside, DrawFn draw) override;
    void Comment(const CBlockComment& comment, DrawFn draw) override;

private:
    bool Reaches(const QRect& rcReach) const { return m_rcClip.isEmpty() || m_rcClip.intersects(rcReach); }
    DeviceContext& m_dc;
    QRect m_rcClip;
};

// Draws nothing: for scans that only evaluate.
class CNullCanvas : public IDiagramCanvas {
public:
    void Block(const CBlockObj&, uint64_t, DrawFn) override {}
    void Line(const CConnectLineObj&, uint64_t, DrawFn) override {}
    void Comment(const CBlockComment&, DrawFn) override {}
};

#pragma once

// Which view of the application simulates: at most one at a time. The
// application owns the one slot and hands it to every view's simulation;
// a view takes it on entering simulation and gives it back on leaving or
// when it is destroyed.
class CSimulatingViewSlot {
public:
    // No view simulates, or pView does.
    bool IsFreeFor(const void* pView) const { return !m_pView || m_pView == pView; }
    bool IsHeldBy(const void* pView) const { return m_pView && m_pView == pView; }
    bool IsHeld() const { return m_pView != nullptr; }
    void Take(const void* pView) { m_pView = pView; }
    // Gives the slot back when pView holds it.
    void Release(const void* pView) {
        if (m_pView == pView) m_pView = nullptr;
    }

private:
    const void* m_pView = nullptr;
};

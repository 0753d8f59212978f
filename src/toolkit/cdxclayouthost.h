#pragma once

#include <QSize>
#include <QWidget>
#include <map>
#include <optional>

#include "toolkit/controllayoutrecord.h"

// Freedom of a dynamic dialog: the directions it may be sized in.
constexpr unsigned fdxHoriz = 0x1;
constexpr unsigned fdxVert = 0x2;
constexpr unsigned fdxAll = fdxHoriz | fdxVert;

// Layout flags: flicker reduction while sizing and copying client bits.
// Qt paints double-buffered and moves children itself, so they are kept
// only as the dialog's settings.
constexpr unsigned flAntiFlicker = 0x2;
constexpr unsigned flSWPCopyBits = 0x4;

// The layout engine of a dialog whose registered controls follow its size,
// each edge by a percentage of the change of the client size since the
// layout was attached.
class cdxCLayoutHost {
public:
    cdxCLayoutHost(unsigned nFreedom, unsigned nFlags) : m_nFreedom(nFreedom), m_nFlags(nFlags) {}
    virtual ~cdxCLayoutHost() { DetachLayout(); }
    cdxCLayoutHost(const cdxCLayoutHost&) = delete;
    cdxCLayoutHost& operator=(const cdxCLayoutHost&) = delete;

    virtual int CountRecords() const { return static_cast<int>(m_records.size()); }
    // The window's client size; (0, 0) without a window.
    virtual QSize ClientAreaSize() const;
    // Adds or replaces a child's record; false without a dialog, or for a
    // window that is not the dialog's child.
    // With bRepositionNow the child moves at once by the present size change.
    virtual bool SetControlRecord(QWidget* pChild, const ControlLayoutRecord& record, bool bRepositionNow);
    // Lays out every registered child; children without a record stay.
    virtual void RepositionChildren();
    // The new rectangle of a child for a snapshot; false without a record.
    virtual bool LookUpControlRect(QWidget* pChild, LayoutRect& rc, const cdxCDynamicLayoutInfo& info) const;
    virtual void DropControlRecord(QWidget* pChild) { DropRecordOf(pChild); }
    // Filled only while the window exists and is not minimised.
    virtual std::optional<cdxCDynamicLayoutInfo> MakeLayoutSnapshot() const;

    // Moves one child by the present size change (or scroll position).
    void RepositionControl(QWidget* pChild);
    // Empties the records without touching any window.
    void RemoveAllControls() { m_records.clear(); }
    // Starts laying out the window; record rectangles are relative to szClient,
    // which also becomes the minimum client size.
    void AttachLayout(QWidget* pWnd, QSize szClient);
    // Stops for good: the host stays disabled and forgets its records.
    void DetachLayout();

    bool IsAttached() const { return m_pWnd != nullptr; }
    bool IsLayoutEnabled() const { return m_nDisabled <= 0; }
    unsigned Freedom() const { return m_nFreedom; }
    unsigned LayoutFlags() const { return m_nFlags; }
    void ModifyLayoutFlags(unsigned nAdd, unsigned nRemove) { m_nFlags = (m_nFlags & ~nRemove) | nAdd; }
    QSize InitialClientSize() const { return m_szInitial; }
    QSize MinClientSize() const { return m_szMin; }
    bool UsesScrollPos() const { return m_bUseScrollPos; }

protected:
    void SetUseScrollPos(bool bUse) { m_bUseScrollPos = bUse; }
    // The window's own scroll position; Qt dialogs do not scroll themselves.
    virtual QPoint ScrollPosition() const { return {}; }
    // Drops the record of a child that is being destroyed (no longer a widget then).
    void DropRecordOf(const QObject* pChild) { m_records.erase(pChild); }
    // Lays out after a size change unless disabled, detached or minimised.
    void OnSize();

private:
    QWidget* m_pWnd = nullptr;
    int m_nDisabled = 0;
    std::map<const QObject*, ControlLayoutRecord> m_records;
    unsigned m_nFreedom;
    unsigned m_nFlags;
    QSize m_szInitial;
    QSize m_szMin;
    bool m_bUseScrollPos = false;
};

#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "grid/gridhost.h"
#include "messagetext/msgtxtdisplaycontext.h"
#include "messagetext/parameditrules.h"
#include "toolkit/buddyspin.h"

class CGridCore;
class CWidget;
class QLineEdit;

// The frameless window laid over a parameter field of the simulated message
// display, with the controls of the field's kind in a row of cells as wide as
// the field's characters. Enter applies the value and closes, Esc closes;
// the grid closes it (applying or not) when another field is clicked. It
// lives in the grid's window, so it moves with the display; it lies inside
// that window, over its field or, where the field runs past the window's
// edge, beside the edge.
class CParamEditPopup : public QWidget {
    Q_OBJECT
public:
    CParamEditPopup(CGridCore& grid, QWidget* pGridWindow, const MsgTxtDisplayContext& context);
    ~CParamEditPopup() override;

    // Takes the grid's selected field, lays the popup over it and builds its controls.
    void OnInitDialog();
    // With bApply, checks the value and writes it into the block, or shows the message.
    void ApplyValue(bool bApply);
    // Lays the popup over its field again and its controls over its cells.
    void FollowField();

    ParamEditKind Kind() const { return m_layout.kind; }
    const CWidget* Field() const { return m_pField; }
    // The control with the id (the first of several labels); null when there is none.
    QWidget* Control(int nId) const;
    ParamEditValues ReadValues() const;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    // The controls of the field's kind for a popup of this size.
    ParamEditLayout LayoutFor(QSize size) const;
    void BuildControls();
    void LayOutControls();
    QWidget* MakeControl(const ParamEditControl& ctl);
    // Esc and Enter; true when handled. The spins take the arrows of their buddies.
    bool HandleKey(int nKey);
    void OnDisableToggled(bool bDisabled);
    void OnDecimalStep(int nDelta);

    CGridCore& m_grid;
    MsgTxtDisplayContext m_context;
    CWidget* m_pField = nullptr;
    ParamEditLayout m_layout;
    std::vector<QWidget*> m_controls;  // those of m_layout.controls, in its order
};

// The grid's handle on an open popup: it forwards the apply and, when the grid
// lets it go, hides the popup and deletes it once its events are done.
class CParamEditorHandle : public IGridParamEditor {
public:
    explicit CParamEditorHandle(CParamEditPopup* pPopup) : m_pPopup(pPopup) {}
    ~CParamEditorHandle() override;
    void ApplyValue(bool bApply) override;

private:
    QPointer<CParamEditPopup> m_pPopup;
};

#pragma once

#include <QPointer>
#include <QWidget>
#include <vector>

#include "simulation/simpanelcontents.h"
#include "toolkit/cdxcdynamicbardlg.h"

class CBlockObj;
class CDorvaDoc;
class CIconButton;
class CIntegerEdit;
class QLabel;
class QLineEdit;
class QPushButton;

// What the Inputs and Outputs panels share: the "<<" button at the left, the
// controls made at run time from the document's blocks, left to right in
// panel order, each bound to its entry. The controls are registered in the
// panel's dynamic layout: when the bar is resized they keep their sizes and
// follow the bottom edge.
class CSimIoPanel : public cdxCDynamicBarDlg {
    Q_OBJECT
public:
    ~CSimIoPanel() override;

    // Destroys the controls made at run time and empties the dynamic layout.
    void DeleteControls();
    // The entries shown, in panel order.
    std::vector<SimPanelEntry> Entries() const;

    // Control widgets of an entry (null where the kind has none): a button
    // or lamp, or a label with its value edit (an integer edit on the Inputs
    // panel, a read-only edit on the Outputs panel).
    struct Control {
        SimPanelEntry entry;
        QPointer<CIconButton> pButton;
        QPointer<QLabel> pLabel;
        QPointer<QLineEdit> pEdit;
    };
    // The control of a block: its own, or in a ladder diagram that of its operand.
    const Control* ControlOf(const CBlockObj& block) const;

protected:
    // szTemplate: the panel's size in its dialog template.
    CSimIoPanel(CDorvaDoc& doc, QSize szTemplate, QWidget* pParent);

    // A button showing the caption under its icon.
    CIconButton* AddButton(const SimPanelEntry& entry);
    // A label in the lower half and the value edit in the upper half.
    void AddValue(const SimPanelEntry& entry, QLineEdit* pEdit, int nWidth);
    // Registers the controls placed before the layout was attached.
    bool OnInitDialog() override;
    // Places the controls left to right after the "<<" button, each as high
    // as the panel's template.
    void PlaceControls();
    // Places a control at its rectangle for the initial client size and
    // registers it to follow the bottom edge; before the layout is attached
    // it is only placed (OnInitDialog registers it).
    void PlaceControl(QWidget* pControl, const QRect& rc);
    // Icon 204 when on, 209 when off, set only when it changes (the icon id
    // the button records tells which it shows).
    static void ShowLamp(CIconButton& button, bool bOn);

    CDorvaDoc& m_doc;
    std::vector<Control> m_controls;

private:
    QPushButton* m_pBackButton = nullptr;
};

// The Inputs panel: a button per digital input and function key, a value
// edit per frequency or analog input.
class CSimInputBar : public CSimIoPanel {
    Q_OBJECT
public:
    CSimInputBar(CDorvaDoc& doc, QWidget* pParent = nullptr);

    void BuildControls();
    // Builds the controls again (an I/O number changed) and refreshes the block's.
    void Rebuild(CBlockObj& block);
    // Shows the block's state (button) or value (edit).
    void UpdateInputControl(const CBlockObj& block);
    // Buttons follow their inputs (ladder contacts are switched by the view too).
    void RefreshButtons();

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The integer edit of a frequency or analog input.
    static CIntegerEdit* ValueEdit(const Control& control);
    void ShowButtonState(const Control& control);
    void OnInputButton(const SimPanelEntry& entry);
    void OnAnalogEditChange(const SimPanelEntry& entry, const CIntegerEdit& edit);
};

// The Outputs panel: a lamp per output, a read-only value per analog output.
class CSimOutputBar : public CSimIoPanel {
    Q_OBJECT
public:
    CSimOutputBar(CDorvaDoc& doc, QWidget* pParent = nullptr);

    void BuildControls();
    void Rebuild(CBlockObj& block);
    void UpdateOutputControl(const CBlockObj& block);
};

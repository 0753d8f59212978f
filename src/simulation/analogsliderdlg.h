#pragma once

#include <QWidget>
#include <functional>

#include "simulation/valuepopup.h"

class CBlockObj;
class CDorvaDoc;
class QLabel;
class QSlider;

// The value popup of a simulated analog or frequency input: a frameless
// window beside the block with "Min", a slider and "Max", active once shown
// with the keyboard focus on the slider. Moving the slider sets the input's
// value; Enter, Alt and Esc close it, some command keys leave simulation
// first (ValuePopup::ActionForKey).
class CAnalogSliderDlg : public QWidget {
    Q_OBJECT
public:
    CAnalogSliderDlg(CDorvaDoc& doc, CBlockObj& block, QWidget* pParent = nullptr);

    CBlockObj& Block() const { return m_block; }
    QSlider* Slider() const { return m_pSlider; }
    QLabel* MinimumLabel() const { return m_pMinimum; }
    QLabel* MaximumLabel() const { return m_pMaximum; }

    // A key asks to close the popup or to send commands.
    std::function<void(const ValuePopup::KeyAction&)> m_pfnKeyAction;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    bool HandleKey(const QKeyEvent& event);
    void OnHScroll(int nPosition);

    CDorvaDoc& m_doc;
    CBlockObj& m_block;
    QSlider* m_pSlider = nullptr;
    QLabel* m_pMinimum = nullptr;
    QLabel* m_pMaximum = nullptr;
};

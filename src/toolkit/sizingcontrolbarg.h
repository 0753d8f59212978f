#pragma once

#include <QWidget>
#include <functional>

#include "toolkit/sizingcontrolbar.h"

class CSizingControlBarG;

// What the bars need of the simulation: whether its Power button is held
// down. While it is, the close buttons of the bars neither highlight nor
// react. The application installs the query; without one the power is off.
void SetSimulationPowerQuery(std::function<bool()> query);
bool IsSimulationPowerHeld();

// The caption strip of a bar: its title bar in every state, floating
// included, where it is the floating window's only title bar. It paints
// through the bar, hides the bar with its close button, lets a drag move the
// bar and docks a floating bar again on a double click.
class CCaptionStrip : public QWidget {
    Q_OBJECT
public:
    explicit CCaptionStrip(CSizingControlBarG* pBar);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The 11 x 11 close button in strip coordinates.
    QRect CloseButtonRect() const;
    bool IsVertical() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseReleaseEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;

private:
    CSizingControlBarG* m_pBar;
    bool m_bDockOnRelease = false;  // a double click on a floating bar docks it when its button goes up
};

// A sizing bar with a strip for a gripper and a small close button.
class CSizingControlBarG : public CSizingControlBar {
    Q_OBJECT
public:
    // Depth of the strip's gripper or caption, and of the close button.
    static constexpr int kGripperSize = 12;
    static constexpr int kCloseButtonSize = 11;

    explicit CSizingControlBarG(const QString& strTitle, QWidget* pParent = nullptr);

    virtual bool HasCaptionArea() const { return true; }
    // Paints the strip; rcStrip is the whole strip, bVertical when the bar
    // sits in a top or bottom row and the strip runs down its left side.
    virtual void PaintCaptionArea(QPainter& painter, const QRect& rcStrip, bool bVertical);

    CCaptionStrip* CaptionStrip() const { return m_pStrip; }
    bool IsClosePushed() const { return m_bPushed; }
    bool IsCloseRaised() const { return m_bRaised; }

    // The close button was clicked: hides the bar unless the simulation's power is held.
    virtual void OnCloseButton();
    // The left mouse button went up over the strip (before the close button reacts).
    virtual void OnCaptionButtonUp() {}
    // Tracks the mouse over the close button (pushed with the button down, raised with it up).
    void SetCloseState(bool bPushed, bool bRaised);

protected:
    void PaintCloseButton(QPainter& painter, const QRect& rc) const;

private:
    void UpdateStripOrientation();

    CCaptionStrip* m_pStrip = nullptr;
    bool m_bPushed = false;
    bool m_bRaised = false;
};

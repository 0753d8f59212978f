#pragma once

#include <QEvent>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

// A small frameless pop-up shaped like a speech balloon: a rounded rectangle
// with a stem whose tip touches a screen point. Show() arms it with a text;
// it appears after a delay when the mouse still rests there and hides as soon
// as the mouse leaves that point or a button is pressed. The owner passes its
// mouse events through RelayEvent(). Any other window that opens (a sheet,
// a dialog, a menu) closes it, so that it never covers their controls.
class CBalloonTip : public QWidget {
    Q_OBJECT
public:
    // Timer ids: the show delay and the watch of the cursor.
    static constexpr int kShowTimer = 100;
    static constexpr int kWatchTimer = 101;
    static constexpr int kWatchIntervalMs = 500;

    // The size of the balloon for a text of a given extent (the text's
    // calculated rectangle), with an icon of the given size or none.
    struct Shape {
        int nWidth = 0;   // w: the rounded rectangle's width
        int nHeight = 0;  // h: the rounded rectangle's height
        QRegion region;   // the rounded rectangle joined with the stem
        QSize WindowSize() const { return QSize(nWidth, nHeight + 25); }
        // The window's top-left for the stem's tip to lie on the anchor.
        QPoint TopLeftFor(QPoint ptAnchor) const {
            return QPoint(ptAnchor.x() - nWidth + 12, ptAnchor.y() - (nHeight + 25) + 10);
        }
    };
    static Shape ComputeRegion(QSize sizeText, QSize sizeIcon = QSize());

    CBalloonTip();
    ~CBalloonTip() override;

    // Makes the pop-up window owned by the parent's window, with the default GUI font.
    bool Create(QWidget* pParent);
    // Arms the tip with a text at a screen point (the cursor's when none is
    // given); an empty text cancels a pending tip, and a tip already shown
    // goes on hiding when the cursor leaves.
    void Show(const QString& strText);
    void Show(const QString& strText, QPoint ptScreen);
    // The icon drawn left of the text; a null pixmap removes it.
    void SetIcon(const QPixmap& icon);
    void SetFont(const QFont& font);
    // Closes the tip at once: the pending one and the one shown.
    void Dismiss();
    // The owner's mouse events: a move away from the anchor or a button press hides the tip.
    void RelayEvent(QEvent::Type type);
    // The timers' handler (kShowTimer, kWatchTimer).
    void OnTimer(int nId);

    // Where the cursor is on the screen; tests replace it.
    std::function<QPoint()> m_pfnCursorPos;

    QString Text() const { return m_strText; }
    QPoint Anchor() const { return m_ptAnchor; }
    int Delay() const { return m_nDelay; }
    QSize IconSize() const { return QSize(m_nIconWidth, m_nIconHeight); }
    // The timer that runs now: kShowTimer, kWatchTimer, or 0.
    int RunningTimer() const { return m_nTimer; }
    // The shape of the current text with the current font and icon.
    Shape CurrentShape() const;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    // Watches every window of the application for one that opens.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QPoint CursorPos() const;
    void KillTimer();

    int m_nDelay = 500;
    QPoint m_ptAnchor;
    QString m_strText;
    int m_nTimer = 0;
    QPixmap m_icon;
    int m_nIconWidth = 0;
    int m_nIconHeight = 0;
    QTimer m_showTimer;
    QTimer m_watchTimer;
};

#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "toolkit/tiptoolrecord.h"

// The host's answer to a text request of a tool registered without text:
// a text, or a string id that the string loader resolves.
struct TipTextRequest {
    QWidget* pControl = nullptr;
    int nToolId = 0;
    QString strText;
    int nStringId = 0;
};

// The multi-line tooltip popup of pages and dialogs. The host creates it,
// registers its controls, and the popup watches the host's events: resting
// on a control for 500 ms shows its text 20 pixels below the cursor; moving
// to another control or away, 5 seconds over the same control, a click or a
// key hide it. A text with a carriage return has two pages, switched by a
// click on the popup. Disabled controls show their tips too.
class CTipPopupWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowTimer = 1;
    static constexpr int kCheckTimer = 2;

    CTipPopupWnd();
    ~CTipPopupWnd() override;

    // Remembers the host and starts watching its events.
    bool Create(QWidget* pParent);
    // A text, or none to ask the host when showing. The rectangle is in the
    // control's coordinates (none: the whole control) and goes where the
    // control goes. False without a control.
    bool AddTool(QWidget* pControl, std::optional<QString> text, std::optional<QRect> rcTool = std::nullopt,
                 int nToolId = 0);
    void DelTool(QWidget* pControl, int nToolId = 0);
    // Every event of the host and its children passes through here.
    void RelayEvent(QEvent* pEvent);

    void SetTextRequest(std::function<void(TipTextRequest&)> pfnRequest) {
        m_pfnTextRequest = std::move(pfnRequest);
    }
    void SetStringLoader(std::function<QString(int)> pfnLoad) { m_pfnLoadString = std::move(pfnLoad); }

    void SetTipFont(const QFont& font, bool bRedraw = true);
    QFont TipFont() const { return m_font; }
    bool FollowsSystemFont() const { return m_bFollowsSystemFont; }

    virtual QRect CalcTipRect(const QString& strText, int nWidth) const;
    virtual QRect AdjustTipPosition(QPoint ptPos, const TipToolRecord& tool, const QRect& rc) const;

    // The timers' handler; id 1 the show delay, 2 the periodic check.
    void OnTimer(int nId);
    bool IsTimerRunning(int nId) const;
    const TipToolRecord* CurrentTool() const { return m_pCurrent; }
    bool IsDismissed() const { return m_bDismissed; }
    bool HasTwoPages() const { return m_bTwoPages; }
    int Page() const { return m_nPage; }
    // The text the popup shows for its present tool and page.
    QString CurrentTipText();

protected:
    // Where the cursor is and which window lies under a screen point;
    // tests replace them.
    virtual QPoint CursorPos() const;
    virtual QWidget* WindowFromPoint(QPoint ptGlobal) const;
    virtual QRect ScreenRect(QPoint ptGlobal) const;

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;

private:
    QWidget* WindowUnderPoint(QPoint ptGlobal) const;
    const TipToolRecord* ToolTest(QWidget* pWindow, QPoint ptGlobal) const;
    const TipToolRecord* ToolFromPoint(QPoint ptGlobal) const;
    bool IsCursorInTool(const TipToolRecord& tool) const;
    bool IsCursorOverPopup() const;
    void DropToolsOf(const QObject* pControl);
    void Arm(const TipToolRecord* pTool);
    void Hide();
    void ShowTip(QPoint ptPos, int nPage);
    QTimer& Timer(int nId) { return nId == kShowTimer ? m_timerShow : m_timerCheck; }

    QPointer<QWidget> m_pParent;
    QPoint m_ptCursorOffset{0, 20};
    QFont m_font;
    bool m_bFollowsSystemFont = true;
    const TipToolRecord* m_pCurrent = nullptr;
    int m_nCheckPeriod = 500;
    int m_nAutoHideTime = 5000;
    int m_nElapsed = 0;
    int m_nShowDelay = 500;
    bool m_bDismissed = false;
    bool m_bTwoPages = false;
    int m_nPage = 0;
    std::vector<std::unique_ptr<TipToolRecord>> m_tools;
    QTimer m_timerShow;
    QTimer m_timerCheck;
    std::function<void(TipTextRequest&)> m_pfnTextRequest;
    std::function<QString(int)> m_pfnLoadString;
};

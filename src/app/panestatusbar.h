#pragma once

#include <QPointer>
#include <QStatusBar>
#include <vector>

class QLabel;

// Pane styles of the status bar (the framework's SBPS_ bits).
constexpr unsigned SBPS_NORMAL = 0x0000;
constexpr unsigned SBPS_NOBORDERS = 0x0100;
constexpr unsigned SBPS_POPOUT = 0x0200;
constexpr unsigned SBPS_DISABLED = 0x04000000;
constexpr unsigned SBPS_STRETCH = 0x08000000;

// One pane of the status bar.
struct StatusPaneInfo {
    int nId = 0;
    int cxWidth = 0;  // pixels of the text area
    unsigned nStyle = SBPS_NORMAL;
    unsigned nFlags = 0;  // carried along, not applied
    QString strText;
};

// A status bar of panes that can host child widgets inside them and that can
// insert and remove panes while the program runs. Hosted widgets follow their
// pane by its id when panes move and when the bar is resized.
class CPaneStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CPaneStatusBar(QWidget* pParent = nullptr);
    ~CPaneStatusBar() override;

    // Replaces all panes by panes with these ids (the first one stretches and
    // has no borders, as the message pane); texts and widths empty.
    void SetIndicators(const std::vector<int>& ids);

    int PaneCount() const { return static_cast<int>(m_panes.size()); }
    // Index of the pane with the id, -1 when there is none.
    int CommandToIndex(int nId) const;

    // Inserts an empty pane at nIndex (0..count); false for a bad index or an id in use.
    bool InsertPane(int nIndex, int nId);
    // Removes the pane and its hosted widget; false when there is no such pane or it is the only one.
    bool DeletePane(int nId);
    // Hosts the widget in the pane; with bAutoDestroy the bar deletes it with
    // the pane or the bar. False when there is no such pane.
    bool AttachControl(QWidget* pWidget, int nId, bool bAutoDestroy);
    bool ReadPane(int nIndex, StatusPaneInfo& info) const;
    // Sets id, style, width and text; hosted widgets of the pane are enabled
    // unless the style has SBPS_DISABLED.
    bool WritePane(int nIndex, const StatusPaneInfo& info);
    void SetPaneText(int nIndex, const QString& strText);
    QString PaneText(int nIndex) const;
    // Places every hosted widget inside its pane.
    void LayoutControls();
    // The text area of a pane in bar coordinates (empty for a bad index).
    QRect PaneRect(int nIndex) const;
    // The widget hosted in a pane, or null.
    QWidget* HostedControl(int nId) const;

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    struct Hosted {
        QPointer<QWidget> pWidget;
        int nId;
        bool bAutoDestroy;
    };
    void RebuildPaneWidgets();
    // Places the widgets hosted in the pane with the id.
    void PlaceHosted(int nId);
    void ApplyPane(int nIndex);

    std::vector<StatusPaneInfo> m_panes;
    std::vector<QLabel*> m_paneLabels;
    std::vector<Hosted> m_hosted;
    QWidget* m_pContainer = nullptr;
};

#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

class CDorvaDoc;
class CDorvaApp;
class IShellView;
class QMainWindow;

// The window of one project inside the main frame's MDI area. It owns the
// project document and the view that shows it; the view is made by the
// application's view factory (a plain widget until the diagram view is
// installed there). Closing it asks whether to save a modified project.
// Inside it an inner main window holds the view as its central widget, so
// that the simulation bars can dock at the bottom of the project window.
class CProjectWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    CProjectWindow(CDorvaApp& app, std::unique_ptr<CDorvaDoc> pDoc);
    ~CProjectWindow() override;

    // The project; valid until the window has been closed.
    CDorvaDoc& Document() const { return *m_pDoc; }
    QWidget* ViewWidget() const;
    // The inner main window around the view, where the simulation bars dock.
    QMainWindow* DockHost() const { return m_pDockHost; }
    // The view as the frame sees it; null for a plain widget.
    IShellView* View() const;
    // Sets the view widget (made by the application's view factory).
    void SetView(QWidget* pView);
    // The window title follows the document's title.
    void UpdateTitle();
    // Closes without asking (after the caller has dealt with saving).
    void CloseWithoutAsking();

protected:
    // Deletes the view and the document and leaves the application's list.
    void CloseDocument();
    void closeEvent(QCloseEvent* pEvent) override;

private:
    CDorvaApp& m_app;
    std::unique_ptr<CDorvaDoc> m_pDoc;
    QMainWindow* m_pDockHost = nullptr;  // owned by the window as its widget
    bool m_bSkipSaveQuestion = false;
};

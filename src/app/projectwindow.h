#pragma once

#include <QMdiSubWindow>
#include <functional>
#include <memory>

class CDorvaDoc;
class CDorvaApp;
class IShellView;

// The window of one project inside the main frame's MDI area. It owns the
// project document and the view that shows it; the view is made by the
// application's view factory (a plain widget until the diagram view is
// installed there). Closing it asks whether to save a modified project.
class CProjectWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    CProjectWindow(CDorvaApp& app, std::unique_ptr<CDorvaDoc> pDoc);
    ~CProjectWindow() override;

    // The project; valid until the window has been closed.
    CDorvaDoc& Document() const { return *m_pDoc; }
    QWidget* ViewWidget() const { return widget(); }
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
    bool m_bSkipSaveQuestion = false;
};

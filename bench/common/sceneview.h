#pragma once

// The hard scene in a shown diagram view whose window area has exactly the
// size the benchmark names, at a zoom, scrolled to the middle of the diagram.
// Header only: the benchmarks that use it link the view's widgets themselves.

#include <QApplication>
#include <QScrollBar>
#include <QSize>
#include <cstdlib>

#include "hardscene.h"
#include "view/dorvaview.h"

namespace benchscene {

// The 1920 x 1080 area the figures are measured on.
inline QSize FullHdArea() { return QSize(1920, 1080); }

// The application the views need, made once, offscreen unless a platform is set.
inline QApplication& BenchApp() {
    static int argc = 1;
    static char arg0[] = "bench";
    static char* argv[] = {arg0, nullptr};
    static QApplication* pApp = [] {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return new QApplication(argc, argv);
    }();
    return *pApp;
}

struct SceneView {
    SceneView(int nBlocks, double dZoom, QSize area = FullHdArea()) : view(doc) {
        view.SetUiServices(&ui);
        objects = BuildHardScene(*view.EditOps(), nBlocks);
        view.SetZoom(float(dZoom));
        view.UpdateScrollSizes();
        view.show();
        // The frame and the scroll bars take their room: grow the window until
        // the area inside them has the size asked for (showing or hiding a
        // scroll bar changes it again).
        for (int i = 0; i < 4 && view.viewport()->size() != area; ++i) {
            view.resize(view.size() + area - view.viewport()->size());
            QApplication::processEvents();
        }
        const QSize extent = view.Extent();
        view.ScrollTo(QPoint((extent.width() - area.width()) / 2, (extent.height() - area.height()) / 2));
    }

    // The area the view paints, which the benchmarks report.
    QSize Area() const { return view.viewport()->size(); }

    // Made first: the view is a widget.
    QApplication& app = BenchApp();
    CDorvaDoc doc;
    QuietUi ui;
    CDorvaView view;
    SceneObjects objects;
};

}  // namespace benchscene

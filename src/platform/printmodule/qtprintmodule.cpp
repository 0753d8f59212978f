// The print module: QPrinter, its dialogs and the print preview, loaded by
// the program on first use, so that start-up never loads QtPrintSupport.
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsView>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printmodule.h"

namespace {

// Has the preview draw its pages again whenever it shows them at another
// scale than they were drawn for. Zooming, fitting to the window and
// resizing change the scale of the preview's view without drawing the pages
// again, and every one of them repaints the view: the pages are drawn anew
// just before such a paint.
class PreviewZoomWatch final : public QObject {
public:
    explicit PreviewZoomWatch(QPrintPreviewDialog& preview)
        : m_pWidget(preview.findChild<QPrintPreviewWidget*>()),
          m_pView(m_pWidget ? m_pWidget->findChild<QGraphicsView*>() : nullptr) {
        if (m_pView) m_pView->viewport()->installEventFilter(this);
    }

    // The scale the pages are being drawn for, noted as drawn.
    QSizeF DrawingPages() {
        m_drawn = ScaleOnScreen();
        return m_drawn;
    }

    bool eventFilter(QObject*, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint && !SameScale(ScaleOnScreen(), m_drawn)) m_pWidget->updatePreview();
        return false;
    }

private:
    // Screen pixels one printer pixel covers: the view's own transform,
    // which holds the zoom exactly as the view applies it, times the
    // screen's pixels per logical pixel. Without the view (a preview built
    // otherwise), one: the pages are drawn as for a printer.
    QSizeF ScaleOnScreen() const {
        if (!m_pView) return QSizeF(1, 1);
        const QTransform transform = m_pView->transform();
        const qreal dRatio = m_pView->viewport()->devicePixelRatioF();
        return QSizeF(transform.m11() * dRatio, transform.m22() * dRatio);
    }
    // Exactly: the pixels a page covers are rounded from the scale.
    static bool SameScale(QSizeF a, QSizeF b) { return a.width() == b.width() && a.height() == b.height(); }

    QPrintPreviewWidget* m_pWidget;
    QGraphicsView* m_pView;
    QSizeF m_drawn;
};

class QtPrintModule final : public IPrintModule {
public:
    // At the printer's own resolution (1200 dpi for a PDF file), as a
    // printer's device context is: a page drawn on it keeps what the
    // printer can show. Qt's default would be the screen's 96 dpi, which
    // every page printed would be brought down to and stretched up from.
    QPrinter* NewPrinter() override { return new QPrinter(QPrinter::HighResolution); }

    bool HasDefaultPrinter() override {
        return !QPrinterInfo::defaultPrinterName().trimmed().isEmpty() || QPrinter().isValid();
    }

    QString PrinterName(const QPrinter& printer) override { return printer.printerName(); }
    bool IsGrayScale(const QPrinter& printer) override { return printer.colorMode() == QPrinter::GrayScale; }
    bool IsFullPage(const QPrinter& printer) override { return printer.fullPage(); }
    void SetFullPage(QPrinter& printer, bool bFullPage) override { printer.setFullPage(bFullPage); }

    bool ChosenPages(const QPrinter& printer, int& nFrom, int& nTo) override {
        if (printer.printRange() != QPrinter::PageRange || printer.fromPage() <= 0) return false;
        nFrom = printer.fromPage();
        nTo = printer.toPage();
        return true;
    }

    bool RunPageSetupDialog(QPrinter& printer, QWidget* pParent) override {
        QPageSetupDialog dialog(&printer, pParent);
        return dialog.exec() == QDialog::Accepted;
    }

    bool RunPrintDialog(QPrinter& printer, QWidget* pParent, int nLastPage) override {
        QPrintDialog dialog(&printer, pParent);
        dialog.setMinMax(1, nLastPage);
        return dialog.exec() == QDialog::Accepted;
    }

    bool RunPrintPreview(QPrinter& printer, QWidget* pParent,
                         const std::function<void(QPrinter&, QSizeF)>& paint,
                         const std::function<void()>& pageSetup,
                         const std::function<void(QPrintPreviewDialog&)>& run) override {
        QPrintPreviewDialog preview(&printer, pParent);
        PreviewZoomWatch watch(preview);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint, &watch](QPrinter* p) { paint(*p, watch.DrawingPages()); });
        bool bPrint = false;
        Reconnect(preview, "Print", [&bPrint, &preview] {
            bPrint = true;
            preview.accept();
        });
        // The preview's own page setup would set the printer's margins,
        // which the pages do not use: the program's page setup puts them
        // into the documents, which place the pages.
        Reconnect(preview, "Page setup", [&preview, &pageSetup] {
            pageSetup();
            ShowPagesAsSetUp(preview);
        });
        if (run)
            run(preview);
        else
            preview.exec();
        return bPrint;
    }

private:
    // The preview's toolbar actions named `pszText` in the preview's own language.
    static QList<QAction*> ActionsNamed(QPrintPreviewDialog& preview, const char* pszText) {
        const QString strText = QCoreApplication::translate("QPrintPreviewDialog", pszText);
        QList<QAction*> actions = preview.findChildren<QAction*>();
        actions.removeIf([&strText](const QAction* pAction) { return pAction->text() != strText; });
        return actions;
    }

    // The preview's toolbar action named `pszText` runs `slot` in place of its own.
    static void Reconnect(QPrintPreviewDialog& preview, const char* pszText, const std::function<void()>& slot) {
        for (QAction* pAction : ActionsNamed(preview, pszText)) {
            QObject::disconnect(pAction, &QAction::triggered, nullptr, nullptr);
            QObject::connect(pAction, &QAction::triggered, &preview, slot);
        }
    }

    // After a page setup: the orientation buttons show the printer's
    // orientation, and the pages are drawn again with the new settings.
    static void ShowPagesAsSetUp(QPrintPreviewDialog& preview) {
        auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
        if (!pWidget) return;
        const bool bLandscape = preview.printer()->pageLayout().orientation() == QPageLayout::Landscape;
        for (QAction* pAction : ActionsNamed(preview, bLandscape ? "Landscape" : "Portrait"))
            pAction->setChecked(true);
        pWidget->updatePreview();
    }
};

}  // namespace

// The module's entry point, looked up by name.
extern "C" Q_DECL_EXPORT IPrintModule* TamsoPrintModule() {
    static QtPrintModule module;
    return &module;
}

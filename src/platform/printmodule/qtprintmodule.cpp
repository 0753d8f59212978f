// The print module: QPrinter, its dialogs and the print preview, loaded by
// the program on first use, so that start-up never loads QtPrintSupport.
#include <QAction>
#include <QCoreApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/printmodule.h"

namespace {

class QtPrintModule final : public IPrintModule {
public:
    QPrinter* NewPrinter() override { return new QPrinter; }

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

    bool RunPrintPreview(QPrinter& printer, QWidget* pParent, const std::function<void(QPrinter&)>& paint,
                         const std::function<void(QPrintPreviewDialog&)>& run) override {
        QPrintPreviewDialog preview(&printer, pParent);
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                         [&paint](QPrinter* p) { paint(*p); });
        bool bPrint = false;
        const QString strPrint = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* pAction : preview.findChildren<QAction*>()) {
            if (pAction->text() != strPrint) continue;
            QObject::disconnect(pAction, &QAction::triggered, nullptr, nullptr);
            QObject::connect(pAction, &QAction::triggered, &preview, [&bPrint, &preview] {
                bPrint = true;
                preview.accept();
            });
        }
        if (run)
            run(preview);
        else
            preview.exec();
        return bPrint;
    }
};

}  // namespace

// The module's entry point, looked up by name.
extern "C" Q_DECL_EXPORT IPrintModule* TamsoPrintModule() {
    static QtPrintModule module;
    return &module;
}

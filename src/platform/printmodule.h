#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Printing through QtPrintSupport. It lives in the print module, loaded on
// the first printer query, page setup or print, so that start-up never loads
// QtPrintSupport: the rest of the program holds the QPrinter made here and
// asks the module for whatever QtPrintSupport itself computes.
class IPrintModule {
public:
    virtual ~IPrintModule() = default;

    // A printer with the default printer's settings at the printer's own
    // resolution; the caller owns it.
    virtual QPrinter* NewPrinter() = 0;
    // A printer is installed: a system printer, or Qt's PDF printer, which
    // is there wherever Qt can print at all.
    virtual bool HasDefaultPrinter() = 0;
    virtual QString PrinterName(const QPrinter& printer) = 0;
    virtual bool IsGrayScale(const QPrinter& printer) = 0;
    virtual bool IsFullPage(const QPrinter& printer) = 0;
    virtual void SetFullPage(QPrinter& printer, bool bFullPage) = 0;
    // The pages the print dialog chose (0 for "to the last"); false when it chose all.
    virtual bool ChosenPages(const QPrinter& printer, int& nFrom, int& nTo) = 0;
    // The page setup dialog and the print dialog over pages 1 to nLastPage; true for OK.
    virtual bool RunPageSetupDialog(QPrinter& printer, QWidget* pParent) = 0;
    virtual bool RunPrintDialog(QPrinter& printer, QWidget* pParent, int nLastPage) = 0;
    // The print preview, whose pages `paint` draws, run by `run` (exec when
    // empty). Its Print button closes it instead of printing: true when it was pressed.
    // `paint` is given the screen pixels one printer pixel covers at the
    // preview's zoom, and draws the pages again whenever the zoom changes.
    // The preview's Page setup button runs `pageSetup`, the program's own
    // page setup, and then shows the pages again as it left the printer.
    virtual bool RunPrintPreview(QPrinter& printer, QWidget* pParent,
                                 const std::function<void(QPrinter&, QSizeF scaleOnScreen)>& paint,
                                 const std::function<void()>& pageSetup,
                                 const std::function<void(QPrintPreviewDialog&)>& run) = 0;
};

// The print module, loaded on the first call; null when it cannot be loaded.
IPrintModule* PrintModule();

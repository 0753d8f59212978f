#pragma once

#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "platform/printmodule.h"
#include "view/printservices.h"

// The application's printer, made by the print module as the program makes
// it: a PDF file, a scripted "printer present".
class PdfPrintServices : public IPrintServices {
public:
    explicit PdfPrintServices(const QString& strFile) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(strFile);
        printer.setPageOrientation(QPageLayout::Landscape);
    }
    bool HasDefaultPrinter() const override { return bPresent; }
    QString GetPrinterFormName() override { return QStringLiteral("A4"); }
    QString GetPrinterDeviceName() override { return QStringLiteral("PDF printer on \\\\server\\queue"); }
    bool IsDefaultPrinterLandscape() override {
        return printer.pageLayout().orientation() == QPageLayout::Landscape;
    }
    void SetPrintOrientation(bool bLandscape) override {
        orientations.push_back(bLandscape);
        printer.setPageOrientation(bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    void OnFilePageSetup() override {
        ++nPageSetups;
        printer.setPageOrientation(QPageLayout::Portrait);
    }
    QPrinter& Printer() override { return printer; }
    bool RunPrintDialog(QPrinter&, int nLastPage) override {
        lastPages.push_back(nLastPage);
        return bPrintOk;
    }

    // The print module's printer, owned here and used through `printer`.
    const std::unique_ptr<QPrinter> pOwnedPrinter{PrintModule()->NewPrinter()};
    QPrinter& printer = *pOwnedPrinter;
    bool bPresent = true;
    bool bPrintOk = true;
    int nPageSetups = 0;
    std::vector<bool> orientations;
    std::vector<int> lastPages;
};

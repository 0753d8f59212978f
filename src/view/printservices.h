#pragma once

#include <QString>

class QPrinter;

// What printing needs of the application: its printer settings and the
// queries about the default printer, the page setup and the print dialog.
// The application implements it; tests give a PDF printer and a scripted
// "printer present".
class IPrintServices {
public:
    virtual ~IPrintServices() = default;

    // A printer is configured; without one every print command shows string 950.
    virtual bool HasDefaultPrinter() const = 0;
    // Paper form and device names of the default printer; empty without one.
    virtual QString GetPrinterFormName() = 0;
    virtual QString GetPrinterDeviceName() = 0;
    virtual bool IsDefaultPrinterLandscape() = 0;
    // Sets the application's print orientation at once.
    virtual void SetPrintOrientation(bool bLandscape) = 0;
    // The page setup dialog, whose margins go into every open document.
    virtual void OnFilePageSetup() = 0;
    // The application's printer settings, which print jobs use.
    virtual QPrinter& Printer() = 0;
    // The print dialog before a job over pages 1 to nLastPage; false when cancelled.
    virtual bool RunPrintDialog(QPrinter& printer, int nLastPage) = 0;
};

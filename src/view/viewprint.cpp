// Printing and print preview of the diagram view: the whole diagram is
// captured once, and every page prints its tile of the capture.
#include <QPainter>
#include <QPrinter>
#include <QStandardPaths>
#include <algorithm>

#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/printmodule.h"
#include "view/dorvaview.h"
#include "view/printcapture.h"
#include "view/printservices.h"
#include "view/printsetupdlg.h"

namespace {

const QString kNoPrinterText =
    QStringLiteral("No printer installed!\n\nSelect the Control Panel printer icon to install a printer.");
const QString kSaveFailedText = QStringLiteral("Save print bitmap failed!");
const QString kTooLargeText =
    QStringLiteral("The diagram is too large to print at this zoom. Zoom out or use fewer pages.");

// The document's page-setup margins: the first of its two margin rectangles.
PageMargins DocumentMargins(const CDorvaDoc& doc) {
    return {doc.m_nPageLayout[2], doc.m_nPageLayout[3], doc.m_nPageLayout[4], doc.m_nPageLayout[5]};
}

// The printer prints on the whole paper while a job runs: the document's
// margins place the tiles, not those of the printer's settings.
class FullPageScope {
public:
    FullPageScope(IPrintModule& module, QPrinter& printer)
        : m_module(module), m_printer(printer), m_bWasFullPage(module.IsFullPage(printer)) {
        m_module.SetFullPage(m_printer, true);
    }
    ~FullPageScope() { m_module.SetFullPage(m_printer, m_bWasFullPage); }
    FullPageScope(const FullPageScope&) = delete;
    FullPageScope& operator=(const FullPageScope&) = delete;

private:
    IPrintModule& m_module;
    QPrinter& m_printer;
    bool m_bWasFullPage;
};

}  // namespace

bool CDorvaView::OnPrintCommand(int nId) {
    switch (nId) {
        case cmd::FilePrint:
            OnFilePrint();
            return true;
        case cmd::FilePrintPreview:
            OnFilePrintPreview();
            return true;
        case cmd::FilePrintDirect:
            OnFilePrintDirect();
            return true;
        default:
            return false;
    }
}

bool CDorvaView::OnUpdatePrintCommand(int nId, bool& bEnabled) {
    if (nId != cmd::FilePrint && nId != cmd::FilePrintPreview && nId != cmd::FilePrintDirect) return false;
    bEnabled = m_pPrint != nullptr;
    return true;
}

bool CDorvaView::CheckPrinter() {
    // Without the print module nothing can print either.
    if (m_pPrint && m_pPrint->HasDefaultPrinter() && PrintModule()) return true;
    ShowMessage(m_pEditOps ? m_pEditOps->Text(950, kNoPrinterText) : kNoPrinterText, MsgIcon::information);
    return false;
}

void CDorvaView::OnFilePrint() {
    if (!CheckPrinter()) return;
    m_editor.DeselectAll();
    if (m_bPrintOptions) {
        if (!RunPrintSetup()) return;
    } else {
        // The options were just chosen in the print preview.
        m_bPrintOptions = true;
    }
    if (!CaptureDiagram()) return;
    PrintLoop(false);
}

void CDorvaView::OnFilePrintPreview() {
    if (!CheckPrinter()) return;
    m_editor.DeselectAll();
    if (m_doc.m_fZoom != 1.0f) ZoomTo(1.0f);
    if (!RunPrintSetup()) return;
    m_bPrintOptions = false;
    if (!CaptureDiagram()) return;

    IPrintModule& module = *PrintModule();
    QPrinter& printer = m_pPrint->Printer();
    const FullPageScope fullPage(module, printer);
    // The preview's Print button closes the preview and prints as File Print
    // does, without asking for the options again. Its Page setup is the
    // program's page setup, whose margins go into the documents.
    const bool bPrint = module.RunPrintPreview(
        printer, this,
        [this](QPrinter& pagePrinter, QSizeF scaleOnScreen) { PrintCapture(pagePrinter, scaleOnScreen); },
        [this] { m_pPrint->OnFilePageSetup(); }, m_pfnRunPrintPreview);
    if (bPrint) OnFilePrint();
}

void CDorvaView::OnFilePrintDirect() {
    if (!CheckPrinter()) return;
    if (!m_capture.HasCapture() && !CaptureDiagram()) return;
    PrintLoop(true);
}

bool CDorvaView::RunPrintSetup() {
    CPrintSetupData data(*m_pPrint);
    if (!m_pUi) return false;
    CPrintSetupDlg dialog(data, *m_pUi, this);
    const bool bOk = m_pfnRunPrintSetup ? m_pfnRunPrintSetup(dialog) : dialog.exec() == QDialog::Accepted;
    if (!bOk) return false;
    m_capture.m_nPaperSize = data.m_nPaperSize;
    m_capture.m_dScale = data.m_dScale;
    m_capture.m_bLandscape = data.m_bLandscape;
    m_capture.m_nScaleMode = data.m_nScaleMode;
    m_bPrintParameters = data.m_bPrintParameters;
    return true;
}

bool CDorvaView::CaptureDiagram() {
    const QImage picture = RenderPrintPicture(m_editor, m_sizeExtent);
    if (picture.isNull()) {
        ShowMessage(m_pEditOps ? m_pEditOps->Text(30196, kTooLargeText) : kTooLargeText, MsgIcon::stop);
        return false;
    }
    m_capture.Capture(picture, QRect(QPoint(0, 0), m_sizeExtent));
    const QString strFolder = m_strCaptureFolder.isEmpty()
                                  ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                                  : m_strCaptureFolder;
    // Printing goes on from the capture in memory when the file cannot be written.
    if (!m_capture.SaveBitmapFile(strFolder)) ShowMessage(kSaveFailedText, MsgIcon::stop);
    return true;
}

QSize CDorvaView::PageGrid() const {
    const QSize size = m_capture.Image().size();
    return QSize(std::clamp(m_doc.m_nPageLayout[0], 1, std::max(1, size.width())),
                 std::clamp(m_doc.m_nPageLayout[1], 1, std::max(1, size.height())));
}

void CDorvaView::PrintLoop(bool bDirect) {
    QPrinter& printer = m_pPrint->Printer();
    const QSize grid = PageGrid();
    if (!bDirect && !m_pPrint->RunPrintDialog(printer, grid.width() * grid.height())) return;
    const FullPageScope fullPage(*PrintModule(), printer);
    PrintCapture(printer);
}

int CDorvaView::PrintCapture(QPrinter& printer, QSizeF scaleOnDevice) {
    const QSize grid = PageGrid();
    m_capture.m_nPagesAcross = grid.width();
    m_capture.m_nPagesDown = grid.height();
    const int nLastPage = grid.width() * grid.height();
    int nFrom = 1;
    int nTo = nLastPage;
    int nChosenFrom = 0;
    int nChosenTo = 0;
    if (IPrintModule* pModule = PrintModule();
        pModule && pModule->ChosenPages(printer, nChosenFrom, nChosenTo)) {
        nFrom = std::clamp(nChosenFrom, 1, nLastPage);
        nTo = std::clamp(nChosenTo > 0 ? nChosenTo : nLastPage, nFrom, nLastPage);
    }
    QPainter painter;
    if (!painter.begin(&printer)) return 0;
    const QRect rc(QPoint(0, 0), m_capture.Image().size());
    const PageMargins margins = DocumentMargins(m_doc);
    for (int nPage = nFrom; nPage <= nTo; ++nPage) {
        if (nPage > nFrom) printer.newPage();
        m_capture.PrintPage(painter, nPage, nLastPage, rc, margins, scaleOnDevice);
    }
    painter.end();
    return nTo - nFrom + 1;
}

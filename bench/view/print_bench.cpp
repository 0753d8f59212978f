// Printing the hard scene of 1024 function blocks at zoom 1.0, with the
// document's page layout 1 x 1 and 2 x 2:
// - a zoom step of the print preview (1600 x 1000, A4 landscape on the
//   application's PDF printer): the preview zooms in or out from its
//   fit-to-page zoom and its view paints, which draws the pages again for
//   the new zoom and shows them;
// - the capture of the whole diagram that printing and the preview make first;
// - one page of the capture (page 1, CCapBitmap::PrintPage) onto the
//   application's printer, made by the print module as the program makes
//   it and printing an A4 landscape PDF file, a painter begun and ended per
//   page as a one-page job, with the size of the file; and onto an A4 landscape RGB32 picture at 300
//   and 72 dpi, also as the first page printed from a new capture.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QGraphicsView>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTemporaryDir>

#include "view/pdfprintservices.h"
#include "sceneview.h"
#include "view/capbitmap.h"
#include "view/printcapture.h"
#include "view/printsetupdlg.h"

namespace {

QRect FirstTile(const CCapBitmap& capture) {
    const int nLastPage = capture.m_nPagesAcross * capture.m_nPagesDown;
    return CCapBitmap::SourceTile(QRect(QPoint(0, 0), capture.Image().size()), capture.m_nPagesAcross,
                                  capture.m_nPagesDown, 1, nLastPage);
}

// The scene's print capture at zoom 1.0 in pages x pages, taken as File
// Print takes it but without its dialogs; the picture is drawn once for
// all the cases.
CCapBitmap SceneCapture(int nPages) {
    static const QImage picture = [] {
        benchscene::SceneView scene(benchscene::kLarge, 1.0);
        return RenderPrintPicture(scene.view.Editor(), scene.view.Extent());
    }();
    CCapBitmap capture;
    capture.Capture(picture, picture.rect());
    capture.m_nPagesAcross = nPages;
    capture.m_nPagesDown = nPages;
    return capture;
}

// range(0): pages across and down.
void BM_PreviewZoomStep(benchmark::State& state) {
    benchscene::SceneView scene(benchscene::kLarge, 1.0);
    scene.doc.m_nPageLayout[0] = scene.doc.m_nPageLayout[1] = int(state.range(0));
    QTemporaryDir dir;
    PdfPrintServices print(dir.filePath("preview.pdf"));
    scene.view.SetPrintServices(&print);
    scene.view.m_strCaptureFolder = dir.path();
    scene.view.m_pfnRunPrintSetup = [](CPrintSetupDlg& dialog) {
        dialog.OnOK();
        return true;
    };
    scene.view.m_pfnRunPrintPreview = [&state](QPrintPreviewDialog& preview) {
        int nPaints = 0;
        QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, [&nPaints] { ++nPaints; });
        preview.resize(1600, 1000);
        preview.show();
        QApplication::processEvents();
        auto* pWidget = preview.findChild<QPrintPreviewWidget*>();
        const QGraphicsView* pView = pWidget->findChild<QGraphicsView*>();
        QWidget* pViewport = pView->viewport();
        // The pages drawn for the fit-to-page zoom, where the steps start.
        pViewport->repaint();
        QApplication::processEvents();
        const qreal dFitScale = pView->transform().m11();
        nPaints = 0;
        bool bIn = true;
        for (auto _ : state) {
            if (bIn)
                pWidget->zoomIn();
            else
                pWidget->zoomOut();
            bIn = !bIn;
            pViewport->repaint();
            QApplication::processEvents();
        }
        state.counters["scale"] = dFitScale * pViewport->devicePixelRatioF();
        state.counters["paints"] = benchmark::Counter(nPaints, benchmark::Counter::kAvgIterations);
    };
    scene.view.OnFilePrintPreview();
    const QRect tile = FirstTile(scene.view.CapBitmap());
    state.counters["tileWidth"] = tile.width();
    state.counters["tileHeight"] = tile.height();
}

// The capture itself, which every print and preview makes first: the
// whole diagram drawn at 100 %.
void BM_CaptureDiagram(benchmark::State& state) {
    benchscene::SceneView scene(benchscene::kLarge, 1.0);
    for (auto _ : state) benchmark::DoNotOptimize(RenderPrintPicture(scene.view.Editor(), scene.view.Extent()));
}

// What each page case reports: the tile and the page's pixels it is drawn on.
void CountPage(benchmark::State& state, const CCapBitmap& capture, const QPaintDevice& device) {
    const QRect tile = FirstTile(capture);
    state.counters["tileWidth"] = tile.width();
    state.counters["tileHeight"] = tile.height();
    state.counters["pageWidth"] = device.width();
    state.counters["pageHeight"] = device.height();
}

// range(0): pages across and down. Each iteration is a one-page PDF job on
// the application's printer, on the whole paper as a print job has it.
void BM_PrintPageToPdf(benchmark::State& state) {
    const CCapBitmap capture = SceneCapture(int(state.range(0)));
    const PageMargins margins{};
    const int nLastPage = capture.m_nPagesAcross * capture.m_nPagesDown;
    QTemporaryDir dir;
    PdfPrintServices print(dir.filePath("page.pdf"));
    QPrinter& printer = print.printer;
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);
    const QRect rc(QPoint(0, 0), capture.Image().size());
    for (auto _ : state) {
        QPainter painter(&printer);
        capture.PrintPage(painter, 1, nLastPage, rc, margins);
    }
    CountPage(state, capture, printer);
    state.counters["dpi"] = printer.resolution();
    state.counters["pdfBytes"] = double(QFileInfo(dir.filePath("page.pdf")).size());
}

// range(0): dots per inch; range(1): pages across and down; range(2): 1
// when the page is the first printed from a new capture, which makes the
// capture's halved copies the page reads, 0 when earlier pages made them.
void BM_PrintPageToImage(benchmark::State& state) {
    CCapBitmap capture = SceneCapture(int(state.range(1)));
    const QImage picture = capture.Image();
    const PageMargins margins{};
    const int nLastPage = capture.m_nPagesAcross * capture.m_nPagesDown;
    const double dDpi = double(state.range(0));
    // A4 landscape: 297 x 210 mm.
    QImage page(qRound(297 / 25.4 * dDpi), qRound(210 / 25.4 * dDpi), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dDpi / 0.0254));
    page.setDotsPerMeterY(qRound(dDpi / 0.0254));
    page.fill(Qt::white);
    const QRect rc(QPoint(0, 0), capture.Image().size());
    QPainter painter(&page);
    for (auto _ : state) {
        if (state.range(2)) capture.Capture(picture, rc);
        capture.PrintPage(painter, 1, nLastPage, rc, margins);
        benchmark::ClobberMemory();
    }
    CountPage(state, capture, page);
}

}  // namespace

// Wall time: Qt scales pictures smoothly on worker threads as well.
BENCHMARK(BM_CaptureDiagram)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PreviewZoomStep)->ArgName("pages")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintPageToPdf)->ArgName("pages")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintPageToImage)
    ->ArgNames({"dpi", "pages", "first"})
    ->ArgsProduct({{300, 72}, {1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

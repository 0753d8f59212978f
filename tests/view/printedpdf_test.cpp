// Printing to a PDF file as a user prints: through the application's own
// printer, chosen as a file in the real print dialog.
// - The file rendered at 300 dpi, as a viewer or a printer renders it, shows
//   every wire and every side of every block frame dark along its whole
//   length, on one page and on two, with the page setup's margins at none
//   and at 5 mm.
// - Each page's picture in the file is its tile of the capture, pixel for
//   pixel: nothing is lost to a lossy compression.
// - The print preview's Page setup is the program's page setup: its margins
//   reach the documents, the pages the preview shows and the pages printed
//   from the preview; pages printed from the preview have the orientation
//   it showed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <map>
#include <string>
#include <vector>

#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "platform/commandids.h"
#include "qtprintdialogs.h"
#include "shownpages.h"
#include "view/dorvaview.h"
#include "view/printsetupdlg.h"
#include "viewshell.h"

namespace {

constexpr int kRenderDpi = 300;
// A printed line is dark: within two pixels of every point of it at 300
// dpi, a pixel at least as dark as grey 96.
const LineLook kDarkLine{[](QRgb rgb) { return qGray(rgb) <= 96; }, 2};

// The pages of a PDF file as poppler renders them at the resolution; none
// when it cannot.
std::vector<QImage> RenderPdf(const QString& strFile, int nDpi) {
    const QString strPrefix = strFile + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(nDpi), QStringLiteral("-png"), strFile, strPrefix});
    if (!pdftoppm.waitForFinished(120000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0)
        return {};
    std::vector<QImage> pages;
    for (int n = 1;; ++n) {
        QImage page(QStringLiteral("%1-%2.png").arg(strPrefix).arg(n));
        if (page.isNull()) return pages;
        pages.push_back(page.convertToFormat(QImage::Format_RGB32));
    }
}

// The pictures of a PDF file by page, as poppler's pdfimages extracts them
// losslessly; none when it cannot.
std::map<int, std::vector<QImage>> PdfPictures(const QString& strFile) {
    const auto run = [](const QStringList& args, QByteArray* pOutput) {
        QProcess pdfimages;
        pdfimages.start(QStringLiteral("pdfimages"), args);
        const bool bDone = pdfimages.waitForFinished(120000) && pdfimages.exitStatus() == QProcess::NormalExit &&
                           pdfimages.exitCode() == 0;
        if (pOutput) *pOutput = pdfimages.readAllStandardOutput();
        return bDone;
    };
    // One row a picture after two heading rows: page, number, type, ...
    QByteArray list;
    const QString strPrefix = strFile + QStringLiteral("-picture");
    if (!run({QStringLiteral("-list"), strFile}, &list) || !run({QStringLiteral("-png"), strFile, strPrefix}, nullptr))
        return {};
    std::map<int, std::vector<QImage>> pictures;
    const QList<QByteArray> rows = list.split('\n');
    for (qsizetype i = 2; i < rows.size(); ++i) {
        const QList<QByteArray> fields = rows[i].simplified().split(' ');
        if (fields.size() < 3 || fields[2] != "image") continue;
        const QString strPicture = QStringLiteral("%1-%2.png").arg(strPrefix).arg(fields[1].toInt(), 3, 10, QChar('0'));
        pictures[fields[0].toInt()].push_back(QImage(strPicture).convertToFormat(QImage::Format_RGB32));
    }
    return pictures;
}

// Answers the page setup dialog, once `watch` finds it shown, as a user
// setting the margins in millimetres.
void MarginsInThePageSetupDialog(QTimer& watch, const PageMargins& margins) {
    AnswerOnceShown<QPageSetupDialog>(watch, [margins](QPageSetupDialog& dialog) {
        if (QPushButton* pOk = FillPageSetupMargins(dialog, margins))
            pOk->click();
        else
            dialog.reject();
    });
}

// Answers the print dialog, once `watch` finds it shown, as a user printing
// to a file: the printer "Print to File (PDF)", the file's name, then Print.
void PrintToFileInTheDialog(QTimer& watch, const QString& strFile) {
    AnswerOnceShown<QPrintDialog>(watch, [strFile](QPrintDialog& dialog) {
        auto* pPrinters = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        auto* pFileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* pButtons = dialog.findChild<QDialogButtonBox*>();
        QPushButton* pPrint = pButtons ? pButtons->button(QDialogButtonBox::Ok) : nullptr;
        const QString strToFile = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
        const int nToFile = pPrinters ? pPrinters->findText(strToFile) : -1;
        if (nToFile < 0 || !pFileName || !pPrint) {
            ADD_FAILURE() << "the print dialog offers no PDF file";
            return dialog.reject();
        }
        pPrinters->setCurrentIndex(nToFile);
        pFileName->setText(strFile);
        pPrint->click();
    });
}

// A new project of the whole application, whose view prints through the
// application's printer; the gate columns shared out among the pages.
class PrintedPdfShell : protected ViewShell {
protected:
    void Start(QSize grid) {
        m_grid = grid;
        ASSERT_NO_FATAL_FAILURE(StartShell([this](CDorvaView& newView) {
            newView.SetPrintServices(app.get());
            newView.m_strCaptureFolder = dir.filePath(QStringLiteral("cache"));
            newView.m_pfnRunPrintSetup = [](CPrintSetupDlg& dialog) {
                dialog.OnOK();
                return true;
            };
        }));
        ASSERT_TRUE(app->HasDefaultPrinter());
        app->MainFrame()->show();
        app->MainFrame()->OnCommand(cmd::FileNew);
        QCoreApplication::processEvents();
        view = static_cast<CDorvaView*>(app->ProjectWindows().back()->ViewWidget());
        ShareIntoPages(view->Document(), grid);
        PlaceGateColumns(view->Document(), *view->EditOps());
        view->UpdateScrollSizes();
    }
    void Stop() {
        if (view) view->Document().SetModifiedFlag(false);
        StopShell();
    }

    // A4 and the margins through the program's page setup; the application prints landscape.
    void SetUpPages(const PageMargins& m) {
        app->m_fnRunPageSetup = [m](QPrinter& printer) {
            printer.setPageSize(QPageSize(QPageSize::A4));
            printer.setPageMargins(QMarginsF(m.nLeft, m.nTop, m.nRight, m.nBottom) / 1000.0,
                                   QPageLayout::Millimeter);
            return true;
        };
        app->OnFilePageSetup();
    }

    // File Print, the print dialog answered with the PDF file strFile.
    void PrintToFile(const QString& strFile) {
        QTimer printDialogWatch;
        PrintToFileInTheDialog(printDialogWatch, strFile);
        app->MainFrame()->OnCommand(cmd::FilePrint);
    }

    // Every line is dark on the pages of strFile rendered at kRenderDpi,
    // each tile placed by the margins.
    void ExpectEveryLineDarkInTheFile(const QString& strFile, const PageMargins& margins) const {
        const std::vector<QImage> pages = RenderPdf(strFile, kRenderDpi);
        const int nLastPage = m_grid.width() * m_grid.height();
        ASSERT_EQ(int(pages.size()), nLastPage) << "pages rendered from " << strFile.toStdString();
        for (int nPage = 1; nPage <= nLastPage; ++nPage) {
            const QImage& rendered = pages[size_t(nPage - 1)];
            // A4 landscape, 297 x 210 mm; the renderer rounds the page's points up.
            EXPECT_NEAR(rendered.width(), 297 / 25.4 * kRenderDpi, 2);
            EXPECT_NEAR(rendered.height(), 210 / 25.4 * kRenderDpi, 2);
            const QRect rcDest = CCapBitmap::DestinationRect(rendered.size(), kRenderDpi, kRenderDpi, margins);
            const ShownPage page{nPage, Tile(nPage), QRectF(rcDest), QSizeF(rcDest.size())};
            ExpectEveryLineOnThePage(
                rendered, page, WiresAndFrames(view->Document(), Qt::black),
                [](QPointF pt) { return std::optional(pt); },
                "printed to a PDF file rendered at " + std::to_string(kRenderDpi) + " dpi", kDarkLine);
        }
    }

    // Page nPage's tile of the capture.
    QRect Tile(int nPage) const {
        return CCapBitmap::SourceTile(view->CapBitmap().Image().rect(), m_grid.width(), m_grid.height(), nPage,
                                      m_grid.width() * m_grid.height());
    }

    CDorvaView* view = nullptr;
    QSize m_grid;
};

struct PrintedCase {
    QSize grid;
    PageMargins margins;
};

class PrintedPdfTest : public testing::TestWithParam<PrintedCase>, protected PrintedPdfShell {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(GetParam().grid)); }
    void TearDown() override { Stop(); }
};

TEST_P(PrintedPdfTest, EveryLineIsDarkOnThePagesRendered) {
    SetUpPages(GetParam().margins);
    const QString strFile = dir.filePath(QStringLiteral("diagram.pdf"));
    PrintToFile(strFile);
    ExpectEveryLineDarkInTheFile(strFile, GetParam().margins);
}

TEST_P(PrintedPdfTest, EachPagesPictureIsItsTileExactly) {
    SetUpPages(GetParam().margins);
    const QString strFile = dir.filePath(QStringLiteral("diagram.pdf"));
    PrintToFile(strFile);
    const std::map<int, std::vector<QImage>> pictures = PdfPictures(strFile);
    const int nLastPage = GetParam().grid.width() * GetParam().grid.height();
    ASSERT_EQ(int(pictures.size()), nLastPage) << "pages with pictures in " << strFile.toStdString();
    const QImage capture = view->CapBitmap().Image().convertToFormat(QImage::Format_RGB32);
    for (int nPage = 1; nPage <= nLastPage; ++nPage) {
        ASSERT_EQ(pictures.count(nPage), 1u) << "page " << nPage;
        ASSERT_EQ(pictures.at(nPage).size(), 1u) << "pictures on page " << nPage;
        const QImage& picture = pictures.at(nPage).front();
        const QImage tile = capture.copy(Tile(nPage));
        ASSERT_EQ(picture.size(), tile.size()) << "page " << nPage;
        int nDiffering = 0;
        int nMostOff = 0;
        for (int y = 0; y < tile.height(); ++y) {
            for (int x = 0; x < tile.width(); ++x) {
                const QRgb a = picture.pixel(x, y);
                const QRgb b = tile.pixel(x, y);
                if (a == b) continue;
                ++nDiffering;
                nMostOff = std::max({nMostOff, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
            }
        }
        EXPECT_EQ(nDiffering, 0) << "pixels of page " << nPage << "'s picture off its tile, by up to " << nMostOff;
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintedPdfTest,
                         testing::Values(PrintedCase{QSize(1, 1), {}}, PrintedCase{QSize(2, 1), {}},
                                         PrintedCase{QSize(2, 1), kPageMargins}),
                         [](const testing::TestParamInfo<PrintedCase>& info) {
                             return std::to_string(info.param.grid.width()) + "x" +
                                    std::to_string(info.param.grid.height()) + "_margins" +
                                    std::to_string(info.param.margins.nLeft / 1000) + "mm";
                         });

// One page; the documents' margins 5 mm all round before the preview's page setup.
class PreviewPageSetupTest : public testing::Test, protected PrintedPdfShell {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Start(QSize(1, 1))); }
    void TearDown() override { Stop(); }
};

TEST_F(PreviewPageSetupTest, ItsMarginsReachTheDocumentsThePreviewAndThePagesPrintedFromIt) {
    SetUpPages(kPageMargins);
    // From here on the real page setup dialog, answered as a user does.
    app->m_fnRunPageSetup = nullptr;
    const PageMargins chosen{20000, 0, 0, 0};
    QTimer pageSetupWatch;
    MarginsInThePageSetupDialog(pageSetupWatch, chosen);
    const QString strFile = dir.filePath(QStringLiteral("from-preview.pdf"));
    QTimer printDialogWatch;
    PrintToFileInTheDialog(printDialogWatch, strFile);
    int nChecked = 0;
    view->m_pfnRunPrintPreview = [&](QPrintPreviewDialog& preview) {
        preview.show();
        QApplication::processEvents();
        ClickPreviewButton(preview, "Page setup");
        QApplication::processEvents();
        const CDorvaDoc& doc = view->Document();
        const std::vector<int> margins(doc.m_nPageLayout.begin() + 2, doc.m_nPageLayout.end());
        EXPECT_EQ(margins, (std::vector<int>{20000, 0, 0, 0, 20000, 0, 0, 0})) << "the documents' margins";
        ClickPreviewButton(preview, "Fit page");
        QApplication::processEvents();
        nChecked = ExpectEveryLineInThePreview(preview, preview.findChild<QPrintPreviewWidget*>()->grab().toImage(),
                                               view->CapBitmap().Image(), m_grid, chosen,
                                               WiresAndFrames(doc, Qt::black), "in the preview after its page setup");
        ClickPreviewButton(preview, "Print");
    };
    app->MainFrame()->OnCommand(cmd::FilePrintPreview);
    EXPECT_FALSE(pageSetupWatch.isActive()) << "no page setup dialog was shown";
    EXPECT_EQ(nChecked, 1) << "pages looked at in the preview";
    ExpectEveryLineDarkInTheFile(strFile, chosen);
}

TEST_F(PreviewPageSetupTest, PagesPrintedFromThePreviewHaveTheOrientationItShowed) {
    SetUpPages(kPageMargins);
    const QString strFile = dir.filePath(QStringLiteral("portrait.pdf"));
    QTimer printDialogWatch;
    PrintToFileInTheDialog(printDialogWatch, strFile);
    view->m_pfnRunPrintPreview = [](QPrintPreviewDialog& preview) {
        preview.show();
        QApplication::processEvents();
        ClickPreviewButton(preview, "Portrait");
        QApplication::processEvents();
        ClickPreviewButton(preview, "Print");
    };
    app->MainFrame()->OnCommand(cmd::FilePrintPreview);
    const std::vector<QImage> pages = RenderPdf(strFile, 25);
    ASSERT_EQ(pages.size(), 1u);
    // A4 portrait, 210 x 297 mm.
    EXPECT_NEAR(pages[0].width(), 210 / 25.4 * 25, 1);
    EXPECT_NEAR(pages[0].height(), 297 / 25.4 * 25, 1);
}

}  // namespace

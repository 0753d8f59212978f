// File Print to a PDF file as a user prints: through the application's own
// printer, chosen as a file in the real print dialog. The file rendered at
// 300 dpi, as a viewer or a printer renders it, shows every wire and every
// side of every block frame dark along its whole length, on one page and
// on two, with the page setup's margins at none and at 5 mm.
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
#include <string>
#include <vector>

#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "platform/commandids.h"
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

// Answers the print dialog, once `watch` finds it shown, as a user printing
// to a file: the printer "Print to File (PDF)", the file's name, then Print.
void PrintToFileInTheDialog(QTimer& watch, const QString& strFile) {
    QObject::connect(&watch, &QTimer::timeout, [&watch, strFile] {
        auto* pDialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!pDialog) return;
        watch.stop();
        // The printer list and the file's name are named so in Qt's own dialog.
        auto* pPrinters = pDialog->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* pFileName = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* pButtons = pDialog->findChild<QDialogButtonBox*>();
        QPushButton* pPrint = pButtons ? pButtons->button(QDialogButtonBox::Ok) : nullptr;
        const QString strToFile = QCoreApplication::translate("QPrintDialog", "Print to File (PDF)");
        const int nToFile = pPrinters ? pPrinters->findText(strToFile) : -1;
        if (nToFile < 0 || !pFileName || !pPrint) {
            ADD_FAILURE() << "the print dialog offers no PDF file";
            return pDialog->reject();
        }
        pPrinters->setCurrentIndex(nToFile);
        pFileName->setText(strFile);
        pPrint->click();
    });
    watch.start(10);
}

struct PrintedCase {
    QSize grid;
    PageMargins margins;
};

// A new project of the whole application, whose view prints through the
// application's printer; the gate columns shared out among the pages.
class PrintedPdfTest : public testing::TestWithParam<PrintedCase>, protected ViewShell {
protected:
    void SetUp() override {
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
        ShareIntoPages(view->Document(), GetParam().grid);
        PlaceGateColumns(view->Document(), *view->EditOps());
        view->UpdateScrollSizes();
    }
    void TearDown() override {
        if (view) view->Document().SetModifiedFlag(false);
        StopShell();
    }

    CDorvaView* view = nullptr;
};

TEST_P(PrintedPdfTest, EveryLineIsDarkOnThePagesRendered) {
    const PrintedCase& param = GetParam();
    // A4 and the margins chosen in the page setup; the application prints landscape.
    app->m_fnRunPageSetup = [&param](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::A4));
        const PageMargins& m = param.margins;
        printer.setPageMargins(QMarginsF(m.nLeft, m.nTop, m.nRight, m.nBottom) / 1000.0,
                               QPageLayout::Millimeter);
        return true;
    };
    app->OnFilePageSetup();
    const QString strFile = dir.filePath(QStringLiteral("diagram.pdf"));
    QTimer printDialogWatch;
    PrintToFileInTheDialog(printDialogWatch, strFile);
    app->MainFrame()->OnCommand(cmd::FilePrint);

    const std::vector<QImage> pages = RenderPdf(strFile, kRenderDpi);
    const int nLastPage = param.grid.width() * param.grid.height();
    ASSERT_EQ(int(pages.size()), nLastPage) << "pages rendered from " << strFile.toStdString();
    const QImage& capture = view->CapBitmap().Image();
    for (int nPage = 1; nPage <= nLastPage; ++nPage) {
        const QImage& rendered = pages[size_t(nPage - 1)];
        // A4 landscape, 297 x 210 mm; the renderer rounds the page's points up.
        EXPECT_NEAR(rendered.width(), 297 / 25.4 * kRenderDpi, 2);
        EXPECT_NEAR(rendered.height(), 210 / 25.4 * kRenderDpi, 2);
        const QRect rcDest =
            CCapBitmap::DestinationRect(rendered.size(), kRenderDpi, kRenderDpi, param.margins);
        const ShownPage page{
            nPage,
            CCapBitmap::SourceTile(capture.rect(), param.grid.width(), param.grid.height(), nPage, nLastPage),
            QRectF(rcDest), QSizeF(rcDest.size())};
        ExpectEveryLineOnThePage(
            rendered, page, WiresAndFrames(view->Document(), Qt::black),
            [](QPointF pt) { return std::optional(pt); },
            "printed to a PDF file rendered at " + std::to_string(kRenderDpi) + " dpi", kDarkLine);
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

}  // namespace

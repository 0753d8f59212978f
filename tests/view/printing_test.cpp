// Printing a diagram view offscreen to Qt's PDF printer: the Print Setup
// dialog's buttons, one page per tile, the options asked once for a preview
// and its print, and the refusals.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "toolkit/ellipsislabel.h"
#include "toolkit/noenteredit.h"
#include "view/dorvaview.h"
#include "view/printservices.h"
#include "view/printsetupdlg.h"
#include "pdfprintservices.h"
#include "viewtestsupport.h"

namespace {

int PdfPageCount(const QString& strFile) {
    QFile file(strFile);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString strText = QString::fromLatin1(file.readAll());
    return int(strText.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

class PrintSetupDialogTest : public ::testing::Test {
protected:
    PrintSetupDialogTest() : print(dir.filePath("setup.pdf")) {}
    QApplication& app = TestApplication();  // before the printer
    QTemporaryDir dir;
    PdfPrintServices print;
    ScriptedUiServices ui;
};

TEST_F(PrintSetupDialogTest, OpensWithThePrintersStateAndPageSizeScaling) {
    CPrintSetupData data(print);
    CPrintSetupDlg dialog(data, ui);
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kHorizontal)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kVertical)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kScaleToPage)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kScaleToPaper)->isEnabled());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kScaling)->isEnabled());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA4)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA4)->isEnabled());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kA3)->isEnabled());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kA2)->isEnabled());
    EXPECT_FALSE(dialog.ScaleEdit()->isEnabled());
    EXPECT_EQ(dialog.PrinterLabel()->GetWindowText(), "PDF printer on \\\\server\\queue");
    EXPECT_TRUE(dialog.PrinterLabel()->PathEllipsis());
    EXPECT_EQ(data.m_nPaperSize, 4);
    EXPECT_EQ(data.m_nScaleMode, 2);
}

TEST_F(PrintSetupDialogTest, VerticalChangesTheOrientationAtOnceEvenWhenCancelled) {
    CPrintSetupData data(print);
    CPrintSetupDlg dialog(data, ui);
    dialog.Radio(CPrintSetupData::kVertical)->click();
    ASSERT_EQ(print.orientations, std::vector<bool>{false});
    // The group's other sets are checked again.
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kVertical)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kHorizontal)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kScaleToPage)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA4)->isChecked());
    dialog.reject();
    EXPECT_EQ(print.printer.pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_EQ(data.m_bLandscape, 0);
}

TEST_F(PrintSetupDialogTest, PaperAndScalingButtonsKeepEachSetChecked) {
    CPrintSetupData data(print);
    CPrintSetupDlg dialog(data, ui);
    dialog.Radio(CPrintSetupData::kScaleToPage)->click();
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA3)->isEnabled());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA2)->isEnabled());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kHorizontal)->isChecked());
    dialog.Radio(CPrintSetupData::kA3)->click();
    EXPECT_EQ(data.m_nPaperSize, 3);
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA3)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kA4)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kScaleToPage)->isChecked());
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kHorizontal)->isChecked());
    // Scale to page size shows A4 again but keeps the paper size code.
    dialog.Radio(CPrintSetupData::kScaleToPage)->click();
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kA4)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kA3)->isChecked());
    EXPECT_EQ(data.m_nPaperSize, 3);
}

TEST_F(PrintSetupDialogTest, SetupRunsThePageSetupAndReadsThePrinterBack) {
    CPrintSetupData data(print);
    CPrintSetupDlg dialog(data, ui);
    dialog.SetupButton()->click();
    EXPECT_EQ(print.nPageSetups, 1);
    EXPECT_EQ(print.orientations, std::vector<bool>{true});  // the dialog's orientation went first
    // The page setup chose portrait: the dialog follows the printer.
    EXPECT_EQ(data.m_bLandscape, 0);
    EXPECT_TRUE(dialog.Radio(CPrintSetupData::kVertical)->isChecked());
    EXPECT_FALSE(dialog.Radio(CPrintSetupData::kHorizontal)->isChecked());
}

TEST_F(PrintSetupDialogTest, EnterOnTheRadioButtonsLeavesTheDialogOpenAndOkChecksTheScale) {
    CPrintSetupData data(print);
    CPrintSetupDlg dialog(data, ui);
    dialog.show();
    QAbstractButton* pRadio = dialog.Radio(CPrintSetupData::kA4);
    pRadio->setFocus();
    QTest::keyClick(pRadio, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.ScaleEdit()->setText("2.5");
    dialog.OnOK();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(ui.messages.size(), 1u);
    dialog.ScaleEdit()->setText("1.5");
    dialog.OnOK();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(data.m_dScale, 1.5);
}

class ViewPrintTest : public ::testing::Test {
protected:
    ViewPrintTest() : print(dir.filePath("out.pdf")) {
        doc.m_sizePage = QSize(400, 300);
        doc.m_nPageLayout[0] = 2;
        doc.m_nPageLayout[1] = 1;
        doc.m_rcExtent = {0, 0, 800, 300};
        AddBlock(doc, 300, {100, 100});
        AddBlock(doc, 300, {500, 100});
        view = std::make_unique<CDorvaView>(doc);
        view->resize(400, 300);
        view->SetUiServices(&ui);
        view->SetPrintServices(&print);
        view->m_strCaptureFolder = dir.filePath("cache");
        view->m_pfnRunPrintSetup = [this](CPrintSetupDlg& dialog) {
            ++nSetups;
            dialog.OnOK();
            return bSetupOk;
        };
    }
    QApplication& app = TestApplication();  // before the printer
    QTemporaryDir dir;
    PdfPrintServices print;
    ScriptedUiServices ui;
    CDorvaDoc doc{nullptr};
    std::unique_ptr<CDorvaView> view;
    int nSetups = 0;
    bool bSetupOk = true;
};

TEST_F(ViewPrintTest, FilePrintGivesOnePagePerTileAndWritesTheCaptureFile) {
    view->Editor().SelectBlock(*doc.m_listObjects.front());
    ASSERT_TRUE(view->OnCommand(cmd::FilePrint));
    EXPECT_EQ(nSetups, 1);
    EXPECT_EQ(print.lastPages, std::vector<int>{2});
    EXPECT_EQ(PdfPageCount(dir.filePath("out.pdf")), 2);
    EXPECT_TRUE(view->Editor().SelectedBlocks().empty());
    EXPECT_EQ(view->CapBitmap().Image().size(), QSize(800, 300));
    EXPECT_EQ(view->CapBitmap().m_nPagesAcross, 2);
    EXPECT_TRUE(QFileInfo(dir.filePath("cache/123.bmp")).isFile());
    // The capture shows the blocks on white: no page grid or background.
    EXPECT_EQ(view->CapBitmap().Image().pixelColor(700, 280), QColor(Qt::white));
    EXPECT_TRUE(ui.messages.empty());

    // 1 x 3 pages at zoom 0.5: three pages from a capture of the scroll size.
    doc.m_nPageLayout[0] = 1;
    doc.m_nPageLayout[1] = 3;
    doc.m_rcExtent = {0, 0, 400, 900};
    view->ZoomTo(0.5f);
    view->OnFilePrint();
    EXPECT_EQ(PdfPageCount(dir.filePath("out.pdf")), 3);
    EXPECT_EQ(view->CapBitmap().Image().size(), QSize(200, 450));
}

TEST_F(ViewPrintTest, CancelOrNoPrinterPrintsNothing) {
    bSetupOk = false;
    view->OnFilePrint();
    EXPECT_TRUE(print.lastPages.empty());
    EXPECT_FALSE(view->CapBitmap().HasCapture());
    print.bPresent = false;
    view->OnFilePrint();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText,
              "No printer installed!\n\nSelect the Control Panel printer icon to install a printer.");
    EXPECT_EQ(nSetups, 1);
}

TEST_F(ViewPrintTest, PreviewThenPrintAsksForTheOptionsOnce) {
    view->ZoomTo(2.0f);
    int nPreviews = 0;
    view->m_pfnRunPrintPreview = [&](QPrintPreviewDialog& preview) {
        ++nPreviews;
        const QString strPrint = QCoreApplication::translate("QPrintPreviewDialog", "Print");
        for (QAction* pAction : preview.findChildren<QAction*>())
            if (pAction->text() == strPrint) pAction->trigger();
    };
    ASSERT_TRUE(view->OnCommand(cmd::FilePrintPreview));
    EXPECT_EQ(nPreviews, 1);
    EXPECT_FLOAT_EQ(doc.m_fZoom, 1.0f);
    EXPECT_EQ(nSetups, 1);
    EXPECT_EQ(PdfPageCount(dir.filePath("out.pdf")), 2);
    EXPECT_TRUE(view->m_bPrintOptions);
    // The next File Print asks again.
    view->OnFilePrint();
    EXPECT_EQ(nSetups, 2);
}

TEST_F(ViewPrintTest, ACaptureTooLargeIsReportedAndNothingIsPrinted) {
    doc.m_nPageLayout[0] = 10;
    doc.m_nPageLayout[1] = 10;
    doc.m_rcExtent = {0, 0, 20000, 20000};
    view->ZoomTo(4.0f);
    view->OnFilePrint();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
    EXPECT_TRUE(print.lastPages.empty());
    EXPECT_FALSE(view->CapBitmap().HasCapture());
}

TEST_F(ViewPrintTest, DirectPrintUsesTheLastCaptureWithoutThePrintDialog) {
    view->OnFilePrintDirect();
    EXPECT_TRUE(print.lastPages.empty());
    EXPECT_EQ(PdfPageCount(dir.filePath("out.pdf")), 2);
    EXPECT_EQ(nSetups, 0);
}

}  // namespace

// A project made on a larger screen (pages of 1600 x 1000, two across)
// opened in a view where the page size is 1366 x 768: the Page Layout, a
// comment edited below the last page and a paste beyond the page each keep
// every block, comment and line inside the drawing area and the scroll range,
// and a printout then holds every block. Opening it leaves it unmodified.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTemporaryDir>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "pdfprintservices.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/inscommentsdata.h"
#include "view/pagelayoutdlg.h"
#include "view/printsetupdlg.h"
#include "viewtestsupport.h"

namespace {

const QSize kMadePage(1600, 1000);
const QSize kHerePage(1366, 768);

class LargerScreenFileTest : public ::testing::Test {
protected:
    LargerScreenFileTest() : print(dir.filePath("out.pdf")) {
        RegisterBlockLibrary();
        const QString strPath = dir.filePath("made.vfb");
        SaveMadeOnLargerScreen(strPath);
        // The page size this screen gives every document it makes.
        doc.m_sizePage = kHerePage;
        bOpened = doc.OnOpenDocument(strPath);
        view = std::make_unique<CDorvaView>(doc);
        view->resize(800, 600);
        view->SetUiServices(&ui);
        view->SetPrintServices(&print);
        view->m_strCaptureFolder = dir.filePath("cache");
        view->m_pfnRunPrintSetup = [](CPrintSetupDlg& dialog) {
            dialog.OnOK();
            return true;
        };
    }

    // Two pages across at 1600 x 1000: a block at the left, two wired blocks
    // and a comment near the right edge, a comment at the left.
    static void SaveMadeOnLargerScreen(const QString& strPath) {
        CDorvaDoc made{nullptr};
        made.m_sizePage = kMadePage;
        made.m_nPageLayout[0] = 2;
        made.m_rcExtent = {0, 0, 2 * kMadePage.width(), kMadePage.height()};
        const auto place = [&made](QPoint pt) {
            std::unique_ptr<CBlockObj> p = CreateBlockByType(300, nullptr);
            p->m_ptPos = p->m_ptOrigPos = pt;
            return made.AddObject(std::move(p));
        };
        place({100, 100});
        CBlockObj* a = place({2950, 300});
        CBlockObj* b = place({3120, 900});
        AddLine(made, a, b);
        AddComment(made, {3000, 100}, {150, 14});
        AddComment(made, {100, 700}, {60, 14});
        ASSERT_TRUE(made.OnSaveDocument(strPath));
    }

    // Every block, comment and route point lies inside the drawing area and
    // the scroll range at 100 %.
    void ExpectEverythingInside(const std::string& strWhat) {
        const DiagramRect& rc = doc.m_rcExtent;
        const QSize extent = view->Extent();
        const auto inside = [&](QPoint ptFar, const char* kind) {
            EXPECT_LT(ptFar.x(), rc.right) << strWhat << ": " << kind;
            EXPECT_LT(ptFar.y(), rc.bottom) << strWhat << ": " << kind;
            EXPECT_LE(ptFar.x(), extent.width()) << strWhat << ": " << kind << " in the scroll range";
            EXPECT_LE(ptFar.y(), extent.height()) << strWhat << ": " << kind << " in the scroll range";
        };
        for (const auto& p : doc.m_listObjects)
            inside(p->m_ptPos + QPoint(p->m_nWidth, p->m_nHeight), "block");
        for (const auto& p : doc.m_listComments)
            inside(p->m_ptPos + QPoint(p->m_sizeBox.width(), p->m_sizeBox.height()), "comment");
        for (const auto& p : doc.m_listLines)
            for (const QPoint& pt : p->m_route) inside(pt, "line");
    }

    // File Print's capture holds every block's rectangle, drawn.
    void ExpectPrintoutHoldsEveryBlock(const std::string& strWhat) {
        view->OnFilePrint();
        const QImage& picture = view->CapBitmap().Image();
        ASSERT_FALSE(picture.isNull()) << strWhat;
        for (const auto& p : doc.m_listObjects) {
            const QRect rcBlock(p->m_ptPos, QSize(p->m_nWidth, p->m_nHeight));
            ASSERT_TRUE(picture.rect().contains(rcBlock)) << strWhat << ": block " << p->m_nNumber;
            bool bInk = false;
            for (int y = rcBlock.top(); y <= rcBlock.bottom() && !bInk; ++y)
                for (int x = rcBlock.left(); x <= rcBlock.right() && !bInk; ++x)
                    bInk = picture.pixelColor(x, y) != QColor(Qt::white);
            EXPECT_TRUE(bInk) << strWhat << ": block " << p->m_nNumber << " printed";
        }
    }

    QApplication& app = TestApplication();  // before the printer
    QTemporaryDir dir;
    PdfPrintServices print;
    ScriptedUiServices ui;
    CDorvaDoc doc{nullptr};
    bool bOpened = false;
    std::unique_ptr<CDorvaView> view;
};

TEST_F(LargerScreenFileTest, OpeningLeavesTheFileUnmodifiedWithEverythingInside) {
    ASSERT_TRUE(bOpened);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.m_rcExtent, (DiagramRect{0, 0, 3200, 1000}));
    ExpectEverythingInside("opened");
}

// An edit that sets the page grid, and the messages it shows.
struct PageGridEdit {
    const char* what;
    std::function<void(CDorvaView& view, CDorvaDoc& doc)> edit;
    std::vector<std::string> messages;
};

void PrintTo(const PageGridEdit& edit, std::ostream* pOut) { *pOut << edit.what; }

class PageGridEditTest : public LargerScreenFileTest, public testing::WithParamInterface<PageGridEdit> {};

TEST_P(PageGridEditTest, KeepsEveryObjectInsideAndPrinted) {
    ASSERT_TRUE(bOpened);
    GetParam().edit(*view, doc);
    std::vector<std::string> messages;
    for (const auto& m : ui.messages) messages.push_back(m.strText.toStdString());
    EXPECT_EQ(messages, GetParam().messages);
    ExpectEverythingInside(GetParam().what);
    ExpectPrintoutHoldsEveryBlock(GetParam().what);
}

const PageGridEdit kPageGridEdits[] = {
    {"Page Layout 2 x 2",
     [](CDorvaView& view, CDorvaDoc&) {
         view.m_pfnRunPageLayoutDlg = [](CPageLayoutDlg& dialog) {
             dialog.AcrossEdit()->setText(QStringLiteral("2"));
             dialog.DownEdit()->setText(QStringLiteral("2"));
             dialog.OnOK();
             return dialog.result() == QDialog::Accepted;
         };
         view.OnCommand(cmd::PageLayout);
     },
     {"There are not enough pages to contain all Block(s),so size update fail!!!"}},
    {"a comment edited below the last page",
     [](CDorvaView& view, CDorvaDoc& doc) {
         CBlockComment& comment = *doc.m_listComments.back();
         view.EditOps()->SetCommentSheetRunner([](CInsCommentsData& data) {
             data.OnInitDialog();
             data.m_strText = QStringLiteral("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8");
             data.OnOK();
             return true;
         });
         view.EditOps()->OpenCommentProperties(comment);
         ASSERT_GT(comment.m_ptPos.y() + comment.m_sizeBox.height(), kHerePage.height());
     },
     {}},
    {"a paste beyond the page",
     [](CDorvaView& view, CDorvaDoc& doc) {
         view.Editor().SelectBlock(*doc.m_listObjects.front());
         view.OnCommand(cmd::EditCopy);
         view.Editor().m_ptLastDown = QPoint(1400, 300);
         view.OnCommand(cmd::EditPaste);
         ASSERT_EQ(doc.m_listObjects.size(), 4u);
     },
     {}},
};

INSTANTIATE_TEST_SUITE_P(Edits, PageGridEditTest, testing::ValuesIn(kPageGridEdits),
                         [](const testing::TestParamInfo<PageGridEdit>& info) {
                             std::string strName;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) strName += *p;
                             return strName;
                         });

}  // namespace

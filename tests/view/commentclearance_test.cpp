// A block's comment lines are stacked at the height their font draws them,
// Chinese characters included: painted as the view shows the diagram and as
// it is printed, at 100 % and 400 %, no pixel of the comment touches or
// overlaps a pixel of the block's number label below it, and every pixel of
// the comment lies inside the comment's measured rectangle and the block's
// drawn extent, which rooms, placement and layouts hold the block by.
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "areainvariantdriver.h"
#include "model/drawingparts.h"
#include "pdfprintservices.h"
#include "view/diagrampainter.h"
#include "view/printsetupdlg.h"
#include "view/viewzoom.h"

namespace {

constexpr QSize kPage(600, 400);
constexpr int kNot = 307;

// How the diagram is put on pixels: as the view draws it, or printed by
// File Print to a PDF file, whose picture is taken back out of the file as it is.
enum class Output { kScreen, kPdf };

struct Picture {
    QImage image;
    double dScale = 1;
};

// The one picture of a one-page PDF file, as poppler's pdfimages extracts
// it losslessly; null when it cannot.
QImage PictureInPdf(const QString& strFile) {
    const QString strPrefix = strFile + QStringLiteral("-picture");
    QProcess pdfimages;
    pdfimages.start(QStringLiteral("pdfimages"), {QStringLiteral("-png"), strFile, strPrefix});
    if (!pdfimages.waitForFinished(120000) || pdfimages.exitCode() != 0) return QImage();
    return QImage(strPrefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

// File Print at the view's zoom to a PDF file, the print options taken as they are.
QImage PrintedToPdf(AreaInvariantDriver& d) {
    QTemporaryDir dir;
    const QString strFile = dir.filePath(QStringLiteral("diagram.pdf"));
    PdfPrintServices print(strFile);
    d.view.SetPrintServices(&print);
    d.view.m_strCaptureFolder = dir.filePath(QStringLiteral("cache"));
    d.view.m_pfnRunPrintSetup = [](CPrintSetupDlg& dialog) {
        dialog.OnOK();
        return true;
    };
    d.Command(cmd::FilePrint);
    d.view.SetPrintServices(nullptr);
    return PictureInPdf(strFile);
}

// The diagram's blocks as the view draws them at the zoom, or as File Print
// prints them at that zoom.
Picture Painted(AreaInvariantDriver& d, Output output, float fZoom) {
    d.view.SetZoom(fZoom);
    d.view.UpdateScrollSizes();
    const QSize extent = ViewZoom::Extent(d.doc.m_rcExtent, fZoom);
    Picture picture{QImage(), ViewZoom::PaintScale(fZoom)};
    if (output == Output::kPdf) {
        picture.image = PrintedToPdf(d);
        EXPECT_EQ(picture.image.size(), extent) << "the picture printed";
    } else {
        picture.image = QImage(extent, QImage::Format_RGB32);
        picture.image.fill(Qt::white);
        QPainter painter(&picture.image);
        painter.scale(picture.dScale, picture.dScale);
        DiagramPainter::DrawDiagram(painter, d.editor, QRect(), false);
    }
    d.view.SetZoom(1.0f);
    d.view.UpdateScrollSizes();
    return picture;
}

bool IsInk(QRgb rgb) { return (rgb & 0xFFFFFF) != 0xFFFFFF; }

// What a block's comment puts on the pixels against its label.
struct CommentInk {
    int nPixels = 0;          // pixels the comment draws
    int nTouching = 0;        // of them, pixels on or beside a pixel of the label
    int nOutsideMeasure = 0;  // of them, pixels outside the comment's measured rectangle
    int nOutsideExtent = 0;   // of them, pixels outside the block's drawn extent
    int nLabelPixels = 0;
    std::string strFirstTouch;
    std::string strFirstOutside;
};

// The comment's pixels are those the picture gains when the block shows its
// comment; the label's are those the picture without the comment has above
// the block's body (nothing else the block draws lies there).
CommentInk InkOfComment(AreaInvariantDriver& d, CBlockObj& block, Output output, float fZoom) {
    const Picture with = Painted(d, output, fZoom);
    const int nShow = block.m_bShowComment;
    block.m_bShowComment = 0;
    const Picture without = Painted(d, output, fZoom);
    block.m_bShowComment = nShow;

    const ViewContext view = d.editor.MakeContext();
    const DiagramRect measured = DrawnTexts(block, view)[1];  // the comment's
    const DiagramRect extent = DrawnExtent(block, view);
    const double s = with.dScale;
    const auto inside = [s](const DiagramRect& rc, int x, int y) {
        return x >= rc.left * s && y >= rc.top * s && x < rc.right * s && y < rc.bottom * s;
    };
    // Pixels are looked at around the block, far enough for its comment and label.
    const QRect window =
        QRect(QPoint(int((block.m_ptPos.x() - 20) * s), int((block.m_ptPos.y() - 80) * s)),
              QPoint(int((block.m_ptPos.x() + 200) * s), int((block.m_ptPos.y() + block.m_nHeight) * s)))
            .intersected(with.image.rect());
    const int yBody = int(block.m_ptPos.y() * s);
    const auto isLabel = [&](int x, int y) {
        return window.contains(x, y) && y < yBody && IsInk(without.image.pixel(x, y));
    };
    CommentInk ink;
    for (int y = window.top(); y <= window.bottom(); ++y) {
        for (int x = window.left(); x <= window.right(); ++x) {
            ink.nLabelPixels += isLabel(x, y);
            if (with.image.pixel(x, y) == without.image.pixel(x, y)) continue;
            ++ink.nPixels;
            const std::string where = "(" + std::to_string(x) + "," + std::to_string(y) + ")";
            bool bTouching = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) bTouching = bTouching || isLabel(x + dx, y + dy);
            if (bTouching && ink.nTouching++ == 0) ink.strFirstTouch = where;
            const bool bInMeasure = inside(measured, x, y);
            const bool bInExtent = inside(extent, x, y);
            ink.nOutsideMeasure += !bInMeasure;
            ink.nOutsideExtent += !bInExtent;
            if ((!bInMeasure || !bInExtent) && ink.strFirstOutside.empty()) ink.strFirstOutside = where;
        }
    }
    return ink;
}

struct Rendering {
    Output output;
    float fZoom;
    const char* pszName;
};
const std::vector<Rendering> kRenderings = {{Output::kScreen, 1.0f, "shown at 100 %"},
                                            {Output::kScreen, 4.0f, "shown at 400 %"},
                                            {Output::kPdf, 1.0f, "printed to PDF at 100 %"},
                                            {Output::kPdf, 4.0f, "printed to PDF at 400 %"}};

void ExpectClearAndMeasured(AreaInvariantDriver& d, CBlockObj& block) {
    for (const Rendering& r : kRenderings) {
        SCOPED_TRACE(r.pszName);
        const CommentInk ink = InkOfComment(d, block, r.output, r.fZoom);
        ASSERT_GT(ink.nPixels, 0) << "the comment is drawn";
        ASSERT_GT(ink.nLabelPixels, 0) << "the label is drawn";
        EXPECT_EQ(ink.nTouching, 0) << "comment pixels on or beside the label's, the first at "
                                    << ink.strFirstTouch << " of " << ink.nPixels;
        EXPECT_EQ(ink.nOutsideMeasure, 0) << "comment pixels outside its measured rectangle, the first at "
                                          << ink.strFirstOutside << " of " << ink.nPixels;
        EXPECT_EQ(ink.nOutsideExtent, 0) << "comment pixels outside the block's drawn extent, the first at "
                                         << ink.strFirstOutside << " of " << ink.nPixels;
    }
}

class CommentClearanceTest : public ::testing::Test {
protected:
    CommentClearanceTest() : d(kPage, 1, 1) {}

    // The fourth NOT of the diagram (labelled B3), commented through its sheet.
    CBlockObj* NotB3WithComment(const QString& strComment) {
        for (const int y : {80, 180, 280}) d.PlaceBlock(kNot, QPoint(60, y));
        CBlockObj* p = d.PlaceBlock(kNot, QPoint(300, 200));
        if (!p) return nullptr;
        d.EditBlockAt(AreaInvariantDriver::BodyCentre(*p), std::nullopt, strComment);
        EXPECT_EQ(p->m_strComment, strComment);
        EXPECT_EQ(LabelOfBlock(*p, d.editor.MakeContext()).strText, QStringLiteral("B3"));
        return p;
    }
    // Selected by a click, the key pressed until the block moves no more, then nothing selected.
    void KeyAsFarAsItGoes(const CBlockObj& b, int nKey) {
        d.SelectMode();
        d.Click(AreaInvariantDriver::BodyCentre(b));
        for (int i = 0; i < 2000; ++i) {
            const QPoint pt = b.m_ptPos;
            d.Key(nKey);
            if (b.m_ptPos == pt) break;
        }
        d.Click(QPoint(300, 350));
    }

    AreaInvariantDriver d;
};

// The NOT with the comment 水泵主回路控制 keyed to the right edge.
TEST_F(CommentClearanceTest, AChineseCommentKeyedToTheRightEdgeStaysClearOfTheLabel) {
    CBlockObj* p = NotB3WithComment(QStringLiteral("水泵主回路控制"));
    ASSERT_NE(p, nullptr);
    KeyAsFarAsItGoes(*p, Qt::Key_Right);
    ASSERT_GT(p->m_ptPos.x(), d.Width() - 150) << "keyed to the right edge";
    ExpectClearAndMeasured(d, *p);
}

// Comments of one and two lines, Latin (with and without descenders),
// Chinese and mixed, over a block in the middle of the area, with and
// without a Chinese name in its label.
TEST_F(CommentClearanceTest, CommentsOfEveryScriptStayClearOfTheLabelAndInsideTheirMeasure) {
    CBlockObj* p = NotB3WithComment(QStringLiteral("Pump"));
    ASSERT_NE(p, nullptr);
    struct Case {
        QString strName;
        QString strComment;
    };
    const std::vector<Case> cases = {
        {QString(), QStringLiteral("Tank level")},
        {QString(), QStringLiteral("Spray pump")},
        {QString(), QStringLiteral("水泵主回路控制")},
        {QString(), QStringLiteral("液位\r\n高低报警延时")},
        {QString(), QStringLiteral("Tank level\r\n高位")},
        {QString(), QStringLiteral("高位\r\nlevel")},
        {QString(), QStringLiteral("泵 P1 控制")},
        {QStringLiteral("加热器"), QStringLiteral("Tank level")},
        {QStringLiteral("加热器"), QStringLiteral("液位\r\n高低报警延时")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.strName.toStdString() + "\", comment \"" + c.strComment.toStdString() +
                     "\"");
        d.EditBlockAt(AreaInvariantDriver::BodyCentre(*p), c.strName, c.strComment);
        ASSERT_EQ(p->m_strComment, c.strComment);
        ASSERT_EQ(p->m_strName, c.strName);
        d.SelectMode();
        d.Click(QPoint(300, 350));
        ExpectClearAndMeasured(d, *p);
    }
}

}  // namespace

// The print capture: tiles cut from the bottom, the destination within the
// margins, the BMP bytes checked by hand, and the capture file.
#include "view/capbitmap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QtEndian>

#include "viewtestsupport.h"

namespace {

uint32_t U32(const QByteArray& bytes, int nAt) {
    return qFromLittleEndian<uint32_t>(bytes.constData() + nAt);
}
uint16_t U16(const QByteArray& bytes, int nAt) {
    return qFromLittleEndian<uint16_t>(bytes.constData() + nAt);
}

TEST(CapBitmapTest, TilesAreCutRowByRowFromTheTopButCountedFromTheBottom) {
    const QRect rc(0, 0, 1000, 600);
    // 2 x 1: left half, then right half.
    EXPECT_EQ(CCapBitmap::SourceTile(rc, 2, 1, 1, 2), QRect(0, 0, 500, 600));
    EXPECT_EQ(CCapBitmap::SourceTile(rc, 2, 1, 2, 2), QRect(500, 0, 500, 600));
    // 1 x 2: upper half, then lower half.
    EXPECT_EQ(CCapBitmap::SourceTile(rc, 1, 2, 1, 2), QRect(0, 0, 1000, 300));
    EXPECT_EQ(CCapBitmap::SourceTile(rc, 1, 2, 2, 2), QRect(0, 300, 1000, 300));
    // 3 x 2 over 1000 x 601: tiles of 333 x 300 measured from the bottom, so
    // the row the division leaves over is the top one and is not printed.
    const QRect odd(0, 0, 1000, 601);
    EXPECT_EQ(CCapBitmap::SourceTile(odd, 3, 2, 1, 6), QRect(0, 1, 333, 300));
    EXPECT_EQ(CCapBitmap::SourceTile(odd, 3, 2, 3, 6), QRect(666, 1, 333, 300));
    EXPECT_EQ(CCapBitmap::SourceTile(odd, 3, 2, 4, 6), QRect(0, 301, 333, 300));
    EXPECT_EQ(CCapBitmap::SourceTile(odd, 3, 2, 6, 6), QRect(666, 301, 333, 300));
    EXPECT_TRUE(CCapBitmap::SourceTile(rc, 0, 1, 1, 1).isNull());
}

TEST(CapBitmapTest, TheTileGoesAtTheLeftAndTopMarginsShrunkByAllFour) {
    const QSize printable(1000, 800);
    EXPECT_EQ(CCapBitmap::DestinationRect(printable, 100, 100, {}), QRect(0, 0, 1000, 800));
    // 25.4 mm left, 12.7 mm top and right, 50.8 mm bottom at 100 dpi.
    const PageMargins margins{25400, 12700, 12700, 50800};
    EXPECT_EQ(CCapBitmap::DestinationRect(printable, 100, 100, margins), QRect(100, 50, 850, 550));
    EXPECT_EQ(CCapBitmap::DestinationRect(printable, 200, 100, margins), QRect(200, 50, 700, 550));
    // Margins from a damaged file: negative ones count as none, too wide ones leave nothing.
    EXPECT_EQ(CCapBitmap::DestinationRect(printable, 100, 100, {-500, 0, 0, 0}), QRect(0, 0, 1000, 800));
    EXPECT_TRUE(CCapBitmap::DestinationRect(printable, 100, 100, {254000, 0, 0, 0}).isNull());
}

TEST(CapBitmapTest, BitmapFileHasTheHeadersAndBottomUpPaddedBgrRows) {
    TestApplication();
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.setPixelColor(0, 0, QColor(10, 20, 30));  // top left
    picture.setPixelColor(1, 0, QColor(40, 50, 60));
    picture.setPixelColor(2, 0, QColor(70, 80, 90));
    picture.setPixelColor(0, 1, QColor(1, 2, 3));  // bottom left
    picture.setPixelColor(1, 1, QColor(4, 5, 6));
    picture.setPixelColor(2, 1, QColor(7, 8, 9));
    CCapBitmap capture;
    capture.Capture(picture, picture.rect());
    const QByteArray file = capture.BitmapFileBytes();
    // 14 + 40 header bytes, two rows of 9 bytes padded to 12.
    ASSERT_EQ(file.size(), 14 + 40 + 24);
    EXPECT_EQ(file.left(2), QByteArray("BM"));
    EXPECT_EQ(U32(file, 2), 78u);
    EXPECT_EQ(U16(file, 6), 0u);
    EXPECT_EQ(U16(file, 8), 0u);
    EXPECT_EQ(U32(file, 10), 54u);
    EXPECT_EQ(U32(file, 14), 40u);
    EXPECT_EQ(U32(file, 18), 3u);
    EXPECT_EQ(U32(file, 22), 2u);
    EXPECT_EQ(U16(file, 26), 1u);
    EXPECT_EQ(U16(file, 28), 24u);
    for (int nAt = 30; nAt < 54; ++nAt) EXPECT_EQ(file[nAt], 0) << "header byte " << nAt;
    // The first stored row is the bottom one, blue first.
    const QByteArray bottom("\x03\x02\x01\x06\x05\x04\x09\x08\x07\0\0\0", 12);
    const QByteArray top("\x1e\x14\x0a\x3c\x32\x28\x5a\x50\x46\0\0\0", 12);
    EXPECT_EQ(file.mid(54, 12), bottom);
    EXPECT_EQ(file.mid(66, 12), top);
    int nHeader = 0;
    EXPECT_EQ(capture.GetDib(&nHeader), file.mid(14));
    EXPECT_EQ(nHeader, 40);
}

TEST(CapBitmapTest, CaptureFileReplacesALinkPlantedUnderItsNameInsteadOfWritingThrough) {
    TestApplication();
    QTemporaryDir dir;
    QFile victim(dir.filePath("victim.txt"));
    ASSERT_TRUE(victim.open(QIODevice::WriteOnly));
    victim.write("keep");
    victim.close();
    ASSERT_TRUE(QDir().mkpath(dir.filePath("cache")));
    ASSERT_TRUE(QFile::link(dir.filePath("victim.txt"), dir.filePath("cache/123.bmp")));
    CCapBitmap capture;
    capture.Capture(CCapBitmap::MakeCanvas(QSize(4, 4)), QRect(0, 0, 4, 4));
    ASSERT_TRUE(capture.SaveBitmapFile(dir.filePath("cache")));
    const QFileInfo written(dir.filePath("cache/123.bmp"));
    EXPECT_FALSE(written.isSymLink());
    EXPECT_EQ(written.size(), 14 + 40 + 4 * 12);
    QFile check(dir.filePath("victim.txt"));
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), QByteArray("keep"));
    // Only the capture file is left in the folder.
    EXPECT_EQ(QDir(dir.filePath("cache")).entryList(QDir::Files | QDir::System).size(), 1);
    // A folder that cannot be made fails.
    EXPECT_FALSE(capture.SaveBitmapFile(dir.filePath("victim.txt/sub")));
}

TEST(CapBitmapTest, ACaptureTooLargeIsRefusedBeforeAnyAllocation) {
    EXPECT_TRUE(CCapBitmap::MakeCanvas(QSize(40000, 32000)).isNull());
    EXPECT_TRUE(CCapBitmap::MakeCanvas(QSize(0, 10)).isNull());
    const QImage small = CCapBitmap::MakeCanvas(QSize(10, 10));
    ASSERT_FALSE(small.isNull());
    EXPECT_EQ(small.pixelColor(5, 5), QColor(Qt::white));
}

TEST(CapBitmapTest, PrintPageStretchesTheTileOntoThePrintableArea) {
    TestApplication();
    // Left half red, right half blue.
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter(&picture).fillRect(100, 0, 100, 100, Qt::blue);
    CCapBitmap capture;
    capture.Capture(picture, picture.rect());
    capture.m_nPagesAcross = 2;
    capture.m_nPagesDown = 1;
    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        capture.PrintPage(painter, 2, 2, picture.rect(), {});
    }
    EXPECT_EQ(page.pixelColor(10, 10), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(290, 290), QColor(Qt::blue));
}

}  // namespace

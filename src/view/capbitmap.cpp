#include "view/capbitmap.h"

#include <QDir>
#include <QFile>
#include <QPaintDevice>
#include <QPainter>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <cstdio>

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;
constexpr int kBitCount = 24;

int RowBytes(int nWidth) { return (nWidth * kBitCount + 31) / 32 * 4; }

void PutU16(char* p, uint16_t v) { qToLittleEndian(v, p); }
void PutU32(char* p, uint32_t v) { qToLittleEndian(v, p); }

}  // namespace

QImage CCapBitmap::MakeCanvas(QSize size) {
    if (size.isEmpty() || int64_t(size.width()) * size.height() * 4 > kMaxCaptureBytes) return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    return image;
}

void CCapBitmap::Capture(const QImage& source, const QRect& rc) {
    m_picture = ShrinkablePicture(rc == source.rect() ? source : source.copy(rc));
}

QByteArray CCapBitmap::GetDib(int* pHeaderSize) const {
    if (pHeaderSize) *pHeaderSize = kInfoHeaderSize;
    if (Image().isNull()) return QByteArray();
    const int nWidth = Image().width();
    const int nHeight = Image().height();
    const int nRow = RowBytes(nWidth);
    QByteArray dib(kInfoHeaderSize + qsizetype(nRow) * nHeight, '\0');
    char* p = dib.data();
    PutU32(p, kInfoHeaderSize);
    PutU32(p + 4, uint32_t(nWidth));
    PutU32(p + 8, uint32_t(nHeight));
    PutU16(p + 12, 1);
    PutU16(p + 14, kBitCount);
    // Compression (0) and the remaining fields stay 0.
    const QImage rgb =
        Image().format() == QImage::Format_RGB32 ? Image() : Image().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < nHeight; ++y) {
        const auto* pSrc = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        // Rows are stored bottom-up, pixels as blue, green, red.
        char* pDst = p + kInfoHeaderSize + qsizetype(nRow) * (nHeight - 1 - y);
        for (int x = 0; x < nWidth; ++x) {
            pDst[3 * x] = char(qBlue(pSrc[x]));
            pDst[3 * x + 1] = char(qGreen(pSrc[x]));
            pDst[3 * x + 2] = char(qRed(pSrc[x]));
        }
    }
    return dib;
}

QByteArray CCapBitmap::BitmapFileBytes() const {
    const QByteArray dib = GetDib();
    if (dib.isEmpty()) return QByteArray();
    QByteArray file(kFileHeaderSize, '\0');
    char* p = file.data();
    p[0] = 'B';
    p[1] = 'M';
    PutU32(p + 2, uint32_t(kFileHeaderSize + dib.size()));
    PutU32(p + 10, kFileHeaderSize + kInfoHeaderSize);
    return file + dib;
}

bool CCapBitmap::SaveBitmapFile(const QString& strFolder) const {
    const QByteArray bytes = BitmapFileBytes();
    if (bytes.isEmpty() || strFolder.isEmpty() || !QDir().mkpath(strFolder)) return false;
    QTemporaryFile file(QDir(strFolder).filePath(QStringLiteral("123.XXXXXX.bmp")));
    if (!file.open() || file.write(bytes) != bytes.size() || !file.flush()) return false;
    // rename(2) replaces the name itself; a symbolic link there is not followed.
    const QByteArray target = QFile::encodeName(QDir(strFolder).filePath(QString::fromLatin1(kFileName)));
    if (std::rename(QFile::encodeName(file.fileName()).constData(), target.constData()) != 0) return false;
    file.setAutoRemove(false);
    return true;
}

QRect CCapBitmap::SourceTile(const QRect& rc, int nAcross, int nDown, int nPage, int nLastPage) {
    if (nAcross <= 0 || nDown <= 0 || nPage < 1) return QRect();
    const int nTileWidth = rc.width() / nAcross;
    const int nTileHeight = rc.height() / nDown;
    const int x = ((nPage - 1) % nAcross) * nTileWidth;
    const int yFromBottom = ((nLastPage - nPage) / nAcross) * nTileHeight;
    return QRect(rc.left() + x, rc.top() + rc.height() - yFromBottom - nTileHeight, nTileWidth, nTileHeight);
}

QRect CCapBitmap::DestinationRect(QSize printable, int nDpiX, int nDpiY, const PageMargins& m) {
    // Margins from a damaged file count as none when negative.
    const auto toPixels = [](int nDpi, int nThousandths) {
        return int64_t(nDpi) * std::max(0, nThousandths) / 25400;
    };
    const int64_t nLeft = toPixels(nDpiX, m.nLeft);
    const int64_t nTop = toPixels(nDpiY, m.nTop);
    const int64_t nWidth = printable.width() - nLeft - toPixels(nDpiX, m.nRight);
    const int64_t nHeight = printable.height() - nTop - toPixels(nDpiY, m.nBottom);
    if (nWidth <= 0 || nHeight <= 0) return QRect();
    return QRect(int(nLeft), int(nTop), int(nWidth), int(nHeight));
}

void CCapBitmap::PrintPage(QPainter& painter, int nPage, int nLastPage, const QRect& rc,
                           const PageMargins& margins, QSizeF scaleOnDevice) const {
    const QPaintDevice* pDevice = painter.device();
    const QRect rcSource = SourceTile(rc, m_nPagesAcross, m_nPagesDown, nPage, nLastPage);
    const QRect rcDest = DestinationRect(QSize(pDevice->width(), pDevice->height()), pDevice->logicalDpiX(),
                                         pDevice->logicalDpiY(), margins);
    if (Image().isNull() || rcSource.isEmpty() || rcDest.isEmpty() || scaleOnDevice.isEmpty()) return;
    const QSize covered(std::max(1, qRound(rcDest.width() * scaleOnDevice.width())),
                        std::max(1, qRound(rcDest.height() * scaleOnDevice.height())));
    painter.save();
    // The page keeps the diagram's own pixels: a PDF file would otherwise
    // store the picture as a JPEG, whose grey specks soften every line and text.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    if (covered.width() >= rcSource.width() && covered.height() >= rcSource.height()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(rcDest, Image(), rcSource);
    } else if (scaleOnDevice == QSizeF(1, 1)) {
        // A printer's destination is whole device pixels: the axes that
        // shrink are averaged to exactly them and land one to one, an axis
        // that grows is stretched smoothly as ever.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(rcDest, m_picture.ScaleToDevicePixels(rcSource, covered.boundedTo(rcSource.size())));
    } else {
        // A preview's page lies anywhere between the screen's pixels: the
        // tile is brought to exactly the pixels it covers and drawn one to
        // one, unsmoothed, so that no line is blended away between two.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QSizeF size(covered.width() / scaleOnDevice.width(), covered.height() / scaleOnDevice.height());
        painter.drawImage(QRectF(rcDest.topLeft(), size), m_picture.ScaleToDevicePixels(rcSource, covered));
    }
    painter.restore();
}

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

#include "platform/devicepixels.h"

class QPainter;

// Page-setup margins of a document in thousandths of a millimetre.
struct PageMargins {
    int nLeft = 0;
    int nTop = 0;
    int nRight = 0;
    int nBottom = 0;
};

// The print capture of a diagram view: the whole diagram drawn once into a
// picture, from which every printed page takes its tile. It also keeps the
// last choices of the Print Setup dialog, which the output does not use.
class CCapBitmap {
public:
    // Bytes of the largest capture (32 bits a pixel) that is attempted; a
    // larger diagram at the current zoom is refused before any allocation.
    static constexpr int64_t kMaxCaptureBytes = int64_t(1) << 30;
    // The capture file's name; it is written into the user's cache folder.
    static constexpr const char* kFileName = "123.bmp";

    // A picture of the size filled white for the capture to draw into; a
    // null picture when the size is empty, above kMaxCaptureBytes or cannot
    // be allocated.
    static QImage MakeCanvas(QSize size);

    // Takes the rectangle of the picture as the capture (a previous capture
    // is dropped).
    void Capture(const QImage& source, const QRect& rc);
    bool HasCapture() const { return !m_picture.Picture().isNull(); }
    const QImage& Image() const { return m_picture.Picture(); }

    // The capture as a device-independent bitmap: the 40-byte info header
    // (24 bits a pixel, no palette) and the rows bottom-up, each padded to 4
    // bytes. *pHeaderSize receives the size of the header and the palette.
    QByteArray GetDib(int* pHeaderSize = nullptr) const;
    // The capture as a BMP file: the 14-byte file header and the DIB.
    QByteArray BitmapFileBytes() const;
    // Writes the capture file through a temporary file in the folder renamed
    // over the target, so that a file or link planted under the name is
    // replaced, never written through. False when it cannot be written.
    bool SaveBitmapFile(const QString& strFolder) const;

    // Source tile of page nPage (1-based, row by row from the top) in the
    // picture's top-down coordinates: tiles are rc's size divided by the
    // counts, counted from the bottom of rc as the rows of a DIB are, so
    // that rows a division leaves over are at the top and not printed.
    static QRect SourceTile(const QRect& rc, int nAcross, int nDown, int nPage, int nLastPage);
    // Where a tile goes on a printable area of size printable (device
    // pixels, dpiX x dpiY): at the left and top margins, shrunk by all four.
    static QRect DestinationRect(QSize printable, int nDpiX, int nDpiY, const PageMargins& margins);
    // Stretches page nPage's tile of rc onto the destination of the
    // painter's device. scaleOnDevice is how many pixels of the device that
    // finally shows the page one pixel of the painter's device covers: 1 on
    // a printer, which works at its own resolution; in a print preview, the
    // screen pixels one printer pixel covers at the zoom. Where the tile
    // covers fewer of those pixels than it has, it is shrunk by averaging
    // to exactly them, so that its one-pixel lines grow lighter instead of
    // dropping out: on a printer along the axes that shrink, an axis that
    // grows stretched smoothly; in a preview along both, drawn one to one.
    // A tile that does not shrink is stretched smoothly.
    void PrintPage(QPainter& painter, int nPage, int nLastPage, const QRect& rc, const PageMargins& margins,
                   QSizeF scaleOnDevice = QSizeF(1, 1)) const;

    // Last choices of the Print Setup dialog.
    int m_nPaperSize = 4;  // 2 A2, 3 A3, 4 A4
    int m_nPagesAcross = 1;
    int m_nPagesDown = 1;
    double m_dScale = 1.0;
    int m_bLandscape = 1;
    int m_nScaleMode = 1;  // 1 paper size, 2 page size, 3 free

private:
    // Kept with halved copies, made as pages shrink it.
    ShrinkablePicture m_picture;
};

#include "view/pagelayoutdata.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cstdint>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/pagelimit.h"
#include "platform/uiservices.h"

namespace {

const QString kNotEnoughText =
    QStringLiteral("There are not enough pages to contain all Block(s),so size update fail!!!");
const QString kNotEnoughHeightText =
    QStringLiteral("There are not enough pages to contain all Block(s),so size update fail!");
const QString kCaption = QStringLiteral("Page Size");

// The preview's grid: cells of 24 x 16 centred in the 253 x 165 area inside the frame.
constexpr int kCellWidth = 24;
constexpr int kCellHeight = 16;
constexpr int kAreaWidth = 253;
constexpr int kAreaHeight = 165;

}  // namespace

int CPageLayoutData::ClampedCount(const QString& strText, bool* pbChanged) {
    bool bOk = false;
    const qlonglong nRead = strText.trimmed().toLongLong(&bOk);
    const int64_t n = bOk ? nRead : 0;
    const int nClamped = n <= 0 ? 1 : n > 100 ? 100 : int(n);
    if (pbChanged) *pbChanged = n <= 0 || n > 100;
    return nClamped;
}

bool CPageLayoutData::OnOK(const CDorvaDoc& doc, IUiServices& ui, bool* pbCancel) {
    if (pbCancel) *pbCancel = false;
    // The product is compared unsigned: a negative count counts as too many.
    const uint32_t nTotal = uint32_t(int64_t(m_nPagesAcross) * m_nPagesDown);
    if (m_nPagesAcross < 0 || m_nPagesDown < 0 || nTotal > uint32_t(kMaxPageCount)) {
        ui.MessageBox(TooManyPagesText(), QString(), MsgIcon::exclamation, MsgButtons::ok);
        return false;
    }
    if (!HoldsLess(doc)) return true;
    if (ObjectsFit(doc, ui)) return true;
    if (pbCancel) *pbCancel = true;
    return false;
}

bool CPageLayoutData::HoldsLess(const CDorvaDoc& doc) const {
    if (m_nPagesAcross < doc.m_nPageLayout[0] || m_nPagesDown < doc.m_nPageLayout[1]) return true;
    // The page size is this screen's: on a smaller screen than the file was
    // made on, as many pages as before hold a smaller area.
    return int64_t(doc.m_sizePage.width()) * m_nPagesAcross < doc.m_rcExtent.right ||
           int64_t(doc.m_sizePage.height()) * m_nPagesDown < doc.m_rcExtent.bottom;
}

bool CPageLayoutData::ObjectsFit(const CDorvaDoc& doc, IUiServices& ui) const {
    const int64_t nWidth = int64_t(doc.m_sizePage.width()) * m_nPagesAcross;
    const int64_t nHeight = int64_t(doc.m_sizePage.height()) * m_nPagesDown;
    const auto refuse = [&ui](const QString& strText) {
        ui.MessageBox(strText, kCaption, MsgIcon::stop, MsgButtons::ok);
    };
    // Blocks and comments are held to the new area by how far they reach:
    // a comment whose box ends on the area's edge, where its placement put
    // it, fits; a block needs the area to pass its edge and to hold all it
    // draws beside itself (its label, comment lines and legends).
    const auto fits = [nWidth, nHeight](QPoint ptReach) {
        return ptReach.x() < nWidth && ptReach.y() < nHeight;
    };
    for (const auto& p : doc.m_listObjects) {
        if (!fits(doc.DrawnReach(*p))) {
            refuse(kNotEnoughText);
            return false;
        }
    }
    for (const auto& p : doc.m_listComments) {
        if (!fits(CDorvaDoc::CommentReach(*p))) {
            refuse(kNotEnoughText);
            return false;
        }
    }
    bool bFits = true;
    for (const auto& p : doc.m_listLines) {
        for (const QPoint& q : p->m_route) {
            if (q.y() >= nHeight) {
                refuse(kNotEnoughHeightText);
                return false;
            }
            if (q.x() >= nWidth) {
                refuse(kNotEnoughText);
                bFits = false;
            }
        }
    }
    return bFits;
}

QImage CPageLayoutData::DrawPreview() const {
    QImage image(kPreviewSize, QImage::Format_RGB32);
    image.fill(QColor(132, 130, 132));
    QPainter painter(&image);
    painter.setPen(QPen(Qt::black, 0));
    const QPoint frame[] = {{2, 2}, {2, 163}, {251, 163}, {251, 2}};
    painter.drawPolygon(frame, 4);

    // Counts from a damaged file are held to what the dialog accepts.
    const int nAcross = std::clamp(m_nPagesAcross, 1, 100);
    const int nDown = std::clamp(m_nPagesDown, 1, 100);
    const int nLeft = (kAreaWidth - kCellWidth * nAcross) / 2 + 2;
    const int nTop = (kAreaHeight - kCellHeight * nDown) / 2 + 2;
    const QRect rcGrid(nLeft, nTop, kCellWidth * nAcross, kCellHeight * nDown);
    painter.fillRect(rcGrid, Qt::white);
    painter.setPen(QPen(QColor(0, 196, 98), 2));
    painter.drawRect(rcGrid);
    for (int c = 0; c < nAcross; ++c)
        painter.drawLine(nLeft + c * kCellWidth, rcGrid.top(), nLeft + c * kCellWidth, rcGrid.bottom());
    for (int r = 0; r < nDown; ++r)
        painter.drawLine(rcGrid.left(), nTop + r * kCellHeight, rcGrid.right(), nTop + r * kCellHeight);

    // Page numbers in a fixed-pitch font 10 high, centred by 6 pixels a digit.
    QFont font;
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(10);
    font.setWeight(QFont::Normal);
    painter.setFont(font);
    painter.setPen(Qt::black);
    for (int r = 0; r < nDown; ++r) {
        for (int c = 0; c < nAcross; ++c) {
            const QString strPage = QString::number(c + 1 + nAcross * r);
            const int x = nLeft + c * kCellWidth + (kCellWidth - 6 * int(strPage.size())) / 2;
            const int y = nTop + r * kCellHeight + (kCellHeight - 10) / 2;
            painter.drawText(QRect(x, y, 6 * int(strPage.size()), 10), Qt::AlignCenter, strPage);
        }
    }
    return image;
}

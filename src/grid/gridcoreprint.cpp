// Printing of the grid: pages down as the rows need and, with WYSIWYG, pages
// across as the columns need, with the column and row headings repeated on
// every page, a header and a footer.
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>
#include <ctime>

#include "grid/gridcore.h"

namespace {

const DcFont kPrinterFont{10, 0, 400, QStringLiteral("Arial"), false};

// The first line of each page along one axis: sizes from the first
// non-fixed line are summed until they pass the room of a page.
template <class SizeAt>
std::vector<int> PageStarts(int nFirst, int nCount, int nRoom, SizeAt sizeAt) {
    std::vector<int> starts{nFirst};
    int nSum = 0;
    for (int i = nFirst; i < nCount; ++i) {
        const int n = sizeAt(i);
        nSum += n;
        if (nSum > nRoom && i > starts.back()) {
            starts.push_back(i);
            nSum = n;
        }
    }
    return starts;
}

std::vector<int> PageStartRows(const CGridCore& grid, int nPageHeight) {
    return PageStarts(grid.GetFixedRowCount(), grid.GetRowCount(), nPageHeight,
                      [&](int row) { return grid.RowHeightAt(row); });
}

std::vector<int> PageStartColumns(const CGridCore& grid, int nPrintableWidth) {
    return PageStarts(grid.GetFixedColumnCount(), grid.GetColumnCount(), nPrintableWidth,
                      [&](int col) { return grid.ColumnWidthAt(col); });
}

QString CurrentDateText() {
    char buffer[128] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(buffer, sizeof buffer, "%c", &local);
    return QString::fromLocal8Bit(buffer);
}

}  // namespace

void CGridCore::SetPrintMargins(int nHeader, int nFooter, int nLeft, int nRight, int nTop, int nBottom,
                                int nGap) {
    auto keep = [](int& field, int value) {
        if (value >= 0) field = value;
    };
    keep(m_printMargins.header, nHeader);
    keep(m_printMargins.footer, nFooter);
    keep(m_printMargins.left, nLeft);
    keep(m_printMargins.right, nRight);
    keep(m_printMargins.top, nTop);
    keep(m_printMargins.bottom, nBottom);
    keep(m_printMargins.gap, nGap);
}

GridPrintLayout CGridCore::BeginPrinting(DeviceContext& dc, const GridPrintDevice& device) {
    GridPrintLayout layout;
    const DcFont oldFont = dc.SelectFont(kPrinterFont);
    const QSize extent =
        dc.GetTextExtent(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ"));
    dc.SelectFont(oldFont);
    layout.charSize = QSize(std::max(1, extent.width() / 52), std::max(1, extent.height()));
    const int nMarginWidth = layout.charSize.width() * (m_printMargins.left + m_printMargins.right);
    const QSize paper = device.paper;
    if (m_bWysiwygPrinting) {
        // The grid prints at its size on the screen.
        auto scaled = [](int nPixels, int nScreen, int nPrinter) {
            return nPrinter > 0 ? int(qint64(nPixels) * nScreen / nPrinter * 3 / 4) : nPixels;
        };
        layout.logicalPage =
            QSize(scaled(paper.width(), device.screenDpi.width(), device.printerDpi.width()),
                  scaled(paper.height(), device.screenDpi.height(), device.printerDpi.height()));
    } else {
        // The whole grid width fits one page.
        const int nWidth = nMarginWidth + TotalColumnWidth();
        layout.logicalPage =
            QSize(nWidth, paper.width() > 0 ? int(qint64(nWidth) * paper.height() / paper.width()) : 0);
    }
    layout.pageHeight =
        layout.logicalPage.height() -
        (m_printMargins.header + 2 * m_printMargins.gap + m_printMargins.footer) * layout.charSize.height() -
        FixedRowHeight();
    layout.printableWidth = layout.logicalPage.width() - FixedColumnWidth() - nMarginWidth;
    layout.pagesDown = int(PageStartRows(*this, layout.pageHeight).size());
    layout.pagesAcross = m_bWysiwygPrinting ? int(PageStartColumns(*this, layout.printableWidth).size()) : 1;
    layout.pageCount = layout.pagesDown * layout.pagesAcross;
    return layout;
}

int CGridCore::Print(QPagedPaintDevice& device, const QString& strTitle, const QString& strAppTitle,
                     bool bTwoColour) {
    QPainter painter(&device);
    DeviceContext dc(painter);
    GridPrintJob job;
    job.device.paper = QSize(device.width(), device.height());
    job.device.printerDpi = QSize(device.logicalDpiX(), device.logicalDpiY());
    if (const QScreen* pScreen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr)
        job.device.screenDpi =
            QSize(qRound(pScreen->logicalDotsPerInchX()), qRound(pScreen->logicalDotsPerInchY()));
    job.strTitle = strTitle;
    job.strAppTitle = strAppTitle;
    job.bTwoColour = bTwoColour;
    job.layout = BeginPrinting(dc, job.device);
    for (int nPage = 1; nPage <= job.layout.pageCount; ++nPage) {
        if (nPage > 1) device.newPage();
        PrintPage(dc, job, nPage);
    }
    EndPrinting(dc);
    return job.layout.pageCount;
}

int CGridCore::PrintRowCells(DeviceContext& dc, const GridPrintJob& job, int nFirstCol, int nEndCol, int nRow,
                             int x, int y, bool bFirstLine, bool bFirstColumnLine) {
    const int h = RowHeightAt(nRow);
    int nUsed = 0;
    for (int col = nFirstCol; col < nEndCol; ++col) {
        const int w = ColumnWidthAt(col);
        if (col >= m_nFixedCols) {
            if (nUsed + w > job.layout.printableWidth && col > nFirstCol) break;
            nUsed += w;
        }
        if (w > 0 && h > 0) {
            const GridRect rc{x, y, x + w - 1, y + h - 1};
            if (CGridCellBase* pCell = GetCellObject(nRow, col))
                pCell->PrintCell(dc, nRow, col, rc, job.bTwoColour);
            if (m_nGridLines & GVL_HORZ) {
                dc.Line(rc.left, rc.bottom, rc.right + 1, rc.bottom);
                if (bFirstLine) dc.Line(rc.left, rc.top - 1, rc.right + 1, rc.top - 1);
            }
            if (m_nGridLines & GVL_VERT) {
                dc.Line(rc.right, rc.top, rc.right, rc.bottom + 1);
                if (bFirstColumnLine && col == nFirstCol)
                    dc.Line(rc.left - 1, rc.top, rc.left - 1, rc.bottom + 1);
            }
        }
        x += w;
    }
    return x;
}

void CGridCore::PrintColumnHeadings(DeviceContext& dc, const GridPrintJob& job, int nFirstRow,
                                    int nFirstCol) {
    int y = -FixedRowHeight();
    for (int row = 0; row < m_nFixedRows; ++row) {
        int x = 0;
        // The corner cells go with the first page across only.
        if (nFirstCol == m_nFixedCols)
            x = PrintRowCells(dc, job, 0, m_nFixedCols, row, 0, y, row == 0, true);
        else
            x = FixedColumnWidth();
        PrintRowCells(dc, job, nFirstCol, m_nCols, row, x, y, row == 0, nFirstCol != m_nFixedCols);
        y += RowHeightAt(row);
    }
}

void CGridCore::PrintRowHeadings(DeviceContext& dc, const GridPrintJob& job, int nFirstRow) {
    if (m_nFixedCols == 0) return;
    int y = 0;
    int nUsed = 0;
    for (int row = nFirstRow; row < m_nRows; ++row) {
        const int h = RowHeightAt(row);
        if (nUsed + h > job.layout.pageHeight && row > nFirstRow) break;
        nUsed += h;
        if (h > 0)
            PrintRowCells(dc, job, 0, m_nFixedCols, row, 0, y, row == nFirstRow && m_nFixedRows == 0, true);
        y += h;
    }
}

void CGridCore::PrintHeader(DeviceContext& dc, const GridPrintJob& job) {
    const int ch = job.layout.charSize.height();
    const int nPageWidth = job.layout.logicalPage.width() -
                           job.layout.charSize.width() * (m_printMargins.left + m_printMargins.right);
    const QRect rcHeader(0, 0, nPageWidth, m_printMargins.header * ch);
    DcFont bold = kPrinterFont;
    bold.nWeight = 700;
    dc.SelectFont(bold);
    dc.DrawText(job.strTitle, rcHeader, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText(job.strAppTitle, rcHeader, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.Line(rcHeader.left(), rcHeader.bottom(), rcHeader.right(), rcHeader.bottom());
}

void CGridCore::PrintFooter(DeviceContext& dc, const GridPrintJob& job, int nPage) {
    const int ch = job.layout.charSize.height();
    const int nPageWidth = job.layout.logicalPage.width() -
                           job.layout.charSize.width() * (m_printMargins.left + m_printMargins.right);
    const int nFooterTop = job.layout.logicalPage.height() - m_printMargins.footer * ch;
    const QRect rcFooter(0, nFooterTop, nPageWidth, m_printMargins.footer * ch);
    DcFont bold = kPrinterFont;
    bold.nWeight = 700;
    dc.SelectFont(bold);
    dc.Line(rcFooter.left(), rcFooter.top(), rcFooter.right(), rcFooter.top());
    dc.DrawText(QStringLiteral("Page %1 of %2").arg(nPage).arg(job.layout.pageCount), rcFooter,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText(CurrentDateText(), rcFooter, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void CGridCore::PrintPage(DeviceContext& dc, const GridPrintJob& job, int nPage) {
    const GridPrintLayout& layout = job.layout;
    QPainter& painter = dc.Painter();
    painter.save();
    const DcFont oldFont = dc.SelectFont(kPrinterFont);
    // The logical page is scaled onto the paper; x starts after the left margin.
    painter.scale(double(job.device.paper.width()) / std::max(1, layout.logicalPage.width()),
                  double(job.device.paper.height()) / std::max(1, layout.logicalPage.height()));
    const int ch = layout.charSize.height();
    painter.translate(m_printMargins.left * layout.charSize.width(), 0);
    const bool bWasTransparent = dc.SetTransparent(true);
    const QColor oldText = dc.SetTextColor(Qt::black);
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));

    PrintHeader(dc, job);

    // Which rows and columns this page shows: pages run across first, then down.
    const int nAcross = std::max(1, layout.pagesAcross);
    const int nRowPage = (nPage + nAcross - 1) / nAcross;
    const int nColPage = (nPage - 1) % nAcross + 1;
    const std::vector<int> rowStarts = PageStartRows(*this, layout.pageHeight);
    const std::vector<int> colStarts =
        m_bWysiwygPrinting ? PageStartColumns(*this, layout.printableWidth) : std::vector<int>{m_nFixedCols};
    const int nFirstRow = rowStarts[size_t(std::clamp(nRowPage - 1, 0, int(rowStarts.size()) - 1))];
    const int nFirstCol = colStarts[size_t(std::clamp(nColPage - 1, 0, int(colStarts.size()) - 1))];

    dc.SelectFont(kPrinterFont);
    painter.save();
    painter.translate(0, (m_printMargins.header + m_printMargins.gap) * ch + FixedRowHeight());
    PrintRowHeadings(dc, job, nFirstRow);
    PrintColumnHeadings(dc, job, nFirstRow, nFirstCol);
    int y = 0;
    int nUsed = 0;
    for (int row = nFirstRow; row < m_nRows; ++row) {
        const int h = RowHeightAt(row);
        if (nUsed + h > layout.pageHeight && row > nFirstRow) break;
        nUsed += h;
        if (h > 0)
            PrintRowCells(dc, job, nFirstCol, m_nCols, row, FixedColumnWidth(), y,
                          row == nFirstRow && m_nFixedRows == 0, m_nFixedCols == 0);
        y += h;
    }
    painter.restore();

    PrintFooter(dc, job, nPage);

    dc.SelectPen(oldPen);
    dc.SetTextColor(oldText);
    dc.SetTransparent(bWasTransparent);
    dc.SelectFont(oldFont);
    painter.restore();
}

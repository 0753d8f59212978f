// Printing of the grid: one page across, pages down as the rows need, with
// the column headings repeated, a header and a footer.
#include <QPagedPaintDevice>
#include <QPainter>
#include <ctime>

#include "grid/gridcore.h"

namespace {

const DcFont kPrinterFont{10, 0, 400, QStringLiteral("Arial"), false};

// The first row of each page: rows are summed until they pass the page height.
std::vector<int> PageStartRows(const CGridCore& grid, int nPageHeight) {
    std::vector<int> starts{grid.GetFixedRowCount()};
    int nSum = 0;
    for (int row = grid.GetFixedRowCount(); row < grid.GetRowCount(); ++row) {
        const int h = grid.RowHeightAt(row);
        nSum += h;
        if (nSum > nPageHeight && row > starts.back()) {
            starts.push_back(row);
            nSum = h;
        }
    }
    return starts;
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

GridPrintLayout CGridCore::BeginPrinting(DeviceContext& dc, QSize paper) {
    GridPrintLayout layout;
    const DcFont oldFont = dc.SelectFont(kPrinterFont);
    const QSize extent =
        dc.GetTextExtent(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ"));
    dc.SelectFont(oldFont);
    layout.charSize = QSize(std::max(1, extent.width() / 52), std::max(1, extent.height()));
    const int nMarginWidth = layout.charSize.width() * (m_printMargins.left + m_printMargins.right);
    const int nWidth = nMarginWidth + TotalColumnWidth();
    layout.logicalPage =
        QSize(nWidth, paper.width() > 0 ? int(qint64(nWidth) * paper.height() / paper.width()) : 0);
    layout.pageHeight =
        layout.logicalPage.height() -
        (m_printMargins.header + 2 * m_printMargins.gap + m_printMargins.footer) * layout.charSize.height() -
        FixedRowHeight();
    layout.printableWidth = nWidth - FixedColumnWidth() - nMarginWidth;
    layout.pageCount = int(PageStartRows(*this, layout.pageHeight).size());
    return layout;
}

int CGridCore::Print(QPagedPaintDevice& device, const QString& strTitle, const QString& strAppTitle,
                     bool bTwoColour) {
    QPainter painter(&device);
    DeviceContext dc(painter);
    const QSize paper(device.width(), device.height());
    const GridPrintLayout layout = BeginPrinting(dc, paper);
    for (int nPage = 1; nPage <= layout.pageCount; ++nPage) {
        if (nPage > 1) device.newPage();
        PrintPage(dc, layout, paper, nPage, strTitle, strAppTitle, bTwoColour);
    }
    return layout.pageCount;
}

void CGridCore::PrintPage(DeviceContext& dc, const GridPrintLayout& layout, QSize paper, int nPage,
                          const QString& strTitle, const QString& strAppTitle, bool bTwoColour) {
    QPainter& painter = dc.Painter();
    painter.save();
    const DcFont oldFont = dc.SelectFont(kPrinterFont);
    // The logical page is scaled onto the paper; x starts after the left margin.
    painter.scale(double(paper.width()) / std::max(1, layout.logicalPage.width()),
                  double(paper.height()) / std::max(1, layout.logicalPage.height()));
    const int cw = layout.charSize.width();
    const int ch = layout.charSize.height();
    painter.translate(m_printMargins.left * cw, 0);
    const int nPageWidth = layout.logicalPage.width() - cw * (m_printMargins.left + m_printMargins.right);
    DcFont bold = kPrinterFont;
    bold.nWeight = 700;
    const bool bWasTransparent = dc.SetTransparent(true);
    const QColor oldText = dc.SetTextColor(Qt::black);
    const QPen oldPen = dc.SelectPen(DeviceContext::SolidPen(Qt::black));

    // Header.
    const QRect rcHeader(0, 0, nPageWidth, m_printMargins.header * ch);
    dc.SelectFont(bold);
    dc.DrawText(strTitle, rcHeader, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText(strAppTitle, rcHeader, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.Line(rcHeader.left(), rcHeader.bottom(), rcHeader.right(), rcHeader.bottom());

    // Column headings, row headings and the body.
    dc.SelectFont(kPrinterFont);
    const std::vector<int> starts = PageStartRows(*this, layout.pageHeight);
    const int nFirstRow = starts[size_t(std::clamp(nPage - 1, 0, int(starts.size()) - 1))];
    const int nTop = (m_printMargins.header + m_printMargins.gap) * ch;
    auto printRow = [&](int row, int y) {
        int x = 0;
        int nUsed = 0;
        for (int col = 0; col < m_nCols; ++col) {
            const int w = ColumnWidthAt(col);
            if (col >= m_nFixedCols) {
                if (nUsed + w > layout.printableWidth) break;
                nUsed += w;
            }
            if (w > 0) {
                const GridRect rc{x, y, x + w - 1, y + RowHeightAt(row) - 1};
                if (CGridCellBase* pCell = GetCellObject(row, col))
                    pCell->PrintCell(dc, row, col, rc, bTwoColour);
                if (m_nGridLines & GVL_HORZ) dc.Line(rc.left, rc.bottom, rc.right + 1, rc.bottom);
                if (m_nGridLines & GVL_VERT) dc.Line(rc.right, rc.top, rc.right, rc.bottom + 1);
            }
            x += w;
        }
    };
    int y = nTop;
    for (int row = 0; row < m_nFixedRows; ++row) {
        printRow(row, y);
        y += RowHeightAt(row);
    }
    int nUsed = 0;
    for (int row = nFirstRow; row < m_nRows; ++row) {
        const int h = RowHeightAt(row);
        if (nUsed + h > layout.pageHeight && row > nFirstRow) break;
        nUsed += h;
        if (h > 0) printRow(row, y);
        y += h;
    }

    // Footer at the bottom of the page.
    const int nFooterTop = layout.logicalPage.height() - m_printMargins.footer * ch;
    const QRect rcFooter(0, nFooterTop, nPageWidth, m_printMargins.footer * ch);
    dc.SelectFont(bold);
    dc.Line(rcFooter.left(), rcFooter.top(), rcFooter.right(), rcFooter.top());
    dc.DrawText(QStringLiteral("Page %1 of %2").arg(nPage).arg(layout.pageCount), rcFooter,
                DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.DrawText(CurrentDateText(), rcFooter, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);

    dc.SelectPen(oldPen);
    dc.SetTextColor(oldText);
    dc.SetTransparent(bWasTransparent);
    dc.SelectFont(oldFont);
    painter.restore();
}

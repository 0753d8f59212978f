#include "grid/gridcore.h"

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <new>

#include "model/widget.h"

GridSystemColors GridSystemColors::FromPalette(const QPalette& palette) {
    GridSystemColors c;
    c.windowText = palette.color(QPalette::Active, QPalette::WindowText);
    c.window = palette.color(QPalette::Active, QPalette::Base);
    c.face = palette.color(QPalette::Active, QPalette::Button);
    c.shadow = palette.color(QPalette::Active, QPalette::Dark);
    c.highlight = palette.color(QPalette::Active, QPalette::Highlight);
    c.highlightText = palette.color(QPalette::Active, QPalette::HighlightedText);
    c.btnHighlight = palette.color(QPalette::Active, QPalette::Light);
    c.darkShadow = palette.color(QPalette::Active, QPalette::Shadow);
    return c;
}

namespace {

GridSystemColors InitialColors() {
    if (QGuiApplication::instance()) return GridSystemColors::FromPalette(QGuiApplication::palette());
    return GridSystemColors::FromPalette(QPalette());
}

}  // namespace

CGridCore::CGridCore(int nRows, int nCols, int nFixedRows, int nFixedCols)
    : m_sysColors(InitialColors()),
      m_defaultCellClass([] { return std::make_unique<CGridCell>(); }),
      m_fieldPainter(
          [](CWidget& field, const ViewContext* pView, DeviceContext& dc, int nMode, bool bWithFrame) {
              if (bWithFrame)
                  field.DrawWithFrame(pView, dc, nMode);
              else
                  field.Draw(pView, dc, nMode);
          }) {
    m_crWindowText = RefFromColor(m_sysColors.windowText);
    m_crWindowColour = RefFromColor(m_sysColors.window);
    m_cr3DFace = RefFromColor(m_sysColors.face);
    m_crShadow = RefFromColor(m_sysColors.shadow);
    InitDefaultCells();
    m_crBackground = m_crShadow;
    SetRows(nRows);
    SetColumns(nCols);
    SetFixedRows(nFixedRows);
    SetFixedColumns(nFixedCols);
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
}

CGridCore::~CGridCore() {
    // The parameter editor reads the selected field: it goes first, then the
    // fields, which a host may still point at.
    m_pParamEditor.reset();
    m_pSelectedWidget = nullptr;
    for (FieldGroup* group : {&m_setOneWidgets, &m_setTwoWidgets, &m_lineWidgets})
        for (FieldList& list : *group) list.clear();
    m_pfnCallback = nullptr;
    DeleteAllCells();
}

void CGridCore::InitDefaultCells() {
    for (CGridDefaultCell* p :
         {&m_defaultCell, &m_defaultFixedRowCell, &m_defaultFixedColumnCell, &m_defaultCornerCell}) {
        p->SetGrid(this);
        p->SetTextColor(m_crWindowText);
        p->SetBackColor(p == &m_defaultCell ? m_crWindowColour : m_cr3DFace);
    }
}

int CGridCore::SendCellNotify(int nRow, int nCol, int nCode) {
    return m_pHost ? m_pHost->OnGridNotify(nCode, nRow, nCol) : 0;
}

void CGridCore::OnSysColorChange(const GridSystemColors& colors) {
    const uint32_t crText = RefFromColor(colors.windowText);
    const uint32_t crWindow = RefFromColor(colors.window);
    const uint32_t crShadow = RefFromColor(colors.shadow);
    for (CGridDefaultCell* p :
         {&m_defaultCell, &m_defaultFixedRowCell, &m_defaultFixedColumnCell, &m_defaultCornerCell}) {
        if (p->GetTextColor() == m_crWindowText) p->SetTextColor(crText);
        if (p->GetBackColor() == m_crWindowColour) p->SetBackColor(crWindow);
    }
    if (m_crBackground == m_crShadow) m_crBackground = crShadow;
    m_sysColors = colors;
    m_crWindowText = crText;
    m_crWindowColour = crWindow;
    m_cr3DFace = RefFromColor(colors.face);
    m_crShadow = crShadow;
    RefreshGrid();
}

void CGridCore::OnSetFont(const DcFont& font) {
    DcFont forced = font;
    forced.nHeight = 24;
    forced.nWidth = 8;
    forced.strFace = QStringLiteral("Arial");
    for (CGridDefaultCell* p :
         {&m_defaultCell, &m_defaultFixedRowCell, &m_defaultFixedColumnCell, &m_defaultCornerCell})
        p->SetFont(&forced);
    RefreshGrid();
}

CGridDefaultCell* CGridCore::GetDefaultCellFor(bool bFixedRow, bool bFixedCol) {
    if (bFixedRow && bFixedCol) return &m_defaultCornerCell;
    if (bFixedRow) return &m_defaultFixedRowCell;
    if (bFixedCol) return &m_defaultFixedColumnCell;
    return &m_defaultCell;
}

const CGridDefaultCell* CGridCore::GetDefaultCellFor(bool bFixedRow, bool bFixedCol) const {
    return const_cast<CGridCore*>(this)->GetDefaultCellFor(bFixedRow, bFixedCol);
}

void CGridCore::SetLineStyle(int nStyle) {
    m_nGridLines = nStyle;
    RefreshGrid();
}

void CGridCore::SetRedraw(bool bAllowDraw) {
    const bool bWasAllowed = m_bAllowDraw;
    m_bAllowDraw = bAllowDraw;
    if (bAllowDraw && !bWasAllowed) {
        ResetScrollBars();
        RefreshGrid();
    }
}

void CGridCore::EnableSelection(bool b) {
    ClearSelection();
    m_bEnableSelection = b;
}

void CGridCore::SetCallbackFunc(GridDisplayCallback callback, uintptr_t param) {
    m_pfnCallback = std::move(callback);
    m_lParam = param;
}

void CGridCore::SetImageList(std::vector<QImage> images) { m_imageList = std::move(images); }

void CGridCore::RefreshGrid() {
    if (HasWindow() && m_bAllowDraw) InvalidateArea(nullptr);
}

// ---------------------------------------------------------------- structure

bool CGridCore::IsRangeValid(const CCellRange& range) const {
    return range.minRow >= 0 && range.minCol >= 0 && range.maxRow >= 0 && range.maxCol >= 0 &&
           range.maxRow < m_nRows && range.maxCol < m_nCols && range.minRow <= range.maxRow &&
           range.minCol <= range.maxCol;
}

std::unique_ptr<CGridCellBase> CGridCore::CreateCellObject(int nRow, int nCol) {
    std::unique_ptr<CGridCellBase> pCell = m_defaultCellClass();
    if (!pCell) return nullptr;
    pCell->SetGrid(this);
    pCell->SetPosition(nRow, nCol);
    uint32_t nState = pCell->GetState();
    if (nCol < m_nFixedCols) nState |= GCS_FIXED | GCS_FIXEDCOL;
    if (nRow < m_nFixedRows) nState |= GCS_FIXED | GCS_FIXEDROW;
    pCell->SetState(nState);
    pCell->SetFormat(pCell->GetDefaultCell()->GetFormat());
    return pCell;
}

void CGridCore::DestroyCellObject(int nRow, int nCol) {
    // The state goes through SetCellState so that the selection map forgets the cell.
    SetCellState(nRow, nCol, 0);
    m_RowData[size_t(nRow)][size_t(StorageColumn(nCol))].reset();
}

bool CGridCore::SetRows(int nRows) {
    if (nRows == m_nRows) return true;
    if (nRows < 0) return false;
    m_idTopLeftCell.row = -1;
    if (nRows < m_nFixedRows) m_nFixedRows = nRows;
    if (m_idCurrentCell.row >= nRows) SetFocusCell({-1, -1});
    const int nOldRows = m_nRows;
    bool bResult = true;
    if (nRows < nOldRows && !m_bVirtualMode) {
        for (int row = nRows; row < nOldRows; ++row)
            for (int col = 0; col < m_nCols; ++col) DestroyCellObject(row, col);
        m_RowData.resize(size_t(nRows));
    }
    try {
        m_arRowHeights.resize(size_t(nRows), m_defaultCell.GetHeight());
        if (m_bVirtualMode) {
            m_nRows = nRows;
            ResetRowOrder();
        } else {
            m_RowData.resize(size_t(nRows));
            for (int row = nOldRows; row < nRows; ++row) {
                m_RowData[size_t(row)].resize(size_t(m_nCols));
                for (int col = 0; col < m_nCols; ++col)
                    m_RowData[size_t(row)][size_t(StorageColumn(col))] = CreateCellObject(row, col);
            }
            m_nRows = nRows;
        }
    } catch (const std::bad_alloc&) {
        m_nRows = int(std::min(m_RowData.size(), m_arRowHeights.size()));
        bResult = false;
    }
    SetModified(true);
    ResetScrollBars();
    RefreshGrid();
    return bResult;
}

bool CGridCore::SetColumns(int nCols) {
    if (nCols == m_nCols) return true;
    if (nCols < 0) return false;
    m_idTopLeftCell.col = -1;
    if (nCols < m_nFixedCols) m_nFixedCols = nCols;
    if (m_idCurrentCell.col >= nCols) SetFocusCell({-1, -1});
    const int nOldCols = m_nCols;
    bool bResult = true;
    if (nCols < nOldCols && !m_bVirtualMode) {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = nCols; col < nOldCols; ++col) DestroyCellObject(row, col);
    }
    try {
        m_arColWidths.resize(size_t(nCols), m_defaultFixedColumnCell.GetWidth());
        if (!m_bVirtualMode) {
            // Cells are kept by storage column; with the identity order the
            // released columns are the last ones.
            for (int row = 0; row < m_nRows; ++row) m_RowData[size_t(row)].resize(size_t(nCols));
        }
        m_arColOrder.resize(size_t(nCols));
        for (int col = 0; col < nCols; ++col) m_arColOrder[size_t(col)] = col;
        m_nCols = nCols;
        if (!m_bVirtualMode)
            for (int row = 0; row < m_nRows; ++row)
                for (int col = nOldCols; col < nCols; ++col)
                    m_RowData[size_t(row)][size_t(col)] = CreateCellObject(row, col);
    } catch (const std::bad_alloc&) {
        m_nCols = int(std::min(m_arColWidths.size(), m_arColOrder.size()));
        bResult = false;
    }
    SetModified(true);
    ResetScrollBars();
    RefreshGrid();
    return bResult;
}

bool CGridCore::SetFixedRows(int nFixedRows) {
    if (nFixedRows == m_nFixedRows) return true;
    if (nFixedRows < 0) return false;
    ClearSelection();
    m_idTopLeftCell.row = -1;
    if (nFixedRows > m_nRows && !SetRows(nFixedRows)) return false;
    if (m_idCurrentCell.row < nFixedRows) SetFocusCell({-1, -1});
    if (!m_bVirtualMode) {
        if (nFixedRows > m_nFixedRows) {
            for (int row = m_nFixedRows; row < nFixedRows; ++row)
                for (int col = 0; col < m_nCols; ++col) {
                    SetCellState(row, col, GetCellState(row, col) | GCS_FIXED | GCS_FIXEDROW);
                    SetCellBackColor(row, col, CLR_DEFAULT);
                    SetCellTextColor(row, col, CLR_DEFAULT);
                }
        } else {
            for (int row = nFixedRows; row < m_nFixedRows; ++row) {
                for (int col = 0; col < m_nFixedCols; ++col)
                    SetCellState(row, col, GetCellState(row, col) & ~uint32_t(GCS_FIXEDROW));
                for (int col = m_nFixedCols; col < m_nCols; ++col) {
                    SetCellState(row, col, GetCellState(row, col) & ~uint32_t(GCS_FIXED | GCS_FIXEDROW));
                    SetCellBackColor(row, col, CLR_DEFAULT);
                    SetCellTextColor(row, col, CLR_DEFAULT);
                }
            }
        }
    }
    m_nFixedRows = nFixedRows;
    RefreshGrid();
    return true;
}

bool CGridCore::SetFixedColumns(int nFixedCols) {
    if (nFixedCols == m_nFixedCols) return true;
    if (nFixedCols < 0) return false;
    ClearSelection();
    m_idTopLeftCell.col = -1;
    if (nFixedCols > m_nCols && !SetColumns(nFixedCols)) return false;
    if (m_idCurrentCell.col < nFixedCols) SetFocusCell({-1, -1});
    if (!m_bVirtualMode) {
        if (nFixedCols > m_nFixedCols) {
            for (int row = 0; row < m_nRows; ++row)
                for (int col = m_nFixedCols; col < nFixedCols; ++col) {
                    SetCellState(row, col, GetCellState(row, col) | GCS_FIXED | GCS_FIXEDCOL);
                    SetCellBackColor(row, col, CLR_DEFAULT);
                    SetCellTextColor(row, col, CLR_DEFAULT);
                }
        } else {
            for (int col = nFixedCols; col < m_nFixedCols; ++col) {
                for (int row = 0; row < m_nFixedRows; ++row)
                    SetCellState(row, col, GetCellState(row, col) & ~uint32_t(GCS_FIXEDCOL));
                for (int row = m_nFixedRows; row < m_nRows; ++row) {
                    SetCellState(row, col, GetCellState(row, col) & ~uint32_t(GCS_FIXED | GCS_FIXEDCOL));
                    SetCellBackColor(row, col, CLR_DEFAULT);
                    SetCellTextColor(row, col, CLR_DEFAULT);
                }
            }
        }
    }
    m_nFixedCols = nFixedCols;
    RefreshGrid();
    return true;
}

bool CGridCore::DeleteAllCells() {
    ClearSelection();
    m_arColWidths.clear();
    m_arRowHeights.clear();
    if (m_bVirtualMode) {
        m_arRowOrder.clear();
    } else {
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col) DestroyCellObject(row, col);
        m_RowData.clear();
    }
    m_arColOrder.clear();
    m_idCurrentCell = {-1, -1};
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idTopLeftCell = {-1, -1};
    ResetScrollBars();
    SetModified(true);
    return true;
}

CGridCellBase* CGridCore::GetCellObject(int nRow, int nCol) const {
    if (!IsCellValid(nRow, nCol)) return nullptr;
    if (!m_bVirtualMode) return m_RowData[size_t(nRow)][size_t(StorageColumn(nCol))].get();

    // Virtual mode: the shared cell, filled from the display record of the
    // storage row and column.
    GridCellItem item;
    item.row = size_t(nRow) < m_arRowOrder.size() ? m_arRowOrder[size_t(nRow)] : nRow;
    item.col = StorageColumn(nCol);
    item.mask = 0xFFFFFFFF;
    item.state = 0;
    if (m_SelectedCellMap.count(CellKey(nRow, nCol))) item.state |= GCS_SELECTED;
    if (nRow < m_nFixedRows) item.state |= GCS_FIXED | GCS_FIXEDROW;
    if (nCol < m_nFixedCols) item.state |= GCS_FIXED | GCS_FIXEDCOL;
    if (CCellID{nRow, nCol} == m_idCurrentCell) item.state |= GCS_FOCUSED;
    const CGridDefaultCell* pDefault =
        GetDefaultCellFor(item.state & GCS_FIXEDROW, item.state & GCS_FIXEDCOL);
    item.format = pDefault->GetFormat();
    item.backColor = CLR_DEFAULT;
    item.textColor = CLR_DEFAULT;
    item.font = pDefault->GetFontObject();
    item.margin = pDefault->GetMargin();
    if (m_pfnCallback)
        m_pfnCallback(item, m_lParam);
    else if (m_pHost)
        m_pHost->OnGridDisplayInfo(item);
    m_virtualCell.Reset();
    m_virtualCell.SetGrid(const_cast<CGridCore*>(this));
    m_virtualCell.SetState(item.state);
    m_virtualCell.SetFormat(item.format);
    m_virtualCell.SetTextColor(item.textColor);
    m_virtualCell.SetBackColor(item.backColor);
    m_virtualCell.SetFont(&item.font);
    m_virtualCell.SetMargin(item.margin);
    m_virtualCell.SetText(item.text);
    m_virtualCell.SetImage(item.image);
    m_virtualCell.SetData(item.data);
    return &m_virtualCell;
}

bool CGridCore::SetCellObject(int nRow, int nCol, std::unique_ptr<CGridCellBase> pCell) {
    if (m_bVirtualMode || !IsCellValid(nRow, nCol) || !pCell) return false;
    pCell->SetPosition(nRow, nCol);
    m_RowData[size_t(nRow)][size_t(StorageColumn(nCol))] = std::move(pCell);
    return true;
}

bool CGridCore::SetCellClass(int nRow, int nCol, const GridCellFactory& factory) {
    if (m_bVirtualMode || !IsCellValid(nRow, nCol) || !factory) return false;
    std::unique_ptr<CGridCellBase> pNew = factory();
    if (!pNew) return false;
    if (const CGridCellBase* pOld = GetCellObject(nRow, nCol)) pNew->CopyFrom(*pOld);
    return SetCellObject(nRow, nCol, std::move(pNew));
}

void CGridCore::SetVirtual(bool bVirtual) {
    DeleteAllCells();
    m_bVirtualMode = bVirtual;
    if (bVirtual) {
        m_bEditable = false;
        m_bFixedColumnSelection = false;
        m_bFixedRowSelection = false;
        m_nAutoSizeColumnStyle = 1;
        ResetRowOrder();
    }
}

void CGridCore::ResetRowOrder() {
    m_arRowOrder.resize(size_t(m_nRows));
    for (int i = 0; i < m_nRows; ++i) m_arRowOrder[size_t(i)] = i;
}

void CGridCore::ShiftRowOrder(int nRow, int nDelta) {
    if (!m_bVirtualMode || nRow < 0 || size_t(nRow) > m_arRowOrder.size()) return;
    for (int& entry : m_arRowOrder)
        if (entry > nRow) entry += nDelta;
    if (nDelta <= 0) {
        if (size_t(nRow) < m_arRowOrder.size()) m_arRowOrder.erase(m_arRowOrder.begin() + nRow);
    } else {
        m_arRowOrder.insert(m_arRowOrder.begin() + nRow, nRow);
    }
}

// ---------------------------------------------------------------- attributes

bool CGridCore::IsCellEditable(int nRow, int nCol) const {
    return m_bEditable && !(GetCellState(nRow, nCol) & GCS_READONLY);
}

bool CGridCore::SetCellItem(const GridCellItem& item) {
    if (m_bVirtualMode) return false;
    CGridCellBase* pCell = GetCellObject(item.row, item.col);
    if (!pCell) return false;
    SetModified(true, item.row, item.col);
    if (item.mask & GVIF_TEXT) pCell->SetText(item.text);
    if (item.mask & GVIF_PARAM) pCell->SetData(item.data);
    if (item.mask & GVIF_IMAGE) pCell->SetImage(item.image);
    if (item.mask & GVIF_STATE) SetCellState(item.row, item.col, item.state);
    if (item.mask & GVIF_FORMAT) pCell->SetFormat(item.format);
    if (item.mask & GVIF_BKCLR) pCell->SetBackColor(item.backColor);
    if (item.mask & GVIF_FGCLR) pCell->SetTextColor(item.textColor);
    if (item.mask & GVIF_FONT) pCell->SetFont(&item.font);
    if (item.mask & GVIF_MARGIN) pCell->SetMargin(item.margin);
    return true;
}

bool CGridCore::SetCellText(int nRow, int nCol, const QString& strText) {
    if (m_bVirtualMode) return false;
    CGridCellBase* pCell = GetCellObject(nRow, nCol);
    if (!pCell) return false;
    pCell->SetText(strText);
    SetModified(true, nRow, nCol);
    return true;
}

QString CGridCore::GetCellText(int nRow, int nCol) const {
    const CGridCellBase* pCell = GetCellObject(nRow, nCol);
    return pCell ? pCell->GetText() : QString();
}

bool CGridCore::SetCellState(int nRow, int nCol, uint32_t nState) {
    if (!IsCellValid(nRow, nCol)) return false;
    const uint32_t nKey = CellKey(nRow, nCol);
    const bool bSelected = IsCellSelected(nRow, nCol);
    if (bSelected && !(nState & GCS_SELECTED))
        m_SelectedCellMap.erase(nKey);
    else if (!bSelected && (nState & GCS_SELECTED))
        m_SelectedCellMap[nKey] = CCellID{nRow, nCol};
    if (m_bVirtualMode) return false;
    CGridCellBase* pCell = GetCellObject(nRow, nCol);
    if (!pCell) return false;
    pCell->SetState(nState);
    return true;
}

uint32_t CGridCore::GetCellState(int nRow, int nCol) const {
    const CGridCellBase* pCell = GetCellObject(nRow, nCol);
    return pCell ? pCell->GetState() : 0;
}

bool CGridCore::SetCellBackColor(int nRow, int nCol, uint32_t cr) {
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCellObject(nRow, nCol);
    if (!pCell) return false;
    pCell->SetBackColor(cr);
    return true;
}

bool CGridCore::SetCellTextColor(int nRow, int nCol, uint32_t cr) {
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCellObject(nRow, nCol);
    if (!pCell) return false;
    pCell->SetTextColor(cr);
    return true;
}

bool CGridCore::SetCellFont(int nRow, int nCol, const DcFont& font) {
    CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCellObject(nRow, nCol);
    if (!pCell) return false;
    pCell->SetFont(&font);
    return true;
}

bool CGridCore::IsCellEditing(int nRow, int nCol) const {
    const CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCellObject(nRow, nCol);
    return pCell && pCell->IsEditing();
}

bool CGridCore::SetModified(bool bModified, int nRow, int nCol) {
    if (nCol < 0 || nCol == m_nSortColumn) SetSortColumn(-1);
    if (nRow < 0 || nCol < 0) {
        m_bModified = bModified;
    } else if (CGridCellBase* pCell = m_bVirtualMode ? nullptr : GetCellObject(nRow, nCol)) {
        if (bModified) {
            pCell->SetState(pCell->GetState() | GCS_MODIFIED);
            m_bModified = true;
        } else {
            pCell->SetState(pCell->GetState() & ~uint32_t(GCS_MODIFIED));
        }
    }
    if (!m_bModified && !m_bVirtualMode)
        for (int row = 0; row < m_nRows; ++row)
            for (int col = 0; col < m_nCols; ++col)
                if (CGridCellBase* pCell = GetCellObject(row, col))
                    pCell->SetState(pCell->GetState() & ~uint32_t(GCS_MODIFIED));
    return m_bModified;
}

void CGridCore::SetSortColumn(int nCol) {
    if (m_nSortColumn >= 0) InvalidateCell(0, m_nSortColumn);
    m_nSortColumn = nCol;
    if (nCol >= 0) InvalidateCell(0, nCol);
}

// ---------------------------------------------------------------- sizes

int CGridCore::RowHeightAt(int nRow) const {
    if (nRow < 0 || nRow >= m_nRows) return -1;
    return m_arRowHeights[size_t(nRow)];
}

int CGridCore::ColumnWidthAt(int nCol) const {
    if (nCol < 0 || nCol >= m_nCols) return -1;
    return m_arColWidths[size_t(StorageColumn(nCol))];
}

bool CGridCore::ResizeRow(int nRow, int nHeight) {
    if (nRow < 0 || nRow >= m_nRows || nHeight < 0) return false;
    m_arRowHeights[size_t(nRow)] = nHeight;
    ResetScrollBars();
    return true;
}

bool CGridCore::ResizeColumn(int nCol, int nWidth) {
    if (nCol < 0 || nCol >= m_nCols || nWidth < 0) return false;
    m_arColWidths[size_t(StorageColumn(nCol))] = nWidth;
    ResetScrollBars();
    return true;
}

int CGridCore::TotalRowHeight() const {
    int n = 0;
    for (int h : m_arRowHeights) n += h;
    return n;
}

int CGridCore::TotalColumnWidth() const {
    int n = 0;
    for (int w : m_arColWidths) n += w;
    return n;
}

int CGridCore::FixedRowHeight() const {
    int n = 0;
    for (int row = 0; row < m_nFixedRows; ++row) n += RowHeightAt(row);
    return n;
}

int CGridCore::FixedColumnWidth() const {
    int n = 0;
    for (int col = 0; col < m_nFixedCols; ++col) n += ColumnWidthAt(col);
    return n;
}

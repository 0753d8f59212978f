// Drag and drop: message-text fields moved between character positions,
// cell texts dragged as text, header drags that reorder columns and the
// row-drag mode that moves row-order entries.
#include <QMimeData>
#include <QtEndian>
#include <algorithm>

#include "grid/gridcore.h"
#include "model/widget.h"
#include "platform/uiservices.h"

namespace {

constexpr int kFieldBlockSize = 20;

QByteArray FieldBlock(QPoint offset, uint32_t crFill) {
    QByteArray block(kFieldBlockSize, '\0');
    qToLittleEndian<int32_t>(offset.x(), block.data() + 8);
    qToLittleEndian<int32_t>(offset.y(), block.data() + 12);
    qToLittleEndian<uint32_t>(crFill, block.data() + 16);
    return block;
}

// The block of a field drag; none when the data carries none or too few bytes.
std::optional<QByteArray> ReadFieldBlock(const QMimeData& data) {
    if (!data.hasFormat(CGridCore::FieldMimeType())) return std::nullopt;
    QByteArray block = data.data(CGridCore::FieldMimeType());
    if (block.size() < kFieldBlockSize) return std::nullopt;
    return block;
}

QRect ToQRect(const GridRect& rc) { return QRect(QPoint(rc.left, rc.top), QPoint(rc.right, rc.bottom)); }

}  // namespace

const QString& CGridCore::FieldMimeType() {
    static const QString type = QStringLiteral("application/x-tamsoeditor-widget");
    return type;
}

std::optional<QRect> CGridCore::DragOutline() const { return m_dragOutline; }

int CGridCore::DoDragDrop(const QMimeData& data, int nAllowedEffects) {
    return m_dragLoop ? m_dragLoop(data, nAllowedEffects) : DROPEFFECT_NONE;
}

void CGridCore::StartDrag(QPoint pt) {
    // A field left over from a drop that no drag of this grid took up is dropped.
    m_pDroppedCopy.reset();
    if (m_pSelectedWidget && m_pSelectedWidget->ContainsPoint(pt)) {
        m_bFieldDragActive = true;
        DiagramRect rc;
        m_pSelectedWidget->GetBounds(rc);
        const QByteArray block = FieldBlock(pt - QPoint(rc.left, rc.top), m_pSelectedWidget->GetColor());
        if (!m_bAllowDragAndDrop && m_nDragColumn < 0) return;
        QMimeData data;
        data.setData(FieldMimeType(), block);
        m_MouseMode = MOUSE_DRAGGING;
        m_bLMouseButtonDown = false;
        const int nEffect = DoDragDrop(data, DROPEFFECT_COPY | DROPEFFECT_MOVE);
        EndDragLoop();
        if (nEffect & DROPEFFECT_MOVE) RelinkDroppedField();
        m_pDroppedCopy.reset();
        return;
    }

    m_bFieldDragActive = false;
    if (!m_bAllowDragAndDrop && m_nDragColumn < 0) return;
    QMimeData data;
    if (m_nDragColumn < 0) {
        const std::optional<QString> text = CopySelectionText();
        if (!text) return;
        data.setText(*text);
    }
    const CCellRange bounds = SelectedBounds();
    SendCellNotify(bounds.minRow, bounds.minCol, GRIDN_DRAG_BEGIN);
    m_MouseMode = MOUSE_DRAGGING;
    m_bLMouseButtonDown = false;
    const int nEffect = DoDragDrop(data, DROPEFFECT_COPY | DROPEFFECT_MOVE);
    EndDragLoop();
    if (nEffect & DROPEFFECT_MOVE) ClearSelectedCells();
}

void CGridCore::EndDragLoop() {
    // The drag loop held the mouse: as when the capture goes elsewhere, dragging ends.
    StopAutoScroll();
    if (m_MouseMode == MOUSE_DRAGGING) m_MouseMode = MOUSE_NOTHING;
}

void CGridCore::RelinkDroppedField() {
    // The drop landed elsewhere (another grid): this grid keeps its field.
    if (!m_pDroppedCopy || !m_pSelectedWidget) return;
    // The source's place is read before the erase: erasing destroys the source
    // field itself while later fields are still being compared.
    const int nSourceLine = m_pSelectedWidget->m_nLine;
    const int nSourceColumn = m_pSelectedWidget->m_nColumn;
    if (nSourceLine >= 1 && nSourceLine <= kLines) {
        FieldList& list = m_lineWidgets[size_t(nSourceLine - 1)];
        std::erase_if(list, [&](const std::unique_ptr<CWidget>& p) {
            return p->m_nLine == nSourceLine && p->m_nColumn == nSourceColumn;
        });
        list.shrink_to_fit();
    }
    m_pSelectedWidget = nullptr;
    std::unique_ptr<CWidget> pCopy = std::move(m_pDroppedCopy);
    FieldList& target = m_lineWidgets[size_t(pCopy->m_nLine - 1)];
    const auto it = std::ranges::find_if(target, [&](const std::unique_ptr<CWidget>& p) {
        return p->m_nLine == pCopy->m_nLine && p->m_nColumn == pCopy->m_nColumn;
    });
    if (it != target.end()) {
        (*it)->m_bSelected = 1;
        m_pSelectedWidget = it->get();
    } else {
        pCopy->m_bSelected = 1;
        m_pSelectedWidget = pCopy.get();
        target.push_back(std::move(pCopy));
    }
    InvalidateArea(nullptr);
}

CCellRange CGridCore::FieldTargetRange(CCellID cell) const {
    const CWidget& field = *m_pSelectedWidget;
    return {cell.row, cell.col, cell.row + WidgetLines(field.m_nKind) - 1, cell.col + field.m_nWidth - 1};
}

void CGridCore::InvalidateOutline() {
    if (!m_dragOutline) return;
    const GridRect rc{m_dragOutline->left() - 1, m_dragOutline->top() - 1, m_dragOutline->right() + 2,
                      m_dragOutline->bottom() + 2};
    InvalidateArea(&rc);
}

void CGridCore::SetDropHighlight(CCellID cell, bool bOn) {
    if (!IsCellIdValid(cell)) return;
    const uint32_t nState = GetCellState(cell.row, cell.col);
    SetCellState(cell.row, cell.col, bOn ? nState | GCS_DROPHILITED : nState & ~uint32_t(GCS_DROPHILITED));
    RepaintCell(cell.row, cell.col);
}

int CGridCore::DragEnter(const QMimeData& data, bool bCtrl, QPoint pt) {
    const std::optional<QByteArray> block = ReadFieldBlock(data);
    if (block && m_pSelectedWidget) {
        const uint32_t crFill = qFromLittleEndian<uint32_t>(block->constData() + 16);
        const CCellID cell = CellAtPoint(pt, true);
        GridRect rc;
        if (IsCellIdValid(cell) && RangeRect(FieldTargetRange(cell), rc)) {
            m_dragOutline = ToQRect(rc);
            m_crDragOutline = crFill;
            InvalidateOutline();
        }
        m_LastDragPoint = pt;
        return DropEffectFor(bCtrl);
    }

    m_LastDragOverCell = CellAtPoint(pt, m_nDragColumn >= 0);
    if (m_nDragColumn < 0) {
        if (!m_bAllowDragAndDrop || !data.hasText()) return DROPEFFECT_NONE;
        if (!IsCellIdValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell)) return DROPEFFECT_NONE;
    } else if (!(m_LastDragOverCell.row < m_nFixedRows && m_LastDragOverCell.col >= m_nFixedCols)) {
        return DropEffectFor(bCtrl);
    }
    SetDropHighlight(m_LastDragOverCell, true);
    return DropEffectFor(bCtrl);
}

int CGridCore::DragOver(const QMimeData& data, bool bCtrl, QPoint pt) {
    if (m_bFieldDragActive) {
        if (pt == m_LastDragPoint || !m_dragOutline || !m_pSelectedWidget) return DropEffectFor(bCtrl);
        const CCellID cell = CellAtPoint(pt, true);
        QPoint origin;
        if (IsCellIdValid(cell) && CellOrigin(cell.row, cell.col, origin)) {
            // Near the right edge the outline stops at the last column.
            const int nWidth = m_pSelectedWidget->m_nWidth;
            if (cell.col >= m_nCols - nWidth) origin.rx() -= ColumnWidthAt(1) * (cell.col + nWidth - m_nCols);
            InvalidateOutline();
            m_dragOutline->moveTopLeft(origin);
            InvalidateOutline();
        }
        m_LastDragPoint = pt;
        return DropEffectFor(bCtrl);
    }

    const CCellID cell = CellAtPoint(pt, false);
    bool bAccepted = false;
    if (m_nDragColumn < 0) {
        if (!m_bRowDragMode && !(m_bAllowDragAndDrop && m_bEditable && data.hasText()))
            return DROPEFFECT_NONE;
        bAccepted = IsCellIdValid(cell) && (m_bRowDragMode || IsCellEditable(cell));
    } else {
        bAccepted = IsCellIdValid(cell) && cell.row < m_nFixedRows && cell.col >= m_nFixedCols;
    }
    if (!bAccepted) {
        DragLeave();
        m_LastDragOverCell = {-1, -1};
        return DROPEFFECT_NONE;
    }
    if (cell != m_LastDragOverCell) {
        SetDropHighlight(m_LastDragOverCell, false);
        m_LastDragOverCell = cell;
        SetDropHighlight(cell, true);
    }
    return DropEffectFor(bCtrl);
}

void CGridCore::DragLeave() {
    if (m_bFieldDragActive) {
        InvalidateOutline();
        m_dragOutline.reset();
        return;
    }
    SetDropHighlight(m_LastDragOverCell, false);
}

bool CGridCore::FieldDropRefused(CCellID cell) {
    const CWidget& field = *m_pSelectedWidget;
    const int nLines = WidgetLines(field.m_nKind);
    const int nWidth = field.m_nWidth;
    // A field lands on whole character cells of the display lines and stays inside the grid's columns.
    if (cell.row < m_nFixedRows || cell.col < m_nFixedCols || nWidth < 1 || cell.col + nWidth > m_nCols)
        return true;
    if (((field.m_nKind == WIDGET_SCOPE || field.m_nKind == WIDGET_POINTER) && cell.row > 2) ||
        (field.m_nKind == WIDGET_GRAPH && cell.row > 1) ||
        cell.row + nLines - 1 > std::min(kLines, m_nRows - 1))
        return true;
    GridRect rcTarget;
    if (!RangeRect(FieldTargetRange(cell), rcTarget)) return true;
    const DiagramRect target{rcTarget.left, rcTarget.top, rcTarget.right + 1, rcTarget.bottom + 1};
    const int nHalfRow = RowHeightAt(1) / 2;
    for (const FieldList& list : m_lineWidgets)
        for (const std::unique_ptr<CWidget>& pOther : list) {
            if (pOther.get() == &field) continue;
            const int nTop = std::max(pOther->m_rect.top, target.top);
            const int nBottom = std::min(pOther->m_rect.bottom, target.bottom);
            if (pOther->m_rect.Intersects(target) && nBottom - nTop >= nHalfRow) return true;
        }
    for (int row = cell.row; row < cell.row + nLines; ++row) {
        if (GetCellState(row, cell.col + nWidth - 1) & GCS_WIDE_LEFT) return true;
        if (GetCellState(row, cell.col) & GCS_WIDE_RIGHT) return true;
    }
    return false;
}

bool CGridCore::DropData(const QMimeData& data, int nEffect, QPoint pt) {
    if (m_bFieldDragActive) {
        InvalidateOutline();
        m_dragOutline.reset();
        // Field data counts only in the grid the drag started from, with its field selected.
        if (!ReadFieldBlock(data) || !m_pSelectedWidget || m_MouseMode != MOUSE_DRAGGING) return false;
        // A copy would clear the target and insert nothing: it is refused before any cell changes.
        if (nEffect & DROPEFFECT_COPY) return false;
        const CCellID cell = CellAtPoint(pt, true);
        if (!IsCellIdValid(cell) || FieldDropRefused(cell)) {
            if (IUiServices* pUi = m_pHost ? m_pHost->Ui() : nullptr)
                pUi->MessageBox(QStringLiteral("Can't insert the selected Object at this position"),
                                QString(), MsgIcon::exclamation, MsgButtons::ok);
            return false;
        }
        const CCellRange range = FieldTargetRange(cell);
        GridRect rc;
        RangeRect(range, rc);
        auto pCopy = std::make_unique<CWidget>();
        m_pSelectedWidget->CopyFieldsTo(pCopy.get());
        pCopy->m_nLine = cell.row;
        pCopy->m_nColumn = cell.col;
        pCopy->m_rect = {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
        for (int col = range.minCol; col <= range.maxCol; ++col) {
            SetCellText(cell.row, col, QString());
            const uint32_t nState = GetCellState(cell.row, col);
            if (nState & GCS_WIDE_LEFT)
                SetCellState(cell.row, col, nState & ~uint32_t(GCS_WIDE_LEFT));
            else if (nState & GCS_WIDE_RIGHT)
                SetCellState(cell.row, col, nState & ~uint32_t(GCS_WIDE_RIGHT));
        }
        m_pDroppedCopy = std::move(pCopy);
        InvalidateArea(nullptr);
        return true;
    }

    m_MouseMode = MOUSE_NOTHING;
    const bool bGoesOn =
        m_nDragColumn >= 0 || (m_bAllowDragAndDrop && (IsCellEditable(m_LastDragOverCell) || m_bRowDragMode));
    if (!bGoesOn) return false;
    DragLeave();
    if (m_nDragColumn < 0) {
        if (!m_bRowDragMode) return PasteFromData(m_LastDragOverCell, data, false);
        MoveRowOrder(m_nDragStartRow, m_LastDragOverCell.row);
    } else {
        if (m_LastDragOverCell.col == m_nDragColumn || m_LastDragOverCell.row >= m_nFixedRows ||
            m_LastDragOverCell.col < 0)
            return false;
        const int nStorage = m_arColOrder[size_t(m_nDragColumn)];
        m_arColOrder.erase(m_arColOrder.begin() + m_nDragColumn);
        m_arColOrder.insert(
            m_arColOrder.begin() + std::min<int>(m_LastDragOverCell.col, int(m_arColOrder.size())), nStorage);
        m_nDragColumn = -1;
    }
    InvalidateArea(nullptr);
    return true;
}

void CGridCore::MoveRowOrder(int nFrom, int nTo) {
    const int nCount = int(m_arRowOrder.size());
    if (nFrom < 0 || nFrom >= nCount || nTo < 0 || nTo >= nCount) return;
    const int nEntry = m_arRowOrder[size_t(nFrom)];
    m_arRowOrder.erase(m_arRowOrder.begin() + nFrom);
    const int nAt = std::min(nFrom >= nTo ? nTo + 1 : nTo, nCount - 1);
    m_arRowOrder.insert(m_arRowOrder.begin() + nAt, nEntry);
}

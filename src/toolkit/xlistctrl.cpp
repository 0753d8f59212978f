#include "toolkit/xlistctrl.h"

#include <qdrawutil.h>

#include <QAbstractTableModel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// The rows of the list: their texts and their cell records.
class CXListModel : public QAbstractTableModel {
public:
    struct Row {
        std::vector<QString> texts;
        std::vector<XListCellData> cells;  // one per column at insertion
    };
    struct Column {
        QString strHeading;
        Qt::Alignment alignment;
    };

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
    }
    QVariant data(const QModelIndex& index, int nRole) const override {
        if (!index.isValid()) return {};
        if (nRole == Qt::DisplayRole) return Text(index.row(), index.column());
        if (nRole == Qt::ToolTipRole && m_bToolTips) {
            const QString strText = Text(index.row(), index.column());
            if (!strText.isEmpty()) return strText;
        }
        return {};
    }
    QVariant headerData(int nSection, Qt::Orientation orientation, int nRole) const override {
        if (orientation != Qt::Horizontal || nSection < 0 || nSection >= columnCount()) return {};
        if (nRole == Qt::DisplayRole) return m_columns[nSection].strHeading;
        if (nRole == Qt::TextAlignmentRole) return QVariant::fromValue(m_columns[nSection].alignment);
        return {};
    }

    void InsertColumn(int nColumn, const Column& column) {
        beginInsertColumns({}, nColumn, nColumn);
        m_columns.insert(m_columns.begin() + nColumn, column);
        for (Row& row : m_rows)
            if (nColumn <= static_cast<int>(row.texts.size()))
                row.texts.insert(row.texts.begin() + nColumn, QString());
        endInsertColumns();
    }
    void InsertRow(int nRow, Row row) {
        beginInsertRows({}, nRow, nRow);
        m_rows.insert(m_rows.begin() + nRow, std::move(row));
        endInsertRows();
    }
    void RemoveRow(int nRow) {
        beginRemoveRows({}, nRow, nRow);
        m_rows.erase(m_rows.begin() + nRow);
        endRemoveRows();
    }
    void Clear() {
        beginResetModel();
        m_rows.clear();
        endResetModel();
    }
    QString Text(int nRow, int nColumn) const {
        const Row& row = m_rows[nRow];
        return nColumn < static_cast<int>(row.texts.size()) ? row.texts[nColumn] : QString();
    }
    void SetText(int nRow, int nColumn, const QString& strText) {
        Row& row = m_rows[nRow];
        if (nColumn >= static_cast<int>(row.texts.size())) row.texts.resize(nColumn + 1);
        row.texts[nColumn] = strText;
    }
    XListCellData* Cell(int nRow, int nColumn) {
        std::vector<XListCellData>& cells = m_rows[nRow].cells;
        return nColumn >= 0 && nColumn < static_cast<int>(cells.size()) ? &cells[nColumn] : nullptr;
    }
    bool HasRecords(int nRow) const { return !m_rows[nRow].cells.empty(); }
    Qt::Alignment ColumnAlignment(int nColumn) const { return m_columns[nColumn].alignment; }
    bool m_bToolTips = false;

private:
    std::vector<Row> m_rows;
    std::vector<Column> m_columns;
};

// Draws every cell from its record: a check-box cell or a text cell.
class CXListDelegate : public QStyledItemDelegate {
public:
    explicit CXListDelegate(CXListCtrl* pList) : QStyledItemDelegate(pList), m_pList(pList) {}

    void paint(QPainter* pPainter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int nRow = index.row();
        const int nColumn = index.column();
        const XListCellData* pCell = m_pList->GetCellData(nRow, nColumn);
        const xlist::CellColors colors = m_pList->CellColors(nRow, nColumn);
        const QRect rc = option.rect;
        const QString strText = m_pList->m_pModel->Text(nRow, nColumn);
        pPainter->save();
        pPainter->fillRect(rc, colors.crBackground);
        if (pCell && pCell->nCheckedState != -1) {
            const QRect rcBox = xlist::CheckBoxRect(rc, !strText.isEmpty());
            pPainter->fillRect(rcBox, m_pList->m_crWindow);
            // A sunken edge of two rings, starting one pixel right of the
            // box's left edge. The outer ring's lower and right sides are the
            // highlight colour, which a white list shares, so the inner ring
            // (dark shadow and light) is what draws the whole box there.
            const QRect rcEdge = rcBox.adjusted(1, 0, 0, 0);
            qDrawWinPanel(pPainter, rcEdge, m_pList->palette(), true);
            if (pCell->nCheckedState == 1) {
                for (const QPoint& pt : xlist::CheckMarkStrokeTops(rcBox))
                    pPainter->fillRect(QRect(pt.x(), pt.y(), 1, 3), Qt::black);
            }
            if (!strText.isEmpty()) {
                pPainter->setPen(colors.crText);
                const QRect rcText(rcBox.left() + rcBox.width() + 4, rc.top(),
                                   rc.left() + rc.width() - (rcBox.left() + rcBox.width() + 4), rc.height());
                pPainter->drawText(rcText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, strText);
            }
        } else if (!strText.isEmpty()) {
            pPainter->setPen(colors.crText);
            const Qt::Alignment horizontal =
                m_pList->m_pModel->ColumnAlignment(nColumn) & Qt::AlignHorizontal_Mask;
            pPainter->drawText(rc, horizontal | Qt::AlignVCenter | Qt::TextSingleLine, strText);
        }
        pPainter->restore();
    }

private:
    CXListCtrl* m_pList;
};

CXListCtrl::CXListCtrl(QWidget* pParent)
    : QTreeView(pParent), m_pModel(new CXListModel), m_pHeader(new CXHeaderCtrl(this)) {
    m_pModel->setParent(this);
    setModel(m_pModel);
    setHeader(m_pHeader);
    m_pHeader->setStretchLastSection(false);
    setItemDelegate(new CXListDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    TakeSystemColors();
    m_hoverTimer.setSingleShot(true);
    m_hoverTimer.setInterval(400);
    connect(&m_hoverTimer, &QTimer::timeout, this, &CXListCtrl::OnHoverTimer);
}

CXListCtrl::~CXListCtrl() = default;

void CXListCtrl::TakeSystemColors() {
    const QPalette& pal = palette();
    m_crWindow = pal.color(QPalette::Base);
    m_crWindowText = pal.color(QPalette::Text);
    m_crHighlight = pal.color(QPalette::Highlight);
    m_crHighlightText = pal.color(QPalette::HighlightedText);
    m_crBtnFace = pal.color(QPalette::Button);
}

void CXListCtrl::changeEvent(QEvent* pEvent) {
    QTreeView::changeEvent(pEvent);
    if (pEvent->type() == QEvent::PaletteChange) TakeSystemColors();
}

int CXListCtrl::InsertColumn(int nColumn, const QString& strHeading, Qt::Alignment alignment, int nWidth) {
    nColumn = std::clamp(nColumn, 0, GetColumnCount());
    m_pModel->InsertColumn(nColumn, {strHeading, alignment});
    if (nWidth >= 0) setColumnWidth(nColumn, nWidth);
    return nColumn;
}

int CXListCtrl::GetColumnCount() const { return m_pModel->columnCount(); }

int CXListCtrl::GetItemCount() const { return m_pModel->rowCount(); }

int CXListCtrl::InsertItem(int nRow, const QString& strText) {
    if (nRow < 0) return -1;
    nRow = std::min(nRow, GetItemCount());
    CXListModel::Row row;
    row.texts.assign(std::max(1, GetColumnCount()), QString());
    row.texts[0] = strText;
    row.cells.assign(GetColumnCount(), XListCellData{m_crWindowText, m_crWindow, -1});
    m_pModel->InsertRow(nRow, std::move(row));
    viewport()->update();
    return nRow;
}

int CXListCtrl::SetItemText(int nRow, int nColumn, const QString& strText) {
    if (nRow < 0 || nRow >= GetItemCount() || nColumn < 0 || nColumn >= GetColumnCount()) return 0;
    m_pModel->SetText(nRow, nColumn, strText);
    UpdateCell(nRow, nColumn);
    return 1;
}

QString CXListCtrl::GetItemText(int nRow, int nColumn) const {
    if (nRow < 0 || nRow >= GetItemCount() || nColumn < 0) return {};
    return m_pModel->Text(nRow, nColumn);
}

int CXListCtrl::SetCheckbox(int nRow, int nColumn, int nCheckedState) {
    if (nRow < 0 || nRow >= GetItemCount() || nColumn < 0 || nColumn >= GetColumnCount()) return 0;
    XListCellData* pCell = m_pModel->Cell(nRow, nColumn);
    if (!pCell) return 0;
    pCell->nCheckedState = nCheckedState;
    UpdateCell(nRow, nColumn);
    return 1;
}

const XListCellData* CXListCtrl::GetCellData(int nRow, int nColumn) const {
    if (nRow < 0 || nRow >= GetItemCount()) return nullptr;
    return m_pModel->Cell(nRow, nColumn);
}

int CXListCtrl::DeleteItem(int nRow) {
    if (nRow < 0 || nRow >= GetItemCount()) return 0;
    m_pModel->RemoveRow(nRow);
    viewport()->update();
    return 1;
}

void CXListCtrl::DeleteAllItems() {
    m_pModel->Clear();
    viewport()->update();
}

void CXListCtrl::SetCurSel(int nRow) {
    if (nRow < 0 || nRow >= GetItemCount()) return;
    const QModelIndex index = m_pModel->index(nRow, 0);
    selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

int CXListCtrl::GetCurSel() const {
    for (int nRow = 0; nRow < GetItemCount(); ++nRow)
        if (selectionModel()->isRowSelected(nRow, {})) return nRow;
    return -1;
}

void CXListCtrl::SetExtendedStyle(unsigned dwExStyle) {
    m_dwExStyle = dwExStyle;
    setMouseTracking(m_dwExStyle & LVS_EX_TRACKSELECT);
    viewport()->update();
}

void CXListCtrl::EnableToolTips(bool bEnable) { m_pModel->m_bToolTips = bEnable; }

bool CXListCtrl::ToolTipsEnabled() const { return m_pModel->m_bToolTips; }

QRect CXListCtrl::CellRect(int nRow, int nColumn) const { return visualRect(m_pModel->index(nRow, nColumn)); }

xlist::CellColors CXListCtrl::CellColors(int nRow, int nColumn) const {
    const XListCellData* pCell = GetCellData(nRow, nColumn);
    xlist::CellColors colors = pCell ? xlist::CellColors{pCell->crText, pCell->crBackground}
                                     : xlist::CellColors{m_crWindowText, m_crWindow};
    if (!selectionModel()->isRowSelected(nRow, {})) return colors;
    // A text cell comes in highlighted already, a check-box cell with its own colours.
    if (!pCell || pCell->nCheckedState == -1) colors = {m_crHighlightText, m_crHighlight};
    return xlist::SelectedCellColors(colors, {m_crHighlight, m_crHighlightText, m_crBtnFace, m_crWindowText},
                                     m_dwExStyle & LVS_EX_FULLROWSELECT, hasFocus(), m_bShowSelAlways,
                                     nColumn);
}

void CXListCtrl::UpdateCell(int nRow, int nColumn) {
    // Redrawn at once, not at the next paint.
    viewport()->repaint(CellRect(nRow, nColumn));
}

void CXListCtrl::mousePressEvent(QMouseEvent* pEvent) {
    const QModelIndex index = indexAt(pEvent->position().toPoint());
    if (index.isValid()) {
        const int nRow = index.row();
        const int nColumn = index.column();
        // A row without records swallows the click.
        if (!m_pModel->HasRecords(nRow)) return;
        if (XListCellData* pCell = m_pModel->Cell(nRow, nColumn); pCell && pCell->nCheckedState != -1) {
            pCell->nCheckedState = xlist::ToggledCheck(pCell->nCheckedState);
            UpdateCell(nRow, nColumn);
            emit CheckboxClicked(nRow, nColumn);
        }
    }
    QTreeView::mousePressEvent(pEvent);
}

void CXListCtrl::mouseMoveEvent(QMouseEvent* pEvent) {
    QTreeView::mouseMoveEvent(pEvent);
    if (!(m_dwExStyle & LVS_EX_TRACKSELECT) || pEvent->buttons() != Qt::NoButton) return;
    // Resting on a row selects it.
    const int nRow = indexAt(pEvent->position().toPoint()).row();
    if (nRow != m_nHoverRow) {
        m_nHoverRow = nRow;
        if (nRow >= 0)
            m_hoverTimer.start();
        else
            m_hoverTimer.stop();
    }
}

void CXListCtrl::OnHoverTimer() {
    if (m_nHoverRow < 0 || m_nHoverRow >= GetItemCount()) return;
    const QModelIndex index = m_pModel->index(m_nHoverRow, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CXListCtrl::paintEvent(QPaintEvent* pEvent) {
    QTreeView::paintEvent(pEvent);
    if (GetItemCount() > 0) return;
    // The empty list says so, 10 pixels below its header.
    QPainter painter(viewport());
    const QRect rc = viewport()->rect().adjusted(0, 10, 0, 0);
    painter.fillRect(rc, m_crWindow);
    painter.setPen(m_crWindowText);
    painter.drawText(rc, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, EmptyListText());
}

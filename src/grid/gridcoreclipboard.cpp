// Copy, cut and paste of cell texts as clipboard text.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <array>

#include "platform/charclass.h"
#include "grid/gridcore.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "platform/uiservices.h"

namespace {

// Characters from U+0080 that the display draws in one cell.
constexpr std::array<char16_t, 8> kSingleWidthSpecials = {0x20AC, 0x2109, 0x00B0, 0x25BA,
                                                          0x25C4, 0x25BC, 0x25B2, 0x00B1};

// The text compares at or above the one-character string U+0080.
bool IsHighText(const QString& strText) { return !strText.isEmpty() && strText.front().unicode() >= 0x80; }

bool IsWideText(const QString& strText) {
    if (!IsHighText(strText)) return false;
    return !(strText.size() == 1 && std::ranges::find(kSingleWidthSpecials, strText.front().unicode()) !=
                                        kSingleWidthSpecials.end());
}

// Lines of fields by the paste rules.
std::vector<std::vector<QString>> SplitPasteText(const QString& strText) {
    std::vector<std::vector<QString>> lines;
    const bool bTabMode = strText.contains(u'\t') || strText.size() == 1;
    for (const QString& strLine : strText.split(u'\n')) {
        std::vector<QString> fields;
        if (bTabMode) {
            if (!strLine.isEmpty()) {
                const qsizetype nTab = strLine.indexOf(u'\t');
                fields.push_back(strLine.left(nTab < 0 ? strLine.size() : nTab).trimmed());
                if (nTab >= 0) {
                    qsizetype nStart = nTab + 1;
                    while (true) {
                        qsizetype nEnd = nStart;
                        while (nEnd < strLine.size() && strLine[nEnd] != u'\t' && strLine[nEnd] != u',')
                            ++nEnd;
                        fields.push_back(strLine.mid(nStart, nEnd - nStart).trimmed());
                        if (nEnd >= strLine.size()) break;
                        nStart = nEnd + 1;
                    }
                }
            }
        } else {
            const qsizetype nCut = strLine.indexOf(u'\r');
            const QString strKept = nCut < 0 ? strLine : strLine.left(nCut);
            if (strKept.isEmpty()) continue;  // uses no row
            for (QChar c : strKept) fields.push_back(QString(c).trimmed());
        }
        lines.push_back(std::move(fields));
    }
    return lines;
}

}  // namespace

std::optional<QString> CGridCore::CopySelectionText() {
    const CCellRange bounds = SelectedBounds();
    if (!bounds.IsValid()) return std::nullopt;
    if (m_pSelectedWidget) {
        for (int row = std::max(bounds.minRow, 1); row <= std::min(bounds.maxRow, kLines); ++row)
            for (const std::unique_ptr<CWidget>& pField : m_lineWidgets[size_t(row - 1)]) {
                const int nFirst = pField->m_nColumn;
                const int nLast = pField->m_nColumn + pField->m_nWidth - 1;
                if ((nFirst >= bounds.minCol && nFirst <= bounds.maxCol) ||
                    (nLast >= bounds.minCol && nLast <= bounds.maxCol)) {
                    if (IUiServices* pUi = m_pHost ? m_pHost->Ui() : nullptr)
                        pUi->MessageBox(QStringLiteral("Copy/paste of parameters is not supported."),
                                        QString(), MsgIcon::exclamation, MsgButtons::ok);
                    return std::nullopt;
                }
            }
    }
    if (m_bVirtualMode && m_pHost) m_pHost->OnGridCacheHint(bounds);
    QString strText;
    for (int row = bounds.minRow; row <= bounds.maxRow; ++row) {
        if (!IsRowShown(row)) continue;
        bool bFirstField = true;
        for (int col = bounds.minCol; col <= bounds.maxCol; ++col) {
            if (!IsColumnShown(col)) continue;
            if (!bFirstField) strText += u'\t';
            bFirstField = false;
            if (IsCellSelected(row, col)) strText += GetCellText(row, col);
        }
        if (row < bounds.maxRow) strText += u"\r\n";
    }
    if (m_bVirtualMode && m_pHost) m_pHost->OnGridCacheHint({-1, -1, -1, -1});
    return strText;
}

int CGridCore::PasteCharClass() const {
    const CDorvaDoc* pDoc = m_pHost ? m_pHost->Document() : nullptr;
    if (!pDoc) return -1;
    const int nLanguage = m_pHost->EditsSecondSet() ? pDoc->m_nCharSet2 : pDoc->m_nCharSet1;
    return nLanguage == 0 ? 1 : nLanguage;
}

CGridCore::PasteStep CGridCore::PasteField(int nRow, int nCol, const QString& strField, int& nEndCol) {
    nEndCol = nCol;
    if (nRow >= 1 && nRow <= kLines)
        for (const std::unique_ptr<CWidget>& pField : m_lineWidgets[size_t(nRow - 1)]) {
            const auto covers = [&](int col) {
                return col >= pField->m_nColumn && col < pField->m_nColumn + pField->m_nWidth;
            };
            if (covers(nCol) || (IsHighText(strField) && covers(nCol + 1))) return PasteStep::refused;
        }
    if (IsWideText(strField)) {
        if (!IsNewerSeriesProject()) return PasteStep::refused;
        const int nSet = PasteCharClass();
        const int nClass = GetCharClass(strField.front().unicode());
        if (nClass == 0 || nClass != nSet) return PasteStep::refused;
        if (nClass == 1 && IsCellValid(nRow, nCol + 1)) {
            if ((GetCellState(nRow, nCol) & GCS_WIDE_RIGHT) || (GetCellState(nRow, nCol + 1) & GCS_WIDE_LEFT))
                return PasteStep::refused;
            SetCellState(nRow, nCol, GetCellState(nRow, nCol) | GCS_WIDE_LEFT);
            SetCellState(nRow, nCol + 1, GetCellState(nRow, nCol + 1) | GCS_WIDE_RIGHT);
            nEndCol = nCol + 1;
        }
    } else if (GetCellState(nRow, nCol) & GCS_WIDE_LEFT) {
        return PasteStep::stopped;
    }
    CommitCellText(nRow, nCol, strField);
    SetCellState(nRow, nCol, GetCellState(nRow, nCol) & ~GCS_SELECTED);
    return PasteStep::placed;
}

bool CGridCore::PasteText(CCellID cell, const QString& strData, bool bSelect) {
    if (!IsCellIdValid(cell) || !IsCellEditable(cell)) return false;
    // Text from other programs is read as a C string: it ends at its first NUL.
    const qsizetype nNul = strData.indexOf(QChar(0));
    const QString strText = nNul < 0 ? strData : strData.left(nNul);
    const bool bCharMode = !(strText.contains(u'\t') || strText.size() == 1);

    CCellRange pasted{cell.row, cell.col, cell.row, cell.col};
    int nRow = cell.row;
    bool bFirstLine = true;
    for (const std::vector<QString>& fields : SplitPasteText(strText)) {
        if (!bFirstLine) ++nRow;
        bFirstLine = false;
        while (nRow < m_nRows && !IsRowShown(nRow)) ++nRow;
        if (nRow >= m_nRows) break;
        int nCol = cell.col;
        for (const QString& strField : fields) {
            while (nCol < m_nCols && !IsColumnShown(nCol)) ++nCol;
            if (nCol >= m_nCols) break;
            int nEndCol = nCol;
            switch (PasteField(nRow, nCol, strField, nEndCol)) {
                case PasteStep::refused:
                    ClearSelection();
                    InvalidateArea(nullptr);
                    return false;
                case PasteStep::stopped:
                    return false;
                case PasteStep::placed:
                    break;
            }
            pasted.maxRow = std::max(pasted.maxRow, nRow);
            pasted.maxCol = std::max(pasted.maxCol, nEndCol);
            // In character mode the character after a double-width one goes past its right half.
            nCol = (bCharMode ? nEndCol : nCol) + 1;
        }
    }
    if (bSelect) {
        SelectRange(pasted, true, true);
    } else {
        ClearSelection();
        InvalidateArea(nullptr);
    }
    return true;
}

void CGridCore::EditCopy() {
    if (std::optional<QString> text = CopySelectionText(); text && qGuiApp)
        QGuiApplication::clipboard()->setText(*text);
}

void CGridCore::EditCut() {
    if (!m_bEditable) return;
    std::optional<QString> text = CopySelectionText();
    if (!text) return;
    if (qGuiApp) QGuiApplication::clipboard()->setText(*text);
    ClearSelectedCells();
}

void CGridCore::EditPaste() {
    if (!m_bEditable || !qGuiApp) return;
    CCellID cell{SelectedBounds().minRow, SelectedBounds().minCol};
    if (!IsCellIdValid(cell)) cell = m_idCurrentCell;
    if (!IsCellIdValid(cell)) cell = TopLeftScrollCell();
    if (!IsCellIdValid(cell)) return;
    CGridCellBase* pCell = GetCellObject(cell.row, cell.col);
    if (pCell && pCell->IsEditing() && pCell->GetEditWindow()) {
        pCell->GetEditWindow()->Paste();
        return;
    }
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    if (pData) PasteFromData(cell, *pData, true);
}

bool CGridCore::PasteFromData(CCellID cell, const QMimeData& data, bool bSelect) {
    if (!IsCellIdValid(cell) || !IsCellEditable(cell) || !data.hasText()) return false;
    return PasteText(cell, data.text(), bSelect);
}

bool CGridCore::OnCommand(int nId) {
    switch (nId) {
        case cmd::EditCut:
            EditCut();
            return true;
        case cmd::EditCopy:
            EditCopy();
            return true;
        case cmd::EditPaste:
            EditPaste();
            return true;
        case cmd::EditSelectAll:
            EditSelectAll();
            return true;
        default:
            return false;
    }
}

bool CGridCore::OnUpdateCommand(int nId, bool& bEnabled) const {
    switch (nId) {
        case cmd::EditCut:
            bEnabled = UpdateEditCut();
            return true;
        case cmd::EditCopy:
            bEnabled = UpdateEditCopy();
            return true;
        case cmd::EditPaste:
            bEnabled = UpdateEditPaste();
            return true;
        case cmd::EditSelectAll:
            bEnabled = UpdateEditSelectAll();
            return true;
        default:
            return false;
    }
}

bool CGridCore::UpdateEditPaste() const {
    if (!IsCellIdValid(m_idCurrentCell) || !IsCellEditable(m_idCurrentCell) || !qGuiApp) return false;
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData && pData->hasText();
}

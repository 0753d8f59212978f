#include "grid/gridcell.h"

#include "platform/charclass.h"
#include "grid/gridcore.h"
#include "grid/griddefaultcell.h"

void CGridCell::SetFont(const DcFont* pFont) {
    if (pFont)
        m_font = *pFont;
    else
        m_font.reset();
}

uint32_t CGridCell::GetFormat() const {
    if (m_nFormat == kUnset) {
        const CGridDefaultCell* pDefault = GetDefaultCell();
        return pDefault ? pDefault->GetFormat() : 0;
    }
    return m_nFormat;
}

uint32_t CGridCell::GetMargin() const {
    if (m_nMargin == kUnset) {
        const CGridDefaultCell* pDefault = GetDefaultCell();
        return pDefault ? pDefault->GetMargin() : 0;
    }
    return m_nMargin;
}

const DcFont* CGridCell::GetFont() const {
    if (m_font) return &*m_font;
    const CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault ? pDefault->GetFont() : nullptr;
}

DcFont CGridCell::GetFontObject() const {
    if (m_font) return *m_font;
    const CGridDefaultCell* pDefault = GetDefaultCell();
    return pDefault ? pDefault->GetFontObject() : DcFont();
}

void CGridCell::Reset() {
    CGridCellBase::Reset();
    m_strText.clear();
    m_nImage = -1;
    m_nFormat = kUnset;
    m_nMargin = kUnset;
    m_nData = 0;
    m_pGrid = nullptr;
    m_bEditing = false;
    m_pEditWnd = nullptr;
    m_crFgClr = CLR_DEFAULT;
    m_crBkClr = CLR_DEFAULT;
    m_font.reset();
}

void CGridCell::EndEdit() {
    if (m_pEditWnd) m_pEditWnd->EndEdit();
}

bool CGridCell::Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) {
    if (m_bEditing) {
        if (m_pEditWnd) m_pEditWnd->OnChar(nChar);
        return true;
    }
    CGridCore* pGrid = m_pGrid;
    if (!pGrid) return true;
    m_bEditing = true;
    // The cell is one character position: a typed character replaces its
    // text and the focus moves on; Backspace (whose key already moved the
    // focus left) empties it in place.
    if (nChar < 0x80) {
        if (nChar == 1) {
            pGrid->CellEditDone(nRow, nCol, m_strText);
            return true;
        }
        QString strNew;
        if (GetState() & GCS_WIDE_LEFT)
            strNew = m_strText;  // a double-width character is not overwritten by typing
        else if (nChar != VK_BACK)
            strNew = QString(QChar(char16_t(nChar)));
        pGrid->CellEditDone(nRow, nCol, strNew);
        if (nChar != VK_BACK) pGrid->OnKeyDown(VK_RIGHT, pGrid->IsShiftHeld(), false);
        return true;
    }
    // From U+0080 the project's series, the host and the edited set's
    // language decide; a refused character leaves the text as it was.
    const int nRequired = pGrid->IsNewerSeriesProject() ? pGrid->RequiredCharClass() : 0;
    const int nClass = GetCharClass(nChar);
    if (nRequired == 0 || nClass == 0 || nClass != nRequired) {
        pGrid->CellEditDone(nRow, nCol, m_strText);
        return true;
    }
    const QString strNew = QString::fromUcs4(reinterpret_cast<const char32_t*>(&nChar), 1);
    if (nClass == 1) {
        if (!pGrid->IsCellValid(nRow, nCol + 1) || (pGrid->GetCellState(nRow, nCol + 1) & GCS_WIDE_LEFT)) {
            ClearEditState();
            return true;
        }
        pGrid->SetCellState(nRow, nCol, GetState() | GCS_WIDE_LEFT);
        pGrid->SetCellState(nRow, nCol + 1, pGrid->GetCellState(nRow, nCol + 1) | GCS_WIDE_RIGHT);
        pGrid->CellEditDone(nRow, nCol, strNew);
        pGrid->CellEditDone(nRow, nCol + 1, QString());
    } else {
        pGrid->CellEditDone(nRow, nCol, strNew);
    }
    pGrid->OnKeyDown(VK_RIGHT, pGrid->IsShiftHeld(), false);
    return true;
}

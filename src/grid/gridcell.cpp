#include "grid/gridcell.h"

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

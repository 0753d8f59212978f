#pragma once

#include <optional>

#include "grid/gridcellbase.h"

// The cell every grid of the program creates. It stores only what differs
// from its default cell.
class CGridCell : public CGridCellBase {
public:
    CGridCell() = default;

    void SetText(const QString& strText) override { m_strText = strText; }
    void SetImage(int nImage) override { m_nImage = nImage; }
    void SetData(uint32_t nData) override { m_nData = nData; }
    void SetFormat(uint32_t nFormat) override { m_nFormat = nFormat; }
    void SetTextColor(uint32_t cr) override { m_crFgClr = cr; }
    void SetBackColor(uint32_t cr) override { m_crBkClr = cr; }
    void SetFont(const DcFont* pFont) override;
    void SetMargin(uint32_t nMargin) override { m_nMargin = nMargin; }
    void SetGrid(CGridCore* pGrid) override { m_pGrid = pGrid; }

    const QString& GetText() const override { return m_strText; }
    int GetImage() const override { return m_nImage; }
    uint32_t GetData() const override { return m_nData; }
    uint32_t GetFormat() const override;
    uint32_t GetTextColor() const override { return m_crFgClr; }
    uint32_t GetBackColor() const override { return m_crBkClr; }
    const DcFont* GetFont() const override;
    DcFont GetFontObject() const override;
    CGridCore* GetGrid() const override { return m_pGrid; }
    IGridCellEditor* GetEditWindow() const override { return m_pEditWnd; }
    uint32_t GetMargin() const override;
    bool UsesDefaultFont() const override { return !m_font; }
    bool IsEditing() const override { return m_bEditing; }

    void Reset() override;
    // Typing into the cell: see gridcell.cpp.
    bool Edit(int nRow, int nCol, GridRect rc, QPoint pt, int nId, uint32_t nChar) override;
    void EndEdit() override;
    void ClearEditState() override {
        m_bEditing = false;
        m_pEditWnd = nullptr;
    }

protected:
    // The in-place editor while one is open (not owned).
    void SetEditState(bool bEditing, IGridCellEditor* pEditWnd) {
        m_bEditing = bEditing;
        m_pEditWnd = pEditWnd;
    }

private:
    static constexpr uint32_t kUnset = 0xFFFFFFFF;

    QString m_strText;
    uint32_t m_nData = 0;
    int m_nImage = -1;
    uint32_t m_nFormat = kUnset;
    uint32_t m_crFgClr = CLR_DEFAULT;
    uint32_t m_crBkClr = CLR_DEFAULT;
    std::optional<DcFont> m_font;
    uint32_t m_nMargin = kUnset;
    bool m_bEditing = false;
    CGridCore* m_pGrid = nullptr;
    IGridCellEditor* m_pEditWnd = nullptr;
};

#pragma once

#include "grid/gridcell.h"

// One of the grid's four default cells: it supplies the attributes its cells
// leave unset and the default row height and column width. It is always
// read-only and keeps neither state nor data.
class CGridDefaultCell : public CGridCell {
public:
    CGridDefaultCell();

    uint32_t GetState() const override { return CGridCell::GetState() | GCS_READONLY; }
    void SetData(uint32_t) override {}
    void SetState(uint32_t) override {}
    const DcFont* GetFont() const override { return &m_fontObject; }
    DcFont GetFontObject() const override { return m_fontObject; }
    // Takes the font and measures the default size from it: " XXXXXXXXXXXX "
    // wide, one and a half text lines high, with a margin of 2.
    void SetFont(const DcFont* pFont) override;

    uint32_t GetStyle() const { return m_dwStyle; }
    void SetStyle(uint32_t dwStyle) { m_dwStyle = dwStyle; }
    int GetWidth() const { return m_nWidth; }
    int GetHeight() const { return m_nHeight; }
    void SetWidth(int nWidth) { m_nWidth = nWidth; }
    void SetHeight(int nHeight) { m_nHeight = nHeight; }

private:
    int m_nWidth = 30;
    int m_nHeight = 10;
    DcFont m_fontObject;
    uint32_t m_dwStyle = 0;
};

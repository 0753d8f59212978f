#pragma once

#include <QImage>
#include <QSize>
#include <QString>

class CDorvaDoc;
class IUiServices;

// The Page Layout dialog (139) apart from its widgets: the page counts
// across and down, their clamping while typing, the OK checks against the
// document, and the preview of the page grid.
class CPageLayoutData {
public:
    // Size of the preview control (1005) the preview is drawn for.
    static constexpr QSize kPreviewSize{256, 168};

    // A page count as typed: read as a signed integer (text that is no
    // number reads 0), 0 or less becomes 1, above 100 becomes 100. bChanged
    // tells whether the text must be replaced by the clamped value.
    static int ClampedCount(const QString& strText, bool* pbChanged = nullptr);

    // OK: the 1-to-100 check of the product (warning, the dialog stays open:
    // false), then, when the new grid holds less than the document (HoldsLess),
    // the check of every block, comment and line against the new area (error,
    // the dialog closes as cancelled: false with *pbCancel set). True to close with OK.
    bool OnOK(const CDorvaDoc& doc, IUiServices& ui, bool* pbCancel);

    // The preview of the page grid, numbered row by row, in a picture of kPreviewSize.
    QImage DrawPreview() const;

    int m_bUseAsDefault = 0;  // check box 1004, read by nobody
    int m_nPagesAcross = 1;   // edit 3500 "Horizontal"
    int m_nPagesDown = 1;     // edit 3502 "Vertical"

private:
    // A count shrinks below the document's, or the new area is narrower or
    // lower than the drawing area.
    bool HoldsLess(const CDorvaDoc& doc) const;
    // The objects of the document fit pages across x down; shows the refusals.
    bool ObjectsFit(const CDorvaDoc& doc, IUiServices& ui) const;
};

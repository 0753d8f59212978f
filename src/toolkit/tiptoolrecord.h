#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

class QWidget;

// One control registered with the tooltip popup.
struct TipToolRecord {
    int nFlags = 0;
    QWidget* pControl = nullptr;
    int nToolId = 0;
    // The tool's area in the control's own coordinates; none: the whole
    // control. Tested where the control stands at the time, so a control that
    // a layout places or moves after its registration keeps its tip.
    std::optional<QRect> rect;
    int nTextKind = 0;    // -1: the host is asked for the text; 0: stored
    QString strText;      // the stored text
    int nWidth = 0;       // tip width, 0 automatic
    QColor crText;        // invalid: the system's tooltip text colour
    QColor crBackground;  // invalid: the system's tooltip background
    int nSpare = 0;
};

namespace tippopup {

constexpr int kMarginLeft = 2;
constexpr int kMarginTop = 2;
constexpr int kMarginRight = 3;
constexpr int kMarginBottom = 3;
constexpr int kTextFormat = Qt::TextWordWrap | Qt::TextExpandTabs;

// A tip text and whether it has two pages.
struct PageText {
    QString strText;
    bool bTwoPages = false;
};
// A text with a carriage return has two pages: page 0 is its first field
// with two spaces after it, page 1 two spaces and its second field; the
// spaces leave room for the page arrow.
PageText TipPageText(const QString& strText, int nPage);

// The popup's rectangle at (0, 0) for a text in a font: as wide as asked,
// or (width 0) as its widest line with two spaces, plus the margins.
QRect CalcTipRect(const QString& strText, int nWidth, const QFont& font);

// Puts the rectangle's top-left corner at the position and keeps it on the
// screen; past the bottom it goes above the tool, its bottom at the tool's top.
QRect AdjustTipPosition(QPoint ptPos, const QRect& rcToolWindow, QRect rc, const QRect& rcScreen);

// The page arrow in the text area: pointing right on page 0, left on page 1.
std::array<QPoint, 3> PageArrow(const QRect& rcText, int nPage, const QFont& font);

}  // namespace tippopup

// The n-th field (from 0) of a text split at a separator; empty when the
// text has fewer fields. A separator at the end ends the last field.
QString GetStringField(const QString& strText, int n, QChar chSeparator);

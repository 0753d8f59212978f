#pragma once

#include <QString>
#include <array>

#include "model/widget.h"

// What the character grid's double-click on a field asks of the message-text
// layer: the dialog of the field's kind, run modally. Each returns true on OK.
// The bar graph, scale time and I/O status name dialogs have then written the
// field's new block, number and parameter index; the grid writes the rest
// (name, settings, width after its fit test, text cells). Cancel changes
// nothing. The widget layer implements it (CFieldDialogs); tests use fakes.
class IFieldDialogs {
public:
    virtual ~IFieldDialogs() = default;

    struct BarGraphSettings {
        int nValueSelector = -1;
        int nMinimum = 0;
        int nMaximum = 1000;
        int nWidthOrTime = 2;  // bar graph: its width; scope: its time (shown from the project)
    };
    // Bar graph, scope or pointer by the field's kind.
    virtual bool EditBarGraph(CWidget& field, BarGraphSettings& settings) = 0;
    // Graph: the picture number 0..29.
    virtual bool EditGraph(int& nPicture) = 0;

    struct ScaleTimeSettings {
        int nValueSelector = -1;
        int nTimeBase = 3;
    };
    virtual bool EditScaleTime(CWidget& field, ScaleTimeSettings& settings) = 0;
    // I/O status name: the 27 name texts in, rows 1 and 2, columns 1 to 8 edited out.
    virtual bool EditIoStatusName(CWidget& field, std::array<QString, CWidget::kTextCells>& texts) = 0;
};

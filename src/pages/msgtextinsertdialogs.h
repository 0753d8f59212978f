#pragma once

#include <QString>
#include <array>
#include <optional>

#include "model/widget.h"

// The dialogs the insert buttons of the message-text page open before a new
// field is placed, run modally without a parent. Each gives nothing on
// Cancel. The widget layer implements it over the field dialogs; tests use
// fakes.
class IMsgTextInsertDialogs {
public:
    virtual ~IMsgTextInsertDialogs() = default;

    // An analog input (bAnalogFlag false) or analog flag operand number.
    virtual std::optional<int> ChooseOperand(bool bAnalogFlag) = 0;
    // An I/O status name: the operand number; names holds the 27 name texts
    // in (rows 1 and 2 "OFF" and "ON") and the edited ones out.
    virtual std::optional<int> ChooseIoStatusName(int nDisplayedSet,
                                                  std::array<QString, CWidget::kTextCells>& names) = 0;

    struct Graphic {
        int nBlockNumber = 0;
        int nValuePos = 0;
        int nMinimum = 0;
        int nMaximum = 0;
        int nWidthOrTime = 0;
    };
    // A bar graph, scope or pointer by its kind; a scope's time starts at 5.
    virtual std::optional<Graphic> ChooseGraphic(int nKind) = 0;

    struct ScaleTime {
        int nBlockNumber = 0;
        int nValuePos = 0;
        int nTimeBase = 0;
    };
    virtual std::optional<ScaleTime> ChooseScaleTime() = 0;
    // A graph's picture number.
    virtual std::optional<int> ChooseGraph() = 0;
};

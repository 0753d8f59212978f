#pragma once

#include "pages/amathmuxdata.h"
#include "pages/paramframepage.h"

// The page of the mathematical instruction and the analog multiplexer: the
// four values with their Reference buttons and block lists, and for the
// mathematical instruction the operators, priorities and En output.
class CAMathMux : public CParamFramePage {
    Q_OBJECT
public:
    explicit CAMathMux(PageServices services, QWidget* pParent = nullptr);
    CAMathMuxData& Page() const { return static_cast<CAMathMuxData&>(Data()); }

protected:
    // The four block lists over the value edits, up to 2 pixels left of the buttons.
    void CreateRuntimeLists() override;

private:
    void AddValueRow(int k, int y);
    void AddOperatorRow(int j, int y);
};

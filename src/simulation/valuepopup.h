#pragma once

#include <QString>

class CBlockObj;
class CDorvaDoc;

// The value popup's logic: what its slider starts with and what a move does.
namespace ValuePopup {

struct SliderSetup {
    int nMinimum = 0;
    int nMaximum = 1000;
    int nPosition = 0;
    int nPageStep = 100;  // a tenth of the range
    QString strMinimum;   // label texts, at most 6 characters
    QString strMaximum;
};

// An analog contact shows its operand record (0..1000 at 0 without one);
// any other input its own value and range.
SliderSetup SetupFor(const CDorvaDoc& doc, const CBlockObj& block);

// The slider moved: an analog contact or a frequency make contact writes the
// position into its operand record (created with the automatic range 0..1000
// and the frequency kind when missing); the block takes the position and its
// range is updated, which clamps it.
void OnSliderMoved(CDorvaDoc& doc, CBlockObj& block, int nPosition, bool bSimulating);

// Commands a key in the popup sends: the view's first (0: none), then the
// view's or the main frame's second (0: none). False for a key the popup
// does not take (it goes on to the slider). bClose: the key closes the popup.
struct KeyAction {
    bool bClose = false;
    int nViewCommand = 0;
    int nSecondCommand = 0;
    bool bSecondToMainFrame = false;
};
bool ActionForKey(int nKey, bool bCtrl, KeyAction& action);

}  // namespace ValuePopup

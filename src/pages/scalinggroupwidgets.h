#pragma once

#include <QRect>

class CBuddySpin;
class CParamPage;
class CScalingGroup;
class QLineEdit;

// The widgets of the analog sensor scaling group on a page, made by their
// ids and connected to the group's handlers: the typing reactions run only
// for the user's own edits and spin steps, never for texts the page writes.
namespace ScalingGroupWidgets {

// The sensor row, the "Measurement Range" and "Parameter" groups and the
// PT100 "Unit" and "Resolution" groups, from nTop down (about 170 pixels).
void AddGroup(CParamPage& page, CScalingGroup& group, int nTop);
// "Decimals in the Message text" with its edit, spin and sample at y.
void AddDecimalsRow(CParamPage& page, CScalingGroup& group, int y);

// A validating integer edit of at most nDigits whole digits that inserts the
// decimal separator after a full whole part (flag 0x2000); negatives when asked.
QLineEdit* AddIntegerEdit(CParamPage& page, int nId, const QRect& rc, int nDigits, bool bNegative);
// A spin beside its buddy edit.
CBuddySpin* AddSpin(CParamPage& page, int nId, int nBuddy, const QRect& rc);

}  // namespace ScalingGroupWidgets

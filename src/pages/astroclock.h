#pragma once

#include "pages/astroclockdata.h"
#include "pages/paramframepage.h"

// The page of the astronomical clock: name, the place list with the place
// name, longitude and latitude with their hemispheres, the time zone,
// "Save"/"Update" and "Remove" of the user's places, "Protection Active",
// and the block's value while simulating.
class CAstroClock : public CParamFramePage {
    Q_OBJECT
public:
    explicit CAstroClock(PageServices services, QWidget* pParent = nullptr);
    CAstroClockData& Page() const { return static_cast<CAstroClockData&>(Data()); }
};

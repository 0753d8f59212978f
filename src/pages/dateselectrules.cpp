#include "pages/dateselectrules.h"

DateSelectEnabling DateSelectEnablingOf(int nMonth, int nDay, bool bKeep29) {
    DateSelectEnabling e;
    switch (nMonth) {
        case 1:
        case 3:
        case 5:
        case 7:
        case 8:
        case 10:
        case 12:
            e.b29 = e.b30 = e.b31 = true;
            break;
        case 4:
        case 6:
        case 9:
        case 11:
            e.b29 = true;
            if (nDay < 31) {
                e.b30 = true;
                e.b31 = false;
            } else {
                e.bOk = false;
            }
            break;
        default:
            e.b29 = false;
            if (nDay < 30) {
                e.b30 = e.b31 = false;
            } else {
                if (nDay == 31) e.b30 = false;
                if (nDay == 30) e.b31 = false;
                e.bOk = false;
            }
            break;
    }
    if (bKeep29) e.b29.reset();
    return e;
}

#pragma once

#include <optional>

// Which day buttons and whether OK the Date Selection dialog enables for the
// edited month and day; none for a button the rule leaves as it is. An
// impossible date (31 in a 30-day month, 30 or 31 in February) cannot be
// confirmed, and its selected day stays enabled so that the user sees it.
struct DateSelectEnabling {
    std::optional<bool> b29;  // touched only when the caller does not keep 29
    std::optional<bool> b30;
    std::optional<bool> b31;
    bool bOk = true;
};

DateSelectEnabling DateSelectEnablingOf(int nMonth, int nDay, bool bKeep29);

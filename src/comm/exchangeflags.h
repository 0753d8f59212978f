#pragma once

// Exchange flags: the lParam of a settings exchange request. One exchange
// performs one operation; with several bits set the first of the exchange's
// own order is done.
enum ExchangeFlag : int {
    XCHG_CLOCK_WRITE = 0x1,
    XCHG_CLOCK_READ = 0x2,
    XCHG_DST_WRITE = 0x4,
    XCHG_DST_READ = 0x8,
    XCHG_CALIB_WRITE = 0x10,
    XCHG_CALIB_READ = 0x20,
    XCHG_WIFI_WRITE = 0x40,
    XCHG_WIFI_READ = 0x80,
    XCHG_RWIFI_WRITE = 0x100,
    XCHG_RWIFI_READ = 0x200,
};

// Result of an exchange: 0 failed, 2 done (also when no known bit is set).
enum ExchangeResult : int { XCHG_FAILED = 0, XCHG_DONE = 2 };

#include "comm/devicerecords.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>

namespace {

void PushWord(std::vector<uint8_t>& out, int nValue) {
    out.push_back(static_cast<uint8_t>((nValue >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(nValue & 0xFF));
}

uint16_t BigEndianWord(std::span<const uint8_t> data, size_t at) {
    return static_cast<uint16_t>(data[at] << 8 | data[at + 1]);
}

uint16_t LittleEndianWord(const RemoteWifiBlock& block, size_t at) {
    return static_cast<uint16_t>(block[at] | block[at + 1] << 8);
}

void PutLittleEndianWord(RemoteWifiBlock& block, size_t at, int nValue) {
    block[at] = static_cast<uint8_t>(nValue & 0xFF);
    block[at + 1] = static_cast<uint8_t>((nValue >> 8) & 0xFF);
}

// "%c%c-%c%c-%c%c-%c%c-%c%c-%c%c" of six words, low byte then high byte of each.
// A zero byte ends the text there, as it ends a C string.
QString MacText(const std::array<uint16_t, 6>& words) {
    QString strText;
    for (size_t i = 0; i < words.size(); ++i) {
        const uint8_t bytes[2] = {static_cast<uint8_t>(words[i] & 0xFF), static_cast<uint8_t>(words[i] >> 8)};
        if (i > 0) strText += QLatin1Char('-');
        for (uint8_t by : bytes) {
            if (by == 0) return strText;
            strText += QChar(by);
        }
    }
    return strText;
}

// 8-bit characters from `at`, at most `nMax`, up to the first line feed.
QString LineFeedText(const RemoteWifiBlock& block, size_t at, int nMax) {
    QString strText;
    for (int i = 0; i < nMax && at + i < block.size(); ++i) {
        const uint8_t by = block[at + i];
        if (by == 0x0A) break;
        strText += QChar(by);
    }
    return strText;
}

// Writes the low byte of each character and a line feed from `at`, at most
// `nMaxChars` characters.
void PutLineFeedText(RemoteWifiBlock& block, size_t at, const QString& strText, int nMaxChars) {
    const int nCount = std::min<int>(strText.size(), nMaxChars);
    for (int i = 0; i < nCount; ++i) block[at + i] = static_cast<uint8_t>(strText[i].unicode() & 0xFF);
    block[at + nCount] = 0x0A;
}

constexpr int kSleepTimes[] = {0, 300, 600, 1200, 3000, 6000};

constexpr size_t kKeyCodeAt = 120;
constexpr int kKeyCodeEntries = 7;
constexpr uint16_t kKeyDigitMarker = 0x8000;
constexpr uint16_t kKeyEndValue = 0x000A;

}  // namespace

// ---- Clock and calibration

int DayOfWeekOf(int nYear, int nMonth, int nDay, int nFallback) {
    const QDate date(nYear, nMonth, nDay);
    return date.isValid() ? date.dayOfWeek() % 7 : nFallback;
}

std::vector<uint8_t> BuildClockRecord(const ClockSettings& clock, uint8_t byDeviceType) {
    std::vector<uint8_t> record;
    if (byDeviceType < 0x11) return record;
    if (byDeviceType >= 0x51)
        PushWord(record, DayOfWeekOf(clock.m_nYear, clock.m_nMonth, clock.m_nDay, clock.m_nDayOfWeek));
    for (int nValue :
         {clock.m_nYear, clock.m_nMonth, clock.m_nDay, clock.m_nHour, clock.m_nMinute, clock.m_nSecond})
        PushWord(record, nValue);
    return record;
}

void ApplyClockRead(std::span<const uint8_t> data, ClockSettings& clock) {
    int* const fields[] = {&clock.m_nYear, &clock.m_nMonth,  &clock.m_nDay,
                           &clock.m_nHour, &clock.m_nMinute, &clock.m_nSecond};
    for (size_t i = 0; i < std::size(fields) && 2 * i + 1 < data.size(); ++i)
        *fields[i] = BigEndianWord(data, 2 * i);
    clock.m_nDayOfWeek = DayOfWeekOf(clock.m_nYear, clock.m_nMonth, clock.m_nDay, clock.m_nDayOfWeek);
}

std::array<uint8_t, 4> BuildCalibrationRecord(int nCalibration) {
    const int nMagnitude = std::abs(nCalibration);
    return {0, static_cast<uint8_t>(nCalibration < 0 ? 1 : 0), static_cast<uint8_t>((nMagnitude >> 8) & 0xFF),
            static_cast<uint8_t>(nMagnitude & 0xFF)};
}

int ParseCalibrationRead(std::span<const uint8_t> data) {
    if (data.size() < 4) return 0;
    const int nMagnitude = BigEndianWord(data, 2);
    return data[1] != 0 ? -nMagnitude : nMagnitude;
}

// ---- Summer/winter time

uint8_t DstModeOf(const SummerWinterSettings& dst) {
    if (!dst.m_bActive) return 0;
    return static_cast<uint8_t>(dst.m_nRegion == kFreeRegion ? 1 : dst.m_nRegion + 2);
}

std::array<uint8_t, 12> BuildSummerWinterRecord(const SummerWinterSettings& dst) {
    return {DstModeOf(dst),
            0,
            0,
            0,
            static_cast<uint8_t>(dst.m_nEndMonth),
            static_cast<uint8_t>(dst.m_nEndDay),
            static_cast<uint8_t>(dst.m_nStartMonth),
            static_cast<uint8_t>(dst.m_nStartDay),
            static_cast<uint8_t>(dst.m_nTimeDifference),
            0,
            0,
            0};
}

void ApplySummerWinterRead(std::span<const uint8_t> data, SummerWinterSettings& dst) {
    if (data.size() < 12) return;
    const uint8_t byMode = data[0];
    dst.m_bActive = byMode != 0;
    if (byMode != 0) dst.m_nRegion = byMode == 1 ? kFreeRegion : byMode - 2;
    dst.m_nEndMonth = data[2];
    dst.m_nEndDay = data[4];
    dst.m_nStartMonth = data[6];
    dst.m_nStartDay = data[8];
    dst.m_nTimeDifference = data[10];
}

// ---- WiFi module

std::vector<uint16_t> BuildWifiRegisters(const WifiSettings& wifi) {
    std::vector<uint16_t> regs;
    regs.reserve(kWifiWriteRegisters);
    const auto pushText = [&regs](const QString& strText, int nRegisters) {
        for (int i = 0; i < nRegisters; ++i) regs.push_back(i < strText.size() ? strText[i].unicode() : 0);
    };
    regs.push_back(static_cast<uint16_t>(wifi.m_nDeviceMode));
    regs.push_back(wifi.m_bEncryption ? 1 : 0);
    pushText(wifi.m_strSsid, 32);
    pushText(wifi.m_strPassword, 64);
    regs.push_back(static_cast<uint16_t>(wifi.m_nChannel));
    for (uint8_t by : wifi.m_abIpAddress) regs.push_back(by);
    for (uint8_t by : wifi.m_abSubnetMask) regs.push_back(by);
    regs.push_back(static_cast<uint16_t>(wifi.m_nDeviceId));
    regs.push_back(static_cast<uint16_t>(wifi.m_nLocalPort));
    regs.push_back(static_cast<uint16_t>(wifi.m_nRemotePort));
    regs.push_back(static_cast<uint16_t>(wifi.m_nIpMode));
    regs.push_back(0);
    regs.push_back(static_cast<uint16_t>(wifi.m_nTxPower));
    return regs;
}

void ApplyWifiRead(std::span<const uint8_t> data, WifiSettings& wifi) {
    if (data.size() < size_t{2 * kWifiReadRegisters}) return;
    const auto reg = [&data](int nRegister) { return BigEndianWord(data, 2 * size_t(nRegister - 9160)); };
    // Characters up to a register holding 0 or 0xFFFF.
    const auto text = [&reg](int nFirst, int nMax) {
        QString strText;
        for (int i = 0; i < nMax; ++i) {
            const uint16_t w = reg(nFirst + i);
            if (w == 0 || w == 0xFFFF) break;
            strText += QChar(w);
        }
        return strText;
    };
    wifi.m_nDeviceMode = reg(9160);
    wifi.m_bEncryption = reg(9161) != 0;
    wifi.m_strSsid = text(9162, 32);
    wifi.m_strPassword = text(9194, 64);
    wifi.m_nChannel = reg(9258);
    for (int i = 0; i < 4; ++i) {
        wifi.m_abIpAddress[i] = static_cast<uint8_t>(reg(9259 + i));
        wifi.m_abSubnetMask[i] = static_cast<uint8_t>(reg(9263 + i));
    }
    wifi.m_nDeviceId = reg(9267);
    wifi.m_nLocalPort = reg(9268);
    wifi.m_nRemotePort = reg(9269);
    wifi.m_nIpMode = reg(9270);
    wifi.m_nTxPower = reg(9272);
    std::array<uint16_t, 6> mac{};
    for (int i = 0; i < 6; ++i) mac[i] = reg(9273 + i);
    wifi.m_strMacAddress = MacText(mac);
}

// ---- Remote WiFi module

int SleepTimeOf(int nSleepMode) { return nSleepMode >= 1 && nSleepMode <= 5 ? kSleepTimes[nSleepMode] : 0; }

int SleepModeOf(int nSleepTime) {
    const int nSteps = nSleepTime / 300;
    if (nSteps <= 3) return nSteps;
    if (nSteps <= 9) return 3;
    if (nSteps <= 19) return 4;
    return 5;
}

RemoteWifiBlock SwapBytePairs(std::span<const uint8_t> bytes) {
    RemoteWifiBlock out{};
    const size_t nPairs = std::min(bytes.size(), out.size()) / 2;
    for (size_t i = 0; i < 2 * nPairs; i += 2) {
        out[i] = bytes[i + 1];
        out[i + 1] = bytes[i];
    }
    return out;
}

RemoteWifiBlock BuildRemoteWifiBlock(const RemoteWifiSettings& remote) {
    RemoteWifiBlock block{};
    PutLineFeedText(block, 0, remote.m_strSsid, 32);
    PutLineFeedText(block, 33, remote.m_strPassword, 64);
    block[98] = static_cast<uint8_t>(remote.m_nDeviceId);
    block[99] = static_cast<uint8_t>(remote.m_nTxPower + 1);
    for (size_t i = 0; i < remote.m_awMacWords.size(); ++i)
        PutLittleEndianWord(block, 100 + 2 * i, remote.m_awMacWords[i]);
    PutLittleEndianWord(block, 112, remote.m_nMode);
    PutLittleEndianWord(block, 114, remote.m_nLedOnTime);
    PutLittleEndianWord(block, 116, remote.m_nLedOffTime);
    PutLittleEndianWord(block, 118, SleepTimeOf(remote.m_nSleepMode));
    // One entry per digit (the marker, then the digit's bit), then the end
    // entry; a digit outside 1..6 is refused by the dialog before this.
    size_t at = kKeyCodeAt;
    for (QChar c : remote.m_strKeyCode.left(kKeyCodeEntries - 1)) {
        const int nShift = c.unicode() - '1';
        PutLittleEndianWord(block, at, kKeyDigitMarker);
        PutLittleEndianWord(block, at + 2, nShift >= 0 && nShift < 16 ? 1 << nShift : 0);
        at += 4;
    }
    PutLittleEndianWord(block, at, 0);
    PutLittleEndianWord(block, at + 2, kKeyEndValue);
    return block;
}

void ApplyRemoteWifiBlock(const RemoteWifiBlock& block, RemoteWifiSettings& remote) {
    remote.m_strSsid = LineFeedText(block, 0, 33);
    remote.m_strPassword = LineFeedText(block, 33, 65);
    remote.m_nDeviceId = block[98];
    remote.m_nTxPower = block[99] - 1;
    for (size_t i = 0; i < remote.m_awMacWords.size(); ++i)
        remote.m_awMacWords[i] = LittleEndianWord(block, 100 + 2 * i);
    remote.m_strMacAddress = MacText(remote.m_awMacWords);
    remote.m_nMode = LittleEndianWord(block, 112);
    remote.m_nLedOnTime = LittleEndianWord(block, 114);
    remote.m_nLedOffTime = LittleEndianWord(block, 116);
    remote.m_nSleepMode = SleepModeOf(LittleEndianWord(block, 118));
    // The entries in the words and order the write puts them: the end entry
    // (0, 10) stops the list; any other gives 1 + the lowest of bits 0..5 of
    // its second word, or 0 when none of them is set.
    QString strKeyCode;
    for (int i = 0; i < kKeyCodeEntries; ++i) {
        const size_t at = kKeyCodeAt + 4 * size_t(i);
        const uint16_t wFirst = LittleEndianWord(block, at), wSecond = LittleEndianWord(block, at + 2);
        if (wFirst == 0 && wSecond == kKeyEndValue) break;
        int nDigit = 0;
        for (int bit = 0; bit < 6; ++bit) {
            if (wSecond & (1 << bit)) {
                nDigit = bit + 1;
                break;
            }
        }
        strKeyCode += QChar(u'0' + nDigit);
    }
    remote.m_strKeyCode = strKeyCode;
}

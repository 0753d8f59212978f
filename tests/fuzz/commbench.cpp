#include "commbench.h"

#include "comm/devicedialogrules.h"
#include "comm/devicerecords.h"
#include "fuzzprocess.h"

namespace fuzz {

CommBench::CommBench() {
    dispatcher.Link().UseLine(&device);
    dispatcher.SetChosenPort({1, QStringLiteral("scripted device")});
    dispatcher.m_pfnDelayMs = [](int) {};
}

void UseDeviceSettings(const DeviceSettings& settings) {
    ClockDateShowable(settings.clock);
    SummerWinterDatesEnabled(settings.summerWinter.m_bActive, settings.summerWinter.m_nRegion);
    WifiModeViewOf(settings.wifi.m_nDeviceMode, settings.wifi.m_nDeviceId);
    for (const auto& octets : {settings.wifi.m_abIpAddress, settings.wifi.m_abSubnetMask}) {
        std::array<uint8_t, 4> parsed{};
        Require(ParseIpAddress(IpAddressText(octets), parsed) && parsed == octets,
                "an address shows as a text that reads back the same");
    }
    // The writes give the device back what the fields hold.
    for (uint8_t byType : {uint8_t(0x21), uint8_t(0x52)}) BuildClockRecord(settings.clock, byType);
    BuildCalibrationRecord(settings.clock.m_nCalibration);
    BuildSummerWinterRecord(settings.summerWinter);
    Require(BuildWifiRegisters(settings.wifi).size() == size_t(kWifiWriteRegisters),
            "the WiFi write has all its registers");
    SwapBytePairs(BuildRemoteWifiBlock(settings.remoteWifi));
}

}  // namespace fuzz

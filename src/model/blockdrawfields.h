#pragma once

#include <array>

class CBlockObj;

// Settings and states of the block families that the legends and time texts
// show. They live in the block library's classes, which the model does not
// see; the library installs a reader that copies them out (see
// SetBlockDrawFieldReader). Without a reader no family fields are known and
// the drawing shows the texts of the base fields only.
struct BlockDrawFields {
    // Analog blocks (803-807, 815-822).
    bool bAnalog = false;
    double dGain = 0.0;
    int nOffset = 0;
    int nThreshold1 = 0;
    int nThreshold2 = 0;
    int nDecimals = 0;
    double dKC = 0.0;
    int nTIMinutes = 0;
    int nTISeconds = 0;
    int nDirOut = 0;

    // Time blocks (400-413): run state and the weekly timer's cams.
    bool bTime = false;
    int nTimerRunning = 0;
    int nTimerPhase = 0;
    int nShowParamFlag = 0;
    int nPhaseAtDisable = 0;
    int nSwitchState = 0;
    std::array<std::array<int, 7>, 3> camDays{};    // [cam][Sunday .. Saturday]
    std::array<std::array<int, 2>, 3> camOnTime{};  // [cam] {hour, minute}
    std::array<int, 3> camOnUnset{1, 1, 1};
    std::array<std::array<int, 2>, 3> camOffTime{};
    std::array<int, 3> camOffUnset{1, 1, 1};

    // Modbus read and write (813, 814).
    bool bModbus = false;
    int nSlave = 0;
    int nCommand = 0;
    int nPort = 0;

    // WiFi blocks (824-827).
    bool bWifi = false;
    int nMode = 0;
    int nWifiId = 0;
    int nBlockType = 0;
    int nBlockNumber = 0;
};

// Fills the fields that the block's class has and leaves the others as they are.
using BlockDrawFieldReader = void (*)(const CBlockObj& block, BlockDrawFields& fields);

// Installed once by the block library's registration; null removes it.
void SetBlockDrawFieldReader(BlockDrawFieldReader pfnReader);

// The family fields of a block (all defaults when no reader is installed).
BlockDrawFields ReadBlockDrawFields(const CBlockObj& block);

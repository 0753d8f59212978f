#include "simulation/valuepopup.h"

#include <Qt>
#include <algorithm>
#include <cstdint>

#include "blocks/blockio.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "simulation/analogrange.h"

namespace ValuePopup {

namespace {

constexpr int kLabelChars = 6;
constexpr int kRecordMaximum = 3;
constexpr int kLeaveSimulation = cmd::Simulation;  // the view's Simulation command leaves it

QString Label(int nValue) { return QString::number(nValue).left(kLabelChars); }

bool IsAnalogContact(const CBlockObj& b) { return b.IsKindOfClass("CBlockAContact"); }

}  // namespace

SliderSetup SetupFor(const CDorvaDoc& doc, const CBlockObj& block) {
    SliderSetup s;
    if (IsAnalogContact(block)) {
        const auto it = doc.m_mapSimSettings.find(block.m_nOperand);
        if (it != doc.m_mapSimSettings.end()) {
            s.nMinimum = it->second[kSimRecordMinimum];
            s.nMaximum = it->second[kRecordMaximum];
            s.nPosition = it->second[kSimRecordValue];
        }
    } else {
        s.nMinimum = block.m_nMinValue;
        s.nMaximum = block.m_nMaxValue;
        s.nPosition = block.m_nSimValue;
    }
    s.strMinimum = Label(s.nMinimum);
    s.strMaximum = Label(s.nMaximum);
    // In 64 bits: the stored bounds of a damaged project may span more than an int.
    s.nPageStep = int((int64_t{s.nMaximum} - s.nMinimum) / 10);
    return s;
}

void OnSliderMoved(CDorvaDoc& doc, CBlockObj& block, int nPosition, bool bSimulating) {
    const bool bFrequencyContact = block.IsKindOfClass("CBlockMake") && [&] {
        const auto it = doc.m_mapSimSettings.find(block.m_nOperand);
        return it != doc.m_mapSimSettings.end() && it->second[kSimRecordInputKind] == SIM_INPUT_FREQUENCY;
    }();
    if (IsAnalogContact(block) || bFrequencyContact) {
        auto it = doc.m_mapSimSettings.find(block.m_nOperand);
        if (it == doc.m_mapSimSettings.end())
            it = doc.m_mapSimSettings
                     .emplace(block.m_nOperand, SimSettingRecord{1, 0, 0, 1000, SIM_INPUT_FREQUENCY})
                     .first;
        it->second[kSimRecordValue] = nPosition;
    }
    block.m_nSimValue = nPosition;
    AnalogRange::UpdateAnalogRange(doc, block, bSimulating);
}

bool ActionForKey(int nKey, bool bCtrl, KeyAction& action) {
    action = KeyAction{};
    switch (nKey) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Alt:
        case Qt::Key_Escape:
            action.bClose = true;
            return true;
        case Qt::Key_F3:
            action.nViewCommand = kLeaveSimulation;
            return true;
        case Qt::Key_F5:
        case Qt::Key_F9:
        case Qt::Key_F11:
            action.nViewCommand = kLeaveSimulation;
            action.nSecondCommand = nKey == Qt::Key_F5   ? cmd::Connect
                                    : nKey == Qt::Key_F9 ? cmd::InsertComments
                                                         : cmd::CutJoin;
            return true;
        default:
            break;
    }
    if (!bCtrl) return false;
    switch (nKey) {
        case Qt::Key_F4:
        case Qt::Key_N:
        case Qt::Key_O:
            action.nViewCommand = kLeaveSimulation;
            action.nSecondCommand = nKey == Qt::Key_F4  ? cmd::FileClose
                                    : nKey == Qt::Key_N ? cmd::FileNew
                                                        : cmd::FileOpen;
            action.bSecondToMainFrame = true;
            return true;
        case Qt::Key_R:
        case Qt::Key_W:
            action.nViewCommand = kLeaveSimulation;
            action.nSecondCommand = nKey == Qt::Key_R ? cmd::Upload : cmd::Download;
            return true;
        default:
            return false;
    }
}

}  // namespace ValuePopup

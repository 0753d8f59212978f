// Contacts and coils of a ladder diagram.
#include "blocks/blockladder.h"

#include <utility>

#include "blocks/blockio.h"
#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "model/dorvadoc.h"

using namespace BlockSupport;

IMPLEMENT_SERIAL(CBlockMake, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockBreak, &CBlockMake::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAContact, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockRelayCoil, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockInvOut, &CBlockRelayCoil::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAOutLAD, &CBlockObj::classInfo(), 1, true)

namespace {

constexpr int kMake = 700;
constexpr int kBreak = 701;
constexpr int kAContact = 702;
constexpr int kRelayCoil = 703;
constexpr int kInvOut = 704;
constexpr int kAOutLAD = 705;

// Operand areas of a ladder diagram.
using OperandRange = std::pair<int, int>;
constexpr OperandRange kInputs{100, 355};
constexpr OperandRange kOutputs{600, 727};
constexpr OperandRange kShiftBits{1000, 1063};
constexpr OperandRange kFlags{1316, 1827};
constexpr OperandRange kLow{1870, 2869};
constexpr OperandRange kHigh{2900, 3899};
constexpr OperandRange kAnalogInputs{4000, 4127};
constexpr OperandRange kAnalogOutputs{4230, 4261};
constexpr OperandRange kAnalogFlags{4288, 4799};
constexpr OperandRange kOpenConnectors{4800, 4927};

bool InRange(int nOperand, OperandRange range) { return nOperand >= range.first && nOperand <= range.second; }

// The operand's simulation record of a contact: a frequency input starts at its minimum.
void ResetFrequencyRecord(const ViewContext& view, int nOperand, bool bFrequencyOnly) {
    if (!view.pDoc) return;
    const auto it = view.pDoc->m_mapSimSettings.find(nOperand);
    if (it == view.pDoc->m_mapSimSettings.end()) return;
    SimSettingRecord& record = it->second;
    if (!bFrequencyOnly || record[kSimRecordInputKind] == SIM_INPUT_FREQUENCY)
        record[kSimRecordValue] = record[kSimRecordMinimum];
}

}  // namespace

// ---- 700 make contact, 701 break contact

CBlockMake::CBlockMake() { m_byCapability = CapabilityOf(kMake); }

CBlockMake::CBlockMake(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockMake::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (!m_bChanged[0]) return false;
    m_nValue[kFirstOutputSlot] = m_nLadderState ? m_nValue[0] : 0;
    m_bChanged[0] = 0;
    return true;
}

void CBlockMake::OnEnterSimulation(const ViewContext& view) {
    const bool bHigh = InRange(m_nOperand, kHigh);
    m_nLadderState = (m_nType == kBreak) != bHigh ? 1 : 0;
    ResetFrequencyRecord(view, m_nOperand, true);
}

CBlockBreak::CBlockBreak() = default;
CBlockBreak::CBlockBreak(int nType, const ViewContext* pView) : CBlockMake(nType, pView) {}

// ---- 702 analog contact

CBlockAContact::CBlockAContact() { m_byCapability = CapabilityOf(kAContact); }

CBlockAContact::CBlockAContact(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockAContact::Simulate(const ViewContext& view) {
    if (m_nSource[0] != SLOT_OPEN) ReadInputs(view);
    return false;
}

void CBlockAContact::OnEnterSimulation(const ViewContext& view) {
    if (m_nSource[0] == SLOT_OPEN) m_nValue[0] = 1;
    ResetFrequencyRecord(view, m_nOperand, false);
    m_nWordValue = 0;
}

void CBlockAContact::OnLeaveSimulation(const ViewContext&) {
    if (!InRange(m_nOperand, kAnalogInputs)) return;
    m_nWordValue = 0;
    m_nSimValue = m_nMinValue;
}

// ---- 703 relay coil, 704 inverted output coil

CBlockRelayCoil::CBlockRelayCoil() { m_byCapability = CapabilityOf(kRelayCoil); }

CBlockRelayCoil::CBlockRelayCoil(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockRelayCoil::Simulate(const ViewContext& view) {
    ReadInputs(view);
    if (InRange(m_nOperand, kOpenConnectors) || !m_bChanged[0]) return false;
    const int nState = m_nType == kInvOut ? !m_nValue[0] : m_nValue[0];
    m_nValue[kFirstOutputSlot] = nState;
    m_nLadderState = nState;
    // The coil's state goes into every contact that names the coil.
    UpdateLinkedContacts(view);
    m_bChanged[0] = 0;
    return true;
}

void CBlockRelayCoil::OnEnterSimulation(const ViewContext&) {
    if (m_nType == kInvOut && !InRange(m_nOperand, kOpenConnectors)) {
        m_nValue[kFirstOutputSlot] = 1;
        m_nLadderState = 1;
    }
}

CBlockInvOut::CBlockInvOut() = default;
CBlockInvOut::CBlockInvOut(int nType, const ViewContext* pView) : CBlockRelayCoil(nType, pView) {}

// ---- 705 analog output

CBlockAOutLAD::CBlockAOutLAD() { m_byCapability = CapabilityOf(kAOutLAD); }

CBlockAOutLAD::CBlockAOutLAD(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockAOutLAD::Simulate(const ViewContext& view) {
    TakeWordInput(*this, view);
    return true;
}

// ---- Operand names

bool HasNameableOperand(const CBlockObj& element) {
    const int nOperand = element.m_nOperand;
    switch (element.m_nType) {
        case kMake:
        case kBreak:
            return InRange(nOperand, kInputs) || InRange(nOperand, kShiftBits) || InRange(nOperand, kLow) ||
                   InRange(nOperand, kHigh);
        case kAContact:
            return InRange(nOperand, kAnalogInputs);
        case kRelayCoil:
        case kInvOut:
            return InRange(nOperand, kOutputs) || InRange(nOperand, kFlags) ||
                   InRange(nOperand, kOpenConnectors);
        case kAOutLAD:
            return InRange(nOperand, kAnalogOutputs) || InRange(nOperand, kAnalogFlags);
        default:
            return false;
    }
}

void RegisterLadderBlocks() {
    RegisterBlockClass<CBlockMake>({kMake});
    RegisterBlockClass<CBlockBreak>({kBreak});
    RegisterBlockClass<CBlockAContact>({kAContact});
    RegisterBlockClass<CBlockRelayCoil>({kRelayCoil});
    RegisterBlockClass<CBlockInvOut>({kInvOut});
    RegisterBlockClass<CBlockAOutLAD>({kAOutLAD});
}

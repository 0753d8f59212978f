#include "simulation/simpanelcontents.h"

#include <algorithm>
#include <map>

#include "blocks/blockio.h"
#include "model/dorvadoc.h"
#include "model/siminputdrive.h"
#include "simulation/analogrange.h"

namespace SimPanel {

namespace {

struct Group {
    int nFirst;
    int nLast;
    int nBase;
    const char* pszPrefix;
    int nControlId;
};

constexpr Group kAnalogInputs{4000, 4007, 4000, "AI", 608};
constexpr Group kFunctionKeys{1300, 1304, 1300, "F", 611};
constexpr Group kInputs{100, 115, 100, "I", 600};
constexpr Group kAnalogOutputs{4230, 4233, 4230, "AQ", 609};
constexpr Group kOutputs{600, 607, 600, "Q", 605};

bool IsLadderContact(const SimPanelEntry& entry) {
    return entry.pBlock->IsKindOfClass("CBlockMake") || entry.pBlock->IsKindOfClass("CBlockAContact");
}

const SimSettingRecord* RecordOf(const CDorvaDoc& doc, int nOperand) {
    const auto it = doc.m_mapSimSettings.find(nOperand);
    return it != doc.m_mapSimSettings.end() ? &it->second : nullptr;
}

SimPanelEntry MakeEntry(CBlockObj& block, int nNumber, const Group& group) {
    SimPanelEntry e;
    e.pBlock = &block;
    e.nNumber = nNumber;
    e.nControlId = group.nControlId;
    e.strCaption = QString::asprintf("%s%d", group.pszPrefix, nNumber - group.nBase);
    return e;
}

// The blocks of one class whose number lies in the group, by ascending
// number; equal numbers keep their list order.
void AppendBlocks(const CDorvaDoc& doc, const char* pszClass, const Group& group,
                  std::vector<SimPanelEntry>& entries, bool bAnyNumber = false) {
    std::vector<SimPanelEntry> found;
    for (const auto& p : doc.m_listObjects)
        if (p->IsKindOfClass(pszClass) &&
            (bAnyNumber || (p->m_nNumber >= group.nFirst && p->m_nNumber <= group.nLast)))
            found.push_back(MakeEntry(*p, p->m_nNumber, group));
    std::stable_sort(found.begin(), found.end(),
                     [](const SimPanelEntry& a, const SimPanelEntry& b) { return a.nNumber < b.nNumber; });
    entries.insert(entries.end(), found.begin(), found.end());
}

// Ladder: one entry per contact operand of the group, the first contact met.
void AppendContactOperands(const CDorvaDoc& doc, const Group& group, std::vector<SimPanelEntry>& entries) {
    std::map<int, CBlockObj*> firstContact;
    for (const auto& p : doc.m_listObjects)
        if (p->IsKindOfAnyClass({"CBlockMake", "CBlockAContact"}) && p->m_nOperand >= group.nFirst &&
            p->m_nOperand <= group.nLast)
            firstContact.emplace(p->m_nOperand, p.get());
    for (const auto& [nOperand, pContact] : firstContact)
        entries.push_back(MakeEntry(*pContact, nOperand, group));
}

void SetKinds(const CDorvaDoc& doc, std::vector<SimPanelEntry>& entries) {
    for (SimPanelEntry& e : entries)
        e.nKind = e.nControlId == 608 || InputKind(doc, e) == SIM_INPUT_FREQUENCY
                      ? SimPanelEntry::KIND_VALUE_EDIT
                      : SimPanelEntry::KIND_BUTTON;
}

}  // namespace

std::vector<SimPanelEntry> CollectInputBlocks(const CDorvaDoc& doc) {
    std::vector<SimPanelEntry> entries;
    if (doc.IsLadder()) {
        for (const Group& g : {kAnalogInputs, kFunctionKeys, kInputs}) AppendContactOperands(doc, g, entries);
    } else {
        AppendBlocks(doc, "CBlockAnalogIn", kAnalogInputs, entries);
        AppendBlocks(doc, "CBlockFKey", kFunctionKeys, entries, true);
        AppendBlocks(doc, "CBlockIn", kInputs, entries);
    }
    SetKinds(doc, entries);
    return entries;
}

std::vector<SimPanelEntry> CollectOutputBlocks(const CDorvaDoc& doc) {
    std::vector<SimPanelEntry> entries;
    AppendBlocks(doc, "CBlockAnalogOut", kAnalogOutputs, entries);
    AppendBlocks(doc, "CBlockOut", kOutputs, entries);
    for (SimPanelEntry& e : entries)
        e.nKind = e.nControlId == 609 ? SimPanelEntry::KIND_READ_ONLY_VALUE : SimPanelEntry::KIND_LAMP;
    return entries;
}

int InputKind(const CDorvaDoc& doc, const SimPanelEntry& entry) {
    if (!IsLadderContact(entry)) return entry.pBlock->m_nPar25;
    const SimSettingRecord* pRecord = RecordOf(doc, entry.nNumber);
    return pRecord ? (*pRecord)[kSimRecordInputKind] : SIM_INPUT_SWITCH;
}

bool IsInputOn(const CDorvaDoc&, const SimPanelEntry& entry) {
    if (IsLadderContact(entry)) return SimInputDrive::IsContactOperandOn(*entry.pBlock);
    return entry.pBlock->OutputValue() == 1;
}

int ShownValue(const CDorvaDoc& doc, const SimPanelEntry& entry) {
    if (entry.nControlId == 609) return entry.pBlock->m_nWordValue;
    if (IsLadderContact(entry))
        if (const SimSettingRecord* pRecord = RecordOf(doc, entry.nNumber))
            return (*pRecord)[kSimRecordValue];
    return entry.pBlock->m_nSimValue;
}

bool IsOutputOn(const SimPanelEntry& entry) { return entry.pBlock->OutputValue() == 1; }

void ToggleInput(CDorvaDoc& doc, const SimPanelEntry& entry) {
    if (IsLadderContact(entry))
        SimInputDrive::DriveContactOperand(doc, entry.nNumber, !IsInputOn(doc, entry));
    else
        SimInputDrive::DriveInputBlock(*entry.pBlock, IsInputOn(doc, entry) ? 0 : 1);
}

bool PressInput(CDorvaDoc& doc, const SimPanelEntry& entry, bool bPressed) {
    const int nKind = InputKind(doc, entry);
    if (nKind != SIM_INPUT_MAKE && nKind != SIM_INPUT_BREAK) return false;
    const bool bOn = bPressed == (nKind == SIM_INPUT_MAKE);
    if (IsLadderContact(entry))
        SimInputDrive::DriveContactOperand(doc, entry.nNumber, bOn);
    else
        SimInputDrive::DriveInputBlock(*entry.pBlock, bOn ? 1 : 0);
    return true;
}

void TypeValue(CDorvaDoc& doc, const SimPanelEntry& entry, int nValue, bool bSimulating) {
    if (nValue == ShownValue(doc, entry)) return;
    CBlockObj& block = *entry.pBlock;
    // A contact's range update loads its operand record first: the value goes there.
    if (IsLadderContact(entry)) {
        const auto it = doc.m_mapSimSettings.find(entry.nNumber);
        if (it != doc.m_mapSimSettings.end()) it->second[kSimRecordValue] = nValue;
    }
    block.m_nSimValue = nValue;
    AnalogRange::UpdateAnalogRange(doc, block, bSimulating);
}

}  // namespace SimPanel

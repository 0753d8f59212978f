#include "view/ladconvert.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/diagramclasses.h"
#include "model/dorvadoc.h"
#include "model/shellservices.h"
#include "view/restoreonexit.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace {

constexpr int kMake = 700, kBreak = 701, kAnalogContact = 702, kCoil = 703, kInvCoil = 704, kAnalogCoil = 705;
constexpr int kAnd = 300, kOr = 304, kNot = 307, kLow = 603, kHigh = 604;
constexpr int kOutputPin = 10;
constexpr int kUnplaced = -9999;

struct Range {
    int nFirst, nLast, nBase;
};
constexpr Range kRanges[] = {{100, 355, 100},    {1000, 1063, 1000}, {1300, 1304, 1300},  {1870, 2869, 1870},
                             {2900, 3899, 2900}, {600, 727, 600},    {1316, 1827, 1316},  {4000, 4127, 4000},
                             {4230, 4261, 4230}, {4288, 4799, 4288}, {9000, 10999, 9000}, {4800, 4927, 4800}};

int IndexInRange(int n) {
    for (const Range& r : kRanges)
        if (n >= r.nFirst && n <= r.nLast) return n - r.nBase;
    return n;
}

// Input element type of a contact operand; 0 when it names none.
int ContactElementType(int nOperand) {
    if (nOperand >= 100 && nOperand <= 355) return 600;
    if (nOperand >= 1000 && nOperand <= 1063) return 602;
    if (nOperand >= 1300 && nOperand <= 1304) return 611;
    if (nOperand >= 1870 && nOperand <= 2869) return kLow;
    if (nOperand >= 2900 && nOperand <= 3899) return kHigh;
    return 0;
}

// Output element type of a coil; 0 when its operand lies outside the outputs.
int CoilElementType(int nType, int nOperand) {
    if (nType == kAnalogCoil) {
        if (nOperand >= 4288 && nOperand <= 4799) return 610;
        if (nOperand >= 4230 && nOperand <= 4261) return 609;
        return 0;
    }
    if (nOperand >= 1316 && nOperand <= 1827) return 607;
    if (nOperand >= 4800 && nOperand <= 4927) return 606;
    if (nOperand >= 600 && nOperand <= 727) return 605;
    return 0;
}

// An input slot holds a real source when its value lies outside the open
// input and the slot codes.
bool IsRealSource(const CBlockObj& block, int nPin) {
    const int n = block.m_nSource[nPin];
    return n < SLOT_OPEN || n > 75;
}

struct Signal {
    CBlockObj* pBlock = nullptr;
    bool bInverted = false;
};

class CConverter {
public:
    CConverter(CViewEditOps& ops, const CDorvaDoc& ladder) : m_ops(ops), m_doc(ops.Doc()), m_ladder(ladder) {}

    bool Run(QString* pError) {
        m_doc.m_hardware = m_ladder.m_hardware;
        if (m_doc.Shell()) m_doc.Shell()->SetSeriesPaneText(m_ladder.m_hardware.strModelName);
        for (const auto& pLine : m_ladder.m_listLines)
            m_drivers[{pLine->m_nDstNumber, pLine->m_nDstPin}].push_back(pLine->m_nSrcNumber);
        CopyFunctionBlocks();
        if (!ConvertSinks()) {
            if (pError) *pError = m_strError;
            return false;
        }
        Layout();
        {
            // One snapshot for the whole diagram, not one per line.
            RestoreOnExit undoGuard(m_ops.m_bUndoOnConnect);
            m_ops.m_bUndoOnConnect = 0;
            RebuildLines();
            m_ops.SeparateCrossingLines();
        }
        m_doc.TakeUndoSnapshot();
        m_doc.SetModifiedFlag(true);
        return true;
    }

private:
    const CBlockObj* LadderBlock(int nNumber) const {
        for (const auto& p : m_ladder.m_listObjects)
            if (p->m_nNumber == nNumber) return p.get();
        return nullptr;
    }

    bool Refuse(const CBlockObj& element) {
        m_strError = QStringLiteral("Cannot convert %1.").arg(m_ladder.FormatOperandName(&element));
        return false;
    }

    CBlockObj* Add(int nType) { return m_doc.AddObject(m_ops.CreateBlockByType(nType)); }

    // The drivers of one ladder input, connector pairs followed to their source.
    std::vector<int> DriversOf(int nNumber, int nPin) const {
        std::vector<int> result;
        std::set<int> seen;
        std::vector<std::pair<int, int>> todo{{nNumber, nPin}};
        while (!todo.empty()) {
            auto key = todo.back();
            todo.pop_back();
            if (!seen.insert(key.first).second) continue;
            auto it = m_drivers.find(key);
            if (it == m_drivers.end()) continue;
            for (int nSrc : it->second) {
                const CBlockObj* p = LadderBlock(nSrc);
                if (p && p->m_nType == kTypeConnectorFemale)
                    todo.push_back({nSrc - 2000, 0});
                else if (nSrc == -1 || p)
                    result.push_back(nSrc);
            }
        }
        return result;
    }

    // Function blocks keep their numbers and parameters; their references are
    // resolved again inside the new document.
    void CopyFunctionBlocks() {
        for (const auto& p : m_ladder.m_listObjects) {
            if (CDorvaDoc::ClassifyTypeCode(p->m_nType) != 2) continue;
            auto pCopy = m_ops.CreateBlockByType(p->m_nType);
            p->CopyParamsTo(pCopy.get(), true, m_ladder.HardwareType());
            m_doc.m_listObjects.push_back(std::move(pCopy));
        }
        for (const auto& p : m_doc.m_listObjects)
            for (int i = 0; i < 4; ++i)
                p->m_pRefBlock[i] = p->m_bUseRef[i] ? m_doc.FindObjectByNumber(p->m_nRefNumber[i]) : nullptr;
    }

    CBlockObj* High() {
        if (!m_pHigh) m_pHigh = Add(kHigh);
        return m_pHigh;
    }

    // The element (or function block) a contact reads.
    bool ContactSource(const CBlockObj& contact, Signal& out) {
        int nOperand = contact.m_nOperand;
        if (nOperand >= 21000 && nOperand <= 22543)
            if (const CBlockObj* pCoil = LadderBlock(nOperand)) nOperand = pCoil->m_nOperand;
        if (CBlockObj* pExisting = m_doc.FindObjectByNumber(nOperand)) {
            out = {pExisting, contact.m_nType == kBreak};
            return true;
        }
        const int nType = contact.m_nType == kAnalogContact ? 608 : ContactElementType(nOperand);
        if (nType == 0) return Refuse(contact);
        CBlockObj* p = Add(nType);
        p->m_nNumber = nOperand;
        p->m_nOperand = IndexInRange(nOperand);
        out = {p, contact.m_nType == kBreak};
        return true;
    }

    // A gate of the type over the signals, chained by fours.
    CBlockObj* Gate(int nType, const std::vector<Signal>& inputs) {
        CBlockObj* pGate = nullptr;
        size_t k = 0;
        while (k < inputs.size()) {
            CBlockObj* pNew = Add(nType);
            int nPin = 0;
            if (pGate) Wire({pGate, false}, *pNew, nPin++);
            for (; nPin < 4 && k < inputs.size(); ++nPin) Wire(inputs[k++], *pNew, nPin);
            pGate = pNew;
        }
        return pGate;
    }

    static void Wire(const Signal& s, CBlockObj& dst, int nPin) {
        dst.m_nSource[nPin] = s.pBlock->m_nNumber;
        dst.m_bInvert[nPin] = s.bInverted ? 1 : 0;
        s.pBlock->m_nSource[kOutputPin] = dst.m_nNumber;
    }

    // The signal of one ladder input: OR over its drivers, each a contact in
    // series with its own input, the rail a constant 1, nothing a constant 0.
    bool InputSignal(int nNumber, int nPin, Signal& out) {
        const std::vector<int> drivers = DriversOf(nNumber, nPin);
        std::vector<Signal> branches;
        for (int nSrc : drivers) {
            Signal s;
            if (nSrc == -1) {
                s = {High(), false};
            } else if (!ContactSignal(nSrc, s)) {
                return false;
            }
            branches.push_back(s);
        }
        if (branches.empty()) {
            out = {Add(kLow), false};
        } else if (branches.size() == 1) {
            out = branches.front();
        } else {
            out = {Gate(kOr, branches), false};
        }
        return true;
    }

    bool ContactSignal(int nNumber, Signal& out) {
        if (auto it = m_done.find(nNumber); it != m_done.end()) {
            out = it->second;
            return true;
        }
        const CBlockObj* pContact = LadderBlock(nNumber);
        if (!m_active.insert(nNumber).second) return Refuse(*pContact);
        Signal self;
        if (pContact->m_nType < kMake || pContact->m_nType > kAnalogContact) {
            // A function block output used directly.
            out = {m_doc.FindObjectByNumber(nNumber), false};
            if (!out.pBlock) return Refuse(*pContact);
        } else {
            const bool bAnalog = pContact->m_nType == kAnalogContact;
            Signal feed;
            const std::vector<int> drivers = DriversOf(nNumber, 0);
            if (!bAnalog && drivers.empty()) {
                out = {Add(kLow), false};
            } else if (!ContactSource(*pContact, self)) {
                return false;
            } else if (bAnalog || (drivers.size() == 1 && drivers.front() == -1)) {
                out = self;
            } else {
                if (!InputSignal(nNumber, 0, feed)) return false;
                if (feed.pBlock->m_nType == kAnd && !feed.bInverted &&
                    feed.pBlock->m_nSource[3] == SLOT_OPEN) {
                    out = {feed.pBlock, false};
                    int nPin = 0;
                    while (feed.pBlock->m_nSource[nPin] != SLOT_OPEN) ++nPin;
                    Wire(self, *feed.pBlock, nPin);
                } else {
                    out = {Gate(kAnd, {feed, self}), false};
                }
            }
        }
        m_active.erase(nNumber);
        m_done[nNumber] = out;
        return true;
    }

    // Output elements first, so that contacts on outputs and flags find them.
    bool CreateOutputElements() {
        for (const auto& p : m_ladder.m_listObjects) {
            if (p->m_nType < kCoil || p->m_nType > kAnalogCoil) continue;
            const int nType = CoilElementType(p->m_nType, p->m_nOperand);
            if (nType == 0) return Refuse(*p);
            if (m_doc.FindObjectByNumber(p->m_nOperand)) continue;
            CBlockObj* pOut = Add(nType);
            pOut->m_nNumber = p->m_nOperand;
            pOut->m_nOperand = IndexInRange(p->m_nOperand);
        }
        return true;
    }

    bool ConvertSinks() {
        if (!CreateOutputElements()) return false;
        for (const auto& p : m_ladder.m_listObjects) {
            if (CDorvaDoc::ClassifyTypeCode(p->m_nType) == 2) {
                CBlockObj* pBlock = m_doc.FindObjectByNumber(p->m_nNumber);
                for (int i = 0; i < p->m_nInputCount; ++i) {
                    pBlock->m_nSource[i] = SLOT_OPEN;
                    if (DriversOf(p->m_nNumber, i).empty()) continue;
                    Signal s;
                    if (!InputSignal(p->m_nNumber, i, s)) return false;
                    Wire(s, *pBlock, i);
                }
                continue;
            }
            if (p->m_nType < kCoil || p->m_nType > kAnalogCoil) continue;
            Signal s;
            if (!InputSignal(p->m_nNumber, 0, s)) return false;
            if (p->m_nType == kInvCoil) s.bInverted = !s.bInverted;
            CBlockObj* pOut = m_doc.FindObjectByNumber(p->m_nOperand);
            if (s.bInverted) {
                CBlockObj* pNot = Add(kNot);
                Wire({s.pBlock, false}, *pNot, 0);
                s = {pNot, false};
            }
            Wire(s, *pOut, 0);
        }
        return true;
    }

    static bool IsOutputElement(const CBlockObj* p) {
        return p->m_nType == 605 || p->m_nType == 607 || p->m_nType == 609 || p->m_nType == 610;
    }

    void AssignColumn(CBlockObj& block, int nPin) {
        CBlockObj* pSrc = m_doc.FindObjectByNumber(block.m_nSource[nPin]);
        if (!pSrc || IsOutputElement(pSrc) || pSrc->m_nLayoutColumn != kUnplaced) return;
        pSrc->m_nLayoutRow = nPin == block.m_nFirstLinkedInput ? block.m_nLayoutRow : m_nRows++;
        pSrc->m_nLayoutColumn = block.m_nLayoutColumn + 1;
        m_nMaxColumn = std::max(m_nMaxColumn, pSrc->m_nLayoutColumn);
        AssignInputs(*pSrc);
    }

    void AssignInputs(CBlockObj& block) {
        if (block.m_nFirstLinkedInput < 0) return;
        for (int i = block.m_nFirstLinkedInput; i < block.m_nInputCount; ++i)
            if (IsRealSource(block, i)) AssignColumn(block, i);
    }

    void Layout() {
        std::vector<CBlockObj*> sinks;
        for (const auto& p : m_doc.m_listObjects) {
            p->m_nFirstLinkedInput = -1;
            for (int i = 0; i < p->m_nInputCount && p->m_nFirstLinkedInput < 0; ++i)
                if (IsRealSource(*p, i)) p->m_nFirstLinkedInput = i;
            p->m_nLayoutColumn = p->m_nLayoutRow = kUnplaced;
            if (p->m_nSource[kOutputPin] == 0 || IsOutputElement(p.get()) || p->m_nType == 606)
                sinks.push_back(p.get());
        }
        std::sort(sinks.begin(), sinks.end(), [](auto* a, auto* b) { return a->m_nNumber < b->m_nNumber; });
        for (CBlockObj* pSink : sinks) {
            if (pSink->m_nLayoutColumn != kUnplaced) continue;
            pSink->m_nLayoutRow = m_nRows++;
            pSink->m_nLayoutColumn = 1;
            AssignInputs(*pSink);
        }
        // Blocks no sink reaches: one per row after the last, in column 1.
        std::vector<CBlockObj*> rest;
        for (const auto& p : m_doc.m_listObjects)
            if (p->m_nLayoutColumn == kUnplaced) rest.push_back(p.get());
        std::sort(rest.begin(), rest.end(), [](auto* a, auto* b) { return a->m_nNumber < b->m_nNumber; });
        for (CBlockObj* p : rest) {
            p->m_nLayoutRow = m_nRows++;
            p->m_nLayoutColumn = 1;
        }
        for (const auto& p : m_doc.m_listObjects) {
            p->m_ptPos = QPoint((m_nMaxColumn - p->m_nLayoutColumn + 1) * 75, p->m_nLayoutRow * 55);
            p->m_ptOrigPos = p->m_ptPos;
        }
    }

    QPoint PinCentre(CBlockObj* p, int nPin) const {
        DiagramRect rc;
        m_doc.GetObjectPinRect(rc, p, nPin);
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    void RebuildLines() {
        std::vector<CBlockObj*> blocks;
        for (const auto& p : m_doc.m_listObjects) blocks.push_back(p.get());
        for (CBlockObj* p : blocks)
            for (int i = 0; i < p->m_nInputCount; ++i) {
                if (!IsRealSource(*p, i)) continue;
                CBlockObj* pSrc = m_doc.FindObjectByNumber(p->m_nSource[i]);
                if (!pSrc) continue;
                m_ops.CreateLineBetweenPins(PinCentre(p, i), p, i, PinCentre(pSrc, kOutputPin), pSrc,
                                            kOutputPin);
            }
    }

    CViewEditOps& m_ops;
    CDorvaDoc& m_doc;
    const CDorvaDoc& m_ladder;
    std::map<std::pair<int, int>, std::vector<int>> m_drivers;
    std::map<int, Signal> m_done;
    std::set<int> m_active;
    CBlockObj* m_pHigh = nullptr;
    int m_nRows = 0;
    int m_nMaxColumn = 1;
    QString m_strError;
};

}  // namespace

bool ConvertLadToFbd(CViewEditOps& ops, const CDorvaDoc& ladder, QString* pError) {
    return CConverter(ops, ladder).Run(pError);
}

// Ladder-to-FBD conversion: the ladder's objects and lines are copied into
// the new document, connector pairs joined and nets flattened into direct
// lines, the line network turned into AND, OR and NOT gates through the pin
// slots, contacts and coils replaced by I/O elements, and the result laid
// out on a grid and wired again from the pin slots.
#include "view/ladconverter.h"

#include <algorithm>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "autolayout/convertedlayout.h"
#include "autolayout/ladlineindex.h"
#include "autolayout/pairresolution.h"
#include "autolayout/wiringpass.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/loadhooks.h"
#include "model/pagerefusals.h"
#include "model/pincentre.h"
#include "model/powerbusobj.h"
#include "model/shellservices.h"
#include "model/widget.h"
#include "platform/restoreonexit.h"
#include "view/ladconvertblockcount.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewplacelimits.h"

QString LadConvertRefusedEnglishText() {
    return QStringLiteral("The ladder element %1 cannot be converted to a function block diagram.");
}

QString LadConvertInputOpenEnglishText() {
    return QStringLiteral("Input %1 of %2 could not be wired: the function block diagram is not complete.");
}

namespace {

constexpr int kMake = 700, kBreak = 701, kAnalogContact = 702, kCoil = 703, kInvertedCoil = 704,
              kAnalogCoil = 705;
constexpr int kAnd = 300, kOr = 304, kNot = 307, kLow = 603, kHigh = 604;
constexpr int kOutputPin = kFirstOutputSlot;
bool InRange(int n, int nFirst, int nLast) { return n >= nFirst && n <= nLast; }
bool IsContact(int nType) { return InRange(nType, kMake, kAnalogContact); }
bool IsCoil(int nType) { return InRange(nType, kCoil, kAnalogCoil); }
bool IsGate(int nType) { return nType == kAnd || nType == kOr || nType == kNot; }
using ConvertedPins::InputCount;
using ConvertedPins::IsRealSource;

// The operand ranges: an operand's index is its distance from the base of its range.
struct OperandRange {
    int nFirst, nLast, nBase;
};
constexpr OperandRange kOperandRanges[] = {{100, 355, 100},    {1000, 1063, 1000}, {1300, 1304, 1300},
                                           {1870, 2869, 1870}, {2900, 3899, 2900}, {600, 727, 600},
                                           {1316, 1827, 1316}, {4000, 4127, 4000}, {4230, 4261, 4230},
                                           {4288, 4799, 4288}, {4800, 4927, 4800}, {9000, 10999, 9000}};

int IndexInRange(int nOperand) {
    for (const OperandRange& r : kOperandRanges)
        if (InRange(nOperand, r.nFirst, r.nLast)) return nOperand - r.nBase;
    return nOperand;
}

// The input element a make or break contact of the number becomes; 0 for none.
int ContactElementType(int nNumber) {
    if (InRange(nNumber, 100, 355)) return 600;
    if (InRange(nNumber, 1000, 1063)) return 602;
    if (InRange(nNumber, 1300, 1304)) return 611;
    if (InRange(nNumber, 1870, 2869)) return kLow;
    if (InRange(nNumber, 2900, 3899)) return kHigh;
    return 0;
}

// The output element a coil of the type and number becomes; 0 when the number
// lies outside the outputs the coil may drive.
int CoilElementType(int nType, int nNumber) {
    if (nType == kAnalogCoil) {
        if (InRange(nNumber, 4288, 4799)) return 610;
        return InRange(nNumber, 4230, 4261) ? 609 : 0;
    }
    if (InRange(nNumber, 1316, 1827)) return 607;
    if (InRange(nNumber, 4800, 4927)) return 606;
    return InRange(nNumber, 600, 727) ? 605 : 0;
}

class CLadConverter : private IConvertedLayoutOps {
public:
    CLadConverter(CViewEditOps& ops, const CDorvaDoc& ladder)
        : m_ops(ops), m_editor(ops.Editor()), m_doc(ops.Doc()), m_ladder(ladder), m_functionBlocks(m_doc) {}

    bool ConvertLadToFbd(QString* pError);

private:
    // ---- What the layout (CConvertedLayout) asks of the conversion and the view.
    CDorvaDoc& Doc() const override { return m_doc; }
    CBlockObj* FindBlock(int nNumber) const override { return Find(nNumber); }
    void UpdateScrollSizes() override { m_ops.Host().UpdateScrollSizes(); }
    std::unique_ptr<ISeparationEditor::WiringHold> BeginWiring() override {
        return std::make_unique<CViewEditOps::WiringPass>(m_ops);
    }
    CConnectLineObj* CreateLineBetweenPins(QPoint pt1, CBlockObj* pBlock1, int nPin1, QPoint pt2,
                                           CBlockObj* pBlock2, int nPin2, bool bDotsAtOutputLater) override {
        return m_ops.CreateLineBetweenPins(pt1, pBlock1, nPin1, pt2, pBlock2, nPin2, bDotsAtOutputLater);
    }
    int SeparateCrossingLines(TrackSearch search, CPairSeparation::PairFeeding feeding) override {
        return m_ops.SeparateCrossingLines(search, feeding);
    }

    // ---- The steps, in order.
    void CopyHardware();
    void CreatePowerRail();
    void CopyObjects();
    void ResolveCopiedReferences();
    void CopyLines();
    void JoinConnectorPairs();
    void FlattenNets();
    void FlattenNet(CBlockObj& block, int nPin);
    bool NetHasOnlyDirectDrivers(const CBlockObj& block, int nPin);
    const std::vector<const CBlockObj*>& DriversBeside(const CBlockObj& driver);
    CBlockObj* BeyondFemale(CBlockObj* pDriver) const;
    void CollectNet(std::vector<CBlockObj*>& drivers, std::vector<CBlockObj*>& consumers);
    void ConnectDirect(CBlockObj& driver, CBlockObj& block, int nPin);
    void DropAnalogContacts();
    void DropAnalogContactInputs(CBlockObj& block);
    void ReplaceRailAndUnfedElements();
    bool ConvertGates();
    std::vector<CBlockObj*> CollectOpenOutputs();
    bool ConvertInputNetwork(CBlockObj& block, int nPin);
    void PutInSeries(CBlockObj& block, int nPin, CConnectLineObj& line);
    void PutInParallel(const std::vector<CConnectLineObj*>& lines, CBlockObj& block, int nPin);
    CBlockObj* FindMatchingOr(const std::vector<CBlockObj*>& drivers) const;
    void InvertRemainingCoils();
    void DropLinesAndRail();
    bool MakeElements();
    bool ReplaceContacts(const std::vector<CBlockObj*>& contacts);
    bool ReplaceCoils(const std::vector<CBlockObj*>& blocks);
    void ResolveMessageTextFields();
    // False when no page grid Page Layout accepts holds the diagram (the reason in m_strError).
    bool LayoutConvertedDiagram();
    // False when the converted diagram needs more function blocks or block
    // code than the device holds (the message in m_strError).
    bool WithinDeviceResources();
    std::unordered_set<int> ConnectorNumbers() const;
    // False, with the block and input named in m_strError, when an input that
    // holds a source has no line, or reads a pair cut by the rebuild whose
    // Male has none.
    bool EveryInputWired(const std::unordered_set<int>& ladderConnectors);

    // ---- Blocks by number, kept up to date.
    CBlockObj* Find(int nNumber) const;
    void Index(CBlockObj* pBlock);
    void Unindex(CBlockObj* pBlock);
    void Renumber(CBlockObj& block, int nNumber);
    bool IsLive(const CBlockObj* pBlock) const { return m_live.count(pBlock) != 0; }
    void IndexDocument();

    // ---- Editing the new document.
    CBlockObj* AddBlock(int nType);
    // A new block of the type with the number: what AddBlock and Renumber
    // give, without the number AddBlock gives first.
    CBlockObj* AddNumberedBlock(int nType, int nNumber);
    void DeleteBlock(CBlockObj& block);
    // All that DeleteBlock does but taking the block out of the document's
    // list, which EraseForgottenBlocks then does for every such block in one
    // pass. Meanwhile nothing may count on the list: adding an element is
    // fine (it is renumbered and given its operand), adding a gate is not
    // (its number counts the function blocks in the list).
    void ForgetBlock(CBlockObj& block);
    void EraseForgottenBlocks();
    CConnectLineObj* AddLine(CBlockObj& src, int nSrcPin, CBlockObj& dst, int nDstPin);
    // Takes the line out of the line index. The document's list keeps it
    // until DropLinesAndRail empties the list (or a refusal ends the
    // conversion): the steps from the nets' flattening on read the lines
    // through the index only, and one line at a time would be a search of
    // the list each.
    void DeleteLine(CConnectLineObj* pLine);
    void EraseDeletedLines();
    // The end of the line at (pOld, nPin) moves to pNew; both ends are linked.
    void MoveLineEnd(CConnectLineObj& line, const CBlockObj* pOld, int nPin, CBlockObj& pNew);
    std::vector<CConnectLineObj*> LinesOfPin(const CBlockObj* pBlock, int nPin) const {
        return m_lines.LinesOfPin(pBlock, nPin);
    }
    // The block at the other end of a line from (pBlock, nPin), with its pin.
    static CBlockObj* FarEnd(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin,
                             int* pFarPin = nullptr);
    CConnectLineObj* LineIntoConnector(const CBlockObj* pConnector) const;
    CBlockObj* Rail() const { return m_pRail; }
    CBlockObj* High(const CBlockObj& near);
    QPoint PinCentre(const CBlockObj* pBlock, int nPin) const;
    // The visited flags and input marks of the blocks in m_touched, or of every block.
    void ClearScratchMarks();
    void ClearAllMarks();
    bool Refuse(const CBlockObj& element);

    CViewEditOps& m_ops;
    CViewEditor& m_editor;
    CDorvaDoc& m_doc;
    const CDorvaDoc& m_ladder;
    CBlockObj* m_pRail = nullptr;
    CBlockObj* m_pHigh = nullptr;
    CBlockObj* m_pDropRoot = nullptr;
    std::unordered_map<int, std::vector<CBlockObj*>> m_byNumber;
    std::unordered_set<const CBlockObj*> m_live;
    CLadLineIndex m_lines;
    // The function blocks in the document's list: every change of the list
    // from here on goes through AddBlock, DeleteBlock, Renumber and
    // EraseForgottenBlocks, which tell it.
    CLadConvertBlockCount m_functionBlocks;
    // The ladder object each copy was made from, for the names in messages.
    std::unordered_map<const CBlockObj*, const CBlockObj*> m_origin;
    std::vector<CBlockObj*> m_messageTexts;
    std::vector<CBlockObj*> m_ors;
    std::unordered_set<const CBlockObj*> m_forgotten;
    std::unordered_set<const CConnectLineObj*> m_deletedLines;
    // The inputs whose network is being converted, to stop at a wiring loop.
    std::set<std::pair<const CBlockObj*, int>> m_converting;
    // Blocks whose visited flag or input marks the current net search set.
    std::vector<CBlockObj*> m_touched;
    // Per driver, the drivers of the inputs its output feeds, while no line is added to the nets.
    std::unordered_map<const CBlockObj*, std::vector<const CBlockObj*>> m_driversBeside;
    QString m_strError;
};

bool CLadConverter::ConvertLadToFbd(QString* pError) {
    // One undo snapshot for the whole conversion, not one per line.
    RestoreOnExit undoGuard(m_ops.m_bUndoOnConnect);
    m_ops.m_bUndoOnConnect = 0;
    m_editor.CancelConnect();
    m_editor.DeselectAll();

    CopyHardware();
    CreatePowerRail();
    CopyObjects();
    ResolveCopiedReferences();
    CopyLines();
    JoinConnectorPairs();
    IndexDocument();
    FlattenNets();
    DropAnalogContacts();
    ReplaceRailAndUnfedElements();
    bool bOk = ConvertGates();
    if (bOk) {
        InvertRemainingCoils();
        DropLinesAndRail();
        bOk = MakeElements() && WithinDeviceResources();
    }
    if (bOk) {
        ResolveMessageTextFields();
        bOk = LayoutConvertedDiagram();
    }
    if (!bOk) {
        EraseDeletedLines();
        if (pError) *pError = m_strError;
        return false;
    }
    const std::unordered_set<int> ladderConnectors = ConnectorNumbers();
    CConvertedLayout(*this).RebuildLinesFromPins();
    ClearAllMarks();
    if (!EveryInputWired(ladderConnectors)) {
        if (pError) *pError = m_strError;
        return false;
    }

    m_editor.DeselectAll();
    m_editor.m_pCurBlock = nullptr;
    m_editor.m_pCurLine = nullptr;
    // The copied message texts keep the ladder's text numbers.
    m_editor.MsgPriorities().Rebuild(m_doc);
    m_doc.SetModifiedFlag(true);
    m_doc.TakeUndoSnapshot();
    m_ops.Host().UpdateScrollSizes();
    m_ops.Host().InvalidateView();
    return true;
}

// ---- Steps 1 to 5: the copies.

void CLadConverter::CopyHardware() {
    m_doc.m_hardware = m_ladder.m_hardware;
    if (IShellServices* pShell = m_doc.Shell()) pShell->SetSeriesPaneText(m_ladder.m_hardware.strModelName);
}

void CLadConverter::CreatePowerRail() {
    auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
    if (!m_ladder.m_listPowerRail.empty()) {
        pRail->m_nWidth = m_ladder.m_listPowerRail.front()->m_nWidth;
        pRail->m_nHeight = m_ladder.m_listPowerRail.front()->m_nHeight;
    }
    m_doc.m_listPowerRail.clear();
    m_doc.m_listPowerRail.push_back(std::move(pRail));
    m_pRail = m_doc.m_listPowerRail.front().get();
}

void CLadConverter::CopyObjects() {
    const ViewContext ctx = m_editor.MakeContext();
    for (const auto& pSource : m_ladder.m_listObjects) {
        std::unique_ptr<CBlockObj> pCopy;
        if (pSource->m_nType == kTypeConnectorFemale)
            pCopy = std::make_unique<CBlockFemale>(pSource->m_nType, &ctx);
        else if (pSource->m_nType == kTypeConnectorMale)
            pCopy = std::make_unique<CBlockMale>(pSource->m_nType, &ctx);
        else
            pCopy = m_ops.CreateBlockByType(pSource->m_nType);
        if (!pCopy) continue;
        pSource->CopyParamsTo(pCopy.get(), true, m_ladder.HardwareType());
        if (dynamic_cast<IMessageTextFieldArrays*>(pCopy.get())) m_messageTexts.push_back(pCopy.get());
        // Appended unchanged: every copy keeps its number.
        m_doc.m_listObjects.push_back(std::move(pCopy));
        Index(m_doc.m_listObjects.back().get());
    }
}

// The copies still point at blocks of the ladder document: they are looked up
// again by number here. Function blocks are the ones that refer to others;
// the rest are re-resolved too, so that no copy keeps a pointer into the
// ladder document whatever the file held.
void CLadConverter::ResolveCopiedReferences() {
    const int nFieldArrays = m_doc.IsNewerSeries() ? IMessageTextFieldArrays::kFieldArrays : 4;
    for (const auto& p : m_doc.m_listObjects) {
        for (size_t k = 0; k < p->m_pRefBlock.size(); ++k)
            p->m_pRefBlock[k] = p->m_pRefBlock[k] ? Find(p->m_nRefNumber[k]) : nullptr;
        auto* pTexts = dynamic_cast<IMessageTextFieldArrays*>(p.get());
        if (!pTexts) continue;
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i)
            for (const auto& pObject : pTexts->FieldArray(i))
                if (auto* pField = dynamic_cast<CWidget*>(pObject.get()))
                    pField->m_pBlock =
                        i < nFieldArrays && pField->m_pBlock ? Find(pField->m_nNumber) : nullptr;
    }
}

void CLadConverter::CopyLines() {
    for (const auto& pSource : m_ladder.m_listLines) {
        CBlockObj* pSrc = pSource->m_nSrcNumber == -1 ? Rail() : Find(pSource->m_nSrcNumber);
        CBlockObj* pDst = pSource->m_nDstNumber == -1 ? Rail() : Find(pSource->m_nDstNumber);
        // A line to a block the file does not hold has nothing to join.
        if (!pSrc || !pDst) continue;
        auto pLine = std::make_unique<CConnectLineObj>();
        pLine->CopyFrom(pSource.get());
        pLine->m_junctions = pSource->m_junctions;
        pLine->m_pSrc = pSrc;
        pLine->m_pDst = pDst;
        pLine->m_pDoc = &m_doc;
        // A pin slot that disagrees with the lines (a damaged file) follows the lines.
        m_ops.LinkLinePins(*m_doc.AddLine(std::move(pLine)));
    }
}

void CLadConverter::JoinConnectorPairs() {
    std::vector<int> males;
    for (const auto& p : m_doc.m_listObjects)
        if (p->IsKindOfClass("CBlockMale")) males.push_back(p->m_nNumber);
    {
        RestoreOnExit kindGuard(m_doc.m_nDiagramKind);
        m_doc.m_nDiagramKind = DIAGRAM_LAD;
        // By number: a refused join reloads the document, which renews its objects.
        for (int nMale : males) {
            CBlockObj* pMale = m_doc.FindObjectByNumber(nMale);
            if (!pMale || !pMale->IsKindOfClass("CBlockMale")) continue;
            if (m_ops.JoinPair(*pMale, false) != CViewEditOps::JoinOutcome::kRefused) continue;
            // The ladder already holds these connections: a join the connect
            // rules refuse (the ladder's loop search judges a branch that
            // meets another at a coil through pairs as a loop) is made as the
            // ladder has it, or the rebuild would leave the pair half-wired.
            pMale = m_doc.FindObjectByNumber(nMale);
            if (pMale && pMale->IsKindOfClass("CBlockMale")) m_ops.JoinPair(*pMale, true);
        }
    }
    m_editor.DeselectAll();
    m_editor.m_pCurBlock = nullptr;
    m_editor.m_pCurLine = nullptr;
    m_doc.m_nDiagramKind = DIAGRAM_FBD;
}

void CLadConverter::IndexDocument() {
    m_functionBlocks.Forget();
    m_byNumber.clear();
    m_live.clear();
    m_lines.Clear();
    m_messageTexts.clear();
    m_pRail = m_doc.m_listPowerRail.empty() ? nullptr : m_doc.m_listPowerRail.front().get();
    // Until the elements are made every copy has the number of its ladder object.
    std::unordered_map<int, const CBlockObj*> ladderByNumber;
    for (const auto& p : m_ladder.m_listObjects) ladderByNumber.try_emplace(p->m_nNumber, p.get());
    m_origin.clear();
    for (const auto& p : m_doc.m_listObjects) {
        Index(p.get());
        if (dynamic_cast<IMessageTextFieldArrays*>(p.get())) m_messageTexts.push_back(p.get());
        if (const auto it = ladderByNumber.find(p->m_nNumber); it != ladderByNumber.end())
            m_origin[p.get()] = it->second;
    }
    for (const auto& p : m_doc.m_listLines) m_lines.Add(p.get());
}

// ---- Step 7: every input takes a direct line from each block that drives its net.

void CLadConverter::FlattenNets() {
    std::vector<CBlockObj*> blocks;
    for (const auto& p : m_doc.m_listObjects) blocks.push_back(p.get());
    for (CBlockObj* p : blocks)
        for (int i = 0; i < InputCount(*p); ++i)
            if (IsRealSource(*p, i)) FlattenNet(*p, i);
    m_driversBeside.clear();
}

void CLadConverter::FlattenNet(CBlockObj& block, int nPin) {
    // Most inputs (every one on the power rail among them) already carry a
    // line from each driver of their net; the search below would then find
    // nothing to add, and it costs the whole net, for each of its inputs.
    if (NetHasOnlyDirectDrivers(block, nPin)) return;
    block.m_bChanged[nPin] = 1;
    // The block is not marked visited: as a consumer of the net it yields the
    // drivers of its other inputs on the same net (two inputs wired to one
    // contact, one of them fed by another contact as well).
    m_touched.push_back(&block);
    std::vector<CBlockObj*> drivers;
    std::vector<CBlockObj*> consumers;
    for (CConnectLineObj* pLine : LinesOfPin(&block, nPin)) {
        CBlockObj* pDriver = FarEnd(*pLine, &block, nPin);
        if (!pDriver || std::find(drivers.begin(), drivers.end(), pDriver) != drivers.end()) continue;
        pDriver->m_bMarked = 1;
        m_touched.push_back(pDriver);
        drivers.push_back(pDriver);
        for (CConnectLineObj* pOut : LinesOfPin(pDriver, kOutputPin)) {
            int nFarPin = -1;
            CBlockObj* pConsumer = FarEnd(*pOut, pDriver, kOutputPin, &nFarPin);
            if (!pConsumer) continue;
            consumers.push_back(pConsumer);
            if (InRange(nFarPin, 0, kFirstOutputSlot - 1)) {
                pConsumer->m_bChanged[nFarPin] = 1;
                m_touched.push_back(pConsumer);
            }
        }
    }
    CollectNet(drivers, consumers);
    for (CBlockObj* pDriver : drivers)
        if (!pDriver->m_bMarked) ConnectDirect(*pDriver, block, nPin);
    ClearScratchMarks();
}

// Whether the net search from the input would find no driver beyond those
// with a line at the input: each input that these drivers feed (raw, as the
// search marks them) has no driver (Females seen through, as the search
// sees them) outside them. The search then adds no line and leaves no mark.
bool CLadConverter::NetHasOnlyDirectDrivers(const CBlockObj& block, int nPin) {
    std::vector<const CBlockObj*> direct;
    for (CConnectLineObj* pLine : LinesOfPin(&block, nPin))
        if (const CBlockObj* pDriver = FarEnd(*pLine, &block, nPin)) direct.push_back(pDriver);
    const auto isDirect = [&](const CBlockObj* p) {
        return std::find(direct.begin(), direct.end(), p) != direct.end();
    };
    for (const CBlockObj* pDriver : direct)
        for (const CBlockObj* pBeside : DriversBeside(*pDriver))
            if (!isDirect(pBeside)) return false;
    return true;
}

const std::vector<const CBlockObj*>& CLadConverter::DriversBeside(const CBlockObj& driver) {
    const auto [it, bNew] = m_driversBeside.try_emplace(&driver);
    if (!bNew) return it->second;
    std::unordered_set<const CBlockObj*> seen;
    for (CConnectLineObj* pOut : LinesOfPin(&driver, kOutputPin)) {
        int nFarPin = -1;
        CBlockObj* pConsumer = FarEnd(*pOut, &driver, kOutputPin, &nFarPin);
        if (!pConsumer || !InRange(nFarPin, 0, kFirstOutputSlot - 1) || !IsRealSource(*pConsumer, nFarPin))
            continue;
        for (CConnectLineObj* pLine : LinesOfPin(pConsumer, nFarPin))
            if (const CBlockObj* pOther = BeyondFemale(FarEnd(*pLine, pConsumer, nFarPin)))
                if (seen.insert(pOther).second) it->second.push_back(pOther);
    }
    return it->second;
}

// A Female stands for the source of the line into its Male.
CBlockObj* CLadConverter::BeyondFemale(CBlockObj* pDriver) const {
    if (!pDriver || !pDriver->IsKindOfClass("CBlockFemale")) return pDriver;
    CBlockObj* pMale = Find(pDriver->m_nNumber - 2000);
    const CConnectLineObj* pInto = LineIntoConnector(pMale);
    return pInto ? FarEnd(*pInto, pMale, pInto->m_nDstPin) : nullptr;
}

void CLadConverter::CollectNet(std::vector<CBlockObj*>& drivers, std::vector<CBlockObj*>& consumers) {
    std::unordered_set<const CBlockObj*> known(drivers.begin(), drivers.end());
    for (size_t k = 0; k < consumers.size(); ++k) {
        CBlockObj& consumer = *consumers[k];
        if (consumer.m_bMarked) continue;
        for (int j = 0; j < InputCount(consumer); ++j) {
            if (!consumer.m_bChanged[j] || !IsRealSource(consumer, j)) continue;
            for (CConnectLineObj* pLine : LinesOfPin(&consumer, j)) {
                CBlockObj* pDriver = BeyondFemale(FarEnd(*pLine, &consumer, j));
                if (!pDriver || !known.insert(pDriver).second) continue;
                drivers.push_back(pDriver);
                for (CConnectLineObj* pOut : LinesOfPin(pDriver, kOutputPin)) {
                    int nFarPin = -1;
                    CBlockObj* pNext = FarEnd(*pOut, pDriver, kOutputPin, &nFarPin);
                    // A Male stands for the consumer of the line into its Female.
                    if (pNext && pNext->IsKindOfClass("CBlockMale")) {
                        CBlockObj* pFemale = Find(pNext->m_nNumber + 2000);
                        const CConnectLineObj* pInto = LineIntoConnector(pFemale);
                        pNext = pInto ? FarEnd(*pInto, pFemale, pInto->m_nDstPin, &nFarPin) : nullptr;
                    }
                    if (!pNext) continue;
                    consumers.push_back(pNext);
                    if (InRange(nFarPin, 0, kFirstOutputSlot - 1)) {
                        pNext->m_bChanged[nFarPin] = 1;
                        m_touched.push_back(pNext);
                    }
                }
            }
        }
        consumer.m_bMarked = 1;
        m_touched.push_back(&consumer);
    }
}

// A new line from the driver to the input, drawn as the connect mode draws
// one: from the power rail at the input's height while the document counts
// as a ladder diagram, otherwise from the driver's output pin.
void CLadConverter::ConnectDirect(CBlockObj& driver, CBlockObj& block, int nPin) {
    // The nets change: what their drivers feed is looked at afresh.
    m_driversBeside.clear();
    const size_t nLines = m_doc.m_listLines.size();
    m_editor.m_nVerdict = 0;
    const QPoint ptInput = PinCentre(&block, nPin);
    if (&driver == Rail()) {
        RestoreOnExit kindGuard(m_doc.m_nDiagramKind);
        m_doc.m_nDiagramKind = DIAGRAM_LAD;
        m_ops.ConnectStep(QPoint(driver.m_ptPos.x(), ptInput.y()), nullptr, -1, false);
        if (m_editor.m_nConnectStep != 0) m_ops.ConnectStep(ptInput, &block, nPin, true);
    } else {
        m_ops.ConnectStep(PinCentre(&driver, kOutputPin), &driver, kOutputPin, true);
        if (m_editor.m_nConnectStep != 0) m_ops.ConnectStep(ptInput, &block, nPin, true);
    }
    if (m_editor.m_nConnectStep != 0) m_editor.CancelConnect();
    m_editor.m_nVerdict = 0;
    if (m_doc.m_listLines.size() > nLines) m_lines.Add(m_doc.m_listLines.back().get());
}

// ---- Step 8: analog contacts read their operand, not a rung.

void CLadConverter::DropAnalogContacts() {
    std::vector<CBlockObj*> contacts;
    for (const auto& p : m_doc.m_listObjects)
        if (p->m_nType == kAnalogContact) contacts.push_back(p.get());
    for (CBlockObj* p : contacts) {
        if (!IsLive(p)) continue;
        m_pDropRoot = p;
        DropAnalogContactInputs(*p);
        p->m_nSource[0] = SLOT_OPEN;
    }
    m_pDropRoot = nullptr;
}

void CLadConverter::DropAnalogContactInputs(CBlockObj& block) {
    for (CConnectLineObj* pLine : LinesOfPin(&block, 0)) {
        if (!m_lines.Contains(pLine)) continue;
        CBlockObj* pFar = FarEnd(*pLine, &block, 0);
        // A block that feeds only this input goes with it, and so does its own input network.
        const bool bOnlyHere = pFar && pFar != Rail() && pFar != &block && pFar != m_pDropRoot &&
                               m_lines.CountLinesOfPin(pFar, kOutputPin) == 1;
        DeleteLine(pLine);
        if (!bOnlyHere || !IsLive(pFar)) continue;
        DropAnalogContactInputs(*pFar);
        DeleteBlock(*pFar);
    }
}

// ---- Step 9: the power rail becomes a status High block, unfed contacts status Low.

CBlockObj* CLadConverter::High(const CBlockObj& near) {
    if (!m_pHigh || !IsLive(m_pHigh)) {
        m_pHigh = nullptr;
        for (const auto& p : m_doc.m_listObjects)
            if (p->IsKindOfClass("CBlockHigh")) {
                m_pHigh = p.get();
                break;
            }
        if (!m_pHigh) m_pHigh = AddBlock(kHigh);
    }
    if (m_pHigh && (m_pHigh->m_ptPos.x() < 0 || m_pHigh->m_ptPos.y() < 0)) {
        m_pHigh->m_ptPos = QPoint(Rail()->m_ptPos.x(), near.m_ptPos.y());
        m_pHigh->m_ptOrigPos = m_pHigh->m_ptPos;
    }
    return m_pHigh;
}

void CLadConverter::ReplaceRailAndUnfedElements() {
    std::vector<CBlockObj*> blocks;
    for (const auto& p : m_doc.m_listObjects) blocks.push_back(p.get());
    const auto railLines = [this](CBlockObj& block, int nPin) {
        std::vector<CConnectLineObj*> lines;
        for (CConnectLineObj* pLine : LinesOfPin(&block, nPin))
            if (FarEnd(*pLine, &block, nPin) == Rail()) lines.push_back(pLine);
        return lines;
    };
    const auto feedFromHigh = [&](CBlockObj& block) {
        for (CConnectLineObj* pLine : railLines(block, 0)) {
            DeleteLine(pLine);
            if (CBlockObj* pHigh = High(block)) AddLine(*pHigh, kOutputPin, block, 0);
        }
    };
    for (CBlockObj* p : blocks) {
        if (!IsLive(p)) continue;
        CBlockObj& block = *p;
        const std::vector<CConnectLineObj*> inputLines = LinesOfPin(&block, 0);
        const size_t nLines = inputLines.size();
        const bool bFedByRail = nLines == 1 && FarEnd(*inputLines.front(), &block, 0) == Rail();
        switch (block.m_nType) {
            case kMake:
            case kBreak:
                if (nLines == 0) {
                    CBlockObj* pLow = AddBlock(kLow);
                    if (!pLow) break;
                    pLow->m_ptPos = block.m_ptPos;
                    pLow->m_ptOrigPos = block.m_ptPos;
                    for (CConnectLineObj* pLine : LinesOfPin(&block, kOutputPin))
                        MoveLineEnd(*pLine, &block, kOutputPin, *pLow);
                    DeleteBlock(block);
                } else if (nLines >= 2) {
                    feedFromHigh(block);
                } else if (block.m_nType == kBreak && bFedByRail) {
                    // A closed break contact on the rail only inverts: its number decides later.
                    DeleteLine(inputLines.front());
                    if (LinesOfPin(&block, kOutputPin).empty()) block.m_nType = kMake;
                }
                break;
            case kCoil:
                feedFromHigh(block);
                break;
            case kInvertedCoil:
                if (nLines == 0 || bFedByRail) {
                    CBlockObj* pNot = AddBlock(kNot);
                    if (!pNot) break;
                    if (bFedByRail) {
                        DeleteLine(inputLines.front());
                        if (CBlockObj* pHigh = High(block)) {
                            pNot->m_nSource[0] = pHigh->m_nNumber;
                            pHigh->m_nSource[kOutputPin] = pNot->m_nNumber;
                        }
                    }
                    pNot->m_nSource[kOutputPin] = block.m_nNumber;
                    block.m_nSource[0] = pNot->m_nNumber;
                    block.m_nType = kCoil;
                } else if (nLines >= 2) {
                    feedFromHigh(block);
                }
                break;
            default:
                if (CDorvaDoc::ClassifyTypeCode(block.m_nType) != TYPE_FUNCTION_BLOCK) break;
                for (int i = 0; i < InputCount(block); ++i)
                    for (CConnectLineObj* pLine : railLines(block, i))
                        if (CBlockObj* pHigh = High(block)) MoveLineEnd(*pLine, Rail(), kOutputPin, *pHigh);
                break;
        }
    }
}

// ---- Step 10: the line networks become gates.

std::vector<CBlockObj*> CLadConverter::CollectOpenOutputs() {
    std::vector<CBlockObj*> open;
    for (const auto& p : m_doc.m_listObjects) {
        if (p->m_nSource[kOutputPin] != 0) continue;
        open.push_back(p.get());
        if (IsContact(p->m_nType)) continue;
        for (int i = 0; i < InputCount(*p); ++i)
            if (p->m_nSource[i] != SLOT_OPEN) p->m_bChanged[i] = 1;
    }
    return open;
}

bool CLadConverter::ConvertGates() {
    for (CBlockObj* p : CollectOpenOutputs())
        for (int i = 0; i < InputCount(*p); ++i)
            if (IsRealSource(*p, i) && !ConvertInputNetwork(*p, i)) return false;
    return true;
}

bool CLadConverter::ConvertInputNetwork(CBlockObj& block, int nPin) {
    // Arriving at an input whose network is being converted means the wiring runs in a circle.
    const auto key = std::make_pair(static_cast<const CBlockObj*>(&block), nPin);
    if (!m_converting.insert(key).second) return Refuse(block);
    bool bOk = true;
    // Parallel lines become an OR gate first, then the single line is put in series.
    for (int nPass = 0; nPass < 2 && bOk; ++nPass) {
        std::vector<CConnectLineObj*> lines = LinesOfPin(&block, nPin);
        if (lines.empty()) break;
        bool bRail = false;
        for (CConnectLineObj* pLine : lines) {
            CBlockObj* pFar = FarEnd(*pLine, &block, nPin);
            if (!pFar) continue;
            if (pFar == Rail()) {
                bRail = true;
                break;
            }
            if (IsGate(pFar->m_nType)) break;
            for (int j = 0; j < InputCount(*pFar) && bOk; ++j)
                if (IsRealSource(*pFar, j)) bOk = ConvertInputNetwork(*pFar, j);
            if (!bOk) break;
        }
        if (bRail || !bOk) break;
        lines = LinesOfPin(&block, nPin);
        if (lines.size() == 1) {
            PutInSeries(block, nPin, *lines.front());
            break;
        }
        if (lines.empty()) break;
        PutInParallel(lines, block, nPin);
    }
    m_converting.erase(key);
    return bOk;
}

void CLadConverter::PutInSeries(CBlockObj& block, int nPin, CConnectLineObj& line) {
    if (block.m_bChanged[nPin]) {
        // A block of the open-output list keeps its one driver.
        block.m_bChanged[nPin] = 0;
        return;
    }
    CBlockObj* pDriver = FarEnd(line, &block, nPin);
    if (!pDriver) return;
    int nOpen = -1;
    if (pDriver->m_nType == kAnd && m_lines.CountLinesOfPin(pDriver, kOutputPin) == 1)
        for (int i = 0; i < InputCount(*pDriver) && nOpen < 0; ++i)
            if (pDriver->m_nSource[i] == SLOT_OPEN) nOpen = i;
    if (nOpen >= 0) {
        // The AND in front takes the block as its next input.
        if (block.m_nSource[kOutputPin] != 0) {
            block.m_nSource[0] = SLOT_OPEN;
            block.m_nSource[kOutputPin] = pDriver->m_nNumber;
            pDriver->m_nSource[nOpen] = block.m_nNumber;
            DeleteLine(&line);
            for (CConnectLineObj* pOut : LinesOfPin(&block, kOutputPin))
                MoveLineEnd(*pOut, &block, kOutputPin, *pDriver);
        } else {
            block.m_nSource[nPin] = SLOT_OPEN;
            block.m_nSource[kOutputPin] = pDriver->m_nNumber;
            pDriver->m_nSource[nOpen] = block.m_nNumber;
            pDriver->m_nSource[kOutputPin] = 0;
        }
        return;
    }
    CBlockObj* pAnd = AddBlock(kAnd);
    if (!pAnd) return;
    for (CConnectLineObj* pOut : LinesOfPin(&block, kOutputPin))
        MoveLineEnd(*pOut, &block, kOutputPin, *pAnd);
    pAnd->m_nSource[0] = pDriver->m_nNumber;
    pAnd->m_nSource[1] = block.m_nNumber;
    if (!pDriver->IsKindOfClass("CBlockLogic")) pDriver->m_nSource[0] = SLOT_OPEN;
    pDriver->m_nSource[kOutputPin] = pAnd->m_nNumber;
    block.m_nSource[kOutputPin] = pAnd->m_nNumber;
    block.m_nSource[0] = SLOT_OPEN;
}

void CLadConverter::PutInParallel(const std::vector<CConnectLineObj*>& lines, CBlockObj& block, int nPin) {
    std::vector<CBlockObj*> drivers;
    int nLastDriverPin = -1;
    for (CConnectLineObj* pLine : lines) drivers.push_back(FarEnd(*pLine, &block, nPin, &nLastDriverPin));
    if (std::find(drivers.begin(), drivers.end(), nullptr) != drivers.end()) return;
    CBlockObj* pOr = FindMatchingOr(drivers);
    if (!pOr) {
        // Four drivers to an OR; each further OR takes the one before and up to three more.
        size_t k = 0;
        while (k < drivers.size()) {
            CBlockObj* pNext = AddBlock(kOr);
            if (!pNext) return;
            m_ors.push_back(pNext);
            int nInput = 0;
            if (pOr) {
                pNext->m_nSource[nInput++] = pOr->m_nNumber;
                pOr->m_nSource[kOutputPin] = pNext->m_nNumber;
            }
            for (; nInput < 4 && k < drivers.size(); ++nInput, ++k) {
                pNext->m_nSource[nInput] = drivers[k]->m_nNumber;
                drivers[k]->m_nSource[kOutputPin] = pNext->m_nNumber;
            }
            pOr = pNext;
        }
    }
    MoveLineEnd(*lines.back(), drivers.back(), nLastDriverPin, *pOr);
    for (size_t k = 0; k + 1 < lines.size(); ++k) DeleteLine(lines[k]);
}

CBlockObj* CLadConverter::FindMatchingOr(const std::vector<CBlockObj*>& drivers) const {
    const int n = static_cast<int>(drivers.size());
    for (CBlockObj* pOr : m_ors) {
        if (!IsLive(pOr)) continue;
        int nFirstOpen = InputCount(*pOr);
        for (int i = 0; i < InputCount(*pOr); ++i)
            if (pOr->m_nSource[i] == SLOT_OPEN) {
                nFirstOpen = i;
                break;
            }
        if (nFirstOpen != n) continue;
        const bool bAll = std::all_of(drivers.begin(), drivers.end(), [&](const CBlockObj* pDriver) {
            return std::find(pOr->m_nSource.begin(), pOr->m_nSource.begin() + n, pDriver->m_nNumber) !=
                   pOr->m_nSource.begin() + n;
        });
        if (bAll) return pOr;
    }
    return nullptr;
}

// ---- Steps 11 and 12.

void CLadConverter::InvertRemainingCoils() {
    std::vector<CBlockObj*> coils;
    for (const auto& p : m_doc.m_listObjects)
        if (p->m_nType == kInvertedCoil) coils.push_back(p.get());
    for (CBlockObj* pCoil : coils) {
        CBlockObj* pNot = AddBlock(kNot);
        if (!pNot) continue;
        // The coil's operand is the number it will have as an output element.
        pNot->m_nSource[kOutputPin] = pCoil->m_nOperand;
        pCoil->m_nSource[0] = pNot->m_nNumber;
        pCoil->m_nType = kCoil;
        for (CConnectLineObj* pLine : LinesOfPin(pCoil, 0)) MoveLineEnd(*pLine, pCoil, 0, *pNot);
    }
}

void CLadConverter::DropLinesAndRail() {
    m_lines.Clear();
    m_deletedLines.clear();
    m_doc.m_listLines.clear();
    m_doc.m_listPowerRail.clear();
    m_pRail = nullptr;
}

// ---- Step 13: contacts and coils become I/O elements.

bool CLadConverter::MakeElements() {
    std::vector<CBlockObj*> contacts;
    std::vector<CBlockObj*> blocks;
    for (const auto& p : m_doc.m_listObjects) {
        CBlockObj& block = *p;
        if ((block.m_nType == kMake || block.m_nType == kBreak) && InRange(block.m_nOperand, 21000, 21767)) {
            if (const CBlockObj* pCoil = Find(block.m_nOperand)) block.m_nOperand = pCoil->m_nOperand;
        } else if (block.m_nType == kAnalogContact && InRange(block.m_nOperand, 22000, 22543)) {
            if (const CBlockObj* pOut = Find(block.m_nOperand)) block.m_nOperand = pOut->m_nOperand;
        }
        if (IsContact(block.m_nType))
            contacts.push_back(&block);
        else if (block.m_nType != kLow && block.m_nType != kHigh)
            blocks.push_back(&block);
    }

    // The inputs the contacts drive read the contacts' operands; a break contact inverts its input.
    std::unordered_map<int, std::vector<std::pair<CBlockObj*, int>>> readers;
    for (CBlockObj* p : blocks)
        for (int i = 0; i < InputCount(*p); ++i)
            if (IsRealSource(*p, i)) readers[p->m_nSource[i]].emplace_back(p, i);
    for (CBlockObj* pContact : contacts) {
        const int nOperand = pContact->m_nOperand;
        if (pContact->m_nSource[kOutputPin] != 0) {
            const bool bBreak = InRange(pContact->m_nNumber, 15000, 17559);
            for (auto [pReader, nInput] : readers[pContact->m_nNumber]) {
                if (pReader->m_bChanged[nInput]) continue;
                pReader->m_nSource[nInput] = nOperand;
                pReader->m_bChanged[nInput] = 1;
                if (bBreak) pReader->m_bInvert[nInput] = 1;
            }
        }
        // A contact that feeds nothing still names its operand, not a ladder element number.
        Renumber(*pContact, nOperand);
        pContact->m_nOperand = IndexInRange(nOperand);
    }
    for (CBlockObj* p : blocks) {
        std::fill(p->m_bChanged.begin(), p->m_bChanged.begin() + kFirstOutputSlot, 0);
        if (!IsCoil(p->m_nType)) continue;
        const int nOperand = p->m_nOperand;
        Renumber(*p, nOperand);
        p->m_nOperand = IndexInRange(nOperand);
    }
    // The document finds its objects by number: its index follows the numbers written here.
    m_doc.m_listObjects.Reindex();
    // The contacts leave the list before the coils' gates are numbered.
    bool bReplaced = ReplaceContacts(contacts);
    EraseForgottenBlocks();
    bReplaced = bReplaced && ReplaceCoils(blocks);
    EraseForgottenBlocks();
    m_doc.m_listObjects.Reindex();
    return bReplaced;
}

bool CLadConverter::ReplaceContacts(const std::vector<CBlockObj*>& contacts) {
    for (CBlockObj* pContact : contacts) {
        const int nType = pContact->m_nType;
        const int nNumber = pContact->m_nNumber;
        const int nOperand = pContact->m_nOperand;
        const int nFeeds = pContact->m_nSource[kOutputPin];
        const int nElementType = nType == kAnalogContact ? 608 : ContactElementType(nNumber);
        // A contact whose operand names no element and lies in no input range
        // has nothing to become; one that names a function block without an
        // output has nothing to read, and its line could only end open.
        const std::vector<CBlockObj*>& named = m_byNumber[nNumber];
        const bool bNamesBlock = std::any_of(named.begin(), named.end(), [pContact](const CBlockObj* p) {
            return p != pContact && (IsCoil(p->m_nType) || p->m_nOutputCount > 0);
        });
        if (nElementType == 0 && !bNamesBlock) return Refuse(*pContact);
        ForgetBlock(*pContact);
        if (Find(nNumber)) continue;
        CBlockObj* pElement = AddNumberedBlock(nElementType, nNumber);
        if (!pElement) continue;
        pElement->m_nOperand = nOperand;
        pElement->m_nSource[kOutputPin] = nFeeds;
    }
    return true;
}

bool CLadConverter::ReplaceCoils(const std::vector<CBlockObj*>& blocks) {
    std::unordered_set<const CBlockObj*> open;
    for (CBlockObj* p : CollectOpenOutputs()) open.insert(p);
    for (CBlockObj* p : blocks)
        for (int i = 0; i < InputCount(*p); ++i)
            if (IsRealSource(*p, i))
                if (CBlockObj* pDriver = Find(p->m_nSource[i]); pDriver && open.count(pDriver))
                    pDriver->m_nSource[kOutputPin] = p->m_nNumber;

    for (CBlockObj* pCoil : blocks) {
        if (!IsCoil(pCoil->m_nType)) continue;
        const int nElementType = CoilElementType(pCoil->m_nType, pCoil->m_nNumber);
        if (nElementType == 0) return Refuse(*pCoil);
        const int nNumber = pCoil->m_nNumber;
        const int nOperand = pCoil->m_nOperand;
        const int nDriver = pCoil->m_nSource[0];
        const bool bInverted = pCoil->m_bInvert[0] != 0;
        // A coil that is replaced has an output's number, never a function block's.
        ForgetBlock(*pCoil);
        if (const CBlockObj* pExisting = Find(nNumber);
            pExisting && pExisting->IsKindOfAnyClass({"CBlockOut", "CBlockAnalogOut"}))
            continue;
        CBlockObj* pElement = AddNumberedBlock(nElementType, nNumber);
        if (!pElement) continue;
        pElement->m_nOperand = nOperand;
        pElement->m_nSource[0] = nDriver;
        if (!bInverted) continue;
        CBlockObj* pNot = AddBlock(kNot);
        if (!pNot) continue;
        if (CBlockObj* pDriver = Find(nDriver)) pDriver->m_nSource[kOutputPin] = pNot->m_nNumber;
        pNot->m_nSource[0] = nDriver;
        pNot->m_nSource[kOutputPin] = pElement->m_nNumber;
        pElement->m_nSource[0] = pNot->m_nNumber;
    }
    return true;
}

// ---- Step 14: message-text fields find their blocks among the new elements.

void CLadConverter::ResolveMessageTextFields() {
    if (!m_doc.IsNewerSeries()) return;
    for (CBlockObj* pText : m_messageTexts) {
        if (!IsLive(pText)) continue;
        auto* pTexts = dynamic_cast<IMessageTextFieldArrays*>(pText);
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) {
            auto& fields = pTexts->FieldArray(i);
            for (size_t k = fields.size(); k-- > 0;) {
                auto* pField = dynamic_cast<CWidget*>(fields[k].get());
                if (!pField || pField->m_pBlock) continue;
                pField->m_pBlock = Find(pField->m_nNumber);
                if (!pField->m_pBlock && pField->m_nKind != WIDGET_GRAPH)
                    fields.erase(fields.begin() + long(k));
            }
        }
    }
}

// ---- Step 15: layout on a grid of columns from the sinks leftwards, spread for what the
// blocks draw (CConvertedLayout), and the lines.

bool CLadConverter::LayoutConvertedDiagram() {
    if (CConvertedLayout(*this).LayoutConvertedDiagram()) return true;
    m_strError = ConversionTooManyPagesText();
    return false;
}

bool CLadConverter::WithinDeviceResources() {
    // The gates the conversion adds count as placed blocks: a diagram the
    // device cannot hold is refused here, as a paste beyond it is, and not
    // left for the download to fail on.
    if (m_doc.CountFunctionBlocks() > PlaceLimits::kMaxFunctionBlocks) {
        const QString strFormat =
            m_ops.Text(PlaceLimits::kStrBlockCount, PlaceLimits::EnglishText(PlaceLimits::kStrBlockCount));
        m_strError = PlaceLimits::BlockCountText(strFormat);
        return false;
    }
    if (m_doc.GetCodeSize() > PlaceLimits::kCodeMemoryBound) {
        m_strError =
            m_ops.Text(PlaceLimits::kStrNoResources, PlaceLimits::EnglishText(PlaceLimits::kStrNoResources));
        return false;
    }
    return true;
}

std::unordered_set<int> CLadConverter::ConnectorNumbers() const {
    std::unordered_set<int> numbers;
    for (const auto& p : m_doc.m_listObjects)
        if (p->IsKindOfAnyClass({"CBlockMale", "CBlockFemale"})) numbers.insert(p->m_nNumber);
    return numbers;
}

bool CLadConverter::EveryInputWired(const std::unordered_set<int>& ladderConnectors) {
    // The lines at each pin, and into each connector, indexed once.
    CWiringPass pass(m_doc);
    for (const auto& p : m_doc.m_listObjects) {
        for (int i = 0; i < InputCount(*p); ++i) {
            if (!IsRealSource(*p, i)) continue;
            const CBlockObj* pSource = m_doc.FindObjectByNumber(p->m_nSource[i]);
            // A number that names no block is no source: there is nothing to draw from.
            if (!pSource) continue;
            bool bWhole = pass.CountLinesOfPin(p.get(), i) > 0;
            // A pair the ladder held as it was is the ladder's own; one the rebuild cut must be whole.
            if (bWhole && pSource->IsKindOfClass("CBlockFemale") &&
                !ladderConnectors.count(pSource->m_nNumber))
                bWhole = IsPairWhole(m_doc, *pSource, &pass);
            if (bWhole) continue;
            m_strError = m_ops.Text(kStrLadConvertInputOpen, LadConvertInputOpenEnglishText())
                             .arg(i + 1)
                             .arg(m_doc.FormatOperandName(p.get()));
            return false;
        }
    }
    return true;
}

// ---- Blocks by number.

CBlockObj* CLadConverter::Find(int nNumber) const {
    const auto it = m_byNumber.find(nNumber);
    return it == m_byNumber.end() || it->second.empty() ? nullptr : it->second.front();
}

void CLadConverter::Index(CBlockObj* pBlock) {
    m_byNumber[pBlock->m_nNumber].push_back(pBlock);
    m_live.insert(pBlock);
}

void CLadConverter::Unindex(CBlockObj* pBlock) {
    if (auto it = m_byNumber.find(pBlock->m_nNumber); it != m_byNumber.end()) std::erase(it->second, pBlock);
    m_live.erase(pBlock);
}

void CLadConverter::Renumber(CBlockObj& block, int nNumber) {
    Unindex(&block);
    m_functionBlocks.Renumbered(block.m_nNumber, nNumber);
    block.m_nNumber = nNumber;
    Index(&block);
}

// ---- Editing the new document.

CBlockObj* CLadConverter::AddBlock(int nType) {
    // A gate is no element: it takes the number AddObject would give it, the
    // one after the function blocks in the list, from the kept count.
    if (IsGate(nType)) return AddNumberedBlock(nType, kFirstFunctionBlock + m_functionBlocks.Count());
    CBlockObj* pBlock = m_doc.AddObject(m_ops.CreateBlockByType(nType));
    if (!pBlock) return nullptr;
    m_functionBlocks.Added(pBlock->m_nNumber);
    Index(pBlock);
    return pBlock;
}

CBlockObj* CLadConverter::AddNumberedBlock(int nType, int nNumber) {
    std::unique_ptr<CBlockObj> pNew = m_ops.CreateBlockByType(nType);
    if (!pNew) return nullptr;
    pNew->m_nNumber = nNumber;
    CBlockObj* pBlock = m_doc.m_listObjects.emplace_back(std::move(pNew)).get();
    m_doc.SetModifiedFlag(true);
    m_functionBlocks.Added(nNumber);
    Index(pBlock);
    return pBlock;
}

void CLadConverter::DeleteBlock(CBlockObj& block) {
    ForgetBlock(block);
    m_forgotten.erase(&block);
    auto& list = m_doc.m_listObjects;
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &block; });
    if (it == list.end()) return;
    m_functionBlocks.Erased(block.m_nNumber);
    list.erase(it);
}

void CLadConverter::ForgetBlock(CBlockObj& block) {
    std::vector<CConnectLineObj*> lines = m_lines.LinesOfBlock(&block);
    for (CConnectLineObj* pLine : lines) DeleteLine(pLine);
    Unindex(&block);
    m_origin.erase(&block);
    // Nothing may keep pointing at it: references and message-text fields find their block by number later.
    if (InRange(block.m_nNumber, 9000, 10999))
        for (const auto& p : m_doc.m_listObjects)
            for (CBlockObj*& pRef : p->m_pRefBlock)
                if (pRef == &block) pRef = nullptr;
    for (CBlockObj* pText : m_messageTexts) {
        if (!IsLive(pText)) continue;
        auto* pTexts = dynamic_cast<IMessageTextFieldArrays*>(pText);
        for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i)
            for (const auto& pObject : pTexts->FieldArray(i))
                if (auto* pField = dynamic_cast<CWidget*>(pObject.get());
                    pField && pField->m_pBlock == &block)
                    pField->m_pBlock = nullptr;
    }
    if (m_pHigh == &block) m_pHigh = nullptr;
    m_forgotten.insert(&block);
}

void CLadConverter::EraseForgottenBlocks() {
    if (m_forgotten.empty()) return;
    m_doc.m_listObjects.EraseIf([&](const auto& p) {
        if (!m_forgotten.count(p.get())) return false;
        m_functionBlocks.Erased(p->m_nNumber);
        return true;
    });
    m_forgotten.clear();
}

CConnectLineObj* CLadConverter::AddLine(CBlockObj& src, int nSrcPin, CBlockObj& dst, int nDstPin) {
    auto pNew = std::make_unique<CConnectLineObj>();
    pNew->m_pSrc = &src;
    pNew->m_pDst = &dst;
    pNew->m_nSrcPin = nSrcPin;
    pNew->m_nDstPin = nDstPin;
    pNew->m_nSrcNumber = src.m_nNumber;
    pNew->m_nDstNumber = dst.m_nNumber;
    pNew->m_ptStart = PinCentre(&src, nSrcPin);
    pNew->m_ptEnd = PinCentre(&dst, nDstPin);
    pNew->m_route = {pNew->m_ptStart, pNew->m_ptEnd};
    pNew->m_pDoc = &m_doc;
    CConnectLineObj* pLine = m_doc.AddLine(std::move(pNew));
    m_lines.Add(pLine);
    m_ops.LinkLinePins(*pLine);
    return pLine;
}

void CLadConverter::DeleteLine(CConnectLineObj* pLine) {
    if (!m_lines.Contains(pLine)) return;
    m_lines.Remove(pLine);
    m_deletedLines.insert(pLine);
}

void CLadConverter::EraseDeletedLines() {
    if (m_deletedLines.empty()) return;
    std::erase_if(m_doc.m_listLines, [&](const auto& p) { return m_deletedLines.count(p.get()) != 0; });
    m_deletedLines.clear();
    m_doc.SetModifiedFlag(true);
}

void CLadConverter::MoveLineEnd(CConnectLineObj& line, const CBlockObj* pOld, int nPin, CBlockObj& pNew) {
    m_lines.Detach(&line);
    // The rail has no pins of its own: its end is the one at the rail.
    const bool bAnyPin = pOld && pOld == Rail();
    if (line.m_pSrc == pOld && (line.m_nSrcPin == nPin || bAnyPin)) {
        line.m_pSrc = &pNew;
        line.m_nSrcNumber = pNew.m_nNumber;
    } else if (line.m_pDst == pOld && (line.m_nDstPin == nPin || bAnyPin)) {
        line.m_pDst = &pNew;
        line.m_nDstNumber = pNew.m_nNumber;
    }
    m_lines.Attach(&line);
    m_ops.LinkLinePins(line);
}

CBlockObj* CLadConverter::FarEnd(const CConnectLineObj& line, const CBlockObj* pBlock, int nPin,
                                 int* pFarPin) {
    const bool bAtFirst = line.m_pSrc == pBlock && line.m_nSrcPin == nPin;
    if (pFarPin) *pFarPin = bAtFirst ? line.m_nDstPin : line.m_nSrcPin;
    return bAtFirst ? line.m_pDst : line.m_pSrc;
}

CConnectLineObj* CLadConverter::LineIntoConnector(const CBlockObj* pConnector) const {
    if (!pConnector) return nullptr;
    for (CConnectLineObj* pLine : m_lines.LinesOfBlock(pConnector))
        if (pLine->m_pDst == pConnector) return pLine;
    return nullptr;
}

QPoint CLadConverter::PinCentre(const CBlockObj* pBlock, int nPin) const {
    return ::PinCentre(m_doc, pBlock, nPin).value_or(QPoint());
}

void CLadConverter::ClearAllMarks() {
    for (const auto& p : m_doc.m_listObjects) m_touched.push_back(p.get());
    ClearScratchMarks();
}

void CLadConverter::ClearScratchMarks() {
    for (CBlockObj* p : m_touched) {
        if (!IsLive(p) && p != Rail()) continue;
        p->m_bMarked = 0;
        std::fill(p->m_bChanged.begin(), p->m_bChanged.end(), 0);
    }
    m_touched.clear();
}

bool CLadConverter::Refuse(const CBlockObj& element) {
    const auto it = m_origin.find(&element);
    const CBlockObj& named = it != m_origin.end() ? *it->second : element;
    m_strError = m_ops.Text(kStrLadConvertRefused, LadConvertRefusedEnglishText())
                     .arg(m_ladder.FormatOperandName(&named));
    return false;
}

}  // namespace

bool ConvertLadToFbd(CViewEditOps& ops, const CDorvaDoc& ladder, QString* pError) {
    return CLadConverter(ops, ladder).ConvertLadToFbd(pError);
}

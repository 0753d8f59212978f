// Pastes and joins of connector pairs, driven as a user drives the view:
// a paste wires no block to what its original was not wired to (each pasted
// block reads the copy of its own driver, whatever the order of the
// selection and whichever halves of pairs it held), and a Join keeps every
// input its Female fed (each reads the block that fed the Male) or refuses
// with a beep and changes nothing. What an input reads is followed through
// pairs as the device reads it: a Female stands for the block feeding its
// Male. Undo then Redo after each step gives the diagram back.
//
// The randomized suite builds diagrams of gates by clicks, wires them in
// connect mode (fan-out included), cuts lines into pairs by F11 clicks,
// draws further lines from Females, then copies and pastes random
// selections (clicks with Ctrl, or Select All with Ctrl+clicks off) and
// joins random pairs. Replay one sequence with TAMSO_PAIR_SEED=<seed>; run
// more or fewer with TAMSO_PAIR_SEQUENCES=<count>.
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "areainvariantdriver.h"
#include "model/blockmale.h"

namespace {

constexpr QSize kPage(1000, 800);
// Gates with one to four bit inputs and one output.
constexpr int kGates[] = {300, 304, 306, 307};
constexpr int kOut = kFirstOutputSlot;

bool IsConnector(const CBlockObj& b) {
    return b.m_nType == kTypeConnectorMale || b.m_nType == kTypeConnectorFemale;
}

// The block whose output an input reads, through connector pairs: a Female
// reads what feeds the Male numbered 2000 below it. Null for an open input.
const CBlockObj* Driver(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    int nSource = block.m_nSource[size_t(nPin)];
    for (size_t nHops = 0; nHops <= doc.m_listObjects.size(); ++nHops) {
        const CBlockObj* p = nSource >= 100 ? doc.FindObjectByNumber(nSource) : nullptr;
        if (!p || p->m_nType != kTypeConnectorFemale) return p;
        const CBlockObj* pMale = doc.FindObjectByNumber(nSource - kConnectorPartnerOffset);
        if (!pMale || pMale->m_nType != kTypeConnectorMale) return nullptr;
        nSource = pMale->m_nSource[0];
    }
    return nullptr;
}

std::string Name(const CBlockObj* p) {
    if (!p) return "nothing";
    std::ostringstream s;
    s << p->m_nType << " #" << p->m_nNumber << " at " << p->m_ptPos.x() << "," << p->m_ptPos.y();
    return s.str();
}

QPoint Centre(const CBlockObj& b) { return AreaInvariantDriver::BodyCentre(b); }

// A point on the line's longest segment, away from its pins.
QPoint PointOnLine(const CConnectLineObj& line) {
    QPoint ptBest = line.m_route.front();
    int nLongest = -1;
    for (size_t i = 0; i + 1 < line.m_route.size(); ++i) {
        const QPoint d = line.m_route[i + 1] - line.m_route[i];
        if (d.manhattanLength() > nLongest) {
            nLongest = d.manhattanLength();
            ptBest = (line.m_route[i] + line.m_route[i + 1]) / 2;
        }
    }
    return ptBest;
}

// A paste moves the copied blocks as one: the copy of each copied block is
// the pasted block of its type at its place moved by one offset for all.
// Empty when the pasted blocks are not the copied ones so moved.
std::map<const CBlockObj*, const CBlockObj*> CopiesOf(const std::vector<const CBlockObj*>& copied,
                                                      const std::vector<const CBlockObj*>& pasted) {
    if (pasted.empty() || pasted.size() != copied.size()) return {};
    for (const CBlockObj* pFirst : copied) {
        if (pFirst->m_nType != pasted.front()->m_nType) continue;
        const QPoint offset = pasted.front()->m_ptPos - pFirst->m_ptPos;
        std::map<const CBlockObj*, const CBlockObj*> copies;
        for (const CBlockObj* pNew : pasted)
            for (const CBlockObj* pOld : copied)
                if (!copies.count(pOld) && pOld->m_nType == pNew->m_nType &&
                    pOld->m_ptPos + offset == pNew->m_ptPos) {
                    copies[pOld] = pNew;
                    break;
                }
        if (copies.size() == copied.size()) return copies;
    }
    return {};
}

// The copied blocks (not connectors) and the blocks a paste added.
struct PasteRecord {
    std::vector<const CBlockObj*> copied;
    // Per copied block and input: its driver.
    std::map<std::pair<const CBlockObj*, int>, const CBlockObj*> drivers;
};

PasteRecord RecordCopy(const AreaInvariantDriver& d) {
    PasteRecord r;
    for (const CBlockObj* p : d.editor.SelectedBlocks()) {
        if (IsConnector(*p)) continue;
        r.copied.push_back(p);
        for (int i = 0; i < p->m_nInputCount; ++i) r.drivers[{p, i}] = Driver(d.doc, *p, i);
    }
    return r;
}

// Each pasted block reads the copy of its original's driver or nothing,
// never another block; the number of pasted inputs that read a block is
// counted into nWired. Empty when it holds.
std::string PasteBreach(const AreaInvariantDriver& d, const PasteRecord& r, size_t nObjectsBefore,
                        int* pWired = nullptr) {
    std::vector<const CBlockObj*> pasted;
    std::set<const CBlockObj*> added;
    for (size_t k = nObjectsBefore; k < d.doc.m_listObjects.size(); ++k) {
        const CBlockObj* p = d.doc.m_listObjects[k].get();
        added.insert(p);
        if (!IsConnector(*p)) pasted.push_back(p);
    }
    const std::map<const CBlockObj*, const CBlockObj*> copies = CopiesOf(r.copied, pasted);
    if (copies.size() != r.copied.size()) return "the pasted blocks are not the copied ones moved as one";
    for (const auto& [pOriginal, pCopy] : copies) {
        for (int i = 0; i < pOriginal->m_nInputCount; ++i) {
            const CBlockObj* pDriver = r.drivers.at({pOriginal, i});
            const auto it = pDriver ? copies.find(pDriver) : copies.end();
            const CBlockObj* pExpected = it == copies.end() ? nullptr : it->second;
            const CBlockObj* pRead = Driver(d.doc, *pCopy, i);
            if (pRead && pWired) ++*pWired;
            if (pRead && (pRead != pExpected || !added.count(pRead)))
                return "the copy of " + Name(pOriginal) + " reads " + Name(pRead) + " at input " +
                       std::to_string(i) + ", its original reads " + Name(pDriver) + " (copied as " +
                       Name(pExpected) + ")";
        }
    }
    return {};
}

// Undo then Redo gives the diagram back; empty when it does.
std::string UndoRedoBreach(AreaInvariantDriver& d) {
    const QByteArray now = d.doc.StoreFileBytes();
    d.Command(cmd::EditUndo);
    d.Command(cmd::EditRedo);
    return d.doc.StoreFileBytes() == now ? std::string() : "undo then redo gives another diagram";
}

// What a Join of the pair must keep: the Male's driver and the inputs the Female feeds.
struct JoinRecord {
    int nFemale = 0;
    const CBlockObj* pDriver = nullptr;
    std::vector<std::pair<const CBlockObj*, int>> fed;
};

JoinRecord RecordPair(const CDorvaDoc& doc, const CBlockObj& female) {
    JoinRecord r;
    r.nFemale = female.m_nNumber;
    if (const CBlockObj* pMale = doc.FindObjectByNumber(female.m_nNumber - kConnectorPartnerOffset))
        r.pDriver = doc.FindObjectByNumber(pMale->m_nSource[0]);
    for (const auto& p : doc.m_listObjects)
        for (int i = 0; i < p->m_nInputCount; ++i)
            if (p->m_nSource[size_t(i)] == female.m_nNumber) r.fed.emplace_back(p.get(), i);
    return r;
}

// The undo store as a step found it: its current snapshot and that one's file.
struct UndoState {
    int nCurrent = 0;
    std::optional<QByteArray> newest;
};

UndoState UndoStateOf(AreaInvariantDriver& d) {
    const int nCurrent = d.UndoStore().CurrentNumber();
    return {nCurrent, d.SnapshotFile(nCurrent)};
}

// After a Join: the pair is gone and every input it fed reads its driver,
// and the join is one undo step (Undo gives the snapshot before it, Redo
// the join); or nothing changed, no snapshot was taken, and a beep sounded.
// Empty when so.
std::string JoinBreach(AreaInvariantDriver& d, const JoinRecord& r, const QByteArray& before,
                       const UndoState& undoBefore, int nBeepsBefore) {
    const CBlockObj* pFemale = d.doc.FindObjectByNumber(r.nFemale);
    if (pFemale && pFemale->m_nType == kTypeConnectorFemale) {
        if (d.doc.StoreFileBytes() != before) return "a join that left its pair changed the diagram";
        const UndoState undoAfter = UndoStateOf(d);
        if (undoAfter.nCurrent != undoBefore.nCurrent || undoAfter.newest != undoBefore.newest)
            return "a refused join took a snapshot";
        if (d.ui.nBeeps != nBeepsBefore + 1) return "a refused join made no beep";
        return {};
    }
    for (const auto& [pBlock, nPin] : r.fed)
        if (Driver(d.doc, *pBlock, nPin) != r.pDriver)
            return "after the join input " + std::to_string(nPin) + " of " + Name(pBlock) + " reads " +
                   Name(Driver(d.doc, *pBlock, nPin)) + ", the pair's driver was " + Name(r.pDriver);
    const QByteArray joined = d.doc.StoreFileBytes();
    if (d.SnapshotFile(d.UndoStore().CurrentNumber()) != joined) return "the join took no snapshot";
    d.Command(cmd::EditUndo);
    if (d.doc.StoreFileBytes() != undoBefore.newest)
        return "undo after a join gives another diagram than the snapshot before it";
    d.Command(cmd::EditRedo);
    if (d.doc.StoreFileBytes() != joined) return "undo then redo after a join gives another diagram";
    return {};
}

// A click on the connector in select mode; true when it made the connector current.
bool MakeCurrent(AreaInvariantDriver& d, const CBlockObj& connector) {
    d.SelectMode();
    d.Click(Centre(connector));
    return d.editor.m_pCurBlock == &connector;
}

// A line from the block's output to the input, as drawn in connect mode.
void ConnectPins(AreaInvariantDriver& d, const CBlockObj& from, int nFromPin, const CBlockObj& to,
                 int nToPin) {
    const std::optional<QPoint> ptFrom = d.PinPoint(from, nFromPin);
    const std::optional<QPoint> ptTo = d.PinPoint(to, nToPin);
    if (ptFrom && ptTo) d.Connect(*ptFrom, *ptTo);
}

// The line drawn from the output to the input; cut into a pair by a click in cut/join mode.
void Separate(AreaInvariantDriver& d, const CConnectLineObj& line) {
    d.CutJoinMode();
    d.Click(PointOnLine(line));
}

const CConnectLineObj* LineInto(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    for (const auto& p : doc.m_listLines)
        if ((p->m_pDst == &block && p->m_nDstPin == nPin) || (p->m_pSrc == &block && p->m_nSrcPin == nPin))
            return p.get();
    return nullptr;
}

const CBlockObj* OfNumber(const CDorvaDoc& doc, int nNumber) { return doc.FindObjectByNumber(nNumber); }

// ---- The promises

// Lines A1 -> B1 and A2 -> B2 cut into pairs; A1, B1, A2, B2, pair 1's
// Female and pair 2's Male selected (or all, less one Male); Copy, Paste.
TEST(PairEditsTest, ACrossedSelectionOfTwoPairsPastesEachBlockReadingTheCopyOfItsOwnDriver) {
    for (const bool bSelectAll : {false, true}) {
        SCOPED_TRACE(bSelectAll ? "Select All, one Male off" : "clicks");
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* a1 = d.PlaceBlock(300, {100, 100});
        const CBlockObj* b1 = d.PlaceBlock(300, {500, 100});
        const CBlockObj* a2 = d.PlaceBlock(300, {100, 300});
        const CBlockObj* b2 = d.PlaceBlock(300, {500, 300});
        ASSERT_TRUE(a1 && b1 && a2 && b2);
        ConnectPins(d, *a1, kOut, *b1, 0);
        ConnectPins(d, *a2, kOut, *b2, 0);
        ASSERT_EQ(d.doc.m_listLines.size(), 2u);
        Separate(d, *LineInto(d.doc, *b1, 0));
        Separate(d, *LineInto(d.doc, *b2, 0));
        ASSERT_EQ(d.doc.m_listObjects.size(), 8u);
        const CBlockObj* f1 = OfNumber(d.doc, b1->m_nSource[0]);
        const CBlockObj* f2 = OfNumber(d.doc, b2->m_nSource[0]);
        ASSERT_TRUE(f1 && f2 && f1->m_nType == kTypeConnectorFemale && f2->m_nType == kTypeConnectorFemale);
        const CBlockObj* m1 = OfNumber(d.doc, f1->m_nNumber - kConnectorPartnerOffset);
        const CBlockObj* m2 = OfNumber(d.doc, f2->m_nNumber - kConnectorPartnerOffset);
        ASSERT_TRUE(m1 && m2);
        ASSERT_EQ(Driver(d.doc, *b1, 0), a1);
        ASSERT_EQ(Driver(d.doc, *b2, 0), a2);

        d.SelectMode();
        if (bSelectAll) {
            d.Command(cmd::EditSelectAll);
            d.Click(Centre(*m1), true);
        } else {
            d.Click(Centre(*a1));
            for (const CBlockObj* p : {b1, a2, b2, f1, m2}) d.Click(Centre(*p), true);
        }
        ASSERT_EQ(d.editor.SelectedBlocks().size(), bSelectAll ? 7u : 6u);
        d.Command(cmd::EditCopy);
        const PasteRecord record = RecordCopy(d);
        ASSERT_EQ(record.copied.size(), 4u);
        const size_t nBefore = d.doc.m_listObjects.size();
        d.PasteAt({150, 500});
        ASSERT_EQ(d.doc.m_listObjects.size(), 16u);

        // Both pairs travelled whole: the copies of B1 and B2 read, each its own driver's copy.
        int nWired = 0;
        EXPECT_EQ(PasteBreach(d, record, nBefore, &nWired), "");
        EXPECT_EQ(nWired, 2);
        EXPECT_EQ(UndoRedoBreach(d), "");
        EXPECT_EQ(d.ui.TakeTexts(), std::vector<std::string>{});
    }
}

// A Female feeding two gates (the second line drawn from its output in
// connect mode), joined by a click on it in cut/join mode or by the Join
// command: both gates read the pair's driver, in one undo step.
TEST(PairEditsTest, APairWhoseFemaleFeedsTwoGatesJoinedLeavesBothGatesReadingItsDriver) {
    for (const bool bCommand : {false, true}) {
        SCOPED_TRACE(bCommand ? "Join command" : "cut/join click");
        AreaInvariantDriver d(kPage, 1, 1);
        const CBlockObj* a = d.PlaceBlock(300, {100, 100});
        const CBlockObj* b = d.PlaceBlock(300, {500, 100});
        const CBlockObj* c = d.PlaceBlock(304, {500, 300});
        ASSERT_TRUE(a && b && c);
        ConnectPins(d, *a, kOut, *b, 0);
        Separate(d, *LineInto(d.doc, *b, 0));
        const CBlockObj* pFemale = OfNumber(d.doc, b->m_nSource[0]);
        ASSERT_TRUE(pFemale && pFemale->m_nType == kTypeConnectorFemale);
        ConnectPins(d, *pFemale, kOut, *c, 1);
        ASSERT_EQ(c->m_nSource[1], pFemale->m_nNumber);
        ASSERT_EQ(Driver(d.doc, *c, 1), a);
        const JoinRecord record = RecordPair(d.doc, *pFemale);
        ASSERT_EQ(record.fed.size(), 2u);
        const QByteArray before = d.doc.StoreFileBytes();
        const UndoState undoBefore = UndoStateOf(d);
        const int nBeeps = d.ui.nBeeps;

        if (bCommand) {
            ASSERT_TRUE(MakeCurrent(d, *pFemale));
            d.Command(cmd::Join);
        } else {
            d.CutJoinMode();
            d.Click(Centre(*pFemale));
        }

        EXPECT_EQ(d.doc.m_listObjects.size(), 3u);
        EXPECT_EQ(d.doc.m_listLines.size(), 2u);
        EXPECT_EQ(b->m_nSource[0], a->m_nNumber);
        EXPECT_EQ(c->m_nSource[1], a->m_nNumber);
        EXPECT_EQ(JoinBreach(d, record, before, undoBefore, nBeeps), "");
        EXPECT_EQ(d.ui.nBeeps, nBeeps);
    }
}

// ---- The randomized suite

int EnvInt(const char* pszName, int nDefault) {
    const char* psz = std::getenv(pszName);
    return psz && *psz ? std::atoi(psz) : nDefault;
}

class PairEditSequence {
public:
    explicit PairEditSequence(uint32_t nSeed) : d(kPage, 2, 2), rng(nSeed * 2654435761u + 7u) {}

    // The failure and the steps that led to it; empty when every step kept the rules.
    std::string Run() {
        Build();
        for (int nStep = 0; nStep < 8; ++nStep) {
            const std::string failure = Pick(3) == 0 ? JoinStep() : PasteStep();
            if (!failure.empty()) return failure + "\nsteps:\n" + log.str();
        }
        return {};
    }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    template <typename T>
    T* AnyOf(const std::vector<T*>& items) {
        return items.empty() ? nullptr : items[size_t(Pick(int(items.size())))];
    }
    std::vector<CBlockObj*> Blocks(bool bConnectors) const {
        std::vector<CBlockObj*> blocks;
        for (const auto& p : d.doc.m_listObjects)
            if (IsConnector(*p) == bConnectors) blocks.push_back(p.get());
        return blocks;
    }
    std::vector<CBlockObj*> OfType(int nType) const {
        std::vector<CBlockObj*> blocks;
        for (const auto& p : d.doc.m_listObjects)
            if (p->m_nType == nType) blocks.push_back(p.get());
        return blocks;
    }
    // An open input of a random gate other than the block; none when the try finds none.
    std::optional<std::pair<CBlockObj*, int>> OpenInput(const CBlockObj* pNot) {
        CBlockObj* p = AnyOf(Blocks(false));
        if (!p || p == pNot) return std::nullopt;
        const int i = Pick(p->m_nInputCount);
        if (p->m_nSource[size_t(i)] != SLOT_OPEN) return std::nullopt;
        return std::make_pair(p, i);
    }

    // Gates placed by clicks at uneven places, wired in connect mode with
    // fan-out, some lines cut into pairs, further lines drawn from Females.
    void Build() {
        const int nBlocks = 5 + Pick(5);
        for (int k = 0; k < nBlocks; ++k) {
            const QPoint pt(60 + Pick(4) * 230 + Pick(50), 60 + Pick(5) * 140 + Pick(40));
            if (CBlockObj* p = d.PlaceBlock(kGates[Pick(4)], pt)) log << "place " << Name(p) << "\n";
        }
        for (int k = 0; k < nBlocks * 2; ++k) {
            CBlockObj* pFrom = AnyOf(Blocks(false));
            if (const auto to = OpenInput(pFrom); pFrom && to)
                ConnectPins(d, *pFrom, kOut, *to->first, to->second);
        }
        for (int k = 0; k < nBlocks; ++k) {
            std::vector<const CConnectLineObj*> lines;
            for (const auto& p : d.doc.m_listLines)
                if (!IsConnector(*p->m_pSrc) && !IsConnector(*p->m_pDst)) lines.push_back(p.get());
            if (const CConnectLineObj* pLine = AnyOf(lines)) Separate(d, *pLine);
        }
        for (int k = 0; k < nBlocks; ++k) {
            CBlockObj* pFemale = AnyOf(OfType(kTypeConnectorFemale));
            if (const auto to = OpenInput(pFemale); pFemale && to)
                ConnectPins(d, *pFemale, kOut, *to->first, to->second);
        }
        d.ui.TakeTexts();
        log << Summary();
    }

    std::string Summary() const {
        std::ostringstream s;
        for (const auto& p : d.doc.m_listObjects) {
            s << "  " << Name(p.get()) << " reads";
            for (int i = 0; i < p->m_nInputCount; ++i) s << " " << p->m_nSource[size_t(i)];
            s << "\n";
        }
        return s.str();
    }

    // A random selection, with or without halves of pairs, copied and pasted.
    std::string PasteStep() {
        d.SelectMode();
        std::vector<CBlockObj*> all;
        for (const auto& p : d.doc.m_listObjects) all.push_back(p.get());
        if (all.empty()) return {};
        if (Pick(2) == 0) {
            d.Command(cmd::EditSelectAll);
            log << "select all, ctrl+click off";
            for (int k = 1 + Pick(3); k > 0; --k) {
                CBlockObj* p = AnyOf(all);
                log << " " << Name(p) << ";";
                d.Click(Centre(*p), true);
            }
        } else {
            log << "click";
            std::shuffle(all.begin(), all.end(), rng);
            all.resize(size_t(1 + Pick(int(all.size()))));
            for (size_t k = 0; k < all.size(); ++k) {
                log << " " << Name(all[k]) << ";";
                d.Click(Centre(*all[k]), k > 0);
            }
        }
        log << " copy, paste\n";
        d.Command(cmd::EditCopy);
        const PasteRecord record = RecordCopy(d);
        if (record.copied.empty()) return {};
        const size_t nBefore = d.doc.m_listObjects.size();
        d.PasteAt(QPoint(1100 + Pick(500), 900 + Pick(400)));
        d.ui.TakeTexts();
        if (d.doc.m_listObjects.size() == nBefore) return {};
        if (std::string s = PasteBreach(d, record, nBefore); !s.empty()) return "paste: " + s;
        if (std::string s = UndoRedoBreach(d); !s.empty()) return "paste: " + s;
        return {};
    }

    // A random pair joined by the Join command on one of its connectors.
    std::string JoinStep() {
        const CBlockObj* pFemale = AnyOf(OfType(kTypeConnectorFemale));
        if (!pFemale) return {};
        const CBlockObj* pMale = OfNumber(d.doc, pFemale->m_nNumber - kConnectorPartnerOffset);
        if (!pMale) return {};
        const CBlockObj& clicked = Pick(2) == 0 ? *pFemale : *pMale;
        // The click that makes it current may meet a line or a block over it.
        if (!MakeCurrent(d, clicked)) return {};
        const JoinRecord record = RecordPair(d.doc, *pFemale);
        log << "join at " << Name(&clicked) << ", feeding " << record.fed.size() << " inputs\n";
        const QByteArray before = d.doc.StoreFileBytes();
        const UndoState undoBefore = UndoStateOf(d);
        const int nBeeps = d.ui.nBeeps;
        d.Command(cmd::Join);
        if (!record.pDriver || record.fed.empty()) {
            // A pair with nothing on one side has nothing to join.
            if (d.doc.StoreFileBytes() != before || d.ui.nBeeps != nBeeps)
                return "join: the join of a pair without a driver or a driven input did something";
            return {};
        }
        if (std::string s = JoinBreach(d, record, before, undoBefore, nBeeps); !s.empty())
            return "join: " + s;
        return {};
    }

    AreaInvariantDriver d;
    std::mt19937 rng;
    std::ostringstream log;
};

TEST(PairEditsTest, PastesOfHalfPairsAndJoinsOfFemalesFeedingSeveralInputsKeepTheWiring) {
    std::vector<uint32_t> seeds;
    if (const int nSeed = EnvInt("TAMSO_PAIR_SEED", -1); nSeed >= 0) {
        seeds.push_back(uint32_t(nSeed));
    } else {
        for (int k = 0; k < EnvInt("TAMSO_PAIR_SEQUENCES", 30); ++k) seeds.push_back(uint32_t(k));
    }
    int nFailures = 0;
    for (const uint32_t nSeed : seeds) {
        const std::string failure = PairEditSequence(nSeed).Run();
        if (failure.empty()) continue;
        ADD_FAILURE() << "seed " << nSeed << " (replay with TAMSO_PAIR_SEED=" << nSeed << "): " << failure;
        if (++nFailures == 3) break;
    }
}

}  // namespace

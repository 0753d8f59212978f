// Random ladders converted to function block diagrams: the converted diagram,
// run by the simulation's scan, gives every coil the state that the power
// flowing from the rail through the ladder's contacts gives it, network by
// network, for many input vectors; every function block input reads what its
// rung or its analog contact gives it; every input that has a source has its
// line, through its connector pair where there is one.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "connecttestsupport.h"
#include "laddertestsupport.h"
#include "netreadability.h"
#include "platform/simclock.h"
#include "simulation/simulationmode.h"
#include "simulation/simulationscan.h"
#include "view/ladconverter.h"

namespace {

constexpr int kInputs = 8;  // I1 .. I8, operands 100 .. 107
constexpr int kAnalogInputs = 4;
constexpr int kHighOperand = 2900, kLowOperand = 1870;

// One element of a generated ladder as the test knows it, apart from the
// document: its sources per input pin (kRail for the power rail).
struct LadderElement {
    int nType = 0;
    int nNumber = 0;
    int nOperand = 0;
    std::map<int, std::vector<int>> sources;  // input pin -> numbers of its drivers
    std::set<int> wordPins;                   // the inputs that take an analog value
};

// The pins of a ladder joined by its lines: the pins that lines join, directly
// or through other lines at the same pin, are one node of the circuit.
class LadderNodes {
public:
    explicit LadderNodes(const std::vector<LadderElement>& elements) {
        for (const LadderElement& e : elements)
            for (const auto& [nPin, sources] : e.sources)
                for (int nSrc : sources) Join({nSrc, kFirstOutputSlot}, {e.nNumber, nPin});
    }
    std::pair<int, int> Node(std::pair<int, int> pin) {
        auto it = m_parent.find(pin);
        if (it == m_parent.end()) return pin;
        if (it->second == pin) return pin;
        const std::pair<int, int> root = Node(it->second);
        m_parent[pin] = root;
        return root;
    }

private:
    void Join(std::pair<int, int> a, std::pair<int, int> b) {
        m_parent.try_emplace(a, a);
        m_parent.try_emplace(b, b);
        m_parent[Node(a)] = Node(b);
    }
    std::map<std::pair<int, int>, std::pair<int, int>> m_parent;
};

// Whether power could run in a circle through the contacts of the elements:
// from the node of a contact's input to the node of its output and on.
bool HasPowerLoop(const std::vector<LadderElement>& elements) {
    LadderNodes nodes(elements);
    std::map<std::pair<int, int>, std::set<std::pair<int, int>>> next;
    for (const LadderElement& e : elements)
        if ((e.nType == 700 || e.nType == 701) && e.sources.count(0))
            next[nodes.Node({e.nNumber, 0})].insert(nodes.Node({e.nNumber, kFirstOutputSlot}));
    std::map<std::pair<int, int>, int> state;  // 1 on the path, 2 done
    const std::function<bool(std::pair<int, int>)> loops = [&](std::pair<int, int> n) {
        int& s = state[n];
        if (s == 1) return true;
        if (s == 2) return false;
        s = 1;
        for (const auto& m : next[n])
            if (loops(m)) return true;
        state[n] = 2;
        return false;
    };
    for (const auto& [n, targets] : next)
        if (loops(n)) return true;
    return false;
}

// Function blocks a ladder may hold (the timer, Misc, Aux and Math palettes),
// among them every type whose input kinds depend on the pin.
constexpr int kFunctionBlocks[] = {301, 400, 800, 805, 806, 818, 819, 820, 821,
                                   822, 827, 853, 862, 867, 869, 871, 879};

// A block whose output an analog input may take (an analog-output function).
bool HasAnalogOutput(int nType) { return CViewEditOps::SourceKind(nType) == 1; }

class RandomLadder {
public:
    explicit RandomLadder(uint32_t nSeed) : m_rng(nSeed) {
        RegisterBlockLibrary();
        const int nNetworks = Pick(1, 8);
        for (int r = 0; r < nNetworks; ++r) {
            // A network whose lines would let power run in a circle is drawn again.
            const Counts counts = m_counts;
            const size_t nElements = m_elements.size();
            const size_t nCoils = m_coils.size(), nAnalogOuts = m_analogOuts.size(),
                         nAnalogBlocks = m_analogBlocks.size();
            Network();
            if (HasPowerLoop({m_elements.begin() + long(nElements), m_elements.end()})) {
                m_counts = counts;
                m_elements.resize(nElements);
                m_coils.resize(nCoils), m_analogOuts.resize(nAnalogOuts),
                    m_analogBlocks.resize(nAnalogBlocks);
                --r;
            }
        }
    }

    // The ladder document: each element on a place of its own, connector
    // pairs cut into some of the lines between two elements.
    void Build(LadderBuilder& ladder) {
        ladder.doc.m_hardware.wHardwareType = 0x5288;
        struct Wire {
            int nSrc, nDst, nPin;
        };
        std::vector<Wire> wires;
        for (const LadderElement& e : m_elements)
            for (const auto& [nPin, sources] : e.sources)
                for (int nSrc : sources) wires.push_back({nSrc, e.nNumber, nPin});
        int nPlace = 0;
        const auto place = [&nPlace] {
            const int k = nPlace++;
            return QPoint(80 + 90 * (k % 12), 40 + 80 * (k / 12));
        };
        for (const LadderElement& e : m_elements) ladder.Element(e.nType, e.nNumber, e.nOperand, place());
        std::vector<std::pair<Wire, int>> pairs;
        for (const Wire& w : wires)
            if (w.nSrc != kRail && Chance(20)) {
                const int nMale = 5000 + static_cast<int>(pairs.size());
                pairs.emplace_back(w, nMale);
                ladder.Element(kTypeConnectorMale, nMale, 0, place());
                ladder.Element(kTypeConnectorFemale, nMale + 2000, 0, place());
            }
        ladder.doc.m_listPowerRail.front()->m_nHeight = 80 * (nPlace / 12 + 2);
        for (const Wire& w : wires) {
            const auto it = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) {
                return p.first.nSrc == w.nSrc && p.first.nDst == w.nDst && p.first.nPin == w.nPin;
            });
            if (it == pairs.end()) {
                ladder.Line(w.nSrc, w.nDst, w.nPin);
            } else {
                ladder.Line(w.nSrc, it->second);
                ladder.Wire(w.nDst, w.nPin, it->second + 2000, kFirstOutputSlot);
            }
        }
    }

    const std::vector<LadderElement>& Elements() const { return m_elements; }

    std::string Describe() const {
        std::ostringstream s;
        for (const LadderElement& e : m_elements) {
            s << e.nType << " #" << e.nNumber << " op " << e.nOperand;
            for (const auto& [nPin, sources] : e.sources) {
                s << " [" << nPin << (e.wordPins.count(nPin) ? "w" : "") << ":";
                for (int n : sources) s << " " << (n == kRail ? std::string("rail") : std::to_string(n));
                s << "]";
            }
            s << "\n";
        }
        return s.str();
    }

private:
    int Pick(int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(m_rng); }
    bool Chance(int nPercent) { return Pick(0, 99) < nPercent; }
    template <typename T>
    T PickOf(const std::vector<T>& v) {
        return v[size_t(Pick(0, int(v.size()) - 1))];
    }

    // Up to n distinct drivers out of the nodes of the network so far; the
    // rail only alone (a line from the rail beside others would tie their
    // outputs to the rail).
    std::vector<int> Drivers(const std::vector<int>& nodes, int n) {
        std::vector<int> pool = nodes;
        std::shuffle(pool.begin(), pool.end(), m_rng);
        pool.resize(std::min<size_t>(pool.size(), size_t(n)));
        if (pool.size() > 1) std::erase(pool, kRail);
        return pool;
    }
    int DriverCount() {
        const int r = Pick(0, 99);
        return r < 70 ? 1 : r < 92 ? 2 : 3;
    }

    void Network() {
        std::vector<int> nodes{kRail};
        const int nContacts = Pick(1, 6);
        for (int j = 0; j < nContacts; ++j) {
            LadderElement c;
            c.nType = Chance(30) ? 701 : 700;
            c.nNumber = c.nType == 700 ? 12000 + m_counts.nMakes++ : 15000 + m_counts.nBreaks++;
            const int r = Pick(0, 99);
            if (r < 55 || (r < 85 && m_coils.empty()))
                c.nOperand = 100 + Pick(0, kInputs - 1);
            else if (r < 85)
                c.nOperand = PickOf(m_coils);
            else
                c.nOperand = r < 93 ? kHighOperand : kLowOperand;
            if (!Chance(5)) c.sources[0] = Drivers(nodes, DriverCount());
            nodes.push_back(c.nNumber);
            m_elements.push_back(c);
        }
        // A rung's end: the last elements are more likely, so that series chains form.
        std::vector<int> ends(nodes.begin() + 1, nodes.end());
        if (ends.size() > 2) ends.erase(ends.begin(), ends.begin() + long(ends.size() / 2));
        std::vector<int> networkCoils;
        const int nCoils = Pick(1, 3);
        for (int k = 0; k < nCoils; ++k) {
            LadderElement coil;
            coil.nType = Chance(25) ? 704 : 703;
            coil.nNumber = 21000 + m_counts.nCoils++;
            coil.nOperand = Chance(50) ? 600 + m_counts.nQ++ : 1316 + m_counts.nM++;
            // One draw after the other: the order of a call's arguments is the compiler's.
            const std::vector<int>& from = Chance(70) ? ends : nodes;
            coil.sources[0] = Drivers(from, DriverCount());
            networkCoils.push_back(coil.nNumber);
            m_elements.push_back(coil);
        }
        if (Chance(40)) FunctionBlock(nodes);
        if (Chance(20)) AnalogOutput(nodes);
        // Contacts read the coils of earlier networks only: no feedback.
        m_coils.insert(m_coils.end(), networkCoils.begin(), networkCoils.end());
    }

    void FunctionBlock(const std::vector<int>& nodes) {
        LadderElement fb;
        fb.nType = kFunctionBlocks[Pick(0, int(std::size(kFunctionBlocks)) - 1)];
        fb.nNumber = 9000 + m_counts.nFunctionBlocks++;
        const std::unique_ptr<CBlockObj> pProbe = CreateBlockByType(fb.nType, nullptr);
        for (int i = 0; i < std::min(pProbe->m_nInputCount, kFirstOutputSlot); ++i) {
            if (pProbe->m_nSource[i] != SLOT_OPEN) continue;
            const int nKind = PinKindTable::KindOf(fb.nType, i);
            if (nKind == PIN_BIT && Chance(80)) {
                fb.sources[i] = Drivers(nodes, DriverCount());
            } else if (nKind == PIN_WORD && Chance(85)) {
                fb.sources[i] = {AnalogContact(nodes)};
                fb.wordPins.insert(i);
            }
        }
        m_elements.push_back(fb);
        if (HasAnalogOutput(fb.nType)) m_analogBlocks.push_back(fb.nNumber);
    }

    void AnalogOutput(const std::vector<int>& nodes) {
        LadderElement out;
        out.nType = 705;
        out.nNumber = 22000 + m_counts.nAnalogOuts++;
        out.nOperand = Chance(50) ? 4230 + m_counts.nAQ++ : 4288 + m_counts.nAM++;
        out.sources[0] = {AnalogContact(nodes)};
        out.wordPins.insert(0);
        m_elements.push_back(out);
        m_analogOuts.push_back(out.nNumber);
    }

    // A new analog contact on an analog input, an earlier analog output
    // element or an earlier function block with an analog output; its own
    // input, when wired, carries a rung's power that it does not pass on.
    int AnalogContact(const std::vector<int>& nodes) {
        LadderElement c;
        c.nType = 702;
        c.nNumber = 18000 + m_counts.nAnalogContacts++;
        const int r = Pick(0, 99);
        if (r < 25 && !m_analogOuts.empty())
            c.nOperand = PickOf(m_analogOuts);
        else if (r < 60 && !m_analogBlocks.empty())
            c.nOperand = PickOf(m_analogBlocks);
        else
            c.nOperand = 4000 + Pick(0, kAnalogInputs - 1);
        const int nInput = Pick(0, 99);
        if (nInput < 50)
            c.sources[0] = {kRail};
        else if (nInput < 75)
            c.sources[0] = Drivers(nodes, 1);
        m_elements.push_back(c);
        return c.nNumber;
    }

    std::mt19937 m_rng;
    std::vector<LadderElement> m_elements;
    std::vector<int> m_coils, m_analogOuts, m_analogBlocks;
    struct Counts {
        int nMakes = 0, nBreaks = 0, nCoils = 0, nQ = 0, nM = 0, nFunctionBlocks = 0, nAnalogContacts = 0,
            nAnalogOuts = 0, nAQ = 0, nAM = 0;
    } m_counts;
};

// What the ladder gives, by the power flow: the rail carries power; a node
// of the circuit carries power when the rail or a contact output that
// passes power is on it; a contact passes on the power of its input's node
// when it is closed (a make contact when its operand is on, a break contact
// when it is off), and a contact without a line at its input passes none; a
// coil takes the power of its input's node (an inverted coil the
// opposite), and contacts naming it read that state in the networks after
// it. An analog contact hands on its operand's value whatever its own input.
class PowerFlow {
public:
    PowerFlow(const std::vector<LadderElement>& elements, unsigned nInputs) {
        LadderNodes nodes(elements);
        std::map<int, int> out;    // contacts: the power they pass on
        std::map<int, int> state;  // coils: their state
        std::map<int, const LadderElement*> byNumber;
        std::map<std::pair<int, int>, std::vector<int>> drivers;  // node -> contacts and rail on it
        for (const LadderElement& e : elements) {
            byNumber[e.nNumber] = &e;
            if (e.nType == 700 || e.nType == 701)
                drivers[nodes.Node({e.nNumber, kFirstOutputSlot})].push_back(e.nNumber);
        }
        drivers[nodes.Node({kRail, kFirstOutputSlot})].push_back(kRail);
        const auto operandOn = [&](int nOperand) {
            if (nOperand >= 100 && nOperand < 100 + kInputs) return int(nInputs >> (nOperand - 100)) & 1;
            if (nOperand == kHighOperand) return 1;
            if (nOperand == kLowOperand) return 0;
            return state[nOperand];
        };
        const auto power = [&](const LadderElement& e, int nPin) {
            if (!e.sources.count(nPin)) return 0;
            int n = 0;
            for (int nDriver : drivers[nodes.Node({e.nNumber, nPin})])
                n |= nDriver == kRail ? 1 : out[nDriver];
            return n;
        };
        // The number of the element the converted diagram takes an analog value from.
        const auto analogSource = [&](int nContact) {
            const int nOperand = byNumber.at(nContact)->nOperand;
            return nOperand >= 22000 ? byNumber.at(nOperand)->nOperand : nOperand;
        };
        // No loop of power and contacts reading earlier coils only: passes
        // over the elements settle.
        for (size_t nPass = 0; nPass <= elements.size(); ++nPass) {
            bool bChanged = false;
            for (const LadderElement& e : elements) {
                int* pValue = nullptr;
                int nNew = 0;
                if (e.nType == 700 || e.nType == 701) {
                    pValue = &out[e.nNumber];
                    nNew = power(e, 0) && operandOn(e.nOperand) == (e.nType == 700 ? 1 : 0);
                } else if (e.nType == 703 || e.nType == 704) {
                    pValue = &state[e.nNumber];
                    nNew = power(e, 0) ^ (e.nType == 704 ? 1 : 0);
                }
                if (pValue && *pValue != nNew) *pValue = nNew, bChanged = true;
            }
            if (!bChanged) break;
        }
        for (const LadderElement& e : elements) {
            if (e.nType == 703 || e.nType == 704) {
                coils[e.nOperand] = state[e.nNumber];
            } else if (e.nType == 705) {
                analogOuts[e.nOperand] = analogSource(e.sources.at(0).front());
            } else if (e.nType < 700 || e.nType > 705) {
                for (const auto& [nPin, sources] : e.sources) {
                    if (e.wordPins.count(nPin))
                        wordInputs[{e.nNumber, nPin}] = analogSource(sources.front());
                    else
                        bitInputs[{e.nNumber, nPin}] = power(e, nPin);
                }
            }
        }
    }

    std::map<int, int> coils;                       // output operand -> state
    std::map<int, int> analogOuts;                  // analog output operand -> source number
    std::map<std::pair<int, int>, int> bitInputs;   // (block, input) -> value
    std::map<std::pair<int, int>, int> wordInputs;  // (block, input) -> source number
};

int CountLinesAt(const CDorvaDoc& doc, const CBlockObj* pBlock, int nPin) {
    int n = 0;
    for (const auto& pLine : doc.m_listLines)
        n += (pLine->m_pSrc == pBlock && pLine->m_nSrcPin == nPin) ||
             (pLine->m_pDst == pBlock && pLine->m_nDstPin == nPin);
    return n;
}

// The block an input takes its value from, a connector pair seen through;
// null when the input, or the pair's Male, has no line.
const CBlockObj* DrivingBlock(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    const CBlockObj* p = doc.FindObjectByNumber(block.m_nSource[nPin]);
    if (!p || !p->IsKindOfClass("CBlockFemale")) return p;
    const CConnectLineObj* pLine = doc.FindLineIntoConnector(doc.FindObjectByNumber(p->m_nNumber - 2000));
    return pLine ? pLine->m_pSrc : nullptr;
}

// Every input that holds a source has one line, and a line from a Female
// has its Male wired: "" when so, else the first input left open.
std::string OpenInput(const CDorvaDoc& doc) {
    for (const auto& p : doc.m_listObjects)
        for (int i = 0; i < std::min(p->m_nInputCount, kFirstOutputSlot); ++i) {
            const int n = p->m_nSource[i];
            if (n >= SLOT_OPEN && n <= 75) continue;
            const std::string where = "input " + std::to_string(i) + " of " + std::to_string(p->m_nNumber);
            if (CountLinesAt(doc, p.get(), i) != 1) return where + " has no line of its own";
            if (!DrivingBlock(doc, *p, i)) return where + " reads a connector pair whose Male has no line";
        }
    return {};
}

// The converted diagram in simulation: the inputs I1..I8 set, scans until
// nothing changes.
class ConvertedRun {
public:
    explicit ConvertedRun(ConnectFixture& fbd) : m_fbd(fbd), m_scan(m_clock, [] { return nullptr; }) {
        SimulationMode::Enter(m_fbd.editor, m_clock.GetSimTime(), nullptr);
    }
    ~ConvertedRun() {
        SimulationMode::LeaveMode(m_fbd.editor);
        SimulationMode::ResetAfterLeaving(m_fbd.editor);
    }
    ConvertedRun(const ConvertedRun&) = delete;
    ConvertedRun& operator=(const ConvertedRun&) = delete;

    void Run(unsigned nInputs) {
        for (int i = 0; i < kInputs; ++i)
            if (CBlockObj* p = m_fbd.doc.FindObjectByNumber(100 + i))
                p->m_nValue[kFirstOutputSlot] = int(nInputs >> i) & 1;
        std::vector<int> before;
        for (int nScan = 0; nScan < 64; ++nScan) {
            m_scan.Scan(m_fbd.editor, m_fbd.editor.MakeContext());
            std::vector<int> now;
            for (const auto& p : m_fbd.doc.m_listObjects) now.push_back(p->OutputValue());
            if (now == before) return;
            before = std::move(now);
        }
        ADD_FAILURE() << "the converted diagram does not settle";
    }

private:
    ConnectFixture& m_fbd;
    CSimClock m_clock;
    CSimulationScan m_scan;
};

// Compares the converted diagram with the power flow; the first difference, or "".
std::string Difference(const CDorvaDoc& doc, const PowerFlow& expected) {
    std::ostringstream s;
    for (const auto& [nOperand, nState] : expected.coils) {
        const CBlockObj* p = doc.FindObjectByNumber(nOperand);
        if (!p || (p->m_nType != 605 && p->m_nType != 607))
            return "no output element " + std::to_string(nOperand);
        if (p->OutputValue() != nState) {
            s << "output " << nOperand << " is " << p->OutputValue() << ", the ladder gives " << nState;
            return s.str();
        }
    }
    for (const auto& [nOperand, nSource] : expected.analogOuts) {
        const CBlockObj* p = doc.FindObjectByNumber(nOperand);
        if (!p || (p->m_nType != 609 && p->m_nType != 610))
            return "no analog output element " + std::to_string(nOperand);
        const CBlockObj* pDriver = DrivingBlock(doc, *p, 0);
        if (!pDriver || pDriver->m_nNumber != nSource) {
            s << "analog output " << nOperand << " reads " << (pDriver ? pDriver->m_nNumber : -1)
              << ", the ladder gives " << nSource;
            return s.str();
        }
    }
    for (const auto& [key, nValue] : expected.bitInputs) {
        const CBlockObj* p = doc.FindObjectByNumber(key.first);
        if (!p) return "no block " + std::to_string(key.first);
        const CBlockObj* pSource = doc.FindObjectByNumber(p->m_nSource[key.second]);
        const int nRead = (pSource ? pSource->OutputValue() : 0) ^ p->m_bInvert[key.second];
        if (nRead != nValue) {
            s << "input " << key.second << " of " << key.first << " reads " << nRead << ", the ladder gives "
              << nValue;
            return s.str();
        }
    }
    for (const auto& [key, nSource] : expected.wordInputs) {
        const CBlockObj* p = doc.FindObjectByNumber(key.first);
        if (!p) return "no block " + std::to_string(key.first);
        const CBlockObj* pDriver = DrivingBlock(doc, *p, key.second);
        if (!pDriver || pDriver->m_nNumber != nSource) {
            s << "analog input " << key.second << " of " << key.first << " reads "
              << (pDriver ? pDriver->m_nNumber : -1) << ", the ladder gives " << nSource;
            return s.str();
        }
    }
    return {};
}

TEST(LadderRoundTrip, ConvertedDiagramComputesWhatThePowerFlowGives) {
    constexpr uint32_t kLadders = 200;
    constexpr int kVectors = 16;
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        RandomLadder random(nSeed);
        SCOPED_TRACE("seed " + std::to_string(nSeed) + ", ladder:\n" + random.Describe());
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        QString strError;
        const bool bConverted = ConvertLadToFbd(fbd.ops, ladder.doc, &strError);
        ASSERT_TRUE(bConverted) << strError.toStdString();
        const std::string strOpen = OpenInput(fbd.doc);
        ASSERT_EQ(strOpen, "");
        ConvertedRun run(fbd);
        std::mt19937 vectors(nSeed);
        for (int v = 0; v < kVectors; ++v) {
            const unsigned nInputs = v < 2 ? (v ? 0xFFu : 0u) : unsigned(vectors()) & 0xFFu;
            const PowerFlow expected(random.Elements(), nInputs);
            run.Run(nInputs);
            ASSERT_EQ(Difference(fbd.doc, expected), "") << "inputs " << nInputs;
        }
    }
}

// Random ladders with counters, timers, relays and analog blocks, converted:
// the lines between blocks tell which output feeds each: no two nets run
// along one line, no line passes through another net's junction dot or
// over the texts of a block it does not join.
TEST(LadderRoundTrip, ConvertedNetsReadApart) {
    int nFaulty = 0, nShared = 0, nDots = 0, nOverTexts = 0, nLongest = 0;
    std::string strFirst;
    for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
        RandomLadder random(nSeed);
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << "seed " << nSeed;
        const netcheck::Faults faults = netcheck::FindFaults(fbd.doc, netcheck::Scope::kLinesBetweenBlocks);
        if (faults.None()) continue;
        ++nFaulty;
        nShared += !faults.sharedStretches.empty();
        nDots += !faults.dotsOnOtherNets.empty();
        nOverTexts += !faults.linesOverTexts.empty();
        nLongest = std::max(nLongest, faults.nLongestShared);
        if (strFirst.empty()) strFirst = "seed " + std::to_string(nSeed) + ": " + faults.First();
    }
    EXPECT_EQ(nFaulty, 0) << "of 40 ladders (" << nShared << " with two nets along one line, up to "
                          << nLongest << " units; " << nDots << " with a dot on another net; " << nOverTexts
                          << " with a line over another block's texts); " << strFirst;
}

// The converted diagrams saved, against the SHA-256 of what the conversion
// gave when these ladders were first recorded: blocks, places, lines and
// connector spots stay byte for byte as they were.
TEST(LadderRoundTrip, ConvertedBytesStayAsRecorded) {
    constexpr uint32_t kLadders = 80;
    QCryptographicHash digest(QCryptographicHash::Sha256);
    for (uint32_t nSeed = 1; nSeed <= kLadders; ++nSeed) {
        RandomLadder random(nSeed);
        LadderBuilder ladder;
        random.Build(ladder);
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << "seed " << nSeed;
        digest.addData(fbd.doc.StoreFileBytes());
    }
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "5f3c218e5cfbe8e958379b4d89036beefaa29e1b9d4cc1725838819f76bd0720");
}

}  // namespace

namespace {

// An analog value carried into the analog input of a block whose input
// kinds depend on the pin, from an analog output element that an analog
// contact reads: output elements stand in the first column, one row each,
// so the converted line runs through the analog flag between and is cut
// into a connector pair, whose Male takes the line as the input beyond it
// requires.
TEST(LadderRoundTrip, AnalogInputBeyondACutLineIsWired) {
    struct Case {
        int nType, nPin;
    } const kCases[] = {{806, 1}, {818, 2}, {819, 1}, {821, 2}, {822, 2}, {827, 1}, {853, 1}, {879, 1}};
    for (const Case& c : kCases) {
        LadderBuilder ladder;
        ladder.doc.m_hardware.wHardwareType = 0x5288;
        ladder.Element(702, 18000, 4000, QPoint(80, 40));
        ladder.Element(705, 22000, 4230, QPoint(170, 40));
        ladder.Element(702, 18001, 4001, QPoint(80, 120));
        ladder.Element(705, 22001, 4288, QPoint(170, 120));
        ladder.Element(702, 18002, 22000, QPoint(80, 200));
        ladder.Element(c.nType, 9000, 1, QPoint(170, 200));
        ladder.Line(kRail, 18000), ladder.Line(18000, 22000);
        ladder.Line(kRail, 18001), ladder.Line(18001, 22001);
        ladder.Line(kRail, 18002), ladder.Line(18002, 9000, c.nPin);
        ConnectFixture fbd;
        QString strError;
        if (!ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) {
            ADD_FAILURE() << c.nType << ": " << strError.toStdString();
            continue;
        }
        EXPECT_EQ(OpenInput(fbd.doc), "") << c.nType;
        const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
        ASSERT_TRUE(pBlock);
        const CBlockObj* pSource = fbd.doc.FindObjectByNumber(pBlock->m_nSource[c.nPin]);
        ASSERT_TRUE(pSource);
        EXPECT_TRUE(pSource->IsKindOfClass("CBlockFemale")) << c.nType << ": the line is cut";
        const CBlockObj* pDriver = DrivingBlock(fbd.doc, *pBlock, c.nPin);
        ASSERT_TRUE(pDriver) << c.nType;
        EXPECT_EQ(pDriver->m_nNumber, 4230) << c.nType;
    }
}

// A damaged ladder (a contact into an analog input, which connecting
// refuses) whose converted line crosses the flag M2 below M1: no pair can
// carry that line, so the separation leaves it whole instead of leaving the
// input open behind a half-wired pair.
TEST(LadderRoundTrip, ALineNoPairCanCarryStaysWhole) {
    LadderBuilder ladder;
    ladder.Element(703, 21000, 1316, QPoint(80, 40));
    ladder.Element(703, 21001, 1317, QPoint(80, 120));
    ladder.Element(700, 12000, 21000, QPoint(80, 200));
    ladder.Element(805, 9000, 1, QPoint(170, 200));
    ladder.Line(kRail, 21000), ladder.Line(kRail, 21001);
    ladder.Line(kRail, 12000), ladder.Line(12000, 9000, 0);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
    ASSERT_TRUE(pBlock);
    EXPECT_EQ(pBlock->m_nSource[0], 1316) << "the line from the flag M1 is kept whole";
}

}  // namespace

namespace {

// Two branches from one contact meeting at two coils, the lines into one of
// them cut into connector pairs: the ladder's loop search takes rejoining a
// pair for a loop, and the pair is joined as the ladder wires it, not left
// half-wired.
TEST(LadderRoundTrip, BranchesMeetingThroughPairsAreJoined) {
    LadderBuilder ladder;
    ladder.Element(700, 12000, 100, QPoint(80, 40));
    ladder.Element(700, 12001, 101, QPoint(170, 40));
    ladder.Element(701, 15000, 102, QPoint(170, 120));
    ladder.Element(703, 21000, 600, QPoint(350, 40));
    ladder.Element(kTypeConnectorMale, 5000, 0, QPoint(260, 40));
    ladder.Element(kTypeConnectorFemale, 7000, 0, QPoint(260, 120));
    ladder.Element(kTypeConnectorMale, 5001, 0, QPoint(260, 200));
    ladder.Element(kTypeConnectorFemale, 7001, 0, QPoint(260, 280));
    ladder.Element(703, 21001, 601, QPoint(350, 120));
    ladder.Line(kRail, 12000), ladder.Line(12000, 12001), ladder.Line(12000, 15000);
    ladder.Line(12001, 21001), ladder.Line(15000, 21001);
    ladder.Line(12001, 5000), ladder.Wire(21000, 0, 7000, kFirstOutputSlot);
    ladder.Line(15000, 5001), ladder.Wire(21000, 0, 7001, kFirstOutputSlot);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    ConvertedRun run(fbd);
    for (unsigned nInputs = 0; nInputs < 8; ++nInputs) {
        run.Run(nInputs);
        const int nExpected = (nInputs & 1) && ((nInputs >> 1 & 1) || !(nInputs >> 2 & 1));
        EXPECT_EQ(fbd.doc.FindObjectByNumber(600)->OutputValue(), nExpected) << "inputs " << nInputs;
        EXPECT_EQ(fbd.doc.FindObjectByNumber(601)->OutputValue(), nExpected) << "inputs " << nInputs;
    }
}

}  // namespace

namespace {

// A contact wired to two inputs of a block, one of them fed by another
// contact too: both inputs lie on one node, and each reads either contact.
TEST(LadderRoundTrip, TwoInputsOnOneNodeReadEveryContactOnIt) {
    LadderBuilder ladder;
    ladder.Element(700, 12000, 100, QPoint(80, 40));
    ladder.Element(700, 12001, 101, QPoint(80, 120));
    ladder.Element(800, 9000, 1, QPoint(260, 40));
    ladder.Line(kRail, 12000), ladder.Line(kRail, 12001);
    ladder.Line(12000, 9000, 0), ladder.Line(12001, 9000, 0), ladder.Line(12000, 9000, 2);
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(OpenInput(fbd.doc), "");
    ConvertedRun run(fbd);
    for (unsigned nInputs = 0; nInputs < 4; ++nInputs) {
        run.Run(nInputs);
        const CBlockObj* pBlock = fbd.doc.FindObjectByNumber(9000);
        ASSERT_TRUE(pBlock);
        for (int nPin : {0, 2}) {
            const CBlockObj* pSource = DrivingBlock(fbd.doc, *pBlock, nPin);
            ASSERT_TRUE(pSource) << nPin;
            EXPECT_EQ(pSource->OutputValue() ^ pBlock->m_bInvert[nPin], nInputs != 0 ? 1 : 0)
                << "input " << nPin << ", inputs " << nInputs;
        }
    }
}

}  // namespace

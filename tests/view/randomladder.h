#pragma once

// Random ladders for the tests of the ladder conversion: networks of make and
// break contacts on inputs, constants and earlier coils, coils on outputs and
// flags, function blocks fed by rungs and analog contacts, analog output
// coils; and what the power flowing from the rail through such a ladder gives
// its coils and its blocks' inputs.
#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "laddertestsupport.h"
#include "view/vieweditops.h"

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
inline bool HasPowerLoop(const std::vector<LadderElement>& elements) {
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
inline constexpr int kFunctionBlocks[] = {301, 400, 800, 805, 806, 818, 819, 820, 821,
                                          822, 827, 853, 862, 867, 869, 871, 879};

// A block whose output an analog input may take (an analog-output function).
inline bool HasAnalogOutput(int nType) { return CViewEditOps::SourceKind(nType) == 1; }

// Counters, encoders, timers, relays and analog blocks: the blocks that draw
// legends beside themselves, one or none in each network of a random ladder.
inline constexpr int kDrawingBlocks[] = {800, 848, 400, 401, 808, 809, 803, 804, 805, 806, 807, 801, 802};
inline constexpr int kDrawingBlockChance = 90;

// What a random ladder holds besides contacts and coils: the function block
// types a network may take, and the chance in percent that it takes one.
struct LadderMix {
    std::span<const int> functionBlocks = kFunctionBlocks;
    int nFunctionBlockChance = 40;
    // The number of networks is drawn from this range.
    int nFewestNetworks = 1;
    int nMostNetworks = 8;
    // The most contacts a network takes.
    int nMostContacts = 6;
    // Whether every contact leads on to a coil and a make contact fed by the
    // rail reads each function block that has an output into a coil of its
    // own, as the download's check asks of a ladder it sends.
    bool bEveryContactLeadsOn = false;
};

// What the device holds of the elements a large random ladder could draw
// past: output and analog output coils, analog filters.
constexpr int kQCoils = 128, kAQCoils = 32, kAnalogFilters = 8;

class RandomLadder {
public:
    explicit RandomLadder(uint32_t nSeed, LadderMix mix = {}) : m_rng(nSeed), m_mix(mix) {
        RegisterBlockLibrary();
        const int nNetworks = Pick(m_mix.nFewestNetworks, m_mix.nMostNetworks);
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
        const size_t nFirstElement = m_elements.size();
        std::vector<int> nodes{kRail};
        const int nContacts = Pick(1, m_mix.nMostContacts);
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
            // A large ladder takes flags once the outputs are all in use.
            coil.nOperand = Chance(50) && m_counts.nQ < kQCoils ? 600 + m_counts.nQ++ : 1316 + m_counts.nM++;
            // One draw after the other: the order of a call's arguments is the compiler's.
            const std::vector<int>& from = Chance(70) ? ends : nodes;
            coil.sources[0] = Drivers(from, DriverCount());
            networkCoils.push_back(coil.nNumber);
            m_elements.push_back(coil);
        }
        if (Chance(m_mix.nFunctionBlockChance)) FunctionBlock(nodes);
        if (Chance(20)) AnalogOutput(nodes);
        if (m_mix.bEveryContactLeadsOn) {
            LeadOn(nFirstElement);
            ReadFunctionBlock(nFirstElement);
        }
        // Contacts read the coils of earlier networks only: no feedback.
        m_coils.insert(m_coils.end(), networkCoils.begin(), networkCoils.end());
    }

    // A coil of its own for the contacts of the network from the first
    // element on that feed nothing.
    void LeadOn(size_t nFirstElement) {
        std::set<int> used;
        for (size_t k = nFirstElement; k < m_elements.size(); ++k)
            for (const auto& [nPin, sources] : m_elements[k].sources)
                used.insert(sources.begin(), sources.end());
        LadderElement coil;
        coil.nType = 703;
        for (size_t k = nFirstElement; k < m_elements.size(); ++k) {
            const LadderElement& e = m_elements[k];
            if ((e.nType == 700 || e.nType == 701) && !used.count(e.nNumber))
                coil.sources[0].push_back(e.nNumber);
        }
        if (coil.sources[0].empty()) return;
        coil.nNumber = 21000 + m_counts.nCoils++;
        coil.nOperand = m_counts.nQ < kQCoils ? 600 + m_counts.nQ++ : 1316 + m_counts.nM++;
        m_elements.push_back(coil);
    }

    // A make contact fed by the rail that reads the network's function block,
    // where it has an output, into a coil of its own.
    void ReadFunctionBlock(size_t nFirstElement) {
        const auto it =
            std::find_if(m_elements.begin() + long(nFirstElement), m_elements.end(),
                         [](const LadderElement& e) { return e.nNumber >= 9000 && e.nNumber < 11000; });
        if (it == m_elements.end() || CreateBlockByType(it->nType, nullptr)->m_nOutputCount == 0) return;
        LadderElement contact;
        contact.nType = 700;
        contact.nNumber = 12000 + m_counts.nMakes++;
        contact.nOperand = it->nNumber;
        contact.sources[0] = {kRail};
        LadderElement coil;
        coil.nType = 703;
        coil.nNumber = 21000 + m_counts.nCoils++;
        coil.nOperand = m_counts.nQ < kQCoils ? 600 + m_counts.nQ++ : 1316 + m_counts.nM++;
        coil.sources[0] = {contact.nNumber};
        m_elements.push_back(contact);
        m_elements.push_back(coil);
    }

    void FunctionBlock(const std::vector<int>& nodes) {
        LadderElement fb;
        fb.nType = m_mix.functionBlocks[size_t(Pick(0, int(m_mix.functionBlocks.size()) - 1))];
        if (fb.nType == 820) {
            if (m_counts.nAnalogFilters == kAnalogFilters) return;  // the device holds no more
            ++m_counts.nAnalogFilters;
        }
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
        out.nOperand = Chance(50) && m_counts.nAQ < kAQCoils ? 4230 + m_counts.nAQ++ : 4288 + m_counts.nAM++;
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
    LadderMix m_mix;
    std::vector<LadderElement> m_elements;
    std::vector<int> m_coils, m_analogOuts, m_analogBlocks;
    struct Counts {
        int nMakes = 0, nBreaks = 0, nCoils = 0, nQ = 0, nM = 0, nFunctionBlocks = 0, nAnalogContacts = 0,
            nAnalogOuts = 0, nAQ = 0, nAM = 0, nAnalogFilters = 0;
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

#pragma once

// Ladder documents for the tests and benchmarks of the ladder conversion.
#include <QPoint>
#include <memory>
#include <optional>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"

// The power rail's number at a line end.
constexpr int kRail = -1;

// A ladder document assembled through the model's lists, wired as the
// connect mode leaves a ladder: pin slots linked, line ends on the pins.
class LadderBuilder {
public:
    LadderBuilder() {
        RegisterBlockLibrary();
        doc.m_nDiagramKind = DIAGRAM_LAD;
        auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
        pRail->m_nWidth = 4;
        pRail->m_nHeight = 896;
        doc.m_listPowerRail.push_back(std::move(pRail));
    }
    // Contacts 700..702, coils 703..705 or connectors with their number and
    // operand, each on a place of its own.
    int Element(int nType, int nNumber, int nOperand, std::optional<QPoint> pt = std::nullopt) {
        std::unique_ptr<CBlockObj> p;
        if (nType == kTypeConnectorMale)
            p = std::make_unique<CBlockMale>(nType, nullptr);
        else if (nType == kTypeConnectorFemale)
            p = std::make_unique<CBlockFemale>(nType, nullptr);
        else
            p = CreateBlockByType(nType, nullptr);
        if (nType == kTypeConnectorMale || nType == kTypeConnectorFemale) {
            p->m_nWidth = 15;
            p->m_nHeight = 10;
        }
        const int k = static_cast<int>(doc.m_listObjects.size());
        p->m_ptPos = p->m_ptOrigPos = pt.value_or(QPoint(80 + 60 * (k % 12), 30 + 60 * (k / 12)));
        p->m_nNumber = nNumber;
        p->m_nOperand = nOperand;
        doc.m_listObjects.push_back(std::move(p));
        return nNumber;
    }
    // A line from an output (or the rail) to an input.
    void Line(int nSrc, int nDst, int nDstPin = 0) { Wire(nSrc, 10, nDst, nDstPin); }
    // A line between any two pins, the first end where drawing began.
    void Wire(int nFirst, int nFirstPin, int nSecond, int nSecondPin) {
        auto p = std::make_unique<CConnectLineObj>();
        p->m_pSrc = doc.FindObjectByNumber(nFirst);
        p->m_pDst = doc.FindObjectByNumber(nSecond);
        p->m_nSrcNumber = nFirst;
        p->m_nDstNumber = nSecond;
        p->m_nSrcPin = nFirstPin;
        p->m_nDstPin = nSecondPin;
        p->m_ptStart = PinPoint(p->m_pSrc, nFirstPin, p->m_pDst, nSecondPin);
        p->m_ptEnd = PinPoint(p->m_pDst, nSecondPin, p->m_pSrc, nFirstPin);
        p->m_route = {p->m_ptStart, p->m_ptEnd};
        if (p->m_pSrc) p->m_pSrc->m_nSource[nFirstPin] = nSecond;
        if (p->m_pDst) p->m_pDst->m_nSource[nSecondPin] = nFirst;
        doc.m_listLines.push_back(std::move(p));
    }
    CDorvaDoc doc;

private:
    // The centre of a pin; on the rail, at the height of the other end's pin.
    QPoint PinPoint(const CBlockObj* pBlock, int nPin, const CBlockObj* pOther, int nOtherPin) const {
        if (pBlock && pBlock->m_nType == kTypePowerRail) {
            const QPoint ptOther = PinPoint(pOther, nOtherPin, nullptr, 0);
            return QPoint(pBlock->m_ptPos.x(), ptOther.y());
        }
        DiagramRect rc;
        if (!pBlock || !doc.GetObjectPinRect(rc, pBlock, nPin)) return {};
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }
};

// Rungs of two parallel make contacts followed by a make and a break contact
// in series, each rung on a coil of its own flag (M1, M2, ...); the contacts
// read the inputs I1..I16 in turn.
inline void BuildGeneratedLadder(LadderBuilder& ladder, int nRungs) {
    ladder.doc.m_listPowerRail.front()->m_nHeight = 40 + 50 * nRungs;
    for (int r = 0; r < nRungs; ++r) {
        const int c = 12000 + 3 * r;
        const int nBreak = 15000 + r;
        const int nCoil = 21000 + r;
        const int y = 30 + 50 * r;
        ladder.Element(700, c, 100 + r % 16, QPoint(80, y));
        ladder.Element(700, c + 1, 100 + (r + 1) % 16, QPoint(80, y + 25));
        ladder.Element(700, c + 2, 100 + (r + 2) % 16, QPoint(160, y));
        ladder.Element(701, nBreak, 100 + (r + 3) % 16, QPoint(240, y));
        ladder.Element(703, nCoil, 1316 + r, QPoint(320, y));
        ladder.Line(kRail, c), ladder.Line(kRail, c + 1);
        ladder.Line(c, c + 2), ladder.Line(c + 1, c + 2), ladder.Line(c + 2, nBreak),
            ladder.Line(nBreak, nCoil);
    }
}

// A connector pair cut beside a block in a corner or at an edge of the area
// stands clear of the blocks it joins, as it does away from the edges: its
// lines run through no body of their blocks and over no label of theirs,
// and the connectors' labels overlap no block and no line.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "areainvariantdriver.h"
#include "arearule.h"
#include "connecttestsupport.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "platform/commandids.h"
#include "wirerule.h"

namespace {

constexpr QSize kPage(1000, 800);
constexpr int kAnd = 300;  // four inputs, 25 x 40
constexpr int kNot = 307;

// The open rectangle (its inside, without its edges).
struct OpenRect {
    int left, top, right, bottom;
};

std::string RectText(const OpenRect& rc) {
    std::ostringstream s;
    s << "(" << rc.left << "," << rc.top << ")-(" << rc.right << "," << rc.bottom << ")";
    return s.str();
}

// The closed segment a-b, horizontal or vertical, has a point inside the rectangle.
bool SegmentEnters(QPoint a, QPoint b, const OpenRect& rc) {
    const int x0 = std::min(a.x(), b.x()), x1 = std::max(a.x(), b.x());
    const int y0 = std::min(a.y(), b.y()), y1 = std::max(a.y(), b.y());
    return x0 < rc.right && x1 > rc.left && y0 < rc.bottom && y1 > rc.top;
}

OpenRect BodyOf(const CBlockObj& b) {
    return {b.m_ptPos.x(), b.m_ptPos.y(), b.m_ptPos.x() + b.m_nWidth, b.m_ptPos.y() + b.m_nHeight};
}

// The label drawn above the block (arearule.h tells its text), 6 units a
// character wide, 12 high, centred over the block; none without text.
std::optional<OpenRect> LabelOf(const CDorvaDoc& doc, const CBlockObj& b) {
    const std::optional<BlockLabel> label = LabelOfBlock(doc, b);
    if (!label || label->strText.isEmpty()) return std::nullopt;
    const int nWidth = 6 * int(label->strText.size());
    const int x = b.m_ptPos.x() + (b.m_nWidth - nWidth) / 2;
    const int y = b.m_ptPos.y() - label->nAbove;
    return OpenRect{x, y, x + nWidth, y + 12};
}

std::string BlockText(const CBlockObj& b) {
    std::ostringstream s;
    s << "block " << b.m_nType << " #" << b.m_nNumber << " at (" << b.m_ptPos.x() << "," << b.m_ptPos.y()
      << ")";
    return s.str();
}

// The first way in which the pair of the connector runs into what it must
// keep clear of, told for a person; empty when it stands clear.
std::string PairBreach(const CDorvaDoc& doc, const CBlockObj& connector) {
    const CConnectLineObj* pLine = doc.FindLineIntoConnector(&connector);
    if (!pLine || !pLine->m_pSrc) return BlockText(connector) + " has no line";
    const std::string strLine = "the line of " + BlockText(connector) + ":" + RouteText(*pLine);
    const auto& r = pLine->m_route;
    for (const CBlockObj* pBlock : {static_cast<const CBlockObj*>(pLine->m_pSrc), &connector}) {
        const std::optional<OpenRect> label = LabelOf(doc, *pBlock);
        for (size_t i = 1; i < r.size(); ++i) {
            if (SegmentEnters(r[i - 1], r[i], BodyOf(*pBlock)))
                return strLine + " runs through the body of " + BlockText(*pBlock);
            if (label && SegmentEnters(r[i - 1], r[i], *label))
                return strLine + " runs over the label " + RectText(*label) + " of " + BlockText(*pBlock);
        }
    }
    const std::optional<OpenRect> label = LabelOf(doc, connector);
    if (!label) return BlockText(connector) + " has no label";
    for (const auto& p : doc.m_listObjects) {
        const OpenRect body = BodyOf(*p);
        if (label->left < body.right && body.left < label->right && label->top < body.bottom &&
            body.top < label->bottom)
            return "the label " + RectText(*label) + " of " + BlockText(connector) + " overlaps " +
                   BlockText(*p);
    }
    for (const auto& p : doc.m_listLines)
        for (size_t i = 1; i < p->m_route.size(); ++i)
            if (SegmentEnters(p->m_route[i - 1], p->m_route[i], *label))
                return "the label " + RectText(*label) + " of " + BlockText(connector) + " is crossed by" +
                       RouteText(*p);
    return "";
}

// Where the gate is pushed by the arrow keys, as far as it goes: -1, 0 or +1 across and down.
struct Place {
    const char* pszName;
    int nAcross;
    int nDown;
};

constexpr Place kPlaces[] = {
    {"top left corner", -1, -1},   {"top right corner", 1, -1}, {"bottom left corner", -1, 1},
    {"bottom right corner", 1, 1}, {"left edge", -1, 0},        {"top edge", 0, -1},
    {"right edge", 1, 0},          {"bottom edge", 0, 1},
};

// The arrow key is pressed until the selected block stops.
void PushAsFarAsItGoes(AreaInvariantDriver& d, const CBlockObj& block, int nKey) {
    for (int i = 0; i < 400; ++i) {
        const QPoint ptBefore = block.m_ptPos;
        d.Key(nKey);
        if (block.m_ptPos == ptBefore) return;
    }
}

// A point in the middle of the line's longest segment, where a click finds the line.
QPoint OnLongestSegment(const CConnectLineObj& line) {
    size_t nBest = 1;
    const auto length = [&](size_t i) { return (line.m_route[i] - line.m_route[i - 1]).manhattanLength(); };
    for (size_t i = 2; i < line.m_route.size(); ++i)
        if (length(i) > length(nBest)) nBest = i;
    return (line.m_route[nBest - 1] + line.m_route[nBest]) / 2;
}

// A four-input gate pushed into a corner or against an edge, wired to a NOT
// inside the area (the NOT driving its input 0, or fed by its output), the
// wire cut by a click in cut/join mode (F11) or by the Separate command
// after a click on it.
TEST(PairClearance, APairCutBesideAGateAtTheEdgeStandsClear) {
    for (const bool bByCommand : {false, true}) {
        for (const bool bGateDriven : {true, false}) {
            for (const Place& place : kPlaces) {
                std::ostringstream name;
                name << "gate at the " << place.pszName << (bGateDriven ? ", fed by" : ", feeding")
                     << " a NOT inside, cut by " << (bByCommand ? "Separate" : "F11 and a click");
                SCOPED_TRACE(name.str());
                AreaInvariantDriver d(kPage, 1, 1);
                const QPoint ptMiddle(kPage.width() / 2, kPage.height() / 2);
                const QPoint ptGateClick(ptMiddle.x() + place.nAcross * (kPage.width() / 2 - 60),
                                         ptMiddle.y() + place.nDown * (kPage.height() / 2 - 70));
                CBlockObj* pGate = d.PlaceBlock(kAnd, ptGateClick);
                ASSERT_NE(pGate, nullptr);
                // The NOT stands 200 across and 150 down from the gate, towards the middle.
                const int nInward = place.nAcross > 0 ? -1 : 1;
                const int nDownward = place.nDown > 0 ? -1 : 1;
                CBlockObj* pNot = d.PlaceBlock(kNot, ptGateClick + QPoint(200 * nInward, 150 * nDownward));
                ASSERT_NE(pNot, nullptr);
                d.SelectMode();
                d.Click(AreaInvariantDriver::BodyCentre(*pGate));
                if (place.nAcross)
                    PushAsFarAsItGoes(d, *pGate, place.nAcross < 0 ? Qt::Key_Left : Qt::Key_Right);
                if (place.nDown) PushAsFarAsItGoes(d, *pGate, place.nDown < 0 ? Qt::Key_Up : Qt::Key_Down);

                const CBlockObj& driver = bGateDriven ? *pNot : *pGate;
                const CBlockObj& driven = bGateDriven ? *pGate : *pNot;
                d.Connect(*d.PinPoint(driver, 10), *d.PinPoint(driven, 0));
                ASSERT_EQ(d.doc.m_listLines.size(), 1u);
                const QPoint ptOnLine = OnLongestSegment(*d.doc.m_listLines.front());
                if (bByCommand) {
                    d.SelectMode();
                    d.Click(ptOnLine);
                    d.Command(cmd::Separate);
                } else {
                    d.CutJoinMode();
                    d.Click(ptOnLine);
                }

                const CBlockObj* pMale = OnlyOfType(d.doc, kTypeConnectorMale);
                const CBlockObj* pFemale = OnlyOfType(d.doc, kTypeConnectorFemale);
                ASSERT_TRUE(pMale && pFemale)
                    << "gate at (" << pGate->m_ptPos.x() << "," << pGate->m_ptPos.y() << ")";
                EXPECT_EQ(PairBreach(d.doc, *pFemale), "");
                EXPECT_EQ(PairBreach(d.doc, *pMale), "");
                EXPECT_EQ(BreachText(FindAreaBreach(d.doc)), "");
                EXPECT_EQ(BreachText(FindLabelBreach(d.doc)), "");
                EXPECT_EQ(BreachText(FindWireBreach(d.doc)), "");
            }
        }
    }
}

// The first connector whose body or label lies over the label of another
// block or connector, told for a person; empty when none does.
std::string TextOverLabel(const CDorvaDoc& doc) {
    const auto meet = [](const OpenRect& a, const OpenRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    for (const auto& pConnector : doc.m_listObjects) {
        if (!pConnector->IsKindOfAnyClass({"CBlockMale", "CBlockFemale"})) continue;
        const std::optional<OpenRect> ownLabel = LabelOf(doc, *pConnector);
        for (const auto& pOther : doc.m_listObjects) {
            const std::optional<OpenRect> label = LabelOf(doc, *pOther);
            if (pOther == pConnector || !label) continue;
            const std::string strOver =
                " lies over the label " + RectText(*label) + " of " + BlockText(*pOther);
            if (meet(BodyOf(*pConnector), *label)) return "the body of " + BlockText(*pConnector) + strOver;
            if (ownLabel && meet(*ownLabel, *label))
                return "the label " + RectText(*ownLabel) + " of " + BlockText(*pConnector) + strOver;
        }
    }
    return "";
}

// Lines from one NOT's output to four gates cut one after another by
// clicks in cut/join mode: the Males stand in a column beside the output,
// and each keeps clear of the labels of those cut before it.
TEST(PairClearance, ConnectorsCutOneAfterAnotherKeepOffTheLabelsThere) {
    AreaInvariantDriver d(kPage, 1, 1);
    CBlockObj* pNot = d.PlaceBlock(kNot, QPoint(300, 400));
    ASSERT_NE(pNot, nullptr);
    std::vector<CBlockObj*> gates;
    for (int i = 0; i < 4; ++i) {
        gates.push_back(d.PlaceBlock(kAnd, QPoint(700, 200 + 130 * i)));
        ASSERT_NE(gates.back(), nullptr);
        d.Connect(*d.PinPoint(*pNot, 10), *d.PinPoint(*gates.back(), 0));
    }
    ASSERT_EQ(d.doc.m_listLines.size(), 4u);
    d.CutJoinMode();
    for (const CBlockObj* pGate : gates) {
        // A click on the line's last stretch into the gate, which no other line shares.
        const auto it = std::find_if(d.doc.m_listLines.begin(), d.doc.m_listLines.end(), [&](const auto& p) {
            return (p->m_pSrc == pGate || p->m_pDst == pGate) &&
                   !p->m_pSrc->IsKindOfAnyClass({"CBlockMale", "CBlockFemale"}) &&
                   !p->m_pDst->IsKindOfAnyClass({"CBlockMale", "CBlockFemale"});
        });
        ASSERT_NE(it, d.doc.m_listLines.end()) << BlockText(*pGate) << " has no line from the NOT";
        const std::vector<QPoint>& r = (*it)->m_route;
        const QPoint ptAtGate = r.front().x() > r.back().x() ? r.front() : r.back();
        d.Click(ptAtGate - QPoint(15, 0));
    }
    const auto countOf = [&](int nType) {
        return std::count_if(d.doc.m_listObjects.begin(), d.doc.m_listObjects.end(),
                             [&](const auto& p) { return p->m_nType == nType; });
    };
    ASSERT_EQ(countOf(kTypeConnectorMale), 4);
    ASSERT_EQ(countOf(kTypeConnectorFemale), 4);
    EXPECT_EQ(TextOverLabel(d.doc), "");
    for (const auto& p : d.doc.m_listObjects)
        if (p->IsKindOfAnyClass({"CBlockMale", "CBlockFemale"})) EXPECT_EQ(PairBreach(d.doc, *p), "");
    EXPECT_EQ(BreachText(FindLabelBreach(d.doc)), "");
    EXPECT_EQ(BreachText(FindWireBreach(d.doc)), "");
}

}  // namespace

#include "hardscene.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include "blocks/blockregistration.h"
#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"

namespace benchscene {
namespace {

// Grid of the layout, in document units: objects stand in columns of kRows.
constexpr int kRows = 40;
constexpr int kColumnPitch = 200;
constexpr int kRowPitch = 90;
constexpr int kLeft = 120;
constexpr int kTop = 120;
// The code memory the function blocks may fill (the placement refuses at 0x6000).
constexpr int kCodeBudget = 0x5FFF;
// The deep chain's blocks stand this many to a row.
constexpr int kChainRowLength = 32;

// The function block types of the palette for the series, in palette order.
std::vector<int> PaletteTypes(uint8_t bySeries) {
    std::vector<int> types;
    auto range = [&](int nFirst, int nLast) {
        for (int n = nFirst; n <= nLast; ++n) types.push_back(n);
    };
    range(300, 307);
    range(400, 413);
    for (int n : {800, 801, 802, 815, 803, 804, 805, 806, 807}) types.push_back(n);
    range(816, 822);
    for (int n : {808, 809, 810, 812, 823, 813, 814}) types.push_back(n);
    if (bySeries == 0x52) range(824, 827);
    range(830, 856);
    range(860, 879);
    return types;
}

// A small fixed pseudo-random sequence, so that every run builds the same scene.
class Sequence {
public:
    int Next(int nBound) {
        m_nState = m_nState * 6364136223846793005ULL + 1442695040888963407ULL;
        return nBound > 0 ? int((m_nState >> 33) % uint64_t(nBound)) : 0;
    }

private:
    uint64_t m_nState = 20240601;
};

QPoint PinCentre(const CDorvaDoc& doc, const CBlockObj* p, int nPin) {
    DiagramRect rc;
    doc.GetObjectPinRect(rc, p, nPin);
    return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
}

QPoint CellPoint(int nColumn, int nRow) {
    return QPoint(kLeft + nColumn * kColumnPitch, kTop + nRow * kRowPitch);
}

int ColumnsFor(int nCount) { return (nCount + kRows - 1) / kRows; }

// Scales a count of the 1024-block scene to a scene of nBlocks (at least one).
int Scaled(int nCount, int nBlocks) { return std::max(1, nCount * nBlocks / kLarge); }

class SceneBuilder {
public:
    SceneBuilder(CViewEditOps& ops, int nBlocks, Shape shape)
        : m_ops(ops), m_doc(ops.Doc()), m_nBlocks(nBlocks), m_shape(shape) {}

    SceneObjects Build() {
        const int nInputs = Scaled(128, m_nBlocks);
        const int nAnalog = Scaled(64, m_nBlocks);
        const int nOutputs = Scaled(32, m_nBlocks);
        const int nFlags = Scaled(32, m_nBlocks);
        const int nFirstBlockColumn = ColumnsFor(nInputs + nAnalog);
        const int nBlockColumns = m_shape == Shape::kWide ? ColumnsFor(m_nBlocks) : kChainRowLength;
        const int nFirstOutputColumn = nFirstBlockColumn + nBlockColumns;
        SizeDrawingBase(nFirstOutputColumn + ColumnsFor(nOutputs + nFlags),
                        std::max(kRows, (m_nBlocks + kChainRowLength - 1) / kChainRowLength));
        m_ops.m_bUndoOnConnect = 0;

        int nSlot = 0;
        for (int i = 0; i < nInputs; ++i, ++nSlot) Keep(m_objects.inputs, Place(600, nSlot, 0));
        for (int i = 0; i < nAnalog; ++i, ++nSlot) Keep(m_objects.analogInputs, Place(608, nSlot, 0));
        for (size_t i = 0; i < m_objects.inputs.size(); i += 3)
            m_objects.inputs[i]->m_nValue[kFirstOutputSlot] = 1;

        PlaceFunctionBlocks(nFirstBlockColumn);
        nSlot = 0;
        for (int i = 0; i < nOutputs; ++i, ++nSlot)
            Keep(m_objects.outputs, PlaceRowEnd(605, nSlot, nFirstOutputColumn));
        for (int i = 0; i < nFlags; ++i, ++nSlot)
            Keep(m_objects.flags, PlaceRowEnd(607, nSlot, nFirstOutputColumn));

        for (CBlockObj* p : m_objects.blocks) WireInputs(*p);
        for (CBlockObj* p : m_objects.outputs) WireInputs(*p);
        for (CBlockObj* p : m_objects.flags) WireInputs(*p);
        AddComments(Scaled(20, m_nBlocks), nFirstOutputColumn);
        m_objects.nLines = int(m_doc.m_listLines.size());
        m_objects.nComments = int(m_doc.m_listComments.size());
        return m_objects;
    }

private:
    static void Keep(std::vector<CBlockObj*>& list, CBlockObj* p) {
        if (p) list.push_back(p);
    }

    // Pages enough for the columns and rows, at the document's page size.
    void SizeDrawingBase(int nColumns, int nRows) {
        const int nWidth = kLeft + nColumns * kColumnPitch + kColumnPitch;
        const int nHeight = kTop + nRows * kRowPitch + kRowPitch;
        const QSize page = m_doc.m_sizePage.isEmpty() ? QSize(1024, 768) : m_doc.m_sizePage;
        m_doc.m_nPageLayout[0] = (nWidth + page.width() - 1) / page.width();
        m_doc.m_nPageLayout[1] = (nHeight + page.height() - 1) / page.height();
        m_doc.m_rcExtent = {0, 0, m_doc.m_nPageLayout[0] * page.width(),
                            m_doc.m_nPageLayout[1] * page.height()};
        m_ops.Host().UpdateScrollSizes();
    }

    // Places a block of the type in the cell of the nSlot-th object from
    // nFirstColumn on, as a click in place mode does; null when refused.
    CBlockObj* Place(int nType, int nSlot, int nFirstColumn) {
        return PlaceAt(nType, nFirstColumn + nSlot / kRows, nSlot % kRows);
    }

    CBlockObj* PlaceAt(int nType, int nColumn, int nRow) {
        QPoint pt = CellPoint(nColumn, nRow);
        if (!m_ops.ClampIntoBase(pt)) return nullptr;
        std::unique_ptr<CBlockObj> p = m_ops.PlaceBlock(nType, pt);
        if (!p) return nullptr;
        CBlockObj* pBlock = m_doc.AddObject(std::move(p));
        m_placed.push_back({pBlock, nColumn, nRow});
        return pBlock;
    }

    // The i-th function block's cell: down the columns of the wide scene, or
    // along the rows of the chain.
    CBlockObj* PlaceFunctionBlock(int nType, int i, int nFirstColumn) {
        if (m_shape == Shape::kWide) return Place(nType, i, nFirstColumn);
        return PlaceAt(nType, nFirstColumn + i % kChainRowLength, i / kChainRowLength);
    }

    // An output or flag: down the columns after the blocks in the wide
    // scene; in the chain, at the end of the rows, taken round by round.
    CBlockObj* PlaceRowEnd(int nType, int nSlot, int nFirstColumn) {
        if (m_shape == Shape::kWide) return Place(nType, nSlot, nFirstColumn);
        const int nChainRows = std::max(1, (m_nBlocks + kChainRowLength - 1) / kChainRowLength);
        return PlaceAt(nType, nFirstColumn + nSlot / nChainRows, nSlot % nChainRows);
    }

    // Every palette type once, then round the palette again; a type that
    // would leave too little code memory for the blocks still to come, or
    // whose own limit is reached, gives way to the next one that fits.
    void PlaceFunctionBlocks(int nFirstColumn) {
        const std::vector<int> types = PaletteTypes(m_doc.SeriesByte());
        std::map<int, int> cost;
        int nCheapest = 1 << 30;
        for (int nType : types) {
            std::unique_ptr<CBlockObj> p = m_ops.PlaceBlock(nType, CellPoint(0, 0));
            cost[nType] = p ? p->m_nRecordSize : 1 << 30;
            nCheapest = std::min(nCheapest, cost[nType]);
        }
        for (int i = 0; i < m_nBlocks; ++i) {
            const int nLeftAfter = m_nBlocks - i - 1;
            CBlockObj* pPlaced = nullptr;
            for (size_t k = 0; k < types.size() && !pPlaced; ++k) {
                const int nType = types[(size_t(i) + k) % types.size()];
                if (m_doc.GetCodeSize() + cost[nType] + nLeftAfter * nCheapest > kCodeBudget) continue;
                pPlaced = PlaceFunctionBlock(nType, i, nFirstColumn);
            }
            Keep(m_objects.blocks, pPlaced);
        }
    }

    // Each bit and word input gets a line from a source near before it, as
    // two connect clicks would make it: in the wide scene a block of the three
    // columns before it (or any block before it); in the chain one of the
    // three blocks placed just before it (or an input), and at a row end one
    // of the last three blocks of its row.
    void WireInputs(CBlockObj& block) {
        const auto it = std::find_if(m_placed.begin(), m_placed.end(),
                                     [&](const Placed& placed) { return placed.pBlock == &block; });
        const int nColumn = it->nColumn;
        const auto nPlaced = it - m_placed.begin();
        for (int nPin = 0; nPin < block.m_nInputCount && nPin < kFirstOutputSlot; ++nPin) {
            const int nKind = block.m_nPinKind[nPin];
            if ((nKind != PIN_BIT && nKind != PIN_WORD) || block.m_nSource[nPin] != SLOT_OPEN) continue;
            std::vector<CBlockObj*> near, before;
            for (auto source = m_placed.begin(); source != m_placed.end(); ++source) {
                CBlockObj* pSource = source->pBlock;
                if (pSource->m_nPinKind[kFirstOutputSlot] == PIN_NONE) continue;
                const bool bInput = pSource->m_nType == 600 || pSource->m_nType == 608;
                const auto nSourcePlaced = source - m_placed.begin();
                const bool bFewColumnsBefore = source->nColumn < nColumn && source->nColumn >= nColumn - 3;
                const bool bNear = m_shape == Shape::kWide ? bFewColumnsBefore
                                   : IsRowEnd(block)
                                       ? !bInput && source->nRow == it->nRow && bFewColumnsBefore
                                       : !bInput && nSourcePlaced < nPlaced && nSourcePlaced >= nPlaced - 3;
                const bool bBefore = m_shape == Shape::kWide ? source->nColumn < nColumn : bInput;
                if (!bNear && !bBefore) continue;
                if (m_ops.CheckPinCompatibility(pSource, &block, nPin) == 0) continue;
                (bNear ? near : before).push_back(pSource);
            }
            std::vector<CBlockObj*>& pool = near.empty() ? before : near;
            for (int nTry = 0; nTry < 8 && !pool.empty(); ++nTry)
                if (Connect(*pool[size_t(m_sequence.Next(int(pool.size())))], block, nPin)) break;
        }
    }

    static bool IsRowEnd(const CBlockObj& block) { return block.m_nType == 605 || block.m_nType == 607; }

    bool Connect(CBlockObj& source, CBlockObj& block, int nPin) {
        const size_t nBefore = m_doc.m_listLines.size();
        m_ops.Editor().m_nVerdict = 0;
        m_ops.ConnectStep(PinCentre(m_doc, &source, kFirstOutputSlot), &source, kFirstOutputSlot, false);
        if (m_ops.Editor().m_nConnectStep != 0)
            m_ops.ConnectStep(PinCentre(m_doc, &block, nPin), &block, nPin, false);
        if (m_ops.Editor().m_nConnectStep != 0) m_ops.Editor().CancelConnect();
        return m_doc.m_listLines.size() > nBefore;
    }

    // Comments along the top margin, each over the column it names.
    void AddComments(int nCount, int nColumns) {
        for (int i = 0; i < nCount; ++i) {
            const QPoint pt(kLeft + (i * nColumns / std::max(1, nCount)) * kColumnPitch, 40);
            std::unique_ptr<CBlockComment> p = m_ops.CreateComment(pt);
            if (!p) continue;
            p->m_strText = QStringLiteral("Section %1: pumps, valves and alarms").arg(i + 1);
            p->m_sizeBox.setWidth(QFontMetrics(m_ops.Host().ViewFont()).horizontalAdvance(p->m_strText));
            m_doc.AddComment(std::move(p));
        }
    }

    CViewEditOps& m_ops;
    CDorvaDoc& m_doc;
    const int m_nBlocks;
    const Shape m_shape;
    SceneObjects m_objects;
    // Every placed object with its column, in placement order.
    struct Placed {
        CBlockObj* pBlock;
        int nColumn;
        int nRow;
    };
    std::vector<Placed> m_placed;
    Sequence m_sequence;
};

}  // namespace

SceneObjects BuildHardScene(CViewEditOps& ops, int nBlocks) {
    RegisterBlockLibrary();
    return SceneBuilder(ops, nBlocks, Shape::kWide).Build();
}

SceneObjects BuildDeepChainScene(CViewEditOps& ops, int nBlocks) {
    RegisterBlockLibrary();
    return SceneBuilder(ops, nBlocks, Shape::kDeepChain).Build();
}

HeadlessScene::HeadlessScene(int nBlocks, Shape shape) {
    objects = shape == Shape::kWide ? BuildHardScene(ops, nBlocks) : BuildDeepChainScene(ops, nBlocks);
}

}  // namespace benchscene

// An uploaded program whose grid of columns needs more than the 100 pages
// Page Layout accepts is folded into them, every object inside and the
// program unchanged; one that no fold holds stops the rebuild with nothing
// placed and says why.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "integrationdiagrams.h"
#include "model/blockfactory.h"
#include "model/pagelimit.h"
#include "model/viewcontext.h"
#include "rebuildfixture.h"
#include "view/arearule.h"
#include "view/pagegridcheck.h"

namespace {

using namespace integration;

constexpr int kChainGates = 36;

// One output fed through a chain of 36 gates, and every flag fed by a gate
// of its own: 37 columns and 513 rows. No object feeds two others, so no
// line runs between the rows.
std::unique_ptr<CDorvaDoc> MakeLongAndTallDiagram() {
    auto pDoc = std::make_unique<CDorvaDoc>();
    ViewContext view;
    view.pDoc = pDoc.get();
    const auto addFed = [&](int nType, const CBlockObj* pSource) {
        CBlockObj* p = pDoc->AddObject(CreateBlockByType(nType, &view));
        if (pSource) p->m_nSource[0] = pSource->m_nNumber;
        return p;
    };
    const CBlockObj* pPrevious = nullptr;
    for (int n = 0; n < kChainGates; ++n) pPrevious = addFed(300, pPrevious);
    addFed(605, pPrevious);
    for (int i = 0; i < 512; ++i) addFed(607, addFed(300, nullptr));
    return pDoc;
}

// The rebuilt blocks and elements by number, with their types; the
// connector pairs that stand for crossing lines left out.
std::map<int, int> BlocksOf(const CDorvaDoc& doc) {
    std::map<int, int> blocks;
    for (const auto& p : doc.m_listObjects)
        if (p->m_nType != kTypeConnectorMale && p->m_nType != kTypeConnectorFemale)
            blocks[p->m_nNumber] = p->m_nType;
    return blocks;
}

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

class UploadPageLimit : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }

    // The program rebuilt on pages of the size.
    ImageRebuildOutcome RebuildOn(rebuild::UploadTarget& target, QSize page) {
        target.doc.m_sizePage = page;
        target.doc.m_rcExtent = {0, 0, page.width(), page.height()};
        auto pUpload = rebuild::UploadOf(sent);
        return RebuildUploadedDocument(*pUpload, target.ops);
    }

    std::unique_ptr<CDorvaDoc> pProgram = MakeLongAndTallDiagram();
    DownloadImage sent = Compile(*pProgram);
};

// At 1366 x 768 the grid of columns needs 3 x 37 pages: the rebuild folds it
// into at most 100, each object in a place of its own inside the drawing
// area, and the rebuilt diagram compiles to the image it came from. Page
// Layout with the counts unchanged keeps them.
TEST_F(UploadPageLimit, AProgramTooLargeForAHundredPagesIsFoldedIntoThem) {
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
    const QSize page(1366, 768);
    rebuild::UploadTarget spread;  // pages large enough for the grid of columns as it is
    ASSERT_TRUE(RebuildOn(spread, QSize(100000, 100000)).IsComplete());
    ASSERT_GT(PagesNeeded(spread.doc, page), 100);

    rebuild::UploadTarget target;
    const ImageRebuildOutcome outcome = RebuildOn(target, page);
    EXPECT_TRUE(outcome.IsComplete()) << outcome.Describe(target.doc).toStdString();
    EXPECT_TRUE(IsAcceptedPageGrid(Pages(target.doc))) << Grid(Pages(target.doc));
    EXPECT_EQ(target.doc.m_rcExtent, (DiagramRect{0, 0, Pages(target.doc).width() * page.width(),
                                                  Pages(target.doc).height() * page.height()}));
    EXPECT_EQ(BlocksOf(target.doc), BlocksOf(spread.doc));
    const std::optional<AreaBreach> breach = FindAreaBreach(target.doc);
    EXPECT_FALSE(breach) << breach->kind << ": " << breach->detail;
    // No two blocks share a place.
    std::set<std::pair<int, int>> places;
    for (const auto& p : target.doc.m_listObjects)
        if (p->m_nType != kTypeConnectorMale && p->m_nType != kTypeConnectorFemale)
            EXPECT_TRUE(places.emplace(p->m_ptPos.x(), p->m_ptPos.y()).second) << p->m_nNumber;

    const DownloadImage again = Compile(target.doc);
    ASSERT_TRUE(again.IsBuilt()) << again.strError.toStdString();
    EXPECT_TRUE(SameBytes(Bytes(again.CodeWire()), Bytes(sent.CodeWire())));
    EXPECT_TRUE(SameBytes(Bytes(again.SettingsWire()), Bytes(sent.SettingsWire())));

    bool bAccepted = false;
    EXPECT_EQ(PageLayoutUnchanged(target.doc, &bAccepted), std::vector<std::string>{});
    EXPECT_TRUE(bAccepted);
}

// On pages of 160 x 120 no fold holds the program within 100 pages: the
// rebuild stops and says why, and nothing is left outside the grid.
TEST_F(UploadPageLimit, AProgramNoFoldHoldsStopsTheRebuildWithNothingPlaced) {
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
    rebuild::UploadTarget target;
    const ImageRebuildOutcome outcome = RebuildOn(target, QSize(160, 120));
    EXPECT_EQ(outcome.stop, RebuildStop::TooManyPages);
    EXPECT_FALSE(outcome.IsComplete());
    EXPECT_EQ(outcome.Describe(target.doc).toStdString(),
              "The diagram does not fit on 100 pages however it is laid out: nothing is placed.");
    EXPECT_TRUE(target.doc.m_listObjects.empty());
    EXPECT_TRUE(target.doc.m_listLines.empty());
    EXPECT_EQ(Grid(Pages(target.doc)), "1 x 1");
    EXPECT_EQ(target.doc.m_rcExtent, (DiagramRect{0, 0, 160, 120}));
}

}  // namespace

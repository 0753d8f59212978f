// Whole projects with the real block library through the project file, the
// undo store, the image builder and the simulation: what is saved loads back
// into the same document, which saves to the same bytes, compiles to the same
// program image and simulates the same.
#include "blocks/blockregistry.h"
#include "integrationdiagrams.h"
#include "model/undostore.h"

namespace {

using namespace integration;

testing::AssertionResult SameImage(const DownloadImage& a, const DownloadImage& b) {
    if (!a.IsBuilt() || !b.IsBuilt())
        return testing::AssertionFailure()
               << "not built: " << a.strError.toStdString() << " / " << b.strError.toStdString();
    if (a.SettingsWire() != b.SettingsWire()) return testing::AssertionFailure() << "settings image differs";
    if (a.CodeWire() != b.CodeWire()) return testing::AssertionFailure() << "block code differs";
    if (a.MessageTextWire() != b.MessageTextWire())
        return testing::AssertionFailure() << "message texts differ";
    return testing::AssertionSuccess();
}

class FbdRoundTrip : public testing::TestWithParam<uint16_t> {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }
};

TEST_P(FbdRoundTrip, EveryTypeOfTheSeriesIsInTheDiagram) {
    auto p = MakeFullFbd(GetParam());
    std::vector<int> types;
    for (const auto& pObj : p->doc.m_listObjects) types.push_back(pObj->m_nType);
    for (int nType : FbdTypesOfSeries(GetParam())) {
        EXPECT_NE(std::find(types.begin(), types.end(), nType), types.end()) << nType;
        EXPECT_TRUE(HasBlockClass(nType) || nType == 601 || nType == 811) << nType;
    }
    EXPECT_EQ(p->doc.m_listLines.size(), 5u);
}

TEST_P(FbdRoundTrip, SavedProjectLoadsSavesCompilesAndSimulatesAsTheOriginal) {
    auto original = MakeFullFbd(GetParam());
    const QByteArray saved = Save(original->doc);

    ProjectFiles files;
    Project loaded;
    QString error;
    ASSERT_TRUE(files.Load(saved, loaded.doc, &error)) << error.toStdString();
    EXPECT_TRUE(SameBytes(Save(loaded.doc), saved));
    ASSERT_EQ(loaded.doc.m_listObjects.size(), original->doc.m_listObjects.size());
    for (size_t i = 0; i < loaded.doc.m_listObjects.size(); ++i) {
        const CBlockObj& a = *original->doc.m_listObjects[i];
        const CBlockObj& b = *loaded.doc.m_listObjects[i];
        EXPECT_EQ(a.GetRuntimeClass(), b.GetRuntimeClass()) << a.m_nType;
        EXPECT_EQ(a.m_nNumber, b.m_nNumber) << a.m_nType;
        EXPECT_EQ(a.m_nSource, b.m_nSource) << a.m_nType;
    }
    // The references and the lines point into the loaded document.
    const CBlockObj& timer = *FirstOfType(loaded.doc, 400);
    EXPECT_EQ(timer.m_pRefBlock[0], FirstOfType(loaded.doc, 805));
    for (const auto& pLine : loaded.doc.m_listLines) {
        EXPECT_EQ(pLine->m_pSrc, loaded.doc.FindObjectByNumber(pLine->m_nSrcNumber));
        EXPECT_EQ(pLine->m_pDst, loaded.doc.FindObjectByNumber(pLine->m_nDstNumber));
    }
    auto& text = dynamic_cast<CBlockMSGTEXT&>(*FirstOfType(loaded.doc, 810));
    ASSERT_NE(text.FieldAt(0, 0), nullptr);
    EXPECT_EQ(text.FieldAt(0, 0)->m_pBlock, FirstOfType(loaded.doc, 401));

    EXPECT_TRUE(SameImage(Compile(original->doc), Compile(loaded.doc)));
    // Compiling changes both documents alike.
    EXPECT_TRUE(SameBytes(Save(loaded.doc), Save(original->doc)));

    std::vector<std::array<int, kPinSlots>> before, after;
    Simulate(*original, 200, &before);
    Simulate(loaded, 200, &after);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i) {
        if (original->doc.m_listObjects[i]->m_nType == 846) continue;  // RAND draws its own numbers
        EXPECT_EQ(before[i], after[i]) << original->doc.m_listObjects[i]->m_nType;
    }
    // A simulation leaves nothing behind that the file holds.
    EXPECT_TRUE(SameBytes(Save(loaded.doc), Save(original->doc)));
}

TEST_P(FbdRoundTrip, UndoAndRedoGiveBackTheSnapshotsByteForByte) {
    auto p = MakeFullFbd(GetParam());
    const QByteArray before = Save(p->doc);
    p->doc.TakeUndoSnapshot();

    Comment(*p, {900, 900}, QStringLiteral("added"));
    FirstOfType(p->doc, 401)->m_nPar1 = 77;
    p->doc.m_listLines.pop_back();
    const QByteArray edited = Save(p->doc);
    p->doc.TakeUndoSnapshot();

    CUndoStore& undo = p->doc.UndoStore();
    ASSERT_TRUE(undo.Undo()) << undo.LastError().toStdString();
    EXPECT_TRUE(SameBytes(Save(p->doc), before));
    auto fresh = MakeFullFbd(GetParam());
    EXPECT_TRUE(SameImage(Compile(fresh->doc), Compile(p->doc)));

    ASSERT_TRUE(undo.Redo()) << undo.LastError().toStdString();
    EXPECT_TRUE(SameBytes(Save(p->doc), edited));
}

INSTANTIATE_TEST_SUITE_P(Series, FbdRoundTrip, testing::Values(kNewerSeries, kWifiSeries, kOlderSeries),
                         [](const testing::TestParamInfo<uint16_t>& info) {
                             return QStringLiteral("Hw%1").arg(info.param, 4, 16).toStdString();
                         });

class LadRoundTrip : public testing::TestWithParam<uint16_t> {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }
};

TEST_P(LadRoundTrip, SavedLadderLoadsSavesAndSimulatesAsTheOriginal) {
    auto original = MakeFullLad(GetParam());
    const QByteArray saved = Save(original->doc);

    ProjectFiles files;
    Project loaded;
    QString error;
    ASSERT_TRUE(files.Load(saved, loaded.doc, &error)) << error.toStdString();
    EXPECT_TRUE(SameBytes(Save(loaded.doc), saved));
    ASSERT_EQ(loaded.doc.m_listPowerRail.size(), 1u);
    EXPECT_EQ(loaded.doc.m_mapOperandNames, original->doc.m_mapOperandNames);
    EXPECT_EQ(loaded.doc.m_mapSimSettings, original->doc.m_mapSimSettings);
    for (const auto& pLine : loaded.doc.m_listLines) {
        ASSERT_NE(pLine->m_pSrc, nullptr);
        ASSERT_NE(pLine->m_pDst, nullptr);
    }
    EXPECT_EQ(loaded.doc.m_listLines.front()->m_pSrc, loaded.doc.m_listPowerRail.front().get());

    // The image builder takes function block diagrams only: a ladder is refused, not compiled.
    const DownloadImage image = Compile(loaded.doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError, InternalErrorMessage());

    std::vector<std::array<int, kPinSlots>> before, after;
    Simulate(*original, 100, &before);
    Simulate(loaded, 100, &after);
    EXPECT_EQ(before, after);
    // Entering simulation sets the analog contacts' simulated values to their minimum in both.
    EXPECT_TRUE(SameBytes(Save(loaded.doc), Save(original->doc)));
}

TEST_P(LadRoundTrip, UndoGivesBackTheSnapshotByteForByte) {
    auto p = MakeFullLad(GetParam());
    const QByteArray before = Save(p->doc);
    p->doc.TakeUndoSnapshot();
    p->doc.m_mapOperandNames[4000] = QStringLiteral("LEVEL");
    p->doc.m_mapSimSettings.erase(p->doc.m_mapSimSettings.begin());
    PlaceType(*p, 703);
    p->doc.TakeUndoSnapshot();
    const QByteArray edited = Save(p->doc);

    CUndoStore& undo = p->doc.UndoStore();
    ASSERT_TRUE(undo.Undo()) << undo.LastError().toStdString();
    EXPECT_TRUE(SameBytes(Save(p->doc), before));
    ASSERT_TRUE(undo.Redo()) << undo.LastError().toStdString();
    EXPECT_TRUE(SameBytes(Save(p->doc), edited));
}

INSTANTIATE_TEST_SUITE_P(Series, LadRoundTrip, testing::Values(kNewerSeries, kOlderSeries),
                         [](const testing::TestParamInfo<uint16_t>& info) {
                             return QStringLiteral("Hw%1").arg(info.param, 4, 16).toStdString();
                         });

}  // namespace

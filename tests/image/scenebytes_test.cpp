// The bytes the program writes for the shared benchmark scene (256 blocks of
// every type, wired through the view), with references, a data log, message
// text fields and connector pairs added: its project file, which is also its
// undo snapshot, its device image, and the project file after a Delete of
// part of it and of all of it. The digests are those of the bytes as the
// program has always written them; a different digest is a changed file,
// snapshot or image.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QGuiApplication>
#include <cstdlib>

#include "blocks/datalogblock.h"
#include "hardscene.h"
#include "integrationdiagrams.h"
#include "model/undostore.h"
#include "msgtextrecordfixture.h"

namespace {

using namespace integration;

constexpr int kSceneBlocks = 256;

void EnsureApplication() {
    static int argc = 1;
    static char arg0[] = "scenebytes_test";
    static char* argv[] = {arg0, nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* pApp = QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
    (void)pApp;
}

std::string Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

QByteArray ImageBytes(const DownloadImage& image) {
    QByteArray bytes;
    for (const std::vector<uint8_t>* pPart :
         {&image.SettingsWire(), &image.CodeWire(), &image.MessageTextWire()})
        bytes.append(reinterpret_cast<const char*>(pPart->data()), qsizetype(pPart->size()));
    return bytes;
}

// The scene with what a user adds by hand to a large diagram: timers whose
// time comes from another block, a data log of blocks and an input, fields
// on the message texts, and every twentieth wire cut into a connector pair.
class SceneBytes : public testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureApplication();
        RegisterEverything();
    }

    SceneBytes() : scene(kSceneBlocks) {
        CDorvaDoc& doc = scene.doc;
        std::vector<CBlockObj*> referable;
        for (CBlockObj* p : scene.objects.blocks)
            if (doc.IsReferableBlock(*p)) referable.push_back(p);
        size_t nNext = 0;
        for (CBlockObj* p : scene.objects.blocks) {
            if (p->m_nType < 400 || p->m_nType > 409 || referable.empty()) continue;
            CBlockObj* pRef = referable[nNext++ % referable.size()];
            if (pRef == p) continue;
            p->m_bUseRef[0] = 1;
            p->m_pRefBlock[0] = pRef;
            p->m_nRefNumber[0] = pRef->m_nNumber;
        }

        std::unique_ptr<CBlockObj> pLogBlock = scene.ops.PlaceBlock(911, QPoint(60, 60));
        auto* pLog = dynamic_cast<CBlockDataLog*>(doc.AddObject(std::move(pLogBlock)));
        EXPECT_NE(pLog, nullptr);
        for (size_t i = 0; pLog && i < 12; ++i) {
            DataLogItem item;
            CBlockObj* pBlock = scene.objects.blocks[i * 17 % scene.objects.blocks.size()];
            item.strName = QStringLiteral("B%1").arg(pBlock->m_nNumber - kFirstFunctionBlock);
            item.nOperand = pBlock->m_nNumber;
            item.pBlock = pBlock;
            pLog->m_arrItems.push_back(item);
        }
        if (pLog) {
            DataLogItem input;
            input.strName = QStringLiteral("I000-I007");
            input.nOperand = 100;
            pLog->m_arrItems.push_back(input);
        }

        int nText = 0;
        for (CBlockObj* p : scene.objects.blocks) {
            auto* pText = dynamic_cast<CBlockMSGTEXT*>(p);
            if (!pText) continue;
            CBlockObj* pShown = scene.objects.blocks[size_t(nText * 31 + 5) % scene.objects.blocks.size()];
            PlaceMessageTextField(*pText, 0, 1, 1, 6, 0, pShown, 0);
            PlaceMessageTextField(*pText, 0, 2, 3, 5, 0, scene.objects.inputs[size_t(nText)], 131);
            PlaceMessageTextField(*pText, 1, 1, 2, 4, 0, scene.objects.analogInputs[0], 131);
            ++nText;
        }

        // The comments' size follows the fonts of the machine; here it is fixed.
        for (const auto& p : doc.m_listComments) p->m_sizeBox = QSize(320, 18);

        std::vector<CConnectLineObj*> cut;
        for (size_t i = 0; i < doc.m_listLines.size(); i += 20) cut.push_back(doc.m_listLines[i].get());
        for (CConnectLineObj* pLine : cut) scene.ops.SeparateConnection(*pLine);
    }

    // Selects every object, line and comment the predicates take.
    void Select(const std::function<bool(size_t, const CBlockObj&)>& takeObject,
                const std::function<bool(size_t)>& takeLine, bool bComments) {
        CDorvaDoc& doc = scene.doc;
        for (size_t i = 0; i < doc.m_listObjects.size(); ++i)
            if (takeObject(i, *doc.m_listObjects[i])) scene.editor.SelectBlock(*doc.m_listObjects[i]);
        for (size_t i = 0; i < doc.m_listLines.size(); ++i)
            if (takeLine(i)) scene.editor.SelectLine(*doc.m_listLines[i]);
        if (bComments)
            for (const auto& p : doc.m_listComments) scene.editor.SelectComment(*p);
    }

    benchscene::HeadlessScene scene;
};

TEST_F(SceneBytes, ProjectFileSnapshotAndReloadKeepTheirBytes) {
    const QByteArray bytes = scene.doc.StoreFileBytes();
    EXPECT_EQ(Digest(bytes), "0a740369fe6a2f555eac1ee75d654db21816fc735b1b3bdc32e24bf28fbd3e9c");

    ProjectFiles files;
    Project loaded;
    QString error;
    ASSERT_TRUE(files.Load(bytes, loaded.doc, &error)) << error.toStdString();
    EXPECT_TRUE(SameBytes(Save(loaded.doc), bytes));

    loaded.doc.TakeUndoSnapshot();
    CUndoStore& store = loaded.doc.UndoStore();
    store.WaitForWrites();
    QFile snapshot(QDir(store.FolderPath()).filePath(store.SnapshotName(1)));
    ASSERT_TRUE(snapshot.open(QIODevice::ReadOnly));
    EXPECT_TRUE(SameBytes(snapshot.readAll(), bytes));
}

TEST_F(SceneBytes, DeviceImageKeepsItsBytes) {
    const DownloadImage image = Compile(scene.doc);
    ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    EXPECT_EQ(Digest(ImageBytes(image)), "c637e59c26f2c976a6cc1175525166e838abdb133368ab976093fcf96b898dd1");

    // The loaded project compiles to the same image.
    Project loaded;
    loaded.doc.LoadFileBytes(scene.doc.StoreFileBytes(), false);
    const DownloadImage again = Compile(loaded.doc);
    ASSERT_TRUE(again.IsBuilt());
    EXPECT_EQ(ImageBytes(again), ImageBytes(image));
}

TEST_F(SceneBytes, DeleteOfPartOfTheSceneKeepsTheRestsBytes) {
    // Every third function block, every fifth element, one of every third
    // connector pair, every seventh line and the comments.
    Select(
        [](size_t i, const CBlockObj& b) {
            const int nCategory = CDorvaDoc::ClassifyTypeCode(b.m_nType);
            if (nCategory == TYPE_FUNCTION_BLOCK) return i % 3 == 0;
            if (nCategory == TYPE_CONNECTOR) return b.m_nType == kTypeConnectorFemale && b.m_nNumber % 3 == 0;
            return i % 5 == 0;
        },
        [](size_t i) { return i % 7 == 0; }, true);
    scene.ops.DeleteSelection();
    EXPECT_EQ(Digest(scene.doc.StoreFileBytes()),
              "935b3940e70007d611996f7e578fbe9a605332d4ecf3659d2a570605e814e7b3");
    const DownloadImage image = Compile(scene.doc);
    ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    EXPECT_EQ(Digest(ImageBytes(image)), "c7c939d864ab638bf1555ab36ecc8c3c92716437ac9cec2a4ea33dbdfc3a5da4");
}

TEST_F(SceneBytes, DeleteOfEverythingLeavesTheSettings) {
    Select([](size_t, const CBlockObj&) { return true; }, [](size_t) { return true; }, true);
    scene.ops.DeleteSelection();
    EXPECT_TRUE(scene.doc.m_listObjects.empty());
    EXPECT_TRUE(scene.doc.m_listLines.empty());
    EXPECT_TRUE(scene.doc.m_listComments.empty());
    EXPECT_EQ(Digest(scene.doc.StoreFileBytes()),
              "f175465d0e62a76f399b86706a3b3726e4ef43480a8ba4ace046266bc2b06ef7");
}

// The project files kept with the tests, opened and saved again: the bytes
// the program has always written for them.
struct SavedFileCase {
    const char* pszFile;  // below the source folder
    const char* pszDigest;
};

class SavedFileBytes : public testing::TestWithParam<SavedFileCase> {
protected:
    static void SetUpTestSuite() {
        EnsureApplication();
        RegisterEverything();
    }
};

TEST_P(SavedFileBytes, OpenThenSaveKeepsTheBytes) {
    QFile file(QStringLiteral(TAMSO_SOURCE_DIR "/") + QLatin1String(GetParam().pszFile));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ProjectFiles files;
    Project loaded;
    QString error;
    ASSERT_TRUE(files.Load(file.readAll(), loaded.doc, &error)) << error.toStdString();
    EXPECT_EQ(Digest(Save(loaded.doc)), GetParam().pszDigest);
}

INSTANTIATE_TEST_SUITE_P(
    TestFiles, SavedFileBytes,
    testing::Values(SavedFileCase{"tests/model/golden/small-fbd.vfb",
                                  "149d068438b0474677d5ef62a5b3c8fb704337ac5b284bd8088c21f25dc28eff"},
                    SavedFileCase{"tests/fuzz/corpus/projectfile/fbd-older-series.vfb",
                                  "b67b25a562298a8752f862cb52972b9cd964ec08c58d84443855b5b2e8c1f276"},
                    SavedFileCase{"tests/fuzz/corpus/projectfile/fbd-wifi-series.vfb",
                                  "61a9c64b96e576c97e2846e1c3de9f13c07d277576474396df837d85491c81f6"},
                    SavedFileCase{"tests/fuzz/corpus/projectfile/lad-newer-series.vld",
                                  "c2bbd9de97e766cda13e3cd182cd8b24279988148b794882645de59ac02992d7"}));

}  // namespace

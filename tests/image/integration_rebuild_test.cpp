// The round trip of a whole program through the device: the diagrams with
// every block type of each series are compiled, the image is handed to an
// upload builder as the device sends it back, rebuilt through the view's
// real editing logic and compiled again. The program the device runs does
// not change: the same settings image, block code and message texts.
#include <gtest/gtest.h>

#include <QDir>

#include "integrationdiagrams.h"
#include "model/undostore.h"
#include "rebuildfixture.h"

namespace {

using namespace integration;

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

class RebuildRoundTrip : public testing::TestWithParam<uint16_t> {
protected:
    static void SetUpTestSuite() { RegisterEverything(); }
};

TEST_P(RebuildRoundTrip, RebuiltDiagramCompilesToTheImageItCameFrom) {
    const uint16_t wSeries = GetParam();
    // Without the cursor keys and softkeys: objects without a class of
    // their own hold no record, and the device program has no place for them.
    auto pProject = MakeFullFbd(wSeries, false);
    // The older display has no Chinese characters: its line would read back empty.
    if (wSeries < 0x5100) {
        auto& text = dynamic_cast<CBlockMSGTEXT&>(*FirstOfType(pProject->doc, CBlockMSGTEXT::kType));
        for (int c = 1; c <= 24; ++c) text.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(2, c))].clear();
    }
    const DownloadImage sent = Compile(pProject->doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();

    rebuild::UploadTarget target;
    auto pUpload = rebuild::UploadOf(sent);
    const ImageRebuildOutcome outcome = RebuildUploadedDocument(*pUpload, target.ops);
    EXPECT_TRUE(outcome.IsComplete()) << outcome.Describe(target.doc).toStdString();
    EXPECT_EQ(target.ops.m_bUndoOnConnect, 1);             // the switch is back
    EXPECT_EQ(target.doc.UndoStore().HighestNumber(), 0);  // the upload takes the one snapshot
    EXPECT_FALSE(target.doc.m_listLines.empty());

    const DownloadImage again = Compile(target.doc);
    ASSERT_TRUE(again.IsBuilt()) << again.strError.toStdString();
    EXPECT_TRUE(SameBytes(Bytes(again.CodeWire()), Bytes(sent.CodeWire())));
    EXPECT_TRUE(SameBytes(Bytes(again.SettingsWire()), Bytes(sent.SettingsWire())));
    EXPECT_TRUE(SameBytes(Bytes(again.MessageTextWire()), Bytes(sent.MessageTextWire())));

    // Every object stands on the page grid, none far off.
    for (const auto& pObj : target.doc.m_listObjects) {
        EXPECT_GE(pObj->m_ptPos.x(), 0) << pObj->m_nNumber;
        EXPECT_GE(pObj->m_ptPos.y(), 0) << pObj->m_nNumber;
        EXPECT_LE(pObj->m_ptPos.x(), target.doc.m_rcExtent.right) << pObj->m_nNumber;
        EXPECT_LE(pObj->m_ptPos.y(), target.doc.m_rcExtent.bottom) << pObj->m_nNumber;
    }

    // Saved as a project file beside the test, it opens in the editor and
    // still compiles to the image it came from.
    const QString strPath =
        QDir::current().filePath(QStringLiteral("rebuilt-%1.vfb").arg(wSeries, 4, 16, QLatin1Char('0')));
    QString strError;
    ASSERT_TRUE(target.doc.WriteProjectFile(strPath, &strError)) << strError.toStdString();
    integration::Project reopened;
    ASSERT_TRUE(reopened.doc.ReadProjectFile(strPath, &strError)) << strError.toStdString();
    reopened.doc.ApplyOpenedFile();
    const DownloadImage fromFile = Compile(reopened.doc);
    ASSERT_TRUE(fromFile.IsBuilt());
    EXPECT_TRUE(SameBytes(Bytes(fromFile.CodeWire()), Bytes(sent.CodeWire())));
    EXPECT_TRUE(SameBytes(Bytes(fromFile.SettingsWire()), Bytes(sent.SettingsWire())));
}

INSTANTIATE_TEST_SUITE_P(EverySeries, RebuildRoundTrip,
                         testing::Values(kNewerSeries, kWifiSeries, kOlderSeries),
                         [](const auto& info) { return QString::number(info.param, 16).toStdString(); });

}  // namespace

// The function block diagrams that ladder conversions make, saved, against
// the SHA-256 of what the conversion gave when these ladders were first
// recorded: the blocks, their places, the lines and the connector pairs and
// their spots stay as they were, byte for byte, however the conversion is
// made faster. A change that is meant to move them records the new digests.
#include <gtest/gtest.h>

#include <QCryptographicHash>

#include "connecttestsupport.h"
#include "image/integrationdiagrams.h"
#include "laddertestsupport.h"
#include "randomladder.h"
#include "view/ladconverter.h"

namespace {

std::string ConvertedDigest(int nRungs) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, nRungs);
    ConnectFixture fbd;
    QString strError;
    EXPECT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    return QCryptographicHash::hash(fbd.doc.StoreFileBytes(), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

TEST(LadConvertBytes, StayAsRecorded) {
    // The benchmark's ladders: rungs of four contacts with a parallel branch and a coil.
    const struct {
        int nRungs;
        const char* pszDigest;
    } kCases[] = {
        {1, "b945963f785e9bffa69ef252459072245e6554c7d051f0089c981679409852a7"},
        {7, "4a801a281055325ed5c1fc0423cddbc15ef5ca0377c31f8a5e41d78e7b1e2238"},
        {32, "245bd59bede534257f74474be09d255eaf6fe2854d2d0e7e437fc60b954dbc03"},
        {128, "db382f0df352f57396ac5ec05dd70ef7b8a21eb4cbf253de7c9de4b5aadfe6c8"},
        {500, "4f82cd8bda8707b9983d6d44ba08f13847d7831b134a4c128ca905d6d35805fa"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.nRungs << " rungs");
        EXPECT_EQ(ConvertedDigest(c.nRungs), c.pszDigest);
    }
}

// The program a download sends of converted ladders (rungs of contacts, and
// random ladders with counters, encoders, timers, relays and analog blocks),
// against the SHA-256 of its bytes when first recorded: however the
// conversion lays the diagram out, the device runs the same program.
TEST(LadConvertBytes, ProgramStaysAsRecorded) {
    static constexpr int kPinnedBlocks[] = {800, 848, 400, 401, 808, 809, 803, 804, 805, 806, 807};
    QCryptographicHash digest(QCryptographicHash::Sha256);
    const auto addProgram = [&digest](const CDorvaDoc& ladderDoc) {
        ConnectFixture fbd;
        QString strError;
        ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladderDoc, &strError)) << strError.toStdString();
        const DownloadImage image = integration::Compile(fbd.doc);
        ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
        for (const std::vector<uint8_t>& wire :
             {image.SettingsWire(), image.CodeWire(), image.MessageTextWire()})
            digest.addData(
                QByteArrayView(reinterpret_cast<const char*>(wire.data()), qsizetype(wire.size())));
    };
    for (const int nRungs : {1, 32}) {
        LadderBuilder ladder;
        BuildGeneratedLadder(ladder, nRungs);
        addProgram(ladder.doc);
    }
    for (uint32_t nSeed = 1; nSeed <= 20; ++nSeed) {
        SCOPED_TRACE(testing::Message() << "seed " << nSeed);
        LadderBuilder ladder;
        RandomLadder(nSeed, {kPinnedBlocks, 90}).Build(ladder);
        addProgram(ladder.doc);
    }
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "286b2d20499bf73b7fa68be60cf4d66465f241d238dd77acb5d8f88d0af9d5be");
}

}  // namespace

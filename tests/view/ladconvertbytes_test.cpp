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
        {1, "732d00ce8f15cbc76ec17638eb71c2588104afdd8486ae65f6712251b428fe26"},
        {7, "4e99cbebdcb3e52369c24063cdefe2b0179f6b780d28ba2988cd8976d00af590"},
        {32, "0a086c58e381f0aef1c1f4f6fe913f91ef2cdacc23bc06e6cecdc93a9a8f1338"},
        {128, "926a0335f9111a9f3c5667b1b25d481ff6f0d6d446057b93dd287e5b53d293f4"},
        {500, "0858fc62ddf6aaeafbf4318217a04e3f4cfad11ef61d12593d449019bcc68b3a"},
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
    static constexpr int kDrawingBlocks[] = {800, 848, 400, 401, 808, 809, 803, 804, 805, 806, 807};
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
        RandomLadder(nSeed, {kDrawingBlocks, 90}).Build(ladder);
        addProgram(ladder.doc);
    }
    EXPECT_EQ(digest.result().toHex().toStdString(),
              "286b2d20499bf73b7fa68be60cf4d66465f241d238dd77acb5d8f88d0af9d5be");
}

}  // namespace

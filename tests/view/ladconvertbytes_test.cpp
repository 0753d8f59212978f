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
        {1, "138d6553752494af3ac8d1e800c0375ba2e5ea3f3efe31e5439d5207d717f812"},
        {7, "8521d484918ac548586dcc235ed11b38cac609c8b952d8e7735416d8ca99de3c"},
        {32, "cedef698494e0355d4370dbe26f66e9668398a6f910c45ebb396c94fcb6919fc"},
        {128, "382f638392383b0e1938da5d8fdbe8bb0681c1de1e00a2821527bd74e3646092"},
        {500, "4c21253e766c87353c4e28577e384aaf6237f87b44044decc7019284ddc0a878"},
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

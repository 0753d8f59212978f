// The documents that uploads rebuild, saved, against the SHA-256 of what
// the rebuild gave when these diagrams were first recorded: the layout, the
// lines, the connector pairs and their places stay as they were, byte for
// byte. A change that is meant to move them records the new digests.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <functional>

#include "integrationdiagrams.h"
#include "rebuildfixture.h"
#include "uploaddiagrams.h"

namespace {

using namespace integration;

struct RebuildCase {
    const char* pszName;
    std::function<DownloadImage()> compile;
    const char* pszDigest;
};

TEST(RebuiltBytes, StayAsRecorded) {
    RegisterEverything();
    const RebuildCase kCases[] = {
        {"every block of the newer series", [] { return Compile(MakeFullFbd(kNewerSeries, false)->doc); },
         "f5bf6b90d62a3bcfa3d1f55f749b72260c7697bae08776dda03f39971a72c3fa"},
        {"every block of the WiFi series", [] { return Compile(MakeFullFbd(kWifiSeries, false)->doc); },
         "2c39de56343f768e85fdf620f6662c4a9db75656783742dfb55f054d31b1475e"},
        {"every block of the older series", [] { return Compile(MakeFullFbd(kOlderSeries, false)->doc); },
         "91f26be7ef6e178c65941b4486bffbf382f863b3b5a41e312e69ccaa0f12817f"},
        {"256 gates", [] { return Compile(*upload::MakeGateDiagram(256)); },
         "8cd9512aeb5a5a7b5046d66ccd293ddf2e9125ddb188e8591e4c6b79fe5616d7"},
        {"full flag region", [] { return Compile(*upload::MakeFlagFanOut()); },
         "30c97c511157640c8623401694802415a8c800369849882b2ef5c08a4e78f131"},
    };
    for (const RebuildCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const DownloadImage sent = c.compile();
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
        rebuild::UploadTarget target;
        auto pUpload = rebuild::UploadOf(sent);
        EXPECT_TRUE(RebuildUploadedDocument(*pUpload, target.ops).IsComplete());
        const QByteArray digest =
            QCryptographicHash::hash(target.doc.StoreFileBytes(), QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(digest.toStdString(), c.pszDigest);
    }
}

}  // namespace

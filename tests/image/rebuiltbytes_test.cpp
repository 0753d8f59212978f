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
         "8b1ab800ba163d3909f59f3c9eae5b2216af83cc05fcb6220745ccae1d98104c"},
        {"every block of the WiFi series", [] { return Compile(MakeFullFbd(kWifiSeries, false)->doc); },
         "22c3393b882de130320fb0eef7ffe505bd56fb0796620b05e286b060731e87d0"},
        {"every block of the older series", [] { return Compile(MakeFullFbd(kOlderSeries, false)->doc); },
         "aca0bb83b8d9e6f157aeb96a6ff3b72c25548609f1f1a877d657d9b76b271002"},
        {"256 gates", [] { return Compile(*upload::MakeGateDiagram(256)); },
         "79d23e6b63a5ee1717f14dfa93a084ebe05019021e4795cf123bbfe03f0e75d8"},
        {"full flag region", [] { return Compile(*upload::MakeFlagFanOut()); },
         "d88b5e739cdde12f449a945ddc95027cc3bbdf6d8e26f97a021b41aa71906bdd"},
        // The benchmark's largest diagram.
        {"1024 gates", [] { return Compile(*upload::MakeGateDiagram(1024)); },
         "c4f44e66f2e1291aeea161159b7398f42b4094a57086af3fdc613af3ebf2985c"},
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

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
         "d80457c90b59e137aaf44242b89d128850b41a95d055716491bc65c70feb82b4"},
        {"every block of the WiFi series", [] { return Compile(MakeFullFbd(kWifiSeries, false)->doc); },
         "d04f006b836e295b4ccaf8832d43cbd5fae99824c72f8c870566d9c3f59dbf6e"},
        {"every block of the older series", [] { return Compile(MakeFullFbd(kOlderSeries, false)->doc); },
         "0e23aa71b53a6371547d8c895369524407249e23d05f35458de931a4b06ed051"},
        {"256 gates", [] { return Compile(*upload::MakeGateDiagram(256)); },
         "8cd9512aeb5a5a7b5046d66ccd293ddf2e9125ddb188e8591e4c6b79fe5616d7"},
        {"full flag region", [] { return Compile(*upload::MakeFlagFanOut()); },
         "30c97c511157640c8623401694802415a8c800369849882b2ef5c08a4e78f131"},
        // The benchmark's largest diagram.
        {"1024 gates", [] { return Compile(*upload::MakeGateDiagram(1024)); },
         "3a2f2badf06758dfb3247f996331f36f68e0cca95b754f2e83364c601afe7eab"},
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

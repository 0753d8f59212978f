// Uploads whose rebuilt lines cross blocks and become connector pairs: the
// rebuilt document still compiles to the image it came from, so every pair
// carries its signal from the driver to the input it feeds.
#include <gtest/gtest.h>

#include <functional>

#include "integrationdiagrams.h"
#include "model/blockmale.h"
#include "rebuildfixture.h"
#include "uploaddiagrams.h"

namespace {

using namespace integration;

QByteArray Bytes(const std::vector<uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

struct FanOutCase {
    const char* pszName;
    int nFlags;
};

// One input feeds a gate and every flag: the lines to the flags cross the
// gate's column, and the Males of their pairs fill the spots right of the
// input's output, 5 units apart in their rows and beside the gate, where the
// pin area a click finds a block by (9 units beside its body) takes in the
// input pin of the next Male.
TEST(RebuiltConnectors, AFannedOutInputCompilesBackToTheSameImage) {
    RegisterEverything();
    const FanOutCase kCases[] = {{"16 flags on one page", 16}, {"the full flag region", 512}};
    for (const FanOutCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        const DownloadImage sent = Compile(*upload::MakeFlagFanOut(c.nFlags));
        ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();
        rebuild::UploadTarget target;
        auto pUpload = rebuild::UploadOf(sent);
        ASSERT_TRUE(RebuildUploadedDocument(*pUpload, target.ops).IsComplete());

        for (const auto& p : target.doc.m_listObjects)
            if (p->m_nType == kTypeConnectorMale)
                EXPECT_NE(p->m_nSource[0], SLOT_OPEN)
                    << "male " << p->m_nNumber << " at (" << p->m_ptPos.x() << "," << p->m_ptPos.y() << ")";
        const DownloadImage again = Compile(target.doc);
        ASSERT_TRUE(again.IsBuilt()) << again.strError.toStdString();
        EXPECT_TRUE(SameBytes(Bytes(again.SettingsWire()), Bytes(sent.SettingsWire())));
        EXPECT_TRUE(SameBytes(Bytes(again.CodeWire()), Bytes(sent.CodeWire())));
    }
}

}  // namespace

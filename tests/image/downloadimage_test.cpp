// The download image as the transfer sends it: checksums, wire copies, the
// logo, message-text totals, and the documents that are refused.
#include "blocks/commblocks.h"
#include "image/imagechecksum.h"
#include "imagefixture.h"

namespace {

uint32_t LongAt(const std::vector<uint8_t>& bytes, size_t n) {
    return uint32_t(bytes[n]) | uint32_t(bytes[n + 1]) << 8 | uint32_t(bytes[n + 2]) << 16 |
           uint32_t(bytes[n + 3]) << 24;
}

TEST(ImageChecksum, CountsEveryAbsentCodeWordAsMinusOne) {
    const std::vector<uint8_t> settings(0x2800, 0xFF);
    // 2304 words of -1 and 6144 absent code words of -1.
    EXPECT_EQ(ImageChecksum(settings, {}), 0xFFFFDF00u);
}

TEST(ImageChecksum, SmallImage) {
    std::vector<uint8_t> settings(0x2800, 0);
    settings[0x3FC] = 0x77;  // below 0x400: not counted
    settings[0x400] = 0x01;
    settings[0x27FC] = 0x10;
    std::vector<uint8_t> code(128, 0xFF);
    code[0] = 0x03, code[1] = 0x02, code[2] = 0x00, code[3] = 0x01;
    // 1 + 0x10 + 0x01000203 + 31 x (-1) - (0x6000 - 128) / 4
    EXPECT_EQ(ImageChecksum(settings, code), 0x00FFEA15u);
}

TEST(ImageWireCopy, ExchangesTheBytesOfEveryWord) {
    const std::vector<uint8_t> source{0x01, 0x02, 0x03, 0x04, 0x05};
    std::vector<uint8_t> wire;
    MakeWireCopy(source, wire);
    EXPECT_EQ(wire, (std::vector<uint8_t>{0x02, 0x01, 0x04, 0x03, 0x05}));
}

class DownloadImageTest : public ImageFixture {};

TEST_F(DownloadImageTest, ChecksumAndWireCopiesOfABuiltImage) {
    CBlockObj& input = Add(600);
    CBlockObj& gate = Add(307);
    CBlockObj& output = Add(605);
    Wire(gate, 0, input);
    Wire(output, 0, gate);
    DownloadImage image = BuildDownloadImage(doc);
    ASSERT_TRUE(image.IsBuilt());
    const CDorvaCoreRule& b = *image.pBuilder;
    const std::vector<uint8_t>& settings = b.m_pSection[0];
    const std::vector<uint8_t>& code = b.m_pSection[1];
    ASSERT_EQ(code.size(), 128u);
    EXPECT_EQ(std::vector<uint8_t>(code.begin(), code.begin() + 6),
              (std::vector<uint8_t>{3, 0, 0, 0, 0xFF, 0xFF}));

    uint32_t nSum = 0;
    for (size_t i = 0x400; i < settings.size(); i += 4) nSum += LongAt(settings, i);
    for (size_t i = 0; i < code.size(); i += 4) nSum += LongAt(code, i);
    nSum -= (0x6000 - 128) / 4;
    EXPECT_EQ(LongAt(settings, 0x3F8), nSum);

    // Register n of a section carries the little-endian word at byte 2n.
    ASSERT_EQ(image.SettingsWire().size(), settings.size());
    ASSERT_EQ(image.CodeWire().size(), code.size());
    for (size_t i = 0; i < settings.size(); i += 2) {
        ASSERT_EQ(image.SettingsWire()[i], settings[i + 1]);
        ASSERT_EQ(image.SettingsWire()[i + 1], settings[i]);
    }
    EXPECT_EQ(image.CodeWire()[0], 0x00);
    EXPECT_EQ(image.CodeWire()[1], 0x03);
    // The time stamp reaches the device in character order.
    EXPECT_EQ(image.SettingsWire()[0x2222], 'D');
    EXPECT_EQ(image.SettingsWire()[0x2223], 'L');
}

TEST_F(DownloadImageTest, MessageTextTotalsOnTheNewerGenerationOnly) {
    CBlockObj& first = Add(810);
    CBlockObj& second = Add(810);
    DownloadImage newer = BuildDownloadImage(doc);
    ASSERT_TRUE(newer.IsBuilt());
    const CDorvaCoreRule& b = *newer.pBuilder;
    ASSERT_EQ(b.m_pMsgText.size(), 2560u);
    EXPECT_EQ(first.m_nPar25, 0);
    EXPECT_EQ(second.m_nPar25, 1);
    EXPECT_EQ(b.m_pSection[1][8 + 5], 1);  // the second record carries its text's index
    EXPECT_EQ(b.m_pSection[0][0x3F2] | b.m_pSection[0][0x3F3] << 8, 1280);
    EXPECT_EQ(LongAt(b.m_pSection[0], 0x3F4), SumOfLongWords(b.m_pMsgText));
    ASSERT_EQ(newer.MessageTextWire().size(), 2560u);
    EXPECT_EQ(newer.MessageTextWire()[256], 0x00);
    EXPECT_EQ(newer.MessageTextWire()[257], 0x20);

    SetHardware(0x1188);
    DownloadImage older = BuildDownloadImage(doc);
    ASSERT_TRUE(older.IsBuilt());
    EXPECT_TRUE(older.pBuilder->m_pMsgText.empty());
    EXPECT_TRUE(older.MessageTextWire().empty());
    EXPECT_EQ(LongAt(older.pBuilder->m_pSection[0], 0x3F2) & 0xFFFF, 0u);
    EXPECT_EQ(second.m_nPar25, 1);
    // The older generation's texts take 64-byte slots of region "C" in order;
    // an empty line is of kind 1.
    const std::vector<uint8_t>& settings = older.pBuilder->m_pSection[0];
    EXPECT_EQ(settings[0xE00], 1);
    EXPECT_EQ(settings[0xE00 + 64], 1);
    EXPECT_EQ(settings[0xE00 + 64 + 48], 1);
    EXPECT_EQ(settings[0xE00 + 128], 0xFF);
}

TEST_F(DownloadImageTest, StartUpLogo) {
    StartupLogo logo{};
    logo[0] = 0x0F;
    logo[959] = 0x80;
    doc.m_bInvertLogo = 1;
    DownloadImageRequest request;
    request.pConvertedLogo = &logo;
    DownloadImage converted = BuildDownloadImage(doc, request);
    const std::vector<uint8_t>& lc = converted.pBuilder->m_pSection[0];
    EXPECT_EQ(lc[2], 0xF0);
    EXPECT_EQ(lc[3], 0xFF);
    EXPECT_EQ(lc[961], 0x7F);
    EXPECT_EQ(lc[962], 0x00);
    EXPECT_EQ(lc[0x3FE], 1);

    // A logo kept from an upload is sent as stored when no logo file is named.
    doc.m_bHasLogo = 1;
    doc.m_pLogo = std::make_unique<std::array<uint8_t, kLogoBytes>>();
    doc.m_pLogo->fill(0x55);
    DownloadImage stored = BuildDownloadImage(doc);
    EXPECT_EQ(stored.pBuilder->m_pSection[0][2], 0x55);
    EXPECT_EQ(stored.pBuilder->m_pSection[0][0x3FE], 1);

    doc.m_strProperty[6] = QStringLiteral("/missing/logo.bmp");
    DownloadImage none = BuildDownloadImage(doc);
    EXPECT_EQ(none.pBuilder->m_pSection[0][2], 0);
    EXPECT_EQ(none.pBuilder->m_pSection[0][0x3FE], 0);
}

TEST_F(DownloadImageTest, CodeBeyondTheCodeAreaIsRefused) {
    for (int i = 0; i < 1025; ++i) Add(800);  // 1025 x 24 bytes > 0x6000
    DownloadImage image = BuildDownloadImage(doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError, QStringLiteral("Insufficient Resources to create/paste the blocks."));
}

TEST_F(DownloadImageTest, RecordBeyondTheAllocatedCodeAreaIsRefusedByTheWriter) {
    for (int i = 0; i < 7; ++i) Add(830);  // 112 bytes: a code area of 128
    auto pBuilder = Builder();
    Add(300);  // bytes 112..123
    Add(800);  // would need bytes 124..147
    EXPECT_FALSE(BuildProgramImage(*pBuilder, doc));
    EXPECT_EQ(pBuilder->m_failure, ImageFailure::CodeAreaExceeded);
    EXPECT_EQ(pBuilder->m_pSection[1].size(), 128u);
    EXPECT_EQ(pBuilder->m_pSection[1][112], 0x01);  // the AND record is in place
    for (int i = 124; i < 128; ++i) EXPECT_EQ(pBuilder->m_pSection[1][size_t(i)], 0xFF) << i;
}

TEST_F(DownloadImageTest, MoreThan256NamedBlocksAreRefused) {
    for (int i = 0; i < 257; ++i) Add(307).m_strName = QString::number(i);
    DownloadImage image = BuildDownloadImage(doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError,
              QStringLiteral("Too many named blocks: 257 blocks have a name, the device holds at most 256. "
                             "Please remove some block names!"));

    // The writer itself stops at the 257th name, before region "C".
    auto pBuilder = Builder();
    EXPECT_FALSE(BuildProgramImage(*pBuilder, doc));
    EXPECT_EQ(pBuilder->m_failure, ImageFailure::TooManyNamedBlocks);
    EXPECT_EQ(pBuilder->m_nNamedBlocks, 256);
    EXPECT_EQ(pBuilder->m_pSection[0][0xE00], 0xFF);
    EXPECT_EQ(pBuilder->m_pSection[0][0xE01], 0x00);

    doc.m_listObjects.back()->m_strName.clear();
    EXPECT_TRUE(BuildDownloadImage(doc).IsBuilt());
}

TEST_F(DownloadImageTest, ModbusBlockOnAPortThatIsNotMasterIsRefused) {
    Add(300);
    auto& modbus = Add<CBlockMR>(814);
    modbus.m_nPort = 2;
    doc.m_ports[2].nMode = 0;  // slave
    DownloadImage image = BuildDownloadImage(doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError,
              QStringLiteral("Error!, Modbus Block B1's Port Setting Should be Master, Please Check!"));
    doc.m_ports[2].nMode = 1;
    EXPECT_TRUE(BuildDownloadImage(doc).IsBuilt());
}

TEST_F(DownloadImageTest, CompileFailureIsAnInternalError) {
    Add(300).m_nNumber = 10030;
    DownloadImage image = BuildDownloadImage(doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError, QStringLiteral("Internal error,Please notify the engineer!"));
}

TEST_F(DownloadImageTest, CapabilityCountersAreRecountedForEveryDownload) {
    Add(800);
    DownloadImage first = BuildDownloadImage(doc);
    DownloadImage second = BuildDownloadImage(doc);
    EXPECT_EQ(RegionBytes(*second.pBuilder, u"RV", 0, 6), Hex("010001000100"));
}

}  // namespace

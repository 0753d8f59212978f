// The region table, the buffers and their pre-fill, the code size rule and
// the display character maps.
#include <QString>
#include <cmath>
#include <limits>

#include "image/lcdcharmaps.h"
#include "image/recordemitter.h"
#include "imagefixture.h"

namespace {

TEST(ImageRegionTable, TilesTheSettingsImageAndEndsWithTheCodeArea) {
    const auto regions = ImageRegions();
    ASSERT_EQ(regions.size(), 29u);
    int nEnd = 0;
    for (size_t i = 0; i + 1 < regions.size(); ++i) {
        EXPECT_EQ(regions[i].nSection, 0) << i;
        EXPECT_EQ(regions[i].nOffset, nEnd) << i;
        nEnd = regions[i].nOffset + regions[i].nSize;
    }
    EXPECT_EQ(nEnd, 0x2800);
    EXPECT_EQ(regions[28].nSection, 1);
    EXPECT_EQ(std::u16string(regions[28].szName), u"J");
    EXPECT_EQ(regions[28].nOffset, 0);
    EXPECT_EQ(regions[28].nSize, 0x6000);
}

TEST(ImageRegionTable, NamedRegionsSitWhereTheDeviceExpectsThem) {
    struct Row {
        const char16_t* pszName;
        int nIndex, nOffset, nSize;
    };
    const Row rows[] = {
        {u"LC", 0, 0x0000, 0x400},  {u"A", 1, 0x0400, 0x200},  {u"B", 2, 0x0600, 0x800},
        {u"C", 3, 0x0E00, 0x800},   {u"E", 4, 0x1600, 0x100},  {u"F", 5, 0x1700, 0x400},
        {u"G1", 6, 0x1B00, 0x40},   {u"G2", 7, 0x1B40, 0x400}, {u"H", 8, 0x1F40, 0x100},
        {u"PW", 9, 0x2040, 0x100},  {u"PS", 10, 0x2140, 2},    {u"K", 11, 0x2142, 0x10},
        {u"M1", 12, 0x2152, 2},     {u"M2", 13, 0x2154, 2},    {u"V1", 14, 0x2156, 2},
        {u"V2", 15, 0x2158, 2},     {u"PR", 16, 0x215A, 2},    {u"L", 17, 0x215C, 0x10},
        {u"RD", 18, 0x216C, 6},     {u"CM", 19, 0x2172, 0xB0}, {u"ID", 20, 0x2222, 0x10},
        {u"HT", 21, 0x2232, 2},     {u"LT", 22, 0x2234, 2},    {u"KV", 23, 0x2236, 2},
        {u"QT", 24, 0x2238, 0x20},  {u"FV", 25, 0x2258, 0x40}, {u"RV", 26, 0x2298, 0x268},
        {u"DL", 27, 0x2500, 0x300},
    };
    for (const Row& row : rows) {
        const ImageRegion* pRegion = FindImageRegion(row.pszName);
        ASSERT_NE(pRegion, nullptr);
        EXPECT_EQ(pRegion - ImageRegions().data(), row.nIndex);
        EXPECT_EQ(pRegion->nOffset, row.nOffset) << row.nIndex;
        EXPECT_EQ(pRegion->nSize, row.nSize) << row.nIndex;
    }
    EXPECT_EQ(FindImageRegion(u"X"), nullptr);
    EXPECT_EQ(FindImageRegion(u"lc"), nullptr);  // names compare case-sensitively
}

class ImageBuffers : public ImageFixture {};

TEST_F(ImageBuffers, DownloadPreFillLeavesZeroRegionsAndAnAllFFWireCopy) {
    auto pBuilder = Builder();
    CDorvaCoreRule& b = *pBuilder;
    ASSERT_EQ(b.m_nCodeSize, 128);
    ASSERT_EQ(b.m_pSection[0].size(), 0x2800u);
    EXPECT_EQ(b.GetRegion(u"J"), b.m_pSection[1].data());
    EXPECT_EQ(b.GetRegion(u"DL"), b.m_pSection[0].data() + 0x2500);
    for (int i = 0; i < 0x2800; ++i) {
        uint8_t byExpected = 0xFF;
        if (i < 0x400 || (i >= 0x2040 && i < 0x2140)) byExpected = 0;                 // LC, PW
        if (i >= 0xE00 && i < 0x1600) byExpected = (i - 0xE00) % 16 == 0 ? 0xFF : 0;  // C
        ASSERT_EQ(b.m_pSection[0][size_t(i)], byExpected) << std::hex << i;
        ASSERT_EQ(b.m_pWire[0][size_t(i)], 0xFF) << std::hex << i;
    }
    for (uint8_t by : b.m_pSection[1]) ASSERT_EQ(by, 0xFF);
    EXPECT_EQ(b.m_pWire[1].size(), 128u);
}

TEST_F(ImageBuffers, CodeSizeIsTheNextMultipleOf128StrictlyAboveTheTotal) {
    struct Case {
        int nType, nCount, nTotal, nCodeSize;
    };
    // 830 costs 16 bytes, 300 costs 12, 800 costs 24.
    const Case cases[] = {{830, 0, 0, 128},
                          {830, 8, 128, 256},
                          {830, 16, 256, 384},
                          {300, 25, 300, 384},
                          {800, 1024, 0x6000, 0x6000}};
    for (const Case& c : cases) {
        doc.DeleteContents();
        for (int i = 0; i < c.nCount; ++i) Add(c.nType);
        ASSERT_EQ(doc.GetCodeSize(), c.nTotal);
        EXPECT_EQ(Builder()->m_nCodeSize, c.nCodeSize) << c.nTotal;
    }
}

TEST_F(ImageBuffers, ClearModeAllocatesOneAreaOfFF) {
    CDorvaCoreRule b;
    b.AllocBuffers(CDorvaCoreRule::ALLOC_CLEAR, 0);
    EXPECT_EQ(b.m_nCodeSize, 0x2180);
    ASSERT_EQ(b.m_pWire[0].size(), 0x2180u);
    for (uint8_t by : b.m_pWire[0]) ASSERT_EQ(by, 0xFF);
    EXPECT_TRUE(b.m_pSection[0].empty());
    EXPECT_TRUE(b.m_pSection[1].empty());
    EXPECT_TRUE(b.m_pWire[1].empty());
    EXPECT_EQ(b.GetRegion(u"LC"), nullptr);
}

TEST_F(ImageBuffers, MessageTextRecordsStartWithBlankCellsAndTickerFlagsOff) {
    auto pBuilder = Builder(2);
    const CDorvaCoreRule& b = *pBuilder;
    ASSERT_EQ(b.m_pMsgText.size(), 2560u);
    for (int i = 0; i < 2560; ++i) {
        const int n = i % 1280;
        uint8_t byExpected = 0xFF;
        if (n < 256 && n % 32 == 28) byExpected = 0;
        if (n >= 256 && n < 640) byExpected = n % 2 == 0 ? 0x20 : 0x00;
        ASSERT_EQ(b.m_pMsgText[size_t(i)], byExpected) << i;
        ASSERT_EQ(b.m_pMsgTextWire[size_t(i)], 0xFF) << i;
    }
}

TEST_F(ImageBuffers, UploadTakesTheAnnouncedCodeSizeAndRefusesOneBeyondTheArea) {
    CDorvaCoreRule b;
    b.m_nCodeSize = 0x200;
    b.AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, 1);
    EXPECT_EQ(b.m_pSection[1].size(), 0x200u);
    EXPECT_EQ(b.m_pSection[0][0], 0xFF);  // no download pattern
    EXPECT_EQ(b.m_pMsgText.size(), 1280u);

    CDorvaCoreRule tooLarge;
    tooLarge.m_nCodeSize = 0x6002;
    EXPECT_THROW(tooLarge.AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, 0), std::invalid_argument);
}

TEST_F(ImageBuffers, HeaderOfAnEmptyDocumentGivesTheImageSizeInWords) {
    auto pBuilder = Builder();
    pBuilder->WriteHeaderRegions(doc);
    EXPECT_EQ(RegionBytes(*pBuilder, u"LC", 0, 2), Hex("4014"));  // (10240 + 128) / 2 = 5184
    EXPECT_EQ(RegionBytes(*pBuilder, u"PS", 0, 2), Hex("4014"));
}

TEST(ImageBitOperations, SetClearAndTestOneBit) {
    uint8_t by = 0;
    CDorvaCoreRule::SetByteBit(&by, 7);
    CDorvaCoreRule::SetByteBit(&by, 0);
    EXPECT_EQ(by, 0x81);
    CDorvaCoreRule::ClearByteBit(&by, 7);
    EXPECT_EQ(by, 0x01);
    EXPECT_EQ(CDorvaCoreRule::TestByteBit(by, 0), 1);
    EXPECT_EQ(CDorvaCoreRule::TestByteBit(by, 1), 0);
}

TEST(LcdCharMaps, ConvertBothWays) {
    CDorvaCoreRule builder;  // fills the maps
    const char16_t text[] = u"AB 1";
    const uint8_t expected[] = {0x41, 0x42, 0x5B, 0x31};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(LcdCodeOfChar(text[i]), expected[i]);
    EXPECT_EQ(CharOfLcdCode(91), u' ');
    EXPECT_EQ(LcdCodeOfChar(u'`'), 158);
    EXPECT_EQ(CharOfLcdCode(158), u'`');
    EXPECT_EQ(LcdCodeOfChar(u'['), 153);
    for (char16_t ch : {char16_t(0), char16_t(10), char16_t(31), char16_t(127), char16_t(0x141)})
        EXPECT_EQ(LcdCodeOfChar(ch), 0) << int(ch);
    for (int nCode : {0, 47, 93, 94, 125, 128, 129, 132, 142, 159, 255})
        EXPECT_EQ(CharOfLcdCode(uint8_t(nCode)), 0) << nCode;
    // Every printable character has a code and comes back from it.
    for (char16_t ch = 32; ch < 127; ++ch) EXPECT_EQ(CharOfLcdCode(LcdCodeOfChar(ch)), ch) << int(ch);
}

}  // namespace

namespace {

TEST(RecordValues, HundredthsAreTruncatedAndLimitedToTheWordWidth) {
    EXPECT_EQ(RecordEmitter::TruncateHundredths(2.567), 256);
    EXPECT_EQ(RecordEmitter::TruncateHundredths(-1.5), -150);
    EXPECT_EQ(RecordEmitter::TruncateHundredths(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(RecordEmitter::TruncateHundredths(-1e12), std::numeric_limits<int>::min());
    EXPECT_EQ(RecordEmitter::TruncateHundredths(std::nan("")), 0);
}

}  // namespace

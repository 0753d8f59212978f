// The settings image of a document with non-default properties, for both
// generations.
#include <QDateTime>

#include "blocks/blockio.h"
#include "blocks/datalogblock.h"
#include "imagefixture.h"

namespace {

class SettingsRegions : public ImageFixture {
protected:
    SettingsRegions() {
        doc.m_strProgramName = QStringLiteral("PUMP2");
        doc.m_strPassword = QStringLiteral("AB12");
        ComPortRecord& com1 = doc.m_ports[1];
        com1 = {2, 1, 5, 4, 2, 2, 1, 1, 500, 10, 1, 0};  // ATP mode, sent as 0
        doc.m_nPR = 1;
        doc.m_nRD = 2, doc.m_nRDValue = 70000;
        doc.m_nHT = 75, doc.m_nLT = -30;
        doc.m_hardware = {0x5288, 0x0001, 0xC100, 0x0203, QString()};
        doc.m_nAnalogFilter = 2, doc.m_nTickerCharMs = 2500;
        doc.m_nCharSet1 = 1, doc.m_nCharSet2 = 2, doc.m_nLanguage = 1;
        doc.m_nKV = 0;
        doc.m_arrQT[0] = 1, doc.m_arrQT[5] = 1;
        doc.m_arrFV[0] = 2.5, doc.m_arrFV[1] = -1.5, doc.m_arrFV[31] = 10.0;
        doc.m_nSetting1 = 1, doc.m_nSetting2 = 3, doc.m_nSetting3 = 2, doc.m_nSetting4 = 1;
        doc.m_nSetting5 = 1, doc.m_nSetting6 = 0;
    }

    // The download of the document with a fixed time stamp.
    DownloadImage Download() {
        DownloadImageRequest request;
        request.timeStamp = QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4));
        DownloadImage image = BuildDownloadImage(doc, request);
        EXPECT_TRUE(image.IsBuilt()) << image.strError.toStdString();
        return image;
    }
};

TEST_F(SettingsRegions, HeaderAndDeviceSettingsOfBothGenerations) {
    for (uint16_t wHardware : {uint16_t(0x5288), uint16_t(0x2188)}) {
        doc.m_hardware.wHardwareType = wHardware;
        DownloadImage image = Download();
        CDorvaCoreRule& b = *image.pBuilder;
        EXPECT_EQ(RegionBytes(b, u"K", 0, 16), Hex("50554d5032ffffffffffffffffffffff"));
        EXPECT_EQ(RegionBytes(b, u"L", 0, 16), Hex("41423132ffffffffffffffffffffffff"));
        EXPECT_EQ(RegionBytes(b, u"PS", 0, 2), Hex("4014"));
        EXPECT_EQ(RegionBytes(b, u"LC", 0, 2), Hex("4014"));
        // COM0 keeps the defaults; COM1 in mode 2 goes out with mode 0; the
        // parity text index is not sent.
        EXPECT_EQ(RegionBytes(b, u"CM", 0, 22), Hex("0100000001000300000001000000c800000000000000"));
        EXPECT_EQ(RegionBytes(b, u"CM", 22, 22), Hex("0000010005000400020001000100f4010a0001000000"));
        EXPECT_EQ(RegionBytes(b, u"CM", 66, 2), Hex("ffff"));
        EXPECT_EQ(RegionBytes(b, u"PR", 0, 2), Hex("0100"));
        EXPECT_EQ(RegionBytes(b, u"RD", 0, 6), Hex("020070110100"));
        // "DL20260307090504" with every pair of characters exchanged.
        EXPECT_EQ(RegionBytes(b, u"ID", 0, 16), Hex("4c443032363233303730393035303430"));
        EXPECT_EQ(RegionBytes(b, u"HT", 0, 4), Hex("4b00e2ff"));
        const QByteArray code = Hex(wHardware == 0x5288 ? "8852" : "8821");
        EXPECT_EQ(RegionBytes(b, u"M1", 0, 8), code + Hex("010000c10302"));
    }
}

TEST_F(SettingsRegions, NewerGenerationSettings) {
    Add(800);  // capability 0x1F: bits 2, 1 and 0
    Add(300);  // 0x00
    Add(407);  // 0x06: bits 2 and 1
    DownloadImage image = Download();
    CDorvaCoreRule& b = *image.pBuilder;
    EXPECT_EQ(RegionBytes(b, u"C", 0, 17), Hex("9001c409010002000100"
                                               "000000000000"
                                               "ff"));
    EXPECT_EQ(RegionBytes(b, u"KV", 0, 2), Hex("0000"));
    EXPECT_EQ(RegionBytes(b, u"QT", 0, 8), Hex("0100000000010000"));
    EXPECT_EQ(RegionBytes(b, u"FV", 0, 4), Hex("fa006aff"));
    EXPECT_EQ(RegionBytes(b, u"FV", 62, 2), Hex("e803"));
    EXPECT_EQ(RegionBytes(b, u"RV", 0, 18), Hex("020002000100010326"
                                                "01ffffffffffff0100"));
    EXPECT_EQ(RegionBytes(b, u"RV", 18, 2), Hex("ffff"));
    EXPECT_EQ(RegionBytes(b, u"DL", 0, 4), Hex("ffffffff"));  // no data-log block
}

TEST_F(SettingsRegions, AnalogFilterTimeByIndex) {
    // Indices 0..4 give 100, 200, 400, 800 and 1000 ms; any other index the longest.
    const struct {
        int nIndex;
        const char* pszWord;
    } kCases[] = {{0, "6400"}, {1, "c800"}, {2, "9001"}, {3, "2003"}, {4, "e803"}, {5, "e803"}, {-1, "e803"}};
    for (const auto& c : kCases) {
        doc.m_nAnalogFilter = c.nIndex;
        DownloadImage image = Download();
        EXPECT_EQ(RegionBytes(*image.pBuilder, u"C", 0, 2), Hex(c.pszWord)) << c.nIndex;
    }
}

TEST_F(SettingsRegions, OlderGenerationLeavesTheNewerRegionsAbsent) {
    SetHardware(0x1188);
    Add(800);
    DownloadImage image = Download();
    CDorvaCoreRule& b = *image.pBuilder;
    for (const char16_t* pszName : {u"KV", u"QT", u"FV", u"RV", u"DL"}) {
        const ImageRegion* pRegion = FindImageRegion(pszName);
        EXPECT_EQ(RegionBytes(b, pszName, 0, pRegion->nSize), QByteArray(pRegion->nSize, char(0xFF)));
    }
    // Region "C" keeps its pre-fill for the older generation's message texts.
    EXPECT_EQ(RegionBytes(b, u"C", 0, 17), Hex("ff000000000000000000000000000000ff"));
    EXPECT_EQ(RegionBytes(b, u"LC", 0x3F2, 6), Hex("000000000000"));
}

TEST_F(SettingsRegions, BlockNamesByGeneration) {
    CBlockObj& gate = Add(300);
    Add(300);
    CBlockObj& counter = Add(800);
    gate.m_strName = QStringLiteral("AB");
    counter.m_strName = QString(QChar(0x141)) + QStringLiteral("1 x");  // U+0141 counts by its low byte
    DownloadImage newer = Download();
    EXPECT_EQ(RegionBytes(*newer.pBuilder, u"A", 0, 6), Hex("00000200ffff"));
    EXPECT_EQ(RegionBytes(*newer.pBuilder, u"B", 0, 17), Hex("4142202020202020"
                                                             "4131207820202020"
                                                             "ff"));
    EXPECT_EQ(newer.pBuilder->m_nNamedBlocks, 2);

    SetHardware(0x2188);
    DownloadImage older = Download();
    EXPECT_EQ(RegionBytes(*older.pBuilder, u"B", 0, 17), Hex("41425b5b5b5b5b5b"
                                                             "41315b785b5b5b5b"
                                                             "ff"));

    gate.m_strName.clear();
    counter.m_strName.clear();
    DownloadImage unnamed = Download();
    EXPECT_EQ(RegionBytes(*unnamed.pBuilder, u"A", 0, 0x200), QByteArray(0x200, char(0xFF)));
    EXPECT_EQ(RegionBytes(*unnamed.pBuilder, u"B", 0, 0x800), QByteArray(0x800, char(0xFF)));
}

TEST_F(SettingsRegions, OutputSourcesAndInputSettings) {
    auto& i0 = Add<CBlockIn>(600);
    CBlockObj& i1 = Add(600);
    Add(605);
    CBlockObj& q1 = Add(605);
    CBlockObj& x0 = Add(606);
    CBlockObj& m2 = Add(607);
    CBlockObj& aq0 = Add(609);
    CBlockObj& ai0 = Add(608);
    CBlockObj& am0 = Add(610);
    ASSERT_EQ(q1.m_nOperand, 1);
    Wire(q1, 0, i1, true);  // never sent negated
    Wire(x0, 0, i0);
    m2.m_nOperand = 2;
    Wire(m2, 0, i1);
    Wire(aq0, 0, ai0);
    Wire(am0, 0, aq0);
    i0.m_nInputSetting = 3;
    DownloadImage image = Download();
    CDorvaCoreRule& b = *image.pBuilder;
    EXPECT_EQ(RegionBytes(b, u"E", 0, 4), Hex("ffff0100"));  // Q0 open, Q1 from I1
    EXPECT_EQ(RegionBytes(b, u"H", 0, 2), Hex("0000"));
    EXPECT_EQ(RegionBytes(b, u"F", 4, 2), Hex("0100"));
    EXPECT_EQ(RegionBytes(b, u"G1", 0, 2), Hex("0080"));
    EXPECT_EQ(RegionBytes(b, u"G2", 0, 2), Hex("0090"));
    EXPECT_EQ(RegionBytes(b, u"PW", 0, 3), Hex("030000"));
}

TEST_F(SettingsRegions, OutputWithAnOperandOutsideItsRegionIsRefused) {
    CBlockObj& q = Add(605);
    q.m_nOperand = 128;  // as a damaged file could hold it
    DownloadImageRequest request;
    DownloadImage image = BuildDownloadImage(doc, request);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError, QStringLiteral("Internal error,Please notify the engineer!"));
}

TEST_F(SettingsRegions, InputNumberedOutsideItsRegionIsRefused) {
    CBlockObj& in = Add(600);
    in.m_nNumber = 100 + 256;  // one past the last input, as a damaged file could hold it
    DownloadImage image = BuildDownloadImage(doc);
    EXPECT_FALSE(image.IsBuilt());
    EXPECT_EQ(image.strError, QStringLiteral("Internal error,Please notify the engineer!"));
}

TEST_F(SettingsRegions, DataLogRegion) {
    CBlockObj& counter = Add(800);
    auto& log = Add<CBlockDataLog>(911);
    log.m_bInvert[0] = 1;  // open and inverted trigger
    log.m_nPar1 = 1;
    log.m_arrItems.resize(3);
    log.m_arrItems[0].nOperand = 100;  // I000..I007
    log.m_arrItems[1].nOperand = counter.m_nNumber;
    log.m_arrItems[1].nParamIndex = 2;
    log.m_arrItems[2].nOperand = 4290;  // AM2
    log.m_nPar9 = 3;
    DownloadImage image = Download();
    CDorvaCoreRule& b = *image.pBuilder;
    EXPECT_EQ(RegionBytes(b, u"DL", 0, 28), Hex("00f401000300ffffffffffffffffffff"
                                                "00ff0000"
                                                "072b0020"
                                                "0aff0200"));
    EXPECT_EQ(RegionBytes(b, u"DL", 28, 2), Hex("ffff"));

    log.m_bInvert[0] = 0;
    EXPECT_EQ(RegionBytes(*Download().pBuilder, u"DL", 0, 2), Hex("ffff"));
}

}  // namespace

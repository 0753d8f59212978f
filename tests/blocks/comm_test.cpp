// Modbus, WiFi and UDC blocks: construction, simulation and the record tails.
#include "blocks3fixture.h"

namespace {

class CommTest : public Blocks3Fixture {};

TEST_F(CommTest, ModbusFollowsEnableAndReset) {
    auto& en = Input(100);
    auto& r = Input(101);
    auto& mr = Add<CBlockMR>(813, 9001);
    Wire(mr, 0, en);
    Wire(mr, 1, r);
    const struct { int nEn, nR, nOut; } cases[] = {{1, 0, 1}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}, {1, 0, 1}};
    for (const auto& c : cases) {
        Set(en, c.nEn);
        Set(r, c.nR);
        Scan();
        EXPECT_EQ(mr.OutputValue(), c.nOut) << c.nEn << c.nR;
    }
}

TEST_F(CommTest, ModbusConstructionAndCopy) {
    auto& mr = Add<CBlockMR>(813, 9001);
    EXPECT_EQ(mr.m_nPar10, 0);
    EXPECT_EQ(mr.m_byCapability, 0x00);
    EXPECT_EQ(mr.m_nRecordSize, 18);
    EXPECT_EQ(mr.m_nSlotCount, 8);
    EXPECT_EQ(mr.m_nSource[8], 57);
    EXPECT_EQ(mr.m_bySlave, 1);
    EXPECT_EQ(mr.m_wCount, 1);
    EXPECT_EQ(mr.m_strValue1, "0");
    EXPECT_EQ(mr.m_strValue2, "0");
    auto& mw = Add<CBlockMW>(814, 9002);
    EXPECT_EQ(mw.m_nType, 814);
    EXPECT_EQ(mw.m_nRecordSize, 18);  // the document raises it to 22 for the newer hardware
    mr.m_bySlave = 17;
    mr.m_nDataArea = 3;
    mr.m_strValue2 = QStringLiteral("ABCD");
    CBlockMR copy(813);
    mr.CopyParamsTo(&copy, false, 0x5188);
    EXPECT_EQ(copy.m_bySlave, 17);
    EXPECT_EQ(copy.m_nDataArea, 3);
    EXPECT_EQ(copy.m_strValue2, "ABCD");
}

TEST_F(CommTest, ModbusTailRoundTripsInFileOrder) {
    auto& mw = Add<CBlockMW>(814, 9001);
    mw.m_bySlave = 0xF7;
    mw.m_byCommand = 3;
    mw.m_byFunction = 16;
    mw.m_byWriteMode = 1;
    mw.m_nPort = 2;
    mw.m_wRegister = 0xBEEF;
    mw.m_wCount = 2;
    mw.m_wData1 = 0x1234;
    mw.m_wData2 = 0xFFFF;
    mw.m_wDataAddress = 0x0102;
    mw.m_nDataArea = 5;
    mw.m_strValue1 = QStringLiteral("1234");
    QByteArray bytes;
    auto loaded = RoundTrip(mw, &bytes);
    auto* p = dynamic_cast<CBlockMW*>(loaded.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nType, 814);
    EXPECT_EQ(std::string(p->GetRuntimeClass()->m_strClassName), "CBlockMW");
    EXPECT_EQ(p->m_bySlave, 0xF7);
    EXPECT_EQ(p->m_wRegister, 0xBEEF);
    EXPECT_EQ(p->m_nDataArea, 5);
    EXPECT_EQ(p->m_strValue1, "1234");
    EXPECT_EQ(p->m_strValue2, "0");
    EXPECT_EQ(Bytes(*p), bytes);

    // The tail: slave, command, function, register, count, data 1, data 2,
    // port, write mode, data area, data address, then the two strings.
    const QByteArray expected = QByteArray::fromHex(
        "f7"
        "03"
        "10"
        "efbe"
        "0200"
        "3412"
        "ffff"
        "02000000"
        "01"
        "05000000"
        "0201"
        "fffeff04"
        "3100320033003400"
        "fffeff01"
        "3000");
    EXPECT_TRUE(bytes.endsWith(expected)) << bytes.right(expected.size()).toHex().toStdString();
}

TEST_F(CommTest, WifiBlocksAndTheirTail) {
    auto& in = Add<CBlockWIFIIn>(824, 9001);
    EXPECT_EQ(in.m_byCapability, 0x00);
    EXPECT_EQ(in.m_nOutputCount, 1);
    EXPECT_EQ(in.m_nSlotCount, 8);
    for (int nType : {825, 827}) {
        auto b = CreateBlockOfType(nType, &view);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->m_nOutputCount, 0) << nType;
        EXPECT_EQ(b->m_nPinKind[kFirstOutputSlot], 0) << nType;
        b->m_nWidth = 25;
        b->m_nHeight = 36;
        EXPECT_EQ(b->HitTest(QPoint(25 + 2, 18)), -1) << nType;  // no output pin to connect
    }
    in.m_nMode = 2;
    in.m_nWifiId = 7;
    in.m_nBlockType = 3;
    in.m_nBlockNumber = 250;
    QByteArray bytes;
    auto loaded = RoundTrip(in, &bytes);
    auto* p = dynamic_cast<CBlockWIFIIn*>(loaded.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_nMode, 2);
    EXPECT_EQ(p->m_nWifiId, 7);
    EXPECT_EQ(p->m_nBlockType, 3);
    EXPECT_EQ(p->m_nBlockNumber, 250);
    EXPECT_EQ(p->m_byCapability, 0x00);
    EXPECT_TRUE(
        bytes.endsWith(QByteArray::fromHex("02000000"
                                           "07000000"
                                           "03000000"
                                           "fa000000")));
    EXPECT_TRUE(p->IsKindOfClass("CBlockWIFI"));
}

TEST_F(CommTest, NewUdcDefaults) {
    auto& udc = Add<CBlockUDC>(855, 9001);
    EXPECT_EQ(udc.m_nPar10, 1);  // cycle
    EXPECT_EQ(udc.m_nPar20, 1);  // receive count
    EXPECT_EQ(udc.m_nPar21, 1);  // transmit count
    EXPECT_EQ(udc.m_nPar4, 0);   // start characters off
    EXPECT_EQ(udc.m_nPar17, 0);
    EXPECT_EQ(udc.m_nPar2, 0);  // end characters off
    EXPECT_EQ(udc.m_nPar3, 0);
    EXPECT_EQ(udc.m_nPar15, 0);  // port
    EXPECT_EQ(udc.m_nPar5, 0);   // data addresses
    EXPECT_EQ(udc.m_nPar6, 0);
    EXPECT_EQ(udc.m_byCapability, 0x08);
    EXPECT_EQ(udc.m_nSource[15], 63);
    auto loaded = RoundTrip(udc);
    EXPECT_EQ(Bytes(*loaded), Bytes(udc));
}

TEST_F(CommTest, LadderContactFollowsModbus) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    auto& en = Input(100);
    auto& mr = Add<CBlockMR>(813, 9001);
    Wire(mr, 0, en);
    auto& contact = Add(700, 500);
    contact.m_nOperand = mr.m_nNumber;
    Set(en, 1);
    Scan();
    EXPECT_EQ(contact.m_nLadderState, 1);
    EXPECT_EQ(mr.m_bChanged[kFirstOutputSlot], 0);
}

}  // namespace

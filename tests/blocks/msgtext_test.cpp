// Message-text and data-log blocks: construction, record tails, copying,
// simulation, the priority table, and the project file with fields of every
// kind in both character sets, in the current and the older form.
#include <stdexcept>

#include "blocks/datalogblock.h"
#include "blocks3fixture.h"
#include "model/widget.h"

namespace {

class MsgTextTest : public Blocks3Fixture {
protected:
    static QByteArray StoreDoc(CDorvaDoc& d) { return d.StoreFileBytes(); }

    static std::unique_ptr<CDorvaDoc> LoadDoc(const QByteArray& bytes) {
        auto d = std::make_unique<CDorvaDoc>();
        CArchive ar(bytes);
        ar.m_pDocument = d.get();
        d->Serialize(ar);
        EXPECT_EQ(ar.Remaining(), 0);
        return d;
    }

    static CBlockObj& Place(CDorvaDoc& d, std::unique_ptr<CBlockObj> b, int nNumber) {
        b->m_nNumber = nNumber;
        b->m_ptPos = b->m_ptOrigPos = QPoint(100 + 40 * int(d.m_listObjects.size()), 100);
        b->m_nWidth = 25;
        b->m_nHeight = 36;
        d.m_listObjects.push_back(std::move(b));
        return *d.m_listObjects.back();
    }

    // A field as the editor places it: 20 pixels per column, 37 per line.
    static std::unique_ptr<CWidget> Field(int nLine, int nColumn, int nWidth, int nLines, uint32_t crFill,
                                          CBlockObj* pBlock, int nNumber, int nParam, int nKind,
                                          const QString& strName) {
        auto w =
            std::make_unique<CWidget>(20 * (nColumn - 1), 37 * (nLine - 1), 20 * nWidth, 37 * nLines, crFill);
        w->m_nLine = nLine;
        w->m_nColumn = nColumn;
        w->m_nWidth = nWidth;
        w->m_pBlock = pBlock;
        w->m_nNumber = nNumber;
        w->m_nParamIndex = nParam;
        w->m_nKind = nKind;
        w->m_strName = strName;
        return w;
    }

    static CBlockMSGTEXT& AsMsg(CBlockObj& b) { return dynamic_cast<CBlockMSGTEXT&>(b); }
};

const uint32_t kGrey = WidgetColorRef(128, 128, 128);
const uint32_t kBlue = WidgetColorRef(128, 128, 255);

TEST_F(MsgTextTest, ConstructionDefaults) {
    auto& msg = Add<CBlockMSGTEXT>(810, 9001);
    EXPECT_EQ(msg.m_nInputCount, 3);
    EXPECT_EQ(msg.m_nSource[1], 55);
    EXPECT_EQ(msg.m_nSource[2], 55);
    EXPECT_EQ(msg.m_nSource[3], 53);
    EXPECT_EQ(msg.m_nRecordSize, 8);
    EXPECT_EQ(msg.m_nSlotCount, 4);
    EXPECT_EQ(msg.m_byCapability, 0x04);
    EXPECT_EQ(msg.m_nPar17, 0);
    EXPECT_EQ(msg.m_nPar16, -1);
    EXPECT_EQ(msg.m_bRefresh1, 1);
    EXPECT_EQ(msg.m_strCells1[0], "W");
    EXPECT_EQ(msg.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(3, 0))], "W");
    EXPECT_EQ(msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(0, 24))], "W");
    EXPECT_TRUE(msg.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))].isEmpty());
    EXPECT_EQ(CBlockMSGTEXT().m_byCapability, 0x04);

    // The character set follows the document's language from series byte 0x51 on.
    doc.m_nLanguage = 1;
    doc.m_hardware.wHardwareType = 0x1188;
    CBlockMSGTEXT older(810, &view);
    EXPECT_EQ(older.m_nCurrentSet, 0);
    EXPECT_EQ(older.m_bSet1Enabled, 1);
    EXPECT_EQ(older.m_bSet2Enabled, 0);
    doc.m_hardware.wHardwareType = 0x5188;
    CBlockMSGTEXT newer(810, &view);
    EXPECT_EQ(newer.m_nCurrentSet, 1);
    EXPECT_EQ(newer.m_bSet1Enabled, 0);
    EXPECT_EQ(newer.m_bSet2Enabled, 1);
}

TEST_F(MsgTextTest, TailRoundTripsCellsAndSettings) {
    CBlockMSGTEXT msg(810, &view);
    msg.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("A");
    msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(4, 24))] = QString::fromUtf8("温");
    msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(2, 3))] = QString::fromUtf8("溫");
    msg.m_nCurrentSet = 1;
    msg.m_bSet2Enabled = 1;
    msg.m_nTickerMode2 = 1;
    msg.m_bTickerLine[7] = 1;
    msg.m_bShowDetails = 1;
    QByteArray bytes;
    auto loaded = RoundTrip(msg, &bytes);
    auto* p = dynamic_cast<CBlockMSGTEXT*>(loaded.get());
    ASSERT_TRUE(p);
    EXPECT_EQ(p->m_strCells1, msg.m_strCells1);
    EXPECT_EQ(p->m_strCells2, msg.m_strCells2);
    EXPECT_EQ(p->m_bTickerLine, msg.m_bTickerLine);
    EXPECT_EQ(p->m_nTickerMode2, 1);
    EXPECT_EQ(p->m_bShowDetails, 1);
    EXPECT_EQ(Bytes(*p), bytes);
    // The tail ends with the 14 settings; the last cells before them are row 4,
    // column 24 of set 1 (empty) and of set 2.
    CArchive settings;
    for (int v : {1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}) settings.WriteInt32(v);
    EXPECT_TRUE(bytes.endsWith(settings.Buffer()));
    CArchive lastCells;
    lastCells.WriteString(QString());
    lastCells.WriteString(QString::fromUtf8("温"));
    EXPECT_TRUE(bytes.chopped(56).endsWith(lastCells.Buffer()));
}

TEST_F(MsgTextTest, SchemaZeroRecordReadsThirteenColumnsOfSetOne) {
    CArchive ar;
    ar.WriteUInt16(0xFFFF);
    ar.WriteUInt16(0);
    ar.WriteUInt16(13);
    ar.WriteBytes("CBlockMSGTEXT", 13);
    CBlockObj base(810, 3);  // the base class writes the record without its tail
    base.Serialize(ar);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 13; ++c) ar.WriteString(QString::number(r * 100 + c));
    CArchive in(ar.Buffer());
    auto p = in.ReadOwnedObject<CBlockMSGTEXT>();
    ASSERT_TRUE(p);
    EXPECT_EQ(in.Remaining(), 0);
    EXPECT_EQ(p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(4, 12))], "412");
    EXPECT_EQ(p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(0, 0))], "0");
    EXPECT_EQ(p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(0, 13))], "W");  // default
    EXPECT_TRUE(p->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 13))].isEmpty());
    EXPECT_EQ(p->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(0, 0))], "W");
    EXPECT_EQ(p->m_nCurrentSet, 0);
    EXPECT_EQ(p->m_bSet1Enabled, 1);
}

TEST_F(MsgTextTest, UnknownSchemaFailsTheLoad) {
    CBlockMSGTEXT msg(810);
    QByteArray bytes = Bytes(msg);
    bytes[2] = 2;  // the schema stored with the class name
    CArchive in(bytes);
    try {
        in.ReadObjectRef();
        FAIL() << "loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badSchema);
    }
}

TEST_F(MsgTextTest, CopyGivesTheCopyItsOwnFields) {
    auto src = std::make_unique<CBlockMSGTEXT>(810);
    src->AddField(0, Field(1, 1, 6, 1, kGrey, nullptr, 9005, 16, 0, QStringLiteral("Counter")));
    src->AddField(5, Field(2, 3, 12, 3, kBlue, nullptr, 9005, 16, WIDGET_SCOPE, QStringLiteral("Counter")));
    src->m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 20))] = QStringLiteral("x");
    src->m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QStringLiteral("y");
    src->m_bShowDetails = 1;

    CBlockMSGTEXT newer(810);
    newer.AddField(0, Field(4, 1, 6, 1, kGrey, nullptr, 9006, 16, 0, QString()));  // replaced
    src->CopyParamsTo(&newer, false, 0x5188);
    ASSERT_EQ(newer.m_arrFields1[0].size(), 1u);
    ASSERT_EQ(newer.m_arrFields2[1].size(), 1u);
    EXPECT_NE(newer.FieldAt(0, 0), src->FieldAt(0, 0));
    EXPECT_EQ(newer.FieldAt(0, 0)->m_nNumber, 9005);
    EXPECT_EQ(newer.FieldAt(5, 0)->m_nKind, WIDGET_SCOPE);
    EXPECT_EQ(newer.m_strCells2, src->m_strCells2);
    EXPECT_EQ(newer.m_bShowDetails, 1);

    CBlockMSGTEXT older(810);
    src->CopyParamsTo(&older, false, 0x1188);
    EXPECT_EQ(older.m_arrFields1[0].size(), 1u);
    EXPECT_TRUE(older.m_arrFields2[1].empty());
    EXPECT_TRUE(older.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 20))].isEmpty());  // past column 12
    EXPECT_TRUE(older.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))].isEmpty());
    EXPECT_EQ(older.m_bShowDetails, 0);

    src.reset();  // the copies keep their fields
    EXPECT_EQ(newer.FieldAt(0, 0)->m_strName, "Counter");
    EXPECT_EQ(older.FieldAt(0, 0)->m_nWidth, 6);
}

TEST_F(MsgTextTest, FieldArrayIndicesOutsideTheEightLinesAreRefused) {
    CBlockMSGTEXT msg(810);
    for (int i : {-1, 8}) {
        EXPECT_THROW(msg.FieldArray(i), std::out_of_range) << i;
        msg.AddField(i, Field(1, 1, 6, 1, kGrey, nullptr, 9005, 16, 0, QString()));
        EXPECT_EQ(msg.FieldAt(i, 0), nullptr) << i;
    }
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(msg.FieldArray(i).empty()) << i;
    EXPECT_EQ(msg.FieldAt(0, 0), nullptr);  // past the end of an empty line
}

TEST_F(MsgTextTest, SimulationWithAndWithoutAcknowledge) {
    view.pServices = nullptr;  // no display: each block runs its own step
    auto& en = Input(100);
    auto& msg = Add<CBlockMSGTEXT>(810, 9001);
    Wire(msg, 0, en);
    Set(en, 1);
    Scan();
    EXPECT_EQ(msg.OutputValue(), 1);
    EXPECT_EQ(msg.m_nPar0, 0);
    Set(en, 0);
    Scan();
    EXPECT_EQ(msg.OutputValue(), 0);

    msg.m_nPar17 = 1;  // Acknowledge on
    Set(en, 1);
    Scan();
    EXPECT_EQ(msg.m_nPar0, 1);
    msg.m_bAckPending = 1;  // as the message display sets it
    Set(en, 0);
    Scan();
    EXPECT_EQ(msg.OutputValue(), 1);  // held until acknowledged
    Scan();
    EXPECT_EQ(msg.OutputValue(), 1);
    msg.m_bAckPending = 0;  // Acknowledge switched off on the page
    Scan();
    EXPECT_EQ(msg.OutputValue(), 0);

    LeaveSimulation(msg, view);
    EXPECT_EQ(msg.m_nPar0, 0);
    msg.m_nPar0 = 1;
    ResetBlockState(msg, view);  // Stop leaves message texts alone
    EXPECT_EQ(msg.m_nPar0, 1);
}

TEST_F(MsgTextTest, DisplayServicesRunTheMessageStep) {
    struct DisplayServices : FakeSimServices {
        void ShowMessageTextsDisplay() override { ++nCalls; }
        int nCalls = 0;
    } display;
    view.pServices = &display;
    Add<CBlockMSGTEXT>(810, 9001);
    Add<CBlockMSGTEXT>(810, 9002);
    Scan();
    EXPECT_EQ(display.nCalls, 2);
}

TEST_F(MsgTextTest, PriorityTableMarksOnlyPrioritiesZeroToFifteen) {
    for (int nPriority : {-1, 3, 127, 15, 16, 0})
        Add<CBlockMSGTEXT>(810, 9001 + nPriority + 1).m_nPar16 = nPriority;
    MsgPriorityTable table;
    table.Rebuild(doc);
    for (int k = 0; k < 16; ++k) EXPECT_EQ(table.IsUsed(k), k == 0 || k == 3 || k == 15) << k;
    EXPECT_FALSE(table.IsUsed(-1));
    EXPECT_FALSE(table.IsUsed(127));
    EXPECT_EQ(table.LowestFree(), 1);
    table.Free(127);
    table.Free(3);
    table.Mark(-1);
    EXPECT_FALSE(table.IsUsed(3));
    for (int k = 0; k < 16; ++k) table.Mark(k);
    EXPECT_EQ(table.LowestFree(), -1);
}

TEST_F(MsgTextTest, DataLogTail) {
    CBlockDataLog log(911);
    EXPECT_EQ(log.m_nOutputCount, 0);
    EXPECT_EQ(log.m_nSource[1], 55);
    EXPECT_EQ(log.m_byCapability, 0x00);
    log.m_arrItems = {{QStringLiteral("I1-I8"), QString(), 100, 0, nullptr},
                      {QStringLiteral("B5[Up/Down Counter]"), QStringLiteral("Counter"), 9005, 0, nullptr},
                      {QStringLiteral("AI1"), QString(), 4000, 0, nullptr}};
    log.m_nPar9 = 3;
    QByteArray bytes;
    auto loaded = RoundTrip(log, &bytes);
    auto* p = dynamic_cast<CBlockDataLog*>(loaded.get());
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ItemCount(), 3);
    EXPECT_EQ(p->m_arrItems[1].strParam, "Counter");
    EXPECT_EQ(p->m_arrItems[1].nOperand, 9005);
    EXPECT_EQ(Bytes(*p), bytes);
    CArchive tail;
    for (const DataLogItem& item : log.m_arrItems) {
        tail.WriteString(item.strName);
        tail.WriteString(item.strParam);
        tail.WriteInt32(item.nOperand);
        tail.WriteInt32(item.nParamIndex);
    }
    EXPECT_TRUE(bytes.endsWith(tail.Buffer()));

    // Saving writes the count of the list, even when m_nPar9 drifted from it,
    // so that the file reads back.
    log.m_nPar9 = 0;
    auto drifted = RoundTrip(log);
    auto* pDrifted = dynamic_cast<CBlockDataLog*>(drifted.get());
    ASSERT_TRUE(pDrifted);
    EXPECT_EQ(pDrifted->ItemCount(), 3);
    EXPECT_EQ(pDrifted->m_nPar9, 3);

    // A stored count above 32 is not a file this program wrote.
    log.m_arrItems.resize(33);
    CArchive in(Bytes(log));
    EXPECT_THROW(in.ReadObjectRef(), CArchiveException);
}

// A newer-series project with a message text whose fields cover every kind in
// both character sets, and a data log naming a block.
class MsgTextProjectTest : public MsgTextTest {
protected:
    std::unique_ptr<CDorvaDoc> MakeProject(uint16_t wHardware) {
        auto d = std::make_unique<CDorvaDoc>();
        d->m_hardware.wHardwareType = wHardware;
        CBlockObj& counter = Place(*d, CreateBlockOfType(800, nullptr), 9005);
        auto pMsg = std::make_unique<CBlockMSGTEXT>(810);
        CBlockMSGTEXT& msg = *pMsg;
        Place(*d, std::move(pMsg), 9006);
        msg.m_nPar16 = 2;
        msg.m_strCells1[size_t(CBlockMSGTEXT::CellIndex(1, 8))] = QStringLiteral("T");
        msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))] = QString::fromUtf8("温");
        msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 2))] = QString::fromUtf8("度");
        msg.m_bSet2Enabled = 1;
        // Set 1: a counter value, the block's own time, an AI operand, a bar
        // graph, a scale time and an I/O status name.
        msg.AddField(0, Field(1, 1, 6, 1, kGrey, &counter, 9005, 16, 0, QStringLiteral("Counter")));
        msg.AddField(0, Field(1, 12, 8, 1, kGrey, &msg, 9006, 34, -1, QStringLiteral("Current Time")));
        msg.AddField(1, Field(2, 1, 4, 1, kGrey, nullptr, 4001, 131, 0, QString()));
        auto bar = Field(2, 6, 10, 1, kBlue, &counter, 9005, 16, WIDGET_BAR_GRAPH, QStringLiteral("Counter"));
        bar->m_nMinimum = -100;
        bar->m_nMaximum = 900;
        bar->m_nOption = 10;
        msg.AddField(1, std::move(bar));
        auto time = Field(3, 1, 11, 1, WidgetColorRef(128, 192, 192), &counter, 9005, 16, WIDGET_SCALE_TIME,
                          QStringLiteral("Counter"));
        time->m_nOption = 3;
        msg.AddField(2, std::move(time));
        auto io = Field(4, 1, 8, 1, WidgetColorRef(192, 192, 192), &counter, 9005, 16, WIDGET_IO_STATUS_NAME,
                        QString::fromUtf8("[Up/Down Counter]"));
        io->TextCell(1, 1) = QString::fromUtf8("关");
        io->TextCell(2, 1) = QString::fromUtf8("開");
        msg.AddField(3, std::move(io));
        // Set 2: a scope, a pointer and a graph.
        auto scope = Field(1, 1, 12, 3, kBlue, &counter, 9005, 16, WIDGET_SCOPE, QStringLiteral("Counter"));
        scope->m_nOption = 5;
        msg.AddField(4, std::move(scope));
        auto pointer =
            Field(2, 13, 12, 3, kBlue, &counter, 9005, 16, WIDGET_POINTER, QStringLiteral("Counter"));
        pointer->m_nOption = 2;
        msg.AddField(5, std::move(pointer));
        auto graph = Field(1, 13, 12, 4, kBlue, nullptr, -1, -1, WIDGET_GRAPH, QString());
        graph->m_nOption = 29;
        msg.AddField(4, std::move(graph));

        auto log = std::make_unique<CBlockDataLog>(911);
        log->m_arrItems = {
            {QStringLiteral("B5[Up/Down Counter]"), QStringLiteral("Counter"), 9005, 0, nullptr},
            {QStringLiteral("I1-I8"), QString(), 100, 0, nullptr}};
        log->m_nPar9 = 2;
        Place(*d, std::move(log), 9007);
        return d;
    }
};

TEST_F(MsgTextProjectTest, CurrentFormRoundTripsByteExactly) {
    for (uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x1188)}) {
        auto d = MakeProject(wHardware);
        if (wHardware == 0x1188) {
            // The older series shows only fields of kind 0 or more, within 12 columns.
            auto& msg = AsMsg(*d->m_listObjects[1]);
            for (auto& line : msg.m_arrFields2) line.clear();
            msg.m_arrFields1[0].resize(1);
            msg.m_arrFields1[1].resize(1);
            msg.m_arrFields1[2].clear();
            msg.m_arrFields1[3].clear();
        }
        const QByteArray bytes = StoreDoc(*d);
        auto loaded = LoadDoc(bytes);
        EXPECT_EQ(StoreDoc(*loaded), bytes) << std::hex << wHardware;

        auto& msg = AsMsg(*loaded->m_listObjects[1]);
        CBlockObj* counter = loaded->m_listObjects[0].get();
        ASSERT_TRUE(msg.FieldAt(0, 0));
        EXPECT_EQ(msg.FieldAt(0, 0)->m_pBlock, counter);
        EXPECT_EQ(msg.FieldAt(0, 0)->m_pLoadDoc, loaded.get());
        EXPECT_EQ(msg.FieldAt(1, 0)->m_pBlock, nullptr);  // AI operand without a block
        EXPECT_EQ(msg.m_strCells2[size_t(CBlockMSGTEXT::CellIndex(1, 1))], QString::fromUtf8("温"));
        if (wHardware == 0x5188) {
            EXPECT_EQ(msg.FieldAt(0, 1)->m_pBlock, &msg);
            EXPECT_EQ(msg.FieldAt(1, 1)->m_nMinimum, -100);
            EXPECT_EQ(msg.FieldAt(3, 0)->TextCell(2, 1), QString::fromUtf8("開"));
            EXPECT_EQ(msg.FieldAt(4, 1)->m_nKind, WIDGET_GRAPH);
            EXPECT_EQ(msg.FieldAt(4, 1)->m_pBlock, nullptr);
            EXPECT_EQ(msg.FieldAt(5, 0)->m_nKind, WIDGET_POINTER);
            auto& log = dynamic_cast<CBlockDataLog&>(*loaded->m_listObjects[2]);
            ASSERT_EQ(log.ItemCount(), 2);
            EXPECT_EQ(log.m_arrItems[0].pBlock, counter);
            EXPECT_EQ(log.m_arrItems[1].pBlock, nullptr);
        }
    }
}

TEST_F(MsgTextProjectTest, OlderFormPutsEachFieldIntoItsOwnLineArray) {
    auto d = MakeProject(0x1188);
    auto& msg = AsMsg(*d->m_listObjects[1]);
    for (auto& line : msg.m_arrFields2) line.clear();
    for (auto& line : msg.m_arrFields1) line.clear();
    // The older form: one array per block. Element i becomes line array i;
    // field 1 was stored 10 columns wide and is fitted to its parameter's 6.
    CBlockObj* counter = d->m_listObjects[0].get();
    msg.AddField(0, Field(1, 1, 6, 1, kGrey, counter, 9005, 16, 0, QStringLiteral("Counter")));
    msg.AddField(0, Field(2, 9, 10, 1, kGrey, counter, 9005, 16, 1, QStringLiteral("Counter")));
    msg.AddField(0, Field(3, 2, 4, 1, kGrey, nullptr, 4001, 131, 0, QString()));
    QByteArray bytes = StoreDoc(*d);
    // Make it an older file: no header marks, no hardware record, and the
    // seven empty arrays after the first one dropped.
    bytes[0] = bytes[1] = bytes[2] = char(0xAA);
    CArchive hw;
    hw.WriteUInt16(0x1188);
    hw.WriteUInt16(0);
    hw.WriteUInt16(0);
    hw.WriteUInt16(0);
    hw.WriteString(d->m_hardware.strModelName);
    const qsizetype at = bytes.indexOf(hw.Buffer());
    ASSERT_GT(at, 0);
    bytes.remove(at, hw.Buffer().size());
    ASSERT_TRUE(bytes.endsWith(QByteArray(14, '\0')));
    bytes.chop(14);

    auto loaded = LoadDoc(bytes);
    auto& lmsg = AsMsg(*loaded->m_listObjects[1]);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(lmsg.FieldArray(i).size(), 1u) << i;
    for (int i = 3; i < 8; ++i) EXPECT_TRUE(lmsg.FieldArray(i).empty()) << i;
    EXPECT_EQ(lmsg.FieldAt(0, 0)->m_pBlock, loaded->m_listObjects[0].get());
    EXPECT_EQ(lmsg.FieldAt(1, 0)->m_nWidth, 6);
    EXPECT_EQ(lmsg.FieldAt(1, 0)->m_nColumn, 7);  // moved left to end on column 12
    EXPECT_EQ(lmsg.FieldAt(1, 0)->m_rect.left, 120);
    EXPECT_EQ(lmsg.FieldAt(1, 0)->m_rect.right, 240);
    EXPECT_EQ(lmsg.FieldAt(2, 0)->m_nNumber, 4001);

    // Opened and saved again it is a current file, which round-trips byte for byte.
    loaded->ApplyOpenedFile();
    const QByteArray saved = StoreDoc(*loaded);
    EXPECT_TRUE(saved.startsWith("UUU"));
    EXPECT_EQ(StoreDoc(*LoadDoc(saved)), saved);
}

TEST_F(MsgTextProjectTest, FieldWithoutWidthFailsTheProjectLoad) {
    auto d = MakeProject(0x5188);
    AsMsg(*d->m_listObjects[1]).FieldAt(0, 0)->m_nWidth = 0;
    const QByteArray bytes = StoreDoc(*d);
    EXPECT_THROW(LoadDoc(bytes), CArchiveException);
    AsMsg(*d->m_listObjects[1]).FieldAt(0, 0)->m_nWidth = 6;
    AsMsg(*d->m_listObjects[1]).FieldAt(0, 0)->m_nParamIndex = 200;
    EXPECT_THROW(LoadDoc(StoreDoc(*d)), CArchiveException);
}

}  // namespace

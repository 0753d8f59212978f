// The newer series' message-text record: hand-checked bytes of a record with
// text in both character sets and one field of every kind, the way back, and
// what happens to fields and records that do not fit.
#include <array>

#include "blocks/blockio.h"
#include "image/downloadimage.h"
#include "image/imagechecksum.h"
#include "image/msgtextrecordoperands.h"
#include "msgtextrecordfixture.h"

namespace {

using Record = std::array<uint8_t, MsgTextLayout::kRecordBytes>;

// A record as allocated: 0xFF, ticker bytes 0, cells blank.
Record AllocatedRecord() {
    Record r;
    r.fill(0xFF);
    for (int k = 0; k < 8; ++k) r[size_t(28 + 32 * k)] = 0;
    for (int i = 256; i < 640; i += 2) {
        r[size_t(i)] = 0x20;
        r[size_t(i + 1)] = 0;
    }
    return r;
}

void Patch(Record& r, int nOffset, const char* pszHex) {
    const QByteArray bytes = QByteArray::fromHex(pszHex);
    for (int i = 0; i < bytes.size(); ++i) r[size_t(nOffset + i)] = uint8_t(bytes[i]);
}

// The empty cell is sent as a blank: the two read back alike.
QString Shown(const QString& str) { return str.isEmpty() ? QStringLiteral(" ") : str; }

}  // namespace

class MsgTextRecordTest : public MsgTextRecordFixture {
protected:
    // Set 1 in code page 936, set 2 in code page 950; every field kind.
    //   set 1 line 1: "AB", own current time (cols 3..10), a GBK character
    //                 at 11, a scope of B9001 over lines 1..3, cols 13..24
    //   set 1 line 2: "Val=", value index 1 of B9012 (cols 5..11), "!"
    //   set 1 line 3: AI 4003 (cols 1..4), AM 4291 (cols 5..11), "x"
    //   set 1 line 4: I/O status name of I 101 (cols 1..8), bar graph of
    //                 B9005 (cols 9..12), scale time of B9005 (13..23), euro
    //   set 2: a pointer of B9013 over lines 1..3, cols 1..12; a graph over
    //          lines 1..4, cols 13..24; line 4 a Big5 character, "z", "±"
    void SetUp() override {
        doc.m_nCharSet1 = 0;
        doc.m_nCharSet2 = 1;
        doc.m_nScopeTime = 25;
        text = &Add<CBlockMSGTEXT>(810, 9020);
        text->m_nTickerMode1 = 1;
        text->m_nTickerMode2 = 0;
        text->m_bTickerLine = {1, 0, 0, 1, 0, 0, 0, 0};
        text->m_bSet1Enabled = 1;
        text->m_bSet2Enabled = 1;
        CBlockObj& b9001 = Add(801, 9001);
        CBlockObj& b9005 = Add(803, 9005);
        CBlockObj& b9012 = Add(401, 9012);
        CBlockObj& b9013 = Add(413, 9013);
        CBlockObj& ai = Add(608, 4003);
        CBlockObj& am = Add(610, 4291);
        CBlockObj& input = Add(600, 101);

        Text(*text, 0, 1, 1, QStringLiteral("AB"));
        Place(*text, 0, 1, 3, 8, -1, text, 34);
        Text(*text, 0, 1, 11, QStringLiteral("中"));
        CWidget& scope = Place(*text, 0, 1, 13, 12, WIDGET_SCOPE, &b9001, 21);
        scope.m_nValueSelector = 1;
        scope.m_nMaximum = 500;
        scope.m_nMinimum = -100;
        scope.m_nOption = 25;

        Text(*text, 0, 2, 1, QStringLiteral("Val="));
        Place(*text, 0, 2, 5, 7, 1, &b9012, 5);
        Text(*text, 0, 2, 12, QStringLiteral("!"));

        Place(*text, 0, 3, 1, 4, 0, &ai, 131);
        Place(*text, 0, 3, 5, 7, 0, &am, 137);
        Text(*text, 0, 3, 12, QStringLiteral("x"));

        CWidget& name = Place(*text, 0, 4, 1, 8, WIDGET_IO_STATUS_NAME, &input, 132);
        NameText(name, 1, QStringLiteral("OFF"));
        NameText(name, 2, QStringLiteral("ON"));
        CWidget& bar = Place(*text, 0, 4, 9, 4, WIDGET_BAR_GRAPH, &b9005, 29);
        bar.m_nValueSelector = 1;
        bar.m_nMaximum = 1000;
        bar.m_nOption = 4;
        CWidget& scale = Place(*text, 0, 4, 13, 11, WIDGET_SCALE_TIME, &b9005, 30);
        scale.m_nValueSelector = 2;
        scale.m_nOption = 1;
        Text(*text, 0, 4, 24, QStringLiteral("€"));

        CWidget& pointer = Place(*text, 1, 1, 1, 12, WIDGET_POINTER, &b9013, 81);
        pointer.m_nMaximum = 100;
        pointer.m_nMinimum = 10;
        CWidget& graph = Place(*text, 1, 1, 13, 12, WIDGET_GRAPH, nullptr, -1);
        graph.m_nOption = 7;
        Text(*text, 1, 4, 1, QStringLiteral("文"));
        Text(*text, 1, 4, 3, QStringLiteral("z±"));
    }

    static void NameText(CWidget& field, int nRow, const QString& str) {
        for (int i = 0; i < str.size(); ++i) field.TextCell(nRow, 1 + i) = str.mid(i, 1);
    }

    Record Written() {
        Record record;
        record.fill(0);
        WriteMsgTextRecord(*text, doc, record);
        return record;
    }

    CBlockMSGTEXT* text = nullptr;
};

TEST_F(MsgTextRecordTest, RecordBytesOfBothSetsAndEveryFieldKind) {
    const Record record = Written();
    // Line headers: column bytes, field codes and data, settings bytes 24..31.
    EXPECT_EQ(Bytes(record, 0, 32), Hex("01 01 03 01 01 01 01 01 01 01 61 FF 0B 00 01 00 02 01 F4 01 9C FF "
                                        "19 00 FF FF FF 01 01 01 01 FF"));
    EXPECT_EQ(Bytes(record, 32, 32), Hex("01 01 01 01 02 22 0C 10 01 01 01 01 1B 00 01 00 02 01 F4 01 9C FF "
                                         "19 00 FF FF FF FF 00 FF FF FF"));
    EXPECT_EQ(Bytes(record, 64, 32), Hex("07 01 03 80 0E 03 A0 01 01 01 01 01 2B 00 01 00 02 01 F4 01 9C FF "
                                         "19 00 FF FF FF FF 00 FF FF FF"));
    EXPECT_EQ(Bytes(record, 96, 32), Hex("08 00 01 00 01 01 01 01 A9 00 01 01 0A 01 05 00 0A 00 01 01 01 01 "
                                         "01 01 FF FF FF FF 00 FF FF FF"));
    EXPECT_EQ(Bytes(record, 128, 32), Hex("0C 00 0D 00 08 00 64 00 0A 00 01 01 DD 00 07 01 01 01 01 01 01 01 "
                                          "01 01 FF FF FF 00 00 FF FF FF"));
    EXPECT_EQ(Bytes(record, 160, 32), Hex("1C 00 0D 00 08 00 64 00 0A 00 01 01 DD 01 07 01 01 01 01 01 01 01 "
                                          "01 01 FF FF FF FF 01 FF FF FF"));
    EXPECT_EQ(Bytes(record, 192, 32), Hex("2C 00 0D 00 08 00 64 00 0A 00 01 01 DD 02 07 01 01 01 01 01 01 01 "
                                          "01 01 FF FF FF FF 00 FF FF FF"));
    EXPECT_EQ(Bytes(record, 224, 32), Hex("51 FF 01 01 01 01 01 01 01 01 01 01 DD 03 07 01 01 01 01 01 01 01 "
                                          "01 01 FF FF FF FF 00 FF FF FF"));
    // Cells: GBK 中 is D6 D0 and Big5 文 is A4 E5, stored trail byte first;
    // the euro and plus-minus signs take their display codes 14 and 20.
    EXPECT_EQ(Bytes(record, 256, 26),
              Hex("41 00 42 00 20 00 20 00 20 00 20 00 20 00 20 00 20 00 20 00 D0 D6 20 00 20 00"));
    EXPECT_EQ(Bytes(record, 446, 2), Hex("0E 00"));
    EXPECT_EQ(Bytes(record, 592, 10), Hex("E5 A4 20 00 7A 00 14 00 20 00"));
    // The I/O status name entry and the bar-graph record of set 1.
    EXPECT_EQ(Bytes(record, 640, 16), Hex("4F 46 46 20 20 20 20 20 4F 4E 20 20 20 20 20 20"));
    EXPECT_EQ(Bytes(record, 1024, 16), Hex("05 00 10 00 E8 03 00 00 00 03 FF FF FF FF FF FF"));

    // Everything else is as allocated.
    Record expected = AllocatedRecord();
    const int kHeaders[] = {0, 32, 64, 96, 128, 160, 192, 224};
    for (int nOffset : kHeaders) std::copy_n(record.begin() + nOffset, 32, expected.begin() + nOffset);
    Patch(expected, 256, "41 00 42 00");
    Patch(expected, 276, "D0 D6");
    Patch(expected, 304, "56 00 61 00 6C 00 3D 00");
    Patch(expected, 326, "21 00");
    Patch(expected, 374, "78 00");
    Patch(expected, 446, "0E 00");
    Patch(expected, 592, "E5 A4 20 00 7A 00 14 00");
    Patch(expected, 640, "4F 46 46 20 20 20 20 20 4F 4E 20 20 20 20 20 20");
    Patch(expected, 1024, "05 00 10 00 E8 03 00 00 00 03");
    EXPECT_EQ(Bytes(record, 0, 1280), Bytes(expected, 0, 1280));
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(MsgTextRecordTest, ReadingBackGivesTheSameCellsSettingsAndFields) {
    const Record record = Written();
    CBlockMSGTEXT rebuilt(810);
    rebuilt.m_nNumber = 9020;
    doc.m_nScopeTime = 0;
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));

    EXPECT_EQ(doc.m_nScopeTime, 25);
    EXPECT_EQ(rebuilt.m_nTickerMode1, 1);
    EXPECT_EQ(rebuilt.m_nTickerMode2, 0);
    EXPECT_EQ(rebuilt.m_bTickerLine, text->m_bTickerLine);
    EXPECT_EQ(rebuilt.m_bSet1Enabled, 1);
    EXPECT_EQ(rebuilt.m_bSet2Enabled, 1);
    for (int nSet = 0; nSet < 2; ++nSet)
        for (int nLine = 1; nLine <= 4; ++nLine)
            for (int j = 1; j <= 24; ++j)
                EXPECT_EQ(Shown(Cell(rebuilt, nSet, nLine, j)), Shown(Cell(*text, nSet, nLine, j)))
                    << "set " << nSet + 1 << " line " << nLine << " column " << j;

    for (int i = 0; i < 8; ++i) {
        ASSERT_EQ(rebuilt.FieldArray(i).size(), text->FieldArray(i).size()) << "array " << i;
        for (size_t j = 0; j < text->FieldArray(i).size(); ++j) {
            const CWidget& a = *text->FieldAt(i, j);
            const CWidget& b = *rebuilt.FieldAt(i, j);
            SCOPED_TRACE(testing::Message() << "array " << i << " field " << j);
            EXPECT_EQ(b.m_nLine, a.m_nLine);
            EXPECT_EQ(b.m_nColumn, a.m_nColumn);
            EXPECT_EQ(b.m_nWidth, a.m_nWidth);
            EXPECT_EQ(b.m_nNumber, a.m_nNumber);
            EXPECT_EQ(b.m_pBlock, a.m_pBlock == text ? &rebuilt : a.m_pBlock);
            EXPECT_EQ(b.m_nParamIndex, a.m_nParamIndex);
            // Analog operands come back with the kind -1 of a rebuilt field.
            const bool bAnalog = a.m_nParamIndex == 131 || a.m_nParamIndex == 137;
            EXPECT_EQ(b.m_nKind, bAnalog ? -1 : a.m_nKind);
            EXPECT_EQ(b.m_nValueSelector, a.m_nValueSelector);
            EXPECT_EQ(b.m_nMinimum, a.m_nMinimum);
            EXPECT_EQ(b.m_nMaximum, a.m_nMaximum);
            // The pointer's option is not part of the record.
            EXPECT_EQ(b.m_nOption, a.m_nKind == WIDGET_POINTER ? 0 : a.m_nOption);
            EXPECT_EQ(b.m_strText, a.m_strText);
            EXPECT_EQ(b.m_rect.left, 20 * (a.m_nColumn - 1));
            EXPECT_EQ(b.m_rect.right - b.m_rect.left, 20 * a.m_nWidth);
        }
    }
    EXPECT_EQ(rebuilt.FieldAt(0, 0)->m_strName, g_arrParameterNames[34]);
    EXPECT_EQ(rebuilt.FieldAt(1, 0)->m_strName, g_arrParameterNames[5]);
    EXPECT_EQ(rebuilt.FieldAt(4, 0)->m_rect.bottom, 111);  // a pointer spans three lines
    EXPECT_EQ(rebuilt.FieldAt(4, 1)->m_rect.bottom, 148);  // a graph four
    EXPECT_EQ(rebuilt.FieldAt(3, 2)->GetColor(), WidgetColorRef(128, 128, 255));
    EXPECT_EQ(rebuilt.m_bSelected, 0);  // every block was there

    // And written once more, the rebuilt block gives the same bytes.
    Record again;
    again.fill(0);
    WriteMsgTextRecord(rebuilt, doc, again);
    EXPECT_EQ(Bytes(again, 0, 1280), Bytes(record, 0, 1280));
}

TEST_F(MsgTextRecordTest, EmptyGridAndOtherLanguages) {
    CBlockMSGTEXT& empty = Add<CBlockMSGTEXT>(810, 9021);
    doc.m_nCharSet2 = 2;
    Text(empty, 1, 1, 1, QStringLiteral("é中€"));
    Record record;
    WriteMsgTextRecord(empty, doc, record);
    for (int nSet = 0; nSet < 2; ++nSet)
        for (int nLine = 1; nLine <= 4; ++nLine)
            for (int j = 1; j <= 24; ++j) {
                const bool bText = nSet == 1 && nLine == 1 && j <= 3;
                EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(nSet, nLine) + j - 1)], 1);
                if (!bText) {
                    EXPECT_EQ(Bytes(record, MsgTextLayout::CellOffset(nSet, nLine, j), 2), Hex("20 00"));
                }
            }
    // A set in "Others" keeps every character single-width, its UTF-16 code.
    EXPECT_EQ(Bytes(record, 448, 6), Hex("E9 00 2D 4E 0E 00"));
}

TEST_F(MsgTextRecordTest, SecondHalfOfADoubleWidthCharacterIsNotWritten) {
    CBlockMSGTEXT& other = Add<CBlockMSGTEXT>(810, 9021);
    Text(other, 0, 1, 5, QStringLiteral("中QR"));
    Record record;
    WriteMsgTextRecord(other, doc, record);
    EXPECT_EQ(Bytes(record, 4, 3), Hex("61 FF 01"));
    EXPECT_EQ(Bytes(record, MsgTextLayout::CellOffset(0, 1, 5), 6), Hex("D0 D6 20 00 52 00"));
}

TEST_F(MsgTextRecordTest, WireCopyAndTotalsOfTheRecordArea) {
    const Record record = Written();
    std::vector<uint8_t> area(record.begin(), record.end());
    area.insert(area.end(), record.begin(), record.end());
    std::vector<uint8_t> wire;
    MakeWireCopy(area, wire);
    EXPECT_EQ(Bytes(wire, 0, 4), Hex("01 01 01 03"));
    EXPECT_EQ(MsgTextRecordsFromWire(wire), area);
    EXPECT_EQ(SumOfLongWords(area), 2 * SumOfLongWords(record));

    // A partial record at the end is left out.
    wire.resize(wire.size() + 5, 0);
    EXPECT_EQ(MsgTextRecordsFromWire(wire).size(), 2u * 1280u);
    EXPECT_TRUE(Logged("not a whole number of records"));
}

TEST_F(MsgTextRecordTest, SettingsWordsOfRegionC) {
    struct Case {
        int nFilterMs;
        int nEntry;
    };
    for (const Case& c :
         {Case{100, 0}, Case{200, 1}, Case{400, 2}, Case{800, 3}, Case{1000, 4}, Case{300, 4}}) {
        const uint8_t words[10] = {
            uint8_t(c.nFilterMs), uint8_t(c.nFilterMs >> 8), 0x2C, 0x01, 1, 0, 2, 0, 1, 0};
        ReadMsgTextSettingsWords(words, doc);
        EXPECT_EQ(doc.m_nAnalogFilter, c.nEntry) << c.nFilterMs;
        EXPECT_EQ(doc.m_nTickerCharMs, 300);
        EXPECT_EQ(doc.m_nTickerLineMs, 3000);
        EXPECT_EQ(doc.m_nCharSet1, 1);
        EXPECT_EQ(doc.m_nCharSet2, 2);
        EXPECT_EQ(doc.m_nLanguage, 1);
    }
}

TEST(MsgTextOperands, IoNameOperandWordsGiveTheirOperandNumbers) {
    struct Case {
        uint16_t wWord;
        int nNumber;
    };
    // Inputs, shift bits, outputs, flags, function keys and blocks by their
    // bases, and back; analog operands and other areas keep the word.
    for (const Case& c : {Case{0x0005, 105}, Case{0x2003, 1003}, Case{0x5010, 616}, Case{0x6100, 1572},
                          Case{0xB002, 1302}, Case{0x7012, 9018}}) {
        EXPECT_EQ(NumberOfIoNameOperandWord(c.wWord), c.nNumber) << c.wWord;
        EXPECT_EQ(OperandWordOfNumber(c.nNumber), c.wWord) << c.nNumber;
    }
    for (uint16_t wWord : {uint16_t(0x8001), uint16_t(0xA001), uint16_t(0x1002)})
        EXPECT_EQ(NumberOfIoNameOperandWord(wWord), wWord) << wWord;
}

// ---- Fields that do not fit: the writer leaves them out.

class MsgTextRecordWriterMendTest : public MsgTextRecordFixture {
protected:
    void SetUp() override {
        text = &Add<CBlockMSGTEXT>(810, 9020);
        value = &Add(401, 9012);
        bars = &Add(803, 9005);
        input = &Add(600, 101);
        Written(reference);  // the record without any field
    }

    void Written(Record& record) { WriteMsgTextRecord(*text, doc, record); }

    CBlockMSGTEXT* text = nullptr;
    CBlockObj* value = nullptr;
    CBlockObj* bars = nullptr;
    CBlockObj* input = nullptr;
    Record reference{};
};

TEST_F(MsgTextRecordWriterMendTest, FieldPastItsLinesOrColumnsIsLeftOut) {
    struct Case {
        const char* pszName;
        int nLine;
        int nColumn;
        int nWidth;
        int nKind;
    };
    const Case cases[] = {
        {"value past column 24", 1, 20, 7, 1},
        {"value data on the settings bytes", 1, 22, 3, 1},
        {"column 0", 2, 0, 7, 1},
        {"scope past line 4", 3, 1, 12, WIDGET_SCOPE},
        {"pointer past column 24", 1, 14, 12, WIDGET_POINTER},
        {"bar graph without an actual value", 1, 1, 4, WIDGET_BAR_GRAPH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        log.clear();
        for (auto& fields : text->m_arrFields1) fields.clear();
        CWidget& field = Place(*text, 0, c.nLine, c.nColumn, c.nWidth, c.nKind, value, 5);
        if (c.nKind == WIDGET_SCOPE || c.nKind == WIDGET_POINTER) field.m_pBlock = bars;
        Record record;
        Written(record);
        EXPECT_EQ(Bytes(record, 0, 1280), Bytes(reference, 0, 1280));
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(QLatin1String("Message text B20"))) << log[0].toStdString();
    }
}

TEST_F(MsgTextRecordWriterMendTest, EntriesBeyondTheirAreaAreLeftOut) {
    // Nine bar graphs of width 2 in set 1 (lines 1 and 2): the ninth finds no record.
    for (int i = 0; i < 9; ++i) {
        CWidget& bar = Place(*text, 0, 1 + i / 6, 1 + 4 * (i % 6), 2, WIDGET_BAR_GRAPH, bars, 28);
        bar.m_nValueSelector = 0;
    }
    // Thirteen I/O status names of width 4 (a crafted file) in set 2.
    for (int i = 0; i < 13; ++i)
        Place(*text, 1, 1 + i / 6, 1 + 4 * (i % 6), 4, WIDGET_IO_STATUS_NAME, input, 132);
    Record record;
    Written(record);
    EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(0, 2) + 8)], 0x01);  // the ninth bar graph's column
    EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(0, 2) + 4)], 0xA9);  // the eighth
    EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(0, 2) + 5)], 0x70);
    EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(1, 3))], 0x01);     // the thirteenth name
    EXPECT_EQ(record[size_t(MsgTextLayout::HeaderOffset(1, 2) + 21)], 11);  // the twelfth, entry 11
    // Set 2's bar-graph records stay as allocated.
    EXPECT_EQ(Bytes(record, 1152, 128), Bytes(reference, 1152, 128));
    EXPECT_EQ(log.size(), 2);
    EXPECT_TRUE(Logged("bar-graph records are full"));
    EXPECT_TRUE(Logged("I/O status name entries are full"));
}

TEST_F(MsgTextRecordWriterMendTest, DoubleWidthCharacterInColumn24BecomesABlank) {
    Text(*text, 0, 1, 24, QStringLiteral("中"));
    Text(*text, 0, 2, 1, QStringLiteral("A"));
    Record record;
    Written(record);
    EXPECT_EQ(record[23], 0x01);
    EXPECT_EQ(Bytes(record, MsgTextLayout::CellOffset(0, 1, 24), 4), Hex("20 00 41 00"));
    EXPECT_TRUE(Logged("column 24"));
}

// ---- Crafted records: the reader checks every index and field.

class MsgTextRecordReaderMendTest : public MsgTextRecordFixture {
protected:
    void SetUp() override {
        record = AllocatedRecord();
        for (int nSet = 0; nSet < 2; ++nSet)
            for (int nLine = 1; nLine <= 4; ++nLine) {
                const int h = MsgTextLayout::HeaderOffset(nSet, nLine);
                for (int j = 0; j < 24; ++j) record[size_t(h + j)] = 1;
            }
        rebuilt.m_nNumber = 9020;
    }

    void Header(int nSet, int nLine, int nColumn, const char* pszHex) {
        Patch(record, MsgTextLayout::HeaderOffset(nSet, nLine) + nColumn - 1, pszHex);
    }

    size_t Fields(int nSet, int nLine) { return rebuilt.FieldArray(nSet * 4 + nLine - 1).size(); }

    Record record;
    CBlockMSGTEXT rebuilt{810};
};

TEST_F(MsgTextRecordReaderMendTest, RecordIndexBeyondTheRecordsReceived) {
    Cell(rebuilt, 0, 1, 1) = QStringLiteral("K");
    EXPECT_FALSE(ReadMsgTextRecord(rebuilt, doc, record, 2));
    EXPECT_FALSE(ReadMsgTextRecord(rebuilt, doc, record, 0));
    EXPECT_FALSE(ReadMsgTextRecord(rebuilt, doc, std::span<const uint8_t>(record).first(1279), 1));
    EXPECT_EQ(Cell(rebuilt, 0, 1, 1), QStringLiteral("K"));
    EXPECT_EQ(log.size(), 3);
    EXPECT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
}

TEST_F(MsgTextRecordReaderMendTest, FieldsThatDoNotFitAreDropped) {
    Add(401, 9012);
    Add(801, 9001);
    Header(0, 1, 22, "02 22 0C");          // a value whose data would pass column 24
    Header(0, 3, 1, "0B 00 01 00 02 01");  // a scope on line 3
    Header(0, 2, 1, "DD 00 07");           // a graph on line 2
    Header(0, 4, 1, "02 7F 0C 10");        // an unknown operation code
    Header(0, 4, 5, "02 22 0C 70");        // value index 7 of a type with three
    Header(1, 1, 1, "A9 00");              // a bar graph 256 columns wide
    Patch(record, 1152, "01 00 02 01 00 00 00 00 00 FF");
    Header(1, 2, 1, "07 01 03 50");            // an AI field naming area 5
    Header(1, 3, 20, "0A 01 01 00 02 01 00");  // a scale time past column 24
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    for (int nSet = 0; nSet < 2; ++nSet)
        for (int nLine = 1; nLine <= 4; ++nLine) EXPECT_EQ(Fields(nSet, nLine), 0u) << nSet << nLine;
    EXPECT_EQ(log.size(), 8) << log.join('\n').toStdString();
    // The settings bytes after column 24 are not taken for field data.
    EXPECT_EQ(rebuilt.m_bSet1Enabled, 0xFF);
}

TEST_F(MsgTextRecordReaderMendTest, BarGraphsBeyondTheirRecordsAreDropped) {
    Add(803, 9005);
    // Nine bar graphs in set 1: only eight records exist.
    for (int i = 0; i < 9; ++i) {
        Header(0, 1 + i / 6, 1 + 4 * (i % 6), "A9");
        if (i < 8) Patch(record, 1024 + 16 * i, "05 00 0A 00 00 00 00 00 00 01");
    }
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    EXPECT_EQ(Fields(0, 1) + Fields(0, 2), 8u);
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(Logged("more bar graphs than records"));
}

TEST_F(MsgTextRecordReaderMendTest, DoubleWidthInColumn24StaysOnItsLine) {
    doc.m_nCharSet1 = 0;
    Header(0, 1, 24, "61");
    Patch(record, MsgTextLayout::CellOffset(0, 1, 24), "D0 D6");
    Patch(record, MsgTextLayout::CellOffset(0, 2, 1), "41 00");
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    EXPECT_EQ(Cell(rebuilt, 0, 1, 24), QStringLiteral("中"));
    EXPECT_EQ(Cell(rebuilt, 0, 2, 1), QStringLiteral("A"));
}

TEST_F(MsgTextRecordReaderMendTest, CharacterCodesUnderTheirColumnBytes) {
    Header(0, 1, 1, "10 FF");
    Patch(record, MsgTextLayout::CellOffset(0, 1, 1), "0E 00 41 00");
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    EXPECT_EQ(Cell(rebuilt, 0, 1, 1), QStringLiteral("€"));
    EXPECT_EQ(Cell(rebuilt, 0, 1, 2), QStringLiteral("A"));
}

TEST_F(MsgTextRecordReaderMendTest, FieldOfALaterBlockIsMarkedAndResolved) {
    Header(0, 1, 1, "02 22 0C 10");           // value index 1 of B9012
    Header(0, 2, 1, "0A 01 05 00 0A 00 02");  // scale time of B9005, value offset 10
    Header(1, 1, 1, "08 00 01 00");           // I/O status name of I 101
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    EXPECT_EQ(rebuilt.m_bSelected, 1);
    const CWidget& scale = *rebuilt.FieldAt(1, 0);
    EXPECT_EQ(scale.m_pBlock, nullptr);
    EXPECT_EQ(scale.m_nParamIndex, 10);  // the value offset until the block exists
    EXPECT_TRUE(scale.m_strName.isEmpty());

    CBlockObj& b9012 = Add(401, 9012);
    CBlockObj& b9005 = Add(803, 9005);
    CBlockObj& input = Add(600, 101);
    ResolveMsgTextFields(rebuilt, doc);
    EXPECT_EQ(rebuilt.m_bSelected, 0);
    EXPECT_EQ(rebuilt.FieldAt(0, 0)->m_pBlock, &b9012);
    EXPECT_EQ(rebuilt.FieldAt(0, 0)->m_nParamIndex, 5);
    EXPECT_EQ(scale.m_pBlock, &b9005);
    EXPECT_EQ(scale.m_nValueSelector, 2);
    EXPECT_EQ(scale.m_nParamIndex, 30);
    EXPECT_EQ(scale.m_strName, g_arrParameterNames[30]);
    EXPECT_EQ(scale.m_nOption, 2);
    EXPECT_EQ(rebuilt.FieldAt(4, 0)->m_pBlock, &input);
    EXPECT_EQ(rebuilt.FieldAt(4, 0)->m_nParamIndex, 132);
}

TEST_F(MsgTextRecordReaderMendTest, ResolvedBlockWithoutTheValueIsDropped) {
    Header(0, 1, 1, "A9 00");
    Patch(record, 1024, "07 00 06 00 00 00 00 00 00 03");
    ASSERT_TRUE(ReadMsgTextRecord(rebuilt, doc, record, 1));
    ASSERT_EQ(Fields(0, 1), 1u);
    Add(401, 9007);  // an on-delay has no actual value for a bar graph
    ResolveMsgTextFields(rebuilt, doc);
    EXPECT_EQ(Fields(0, 1), 0u);
    EXPECT_TRUE(Logged("shows no actual value"));
}

// ---- The records in a download.

class MsgTextDownloadTest : public MsgTextRecordFixture {
protected:
    // Three texts added out of number order; each shows its number's last digit.
    void AddTexts() {
        for (int nNumber : {9002, 9000, 9001}) {
            auto& text = Add<CBlockMSGTEXT>(810, nNumber);
            Text(text, 0, 1, 1, QString::number(nNumber % 10));
        }
    }
};

TEST_F(MsgTextDownloadTest, NewerSeriesSendsOneRecordPerTextWithCountAndSum) {
    AddTexts();
    const DownloadImage image = BuildDownloadImage(doc);
    ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    const std::vector<uint8_t>& records = image.pBuilder->m_pMsgText;
    ASSERT_EQ(records.size(), 3840u);
    // Records follow the block numbers.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(records[size_t(1280 * k + 256)], uint8_t('0' + k)) << k;
        EXPECT_EQ(dynamic_cast<CBlockMSGTEXT*>(doc.FindObjectByNumber(9000 + k))->m_nPar25, k);
    }
    const std::vector<uint8_t>& settings = image.pBuilder->m_pSection[0];
    EXPECT_EQ(Bytes(settings, 0x3F2, 2), Hex("80 07"));  // 1920 words
    const uint32_t nSum = SumOfLongWords(records);
    const char sum[4] = {char(nSum), char(nSum >> 8), char(nSum >> 16), char(nSum >> 24)};
    EXPECT_EQ(Bytes(settings, 0x3F4, 4), QByteArray(sum, 4));
    EXPECT_EQ(MsgTextRecordsFromWire(image.MessageTextWire()), records);
}

TEST_F(MsgTextDownloadTest, OlderSeriesWritesTheSlotsOfRegionC) {
    doc.m_hardware.wHardwareType = 0x2188;
    AddTexts();
    const DownloadImage image = BuildDownloadImage(doc);
    ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    EXPECT_TRUE(image.pBuilder->m_pMsgText.empty());
    const std::vector<uint8_t>& settings = image.pBuilder->m_pSection[0];
    constexpr int kRegionC = 0x0E00;
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Bytes(settings, kRegionC + 64 * k, 4),
                  QByteArray("\x01\x00", 2) + char('0' + k) + char(0x5B))
            << k;
    EXPECT_EQ(settings[size_t(kRegionC + 3 * 64)], 0xFF);  // no fourth text
}

TEST_F(MsgTextDownloadTest, OlderSeriesLeavesOutATextBeyondItsSixteenSlots) {
    doc.m_hardware.wHardwareType = 0x2188;
    for (int k = 0; k < 17; ++k) Text(Add<CBlockMSGTEXT>(810, 9000 + k), 0, 1, 1, QStringLiteral("A"));
    const DownloadImage image = BuildDownloadImage(doc);
    ASSERT_TRUE(image.IsBuilt()) << image.strError.toStdString();
    const std::vector<uint8_t>& settings = image.pBuilder->m_pSection[0];
    constexpr int kRegionC = 0x0E00;
    EXPECT_EQ(Bytes(settings, kRegionC + 15 * 64, 4), Hex("0100415b"));  // the sixteenth text
    EXPECT_EQ(Bytes(settings, kRegionC + 16 * 64, 4), Hex("ff000000"));  // as pre-filled
    EXPECT_TRUE(Logged("Message text B16 is left out"));
}

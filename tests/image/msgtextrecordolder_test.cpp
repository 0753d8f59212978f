// The older series' message texts: 64-byte slots of four lines in region "C"
// in the display's own character codes, at most one field per line.
#include <array>

#include "msgtextrecordfixture.h"

namespace {

using Slot = std::array<uint8_t, MsgTextLayout::kOlderSlotBytes>;

QString Shown(const QString& str) { return str == QStringLiteral(" ") ? QString() : str; }

}  // namespace

class MsgTextOlderTest : public MsgTextRecordFixture {
protected:
    void SetUp() override {
        doc.m_hardware.wHardwareType = 0x2188;
        text = &Add<CBlockMSGTEXT>(810, 9020);
        random = &Add(407, 9012);
    }

    Slot Written() {
        Slot slot;
        slot.fill(0xEE);
        WriteOlderMsgTextSlot(*text, slot);
        return slot;
    }

    CBlockMSGTEXT* text = nullptr;
    CBlockObj* random = nullptr;
};

TEST_F(MsgTextOlderTest, SlotBytesOfEachLineKind) {
    // Line 1: value index 1 of the random generator B9012 at column 4, width 5.
    Text(*text, 0, 1, 1, QStringLiteral("ABC"));
    Place(*text, 0, 1, 4, 5, 1, random, 11);
    Text(*text, 0, 1, 9, QStringLiteral("WXYZ"));
    // Line 3: the text block's current time at column 3; line 4: its enable time at column 1.
    Text(*text, 0, 3, 1, QStringLiteral("12"));
    Place(*text, 0, 3, 3, 8, -1, text, 34);
    Text(*text, 0, 3, 11, QStringLiteral("ab"));
    Place(*text, 0, 4, 1, 8, -1, text, 2);
    Text(*text, 0, 4, 9, QStringLiteral(" x.y"));
    const Slot slot = Written();
    EXPECT_EQ(Bytes(slot, 0, 16), Hex("02 03 0C 00 30 02 00 41 42 43 57 58 59 5A 00 00"));
    EXPECT_EQ(Bytes(slot, 16, 16), Hex("01 00 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 00 00"));
    EXPECT_EQ(Bytes(slot, 32, 16), Hex("03 02 31 32 61 62 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(Bytes(slot, 48, 16), Hex("05 00 00 00 00 00 00 00 00 00 5B 78 5C 79 00 00"));
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(MsgTextOlderTest, CharacterWithoutCodeEndsTheLine) {
    Text(*text, 0, 1, 1, QStringLiteral("AB\u00E9CD"));
    Place(*text, 0, 2, 5, 0, 1, nullptr, -1).m_nWidth = 3;  // a field without a parameter
    const Slot slot = Written();
    EXPECT_EQ(Bytes(slot, 0, 16), Hex("01 00 41 42 00 00 00 00 00 00 00 00 00 00 00 00"));
    EXPECT_EQ(Bytes(slot, 16, 16), Hex("01 04 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
}

TEST_F(MsgTextOlderTest, ReadingBackGivesTheSameCellsAndFields) {
    Text(*text, 0, 1, 1, QStringLiteral("ABC"));
    Place(*text, 0, 1, 4, 7, 1, random, 11);
    Text(*text, 0, 1, 11, QStringLiteral("YZ"));
    Text(*text, 0, 2, 1, QStringLiteral("Hello world!"));
    Text(*text, 0, 3, 1, QStringLiteral("12"));
    Place(*text, 0, 3, 3, 8, -1, text, 34);
    Text(*text, 0, 3, 11, QStringLiteral("ab"));
    Place(*text, 0, 4, 1, 8, -1, text, 2);
    Text(*text, 0, 4, 9, QStringLiteral(" x.y"));
    std::array<uint8_t, 1024> regionC{};
    const Slot slot = Written();
    std::copy(slot.begin(), slot.end(), regionC.begin() + 64);

    CBlockMSGTEXT rebuilt(810);
    rebuilt.m_nNumber = 9020;
    ASSERT_TRUE(ReadOlderMsgTextSlot(rebuilt, doc, regionC, 2));
    for (int nLine = 1; nLine <= 4; ++nLine)
        for (int j = 1; j <= 12; ++j)
            EXPECT_EQ(Cell(rebuilt, 0, nLine, j), Shown(Cell(*text, 0, nLine, j))) << nLine << " " << j;
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(rebuilt.FieldArray(i).size(), text->FieldArray(i).size()) << i;
        if (text->FieldArray(i).empty()) continue;
        const CWidget& a = *text->FieldAt(i, 0);
        const CWidget& b = *rebuilt.FieldAt(i, 0);
        EXPECT_EQ(b.m_nLine, a.m_nLine);
        EXPECT_EQ(b.m_nColumn, a.m_nColumn);
        EXPECT_EQ(b.m_nWidth, a.m_nWidth);
        EXPECT_EQ(b.m_nNumber, a.m_nNumber);
        EXPECT_EQ(b.m_pBlock, a.m_pBlock == text ? &rebuilt : a.m_pBlock);
        EXPECT_EQ(b.m_nParamIndex, a.m_nParamIndex);
        EXPECT_EQ(b.m_nKind, a.m_nKind);
        EXPECT_EQ(b.m_rect.top, 36 * (a.m_nLine - 1));
        EXPECT_EQ(b.m_rect.bottom - b.m_rect.top, 36);
        EXPECT_EQ(b.GetColor(), WidgetColorRef(128, 128, 128));
    }
    EXPECT_EQ(rebuilt.m_bSelected, 0);

    Slot again;
    WriteOlderMsgTextSlot(rebuilt, again);
    EXPECT_EQ(Bytes(again, 0, 64), Bytes(slot, 0, 64));
}

TEST_F(MsgTextOlderTest, EmptySlotAndUnfilledRegion) {
    const Slot slot = Written();
    for (int nLine = 0; nLine < 4; ++nLine)
        EXPECT_EQ(Bytes(slot, 16 * nLine, 16), Hex("01 00 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 5B 00 00"));
    // A slot of the pre-filled region that no text filled: byte 0 0xFF, the rest 0.
    std::array<uint8_t, 1024> regionC{};
    for (size_t i = 0; i < regionC.size(); i += 16) regionC[i] = 0xFF;
    CBlockMSGTEXT rebuilt(810);
    ASSERT_TRUE(ReadOlderMsgTextSlot(rebuilt, doc, regionC, 16));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(rebuilt.FieldArray(i).empty());
    EXPECT_TRUE(Cell(rebuilt, 0, 1, 1).isEmpty());
}

TEST_F(MsgTextOlderTest, RandomGeneratorValueIndexIsStoredOneHigher) {
    std::array<uint8_t, 64> regionC{};
    const QByteArray line = Hex("02 00 0C 00 30 02 00 41 00 00 00 00 00 00 00 00");
    std::copy(line.begin(), line.end(), regionC.begin());
    CBlockMSGTEXT rebuilt(810);
    ASSERT_TRUE(ReadOlderMsgTextSlot(rebuilt, doc, regionC, 1));
    ASSERT_EQ(rebuilt.m_arrFields1[0].size(), 1u);
    const CWidget& field = *rebuilt.FieldAt(0, 0);
    EXPECT_EQ(field.m_nKind, 1);
    EXPECT_EQ(field.m_nParamIndex, BlockParamLayoutTable::ParameterList(407, false)[1]);
    EXPECT_EQ(field.m_pBlock, random);
    EXPECT_EQ(field.m_nColumn, 1);
    EXPECT_EQ(Cell(rebuilt, 0, 1, field.m_nWidth + 1), QStringLiteral("A"));
}

TEST_F(MsgTextOlderTest, WriterLeavesOutFieldsThatDoNotFit) {
    struct Case {
        const char* pszName;
        int nColumn;
        int nWidth;
        bool bBlock;
    };
    const Case cases[] = {
        {"past column 12", 10, 7, true},
        {"too narrow for its data", 1, 2, true},
        {"without its block", 1, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        log.clear();
        for (auto& fields : text->m_arrFields1) fields.clear();
        Text(*text, 0, 1, 1, QStringLiteral("ABCDEFGHIJKL"));
        Place(*text, 0, 1, c.nColumn, c.nWidth, 1, c.bBlock ? random : nullptr, 11);
        const Slot slot = Written();
        EXPECT_EQ(slot[0], 1);  // a plain text line
        EXPECT_EQ(slot[15], 0);
        EXPECT_EQ(Bytes(slot, 16, 1), Hex("01"));
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(QLatin1String("Message text B20")));
    }
}

TEST_F(MsgTextOlderTest, ReaderDropsBadFieldsAndChecksTheTextIndex) {
    Add(401, 9001);
    std::array<uint8_t, 64> regionC{};
    const char* const lines[] = {
        "02 08 01 00 22 01 00 41 42 43 44 45 00 00 00 00",  // a width-7 value from column 9
        "02 00 01 00 7F 01 00 41 00 00 00 00 00 00 00 00",  // an unknown operation code
        "02 00 0C 00 30 00 00 41 00 00 00 00 00 00 00 00",  // random generator stored index 0
        "02 00 05 00 22 00 00 41 00 00 00 00 00 00 00 00",  // B9005 is not there yet
    };
    for (int i = 0; i < 4; ++i) {
        const QByteArray line = Hex(lines[i]);
        std::copy(line.begin(), line.end(), regionC.begin() + 16 * i);
    }
    CBlockMSGTEXT rebuilt(810);
    ASSERT_TRUE(ReadOlderMsgTextSlot(rebuilt, doc, regionC, 1));
    EXPECT_TRUE(rebuilt.m_arrFields1[0].empty());
    EXPECT_TRUE(rebuilt.m_arrFields1[1].empty());
    EXPECT_TRUE(rebuilt.m_arrFields1[2].empty());
    ASSERT_EQ(rebuilt.m_arrFields1[3].size(), 1u);
    EXPECT_EQ(rebuilt.FieldAt(3, 0)->m_pBlock, nullptr);
    EXPECT_EQ(rebuilt.m_bSelected, 1);
    EXPECT_EQ(log.size(), 3) << log.join('\n').toStdString();

    CBlockObj& later = Add(401, 9005);
    ResolveMsgTextFields(rebuilt, doc);
    EXPECT_EQ(rebuilt.FieldAt(3, 0)->m_pBlock, &later);

    log.clear();
    EXPECT_FALSE(ReadOlderMsgTextSlot(rebuilt, doc, regionC, 2));  // the region holds one slot
    EXPECT_FALSE(ReadOlderMsgTextSlot(rebuilt, doc, std::array<uint8_t, 2048>{}, 17));
    EXPECT_EQ(log.size(), 2);
    EXPECT_EQ(rebuilt.m_arrFields1[3].size(), 1u);  // untouched
}

// The I/O status table without its window: headers and colours of every
// view, the decoding of area data, the line formats, the baud rates and the
// typing limits of the setting fields.
#include "comm/iostatustable.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A random source that counts: component k of the fixed cells is 128 + k % 128.
IoRandomSource CountingSource() {
    return [n = uint32_t{0}]() mutable { return n++; };
}

class TableIndex {
public:
    explicit TableIndex(const IoStatusTable& table) {
        for (const IoStatusCell& cell : table.cells) m_cells[{cell.nRow, cell.nCol}] = &cell;
    }
    const IoStatusCell& At(int nRow, int nCol) const { return *m_cells.at({nRow, nCol}); }
    QString Text(int nRow, int nCol) const { return At(nRow, nCol).strText; }
    uint32_t Back(int nRow, int nCol) const { return At(nRow, nCol).crBack.value_or(0xDEADBEEF); }

private:
    std::map<std::pair<int, int>, const IoStatusCell*> m_cells;
};

TEST(IoStatusTableTest, FirstBuildOfTheInputsAndOutputsView) {
    const IoStatusTable table = BuildIoStatusTable(IoStatusView::inputsOutputs, true, CountingSource());
    ASSERT_EQ(table.nRows, 9);
    ASSERT_EQ(table.nCols, 61);
    ASSERT_EQ(table.cells.size(), size_t(9 * 61));
    const TableIndex t(table);
    const std::pair<std::pair<int, int>, const char*> headers[] = {
        {{0, 0}, "Index"},   {{0, 1}, "I0"},      {{0, 32}, "I31"},    {{0, 33}, "Q0"},
        {{0, 48}, "Q15"},    {{0, 49}, " AI0  "}, {{0, 56}, " AI7  "}, {{0, 57}, " AQ0  "},
        {{0, 60}, " AQ3  "}, {{1, 0}, "Main"},    {{2, 0}, "Ext1"},    {{8, 0}, "Ext7"},
    };
    for (const auto& [cell, pszText] : headers)
        EXPECT_EQ(t.Text(cell.first, cell.second), QString::fromLatin1(pszText))
            << cell.first << "," << cell.second;
    const std::pair<int, uint32_t> bands[] = {{1, IoRgb(128, 255, 255)},  {32, IoRgb(128, 255, 255)},
                                              {33, IoRgb(0, 255, 128)},   {48, IoRgb(0, 255, 128)},
                                              {49, IoRgb(128, 128, 255)}, {56, IoRgb(128, 128, 255)},
                                              {57, IoRgb(255, 128, 0)},   {60, IoRgb(255, 128, 0)}};
    for (const auto& [nCol, crBack] : bands) {
        EXPECT_EQ(t.Back(4, nCol), crBack) << nCol;
        EXPECT_TRUE(t.Text(4, nCol).isEmpty());
    }
    // Every cell has red text; the fixed cells draw three random components each.
    for (const IoStatusCell& cell : table.cells) EXPECT_EQ(cell.crText, IoRgb(255, 0, 0));
    EXPECT_EQ(t.Back(0, 0), IoRgb(128, 129, 130));
    EXPECT_EQ(t.Back(0, 1), IoRgb(131, 132, 133));
    for (const IoStatusCell& cell : table.cells) {
        if (cell.nRow != 0 && cell.nCol != 0) continue;
        const uint32_t cr = *cell.crBack;
        for (int nShift : {0, 8, 16}) EXPECT_GE((cr >> nShift) & 0xFF, 128u);
    }
}

TEST(IoStatusTableTest, RebuildsLabelModulesWithASpace) {
    const IoStatusTable table = BuildIoStatusTable(IoStatusView::inputsOutputs, false, CountingSource());
    const TableIndex t(table);
    EXPECT_EQ(t.Text(1, 0), QStringLiteral("Main"));
    EXPECT_EQ(t.Text(2, 0), QStringLiteral("Ext 1"));
    EXPECT_EQ(t.Text(8, 0), QStringLiteral("Ext 7"));
    EXPECT_EQ(t.Text(0, 49), QStringLiteral(" AI0  "));
}

TEST(IoStatusTableTest, FlagViews) {
    struct Case {
        IoStatusView view;
        const char* pszFirst;
        const char* pszTenth;
        const char* pszLast;
    };
    for (const Case& c : {Case{IoStatusView::flags, "M0", "M10", "M99"},
                          Case{IoStatusView::analogFlags, "AM0  ", "AM10 ", "AM99 "}}) {
        const IoStatusTable table = BuildIoStatusTable(c.view, false, CountingSource());
        ASSERT_EQ(table.nRows, 7);
        ASSERT_EQ(table.nCols, 101);
        const TableIndex t(table);
        EXPECT_EQ(t.Text(0, 0), QStringLiteral("Index"));
        EXPECT_EQ(t.Text(0, 1), QString::fromLatin1(c.pszFirst));
        EXPECT_EQ(t.Text(0, 11), QString::fromLatin1(c.pszTenth));
        EXPECT_EQ(t.Text(0, 100), QString::fromLatin1(c.pszLast));
        EXPECT_EQ(t.Text(1, 0), QStringLiteral("0-99"));
        EXPECT_EQ(t.Text(5, 0), QStringLiteral("400-499"));
        EXPECT_EQ(t.Text(6, 0), QStringLiteral("500-511"));
        EXPECT_EQ(t.Back(3, 1), IoRgb(128, 255, 255));
        EXPECT_EQ(t.Back(3, 50), IoRgb(128, 255, 255));
        EXPECT_EQ(t.Back(3, 51), IoRgb(0, 255, 128));
        EXPECT_EQ(t.Back(6, 100), IoRgb(0, 255, 128));
    }
    // A first build always shows the I/O view.
    EXPECT_EQ(BuildIoStatusTable(IoStatusView::flags, true, CountingSource()).nCols, 61);
}

TEST(IoStatusTableTest, AreasAndTheirExactReplyLengths) {
    struct Expected {
        IoStatusView view;
        std::vector<std::tuple<int, int, int, int, int>> areas;  // function, register, quantity, data, reply
    };
    const Expected expected[] = {
        {IoStatusView::inputsOutputs,
         {{2, 0, 128, 32, 21}, {1, 256, 128, 16, 21}, {4, 500, 64, 128, 133}, {3, 564, 32, 64, 69}}},
        {IoStatusView::flags, {{1, 384, 128, 64, 21}}},
        {IoStatusView::analogFlags, {{3, 596, 64, 1024, 133}}},
    };
    for (const Expected& e : expected) {
        const auto areas = IoStatusAreasOf(e.view);
        ASSERT_EQ(areas.size(), e.areas.size());
        for (size_t i = 0; i < areas.size(); ++i) {
            const auto [nFunction, nRegister, nQuantity, nData, nReply] = e.areas[i];
            EXPECT_EQ(areas[i].byFunction, nFunction);
            EXPECT_EQ(areas[i].wFirstRegister, nRegister);
            EXPECT_EQ(areas[i].wQuantity, nQuantity);
            EXPECT_EQ(areas[i].nDataBytes, nData);
            EXPECT_EQ(areas[i].nReplyBytes, nReply);
            // One reply carries quantity bits or registers: the reply is its bytes + 5.
            const int nPerReply = nFunction <= 2 ? nQuantity / 8 : nQuantity * 2;
            EXPECT_EQ(nReply, nPerReply + 5);
        }
    }
}

TEST(IoStatusTableTest, DecodingBitsAndRegisters) {
    const IoStatusArea& q = IoStatusAreasOf(IoStatusView::inputsOutputs)[1];
    std::vector<uint8_t> bits(16, 0);
    bits[0] = 0x81;  // Q0 and Q7
    bits[3] = 0x02;  // Q25: row 2, bit 9
    const auto qCells = DecodeIoStatusArea(q, bits);
    ASSERT_EQ(qCells.size(), 128u);
    EXPECT_EQ(qCells[0], (IoStatusCell{1, 33, QStringLiteral("1"), kIoValueOnColor, std::nullopt}));
    EXPECT_EQ(qCells[1], (IoStatusCell{1, 34, QStringLiteral("0"), kIoValueOffColor, std::nullopt}));
    EXPECT_EQ(qCells[7].strText, QStringLiteral("1"));
    EXPECT_EQ(qCells[25], (IoStatusCell{2, 42, QStringLiteral("1"), kIoValueOnColor, std::nullopt}));

    const IoStatusArea& aq = IoStatusAreasOf(IoStatusView::inputsOutputs)[3];
    std::vector<uint8_t> words(64, 0);
    words[0] = 0xFF;  // AQ0 = 0xFF00, big-endian
    words[9] = 0x05;  // AQ4 = 5: row 2
    const auto aqCells = DecodeIoStatusArea(aq, words);
    ASSERT_EQ(aqCells.size(), 32u);
    EXPECT_EQ(aqCells[0], (IoStatusCell{1, 57, QStringLiteral("65280"), kIoValueOnColor, std::nullopt}));
    EXPECT_EQ(aqCells[4], (IoStatusCell{2, 57, QStringLiteral("5"), kIoValueOnColor, std::nullopt}));
    EXPECT_EQ(aqCells[31], (IoStatusCell{8, 60, QStringLiteral("0"), kIoValueOffColor, std::nullopt}));
}

TEST(IoStatusTableTest, LineFormats) {
    const std::pair<const char*, IoLineFormat> cases[] = {
        {"None,8,1", {0, 1, 0}}, {"None,8,2", {0, 1, 1}}, {"Odd,8,1", {1, 1, 0}},  {"Odd,8,2", {1, 1, 1}},
        {"Even,8,1", {2, 1, 0}}, {"Even,8,2", {2, 1, 1}}, {"Even,7,1", {2, 0, 0}},
    };
    for (const auto& [pszText, expected] : cases) {
        IoLineFormat format{2, 0, 1};
        ParseIoLineFormat(QString::fromLatin1(pszText), format);
        EXPECT_EQ(format, expected) << pszText;
    }
    // A word not found leaves its setting.
    IoLineFormat format{1, 0, 1};
    ParseIoLineFormat(QStringLiteral("Mark"), format);
    EXPECT_EQ(format, (IoLineFormat{1, 0, 1}));
    EXPECT_EQ(IoLineFormatEntries().size(), 6);
}

TEST(IoStatusTableTest, BaudRatesBySeries) {
    const QStringList older = IoStatusBaudRates(0x21);
    EXPECT_EQ(older.size(), 10);
    EXPECT_EQ(older.front(), QStringLiteral("1200"));
    EXPECT_EQ(older.back(), QStringLiteral("115200"));
    EXPECT_EQ(IoStatusBaudRates(0x50), older);
    const QStringList newer = IoStatusBaudRates(0x51);
    ASSERT_EQ(newer.size(), 13);
    EXPECT_EQ(newer.mid(10), (QStringList{"230400", "460800", "921600"}));
}

TEST(IoStatusTableTest, TypingLimits) {
    const std::tuple<const char*, std::optional<QString>, std::optional<QString>> cases[] = {
        {"", std::nullopt, std::nullopt},
        {"0", std::nullopt, QStringLiteral("10")},
        {"5", std::nullopt, QStringLiteral("10")},
        {"10", std::nullopt, std::nullopt},
        {"255", std::nullopt, std::nullopt},
        {"256", QStringLiteral("255"), std::nullopt},
        {"300", QStringLiteral("255"), std::nullopt},
        {"65535", QStringLiteral("255"), std::nullopt},
        {"99999", QStringLiteral("255"), QStringLiteral("65535")},
    };
    for (const auto& [pszText, address, delay] : cases) {
        EXPECT_EQ(ClampDeviceAddressText(QString::fromLatin1(pszText)), address) << pszText;
        EXPECT_EQ(ClampPollDelayText(QString::fromLatin1(pszText)), delay) << pszText;
    }
}

}  // namespace

// Which blocks each palette tab offers, by series byte and diagram kind, and
// where each item takes its name.
#include "app/palettelists.h"

#include <gtest/gtest.h>

#include "app/globaltables.h"

namespace {
std::vector<unsigned> Range(unsigned first, unsigned last) {
    std::vector<unsigned> codes;
    for (unsigned n = first; n <= last; ++n) codes.push_back(n);
    return codes;
}

std::vector<unsigned> Join(std::initializer_list<std::vector<unsigned>> parts) {
    std::vector<unsigned> codes;
    for (const auto& part : parts) codes.insert(codes.end(), part.begin(), part.end());
    return codes;
}

class PaletteLists : public ::testing::Test {
protected:
    void SetUp() override { BuildPaletteTables(); }
};
}  // namespace

TEST_F(PaletteLists, ListOfEveryCategoryBySeriesAndKind) {
    const std::vector<unsigned> kFbdBasic = Range(300, 307);
    const std::vector<unsigned> kLadBasic = {301, 303};
    const std::vector<unsigned> kOlderTimers = Range(400, 411);
    const std::vector<unsigned> kNewerTimers = Range(400, 413);
    const std::vector<unsigned> kLadIo = Range(700, 705);
    const std::vector<unsigned> kOlderIo = Join({{600}, Range(602, 610)});
    const std::vector<unsigned> kNewerIo = Join({{600, 611}, Range(602, 610)});
    const std::vector<unsigned> kOlderMisc = Join({Range(800, 810), {812, 813, 814}});
    const std::vector<unsigned> kNewerMisc = Join({{800, 801, 802, 815, 803, 804, 805, 806, 807},
                                                   Range(816, 822),
                                                   {808, 809, 810, 812, 823, 813, 814}});
    const std::vector<unsigned> kWifiMisc = Join({kNewerMisc, Range(824, 827)});
    const std::vector<unsigned> kNone;

    struct Row {
        int nSeries;
        int nKind;
        std::vector<unsigned> lists[kPaletteCategoryCount];
    };
    const Row kRows[] = {
        {0x11, 1, {kFbdBasic, kOlderTimers, kOlderIo, kOlderMisc, kNone, kNone, kNone}},
        {0x11, 2, {kLadBasic, kOlderTimers, kLadIo, kOlderMisc, kNone, kNone, kNone}},
        {0x21, 1, {kFbdBasic, kOlderTimers, kOlderIo, kOlderMisc, kNone, kNone, kNone}},
        {0x21, 2, {kLadBasic, kOlderTimers, kLadIo, kOlderMisc, kNone, kNone, kNone}},
        {0x51, 1, {kFbdBasic, kNewerTimers, kNewerIo, kNewerMisc, Range(830, 856), Range(860, 879), {911}}},
        {0x51, 2, {kLadBasic, kNewerTimers, kLadIo, kNewerMisc, Range(830, 856), Range(860, 879), {911}}},
        {0x52, 1, {kFbdBasic, kNewerTimers, kNewerIo, kWifiMisc, Range(830, 856), Range(860, 879), {911}}},
        {0x52, 2, {kLadBasic, kNewerTimers, kLadIo, kWifiMisc, Range(830, 856), Range(860, 879), {911}}},
        {0x61, 1, {kFbdBasic, kNewerTimers, kNewerIo, kNewerMisc, Range(830, 856), Range(860, 879), {911}}},
        {0x61, 2, {kLadBasic, kNewerTimers, kLadIo, kNewerMisc, Range(830, 856), Range(860, 879), {911}}},
    };
    for (const Row& row : kRows) {
        for (int nCategory = 0; nCategory < kPaletteCategoryCount; ++nCategory) {
            SCOPED_TRACE(testing::Message() << "series 0x" << std::hex << row.nSeries << std::dec << " kind "
                                            << row.nKind << " category " << nCategory);
            EXPECT_EQ(PaletteCodes(nCategory, {row.nSeries, row.nKind}), row.lists[nCategory]);
        }
    }
    EXPECT_TRUE(PaletteCodes(kPaletteCategoryCount, {0x52, 1}).empty()) << "no such category";
}

TEST_F(PaletteLists, NamesStayWithTheirCodes) {
    // The English names of the I/O row, in the order of the newer list.
    const std::vector<int> ioIds = PaletteNameIds(PALETTE_IO, false);
    const std::vector<unsigned> newer = PaletteCodes(PALETTE_IO, {0x51, 1});
    const std::vector<unsigned> older = PaletteCodes(PALETTE_IO, {0x21, 1});
    ASSERT_EQ(ioIds.size(), newer.size());
    // Every item of the older list takes the name the newer list gives its code.
    for (size_t i = 0; i < older.size(); ++i) {
        const PaletteNameSlot slot = PaletteNameOf(PALETTE_IO, {0x21, 1}, static_cast<int>(i));
        EXPECT_EQ(slot.nRow, PALETTE_IO);
        ASSERT_LT(slot.nColumn, static_cast<int>(newer.size()));
        EXPECT_EQ(newer[static_cast<size_t>(slot.nColumn)], older[i]) << "item " << i;
    }
    // In the newer list each item keeps its own position.
    for (int i = 0; i < static_cast<int>(newer.size()); ++i)
        EXPECT_EQ(PaletteNameOf(PALETTE_IO, {0x51, 1}, i).nColumn, i);

    // The ladder lists: the edge gates named from positions 1 and 3, the elements from row 7.
    EXPECT_EQ(PaletteNameOf(PALETTE_BSC, {0x51, 2}, 0).nColumn, 1);
    EXPECT_EQ(PaletteNameOf(PALETTE_BSC, {0x51, 2}, 1).nColumn, 3);
    EXPECT_EQ(PaletteNameOf(PALETTE_IO, {0x11, 2}, 4).nRow, kPaletteLadderIoRow);
    // The newer Misc list names from its own id list; the older one from row 3.
    EXPECT_EQ(PaletteNameOf(PALETTE_MISC, {0x61, 1}, 5).nRow, -1);
    EXPECT_EQ(PaletteNameOf(PALETTE_MISC, {0x11, 1}, 5).nRow, PALETTE_MISC);
}

TEST_F(PaletteLists, NameIdsCoverEveryList) {
    // Each row has one id per code of the longest list it names, in both languages.
    const std::pair<int, size_t> kRowSizes[] = {
        {PALETTE_BSC, 8},  {PALETTE_TMR, 14},  {PALETTE_IO, 11},     {PALETTE_MISC, 14},
        {PALETTE_AUX, 27}, {PALETTE_MATH, 20}, {PALETTE_PROFILE, 1}, {kPaletteLadderIoRow, 6}};
    for (const auto& [nRow, nSize] : kRowSizes) {
        EXPECT_EQ(PaletteNameIds(nRow, false).size(), nSize) << "row " << nRow;
        EXPECT_EQ(PaletteNameIds(nRow, true).size(), nSize) << "row " << nRow;
    }
    EXPECT_EQ(PaletteMiscNameIds(false).size(), g_arrPaletteMiscWifi.size());
    EXPECT_EQ(PaletteMiscNameIds(true).size(), g_arrPaletteMiscWifi.size());
    EXPECT_EQ(PaletteMiscNameIds(false)[3], 510);  // 815 Mathematical instruction
    EXPECT_EQ(PaletteMiscNameIds(true)[3], 1613);
    EXPECT_EQ(PaletteMiscNameIds(true).back(), 648);
}

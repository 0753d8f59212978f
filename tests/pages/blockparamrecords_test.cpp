#include "view/blockparamrecords.h"

#include <gtest/gtest.h>

namespace {

template <typename Record>
bool Sends(int nTypeCode) {
    return std::holds_alternative<Record>(EmptyRecordForType(nTypeCode));
}

TEST(BlockParamRecords, TypeCodeChoosesTheRecord) {
    for (int t : {400, 409, 411, 413, 800, 802, 820, 823, 834, 852, 854, 856, 862, 865, 869, 879, 911})
        EXPECT_TRUE(Sends<GeneralBlockParams>(t)) << t;
    EXPECT_TRUE(Sends<WeeklyTimerParams>(410));
    for (int t : {803, 807, 815, 819}) EXPECT_TRUE(Sends<AnalogBlockParams>(t)) << t;
    for (int t : {808, 809, 811, 812, 824, 827, 830, 833, 853, 860, 861, 866, 868})
        EXPECT_TRUE(Sends<MiscBlockParams>(t)) << t;
    EXPECT_TRUE(Sends<MsgTextBlockParams>(810));
    for (int t : {813, 814}) EXPECT_TRUE(Sends<ModbusBlockParams>(t)) << t;
    // Everything else, the gaps between the ranges included, is an I/O record.
    for (int t : {300, 307, 600, 611, 700, 705, 828, 829, 857, 880})
        EXPECT_TRUE(Sends<IoBlockParams>(t)) << t;
}

}  // namespace

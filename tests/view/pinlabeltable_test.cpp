#include "view/pinlabeltable.h"

#include <gtest/gtest.h>

#include <map>

#include "view/modulenames.h"

namespace {

TEST(PinLabelTableTest, KindIndexRule) {
    const struct {
        int nType;
        int nKind;
    } cases[] = {{300, 0},  {307, 7},  {400, 8},  {413, 21}, {600, 22}, {611, 33},  {700, 34},  {705, 39},
                 {800, 40}, {827, 67}, {830, 68}, {856, 94}, {860, 95}, {879, 114}, {911, 115}, {951, 116},
                 {900, -1}, {901, -1}, {299, -1}, {910, -1}, {950, -1}, {1000, -1}};
    for (const auto& c : cases) EXPECT_EQ(CPinLabelTable::KindIndex(c.nType), c.nKind) << c.nType;
}

TEST(PinLabelTableTest, TitlesAndInputLabels) {
    CPinLabelTable table;
    table.Load();
    const struct {
        int nType;
        int nSlot;
        const char* text;
    } cases[] = {
        {400, 20, "On-Delay(Trg,T)"},
        {400, 1, "T"},
        {405, 20, "Edge triggered wiping relay(T,R,Par)"},
        {405, 0, "Trg"},
        {405, 2, "Par"},
        {410, 1, "No 2"},
        {800, 20, "Up/Down Counter(R,Cnt,Dir,Par)"},
        {800, 0, "R"},
        {305, 20, "NOR"},
        {307, 20, "NOT"},
        {307, 3, "In4"},
        {608, 20, "Analog Input"},
        {608, 0, ""},
        {818, 0, "A/M"},
        {879, 1, "y"},
        {911, 20, "Data Log"},
        {951, 20, "Left Power Bus"},
        {400, 10, ""},  // output pins never have a label
        {300, 15, ""},
        {900, 20, ""},  // connectors have no kind
        {599, 20, ""},  // a code whose index falls outside the table
        {400, 21, ""},  // slots outside the table
        {400, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.LabelOfType(c.nType, c.nSlot), QString::fromUtf8(c.text)) << c.nType;
}

TEST(PinLabelTableTest, BothLanguagesShowTheEnglishTexts) {
    // The interface's string lookup: Chinese first, English when the id has
    // no Chinese text. The label ids have none, so the tips stay English.
    const std::map<int, QString> chinese = {{339, QStringLiteral("超出绘图区域！")}};
    const auto loadChinese = [&chinese](int nId) {
        const auto it = chinese.find(nId);
        return it != chinese.end() ? it->second : CPinLabelTable::BuiltInText(nId);
    };
    CPinLabelTable english;
    english.Load();
    CPinLabelTable zh;
    zh.Load(loadChinese);
    for (int nKind = 0; nKind < CPinLabelTable::kKinds; ++nKind)
        for (int nSlot = 0; nSlot < CPinLabelTable::kSlots; ++nSlot)
            ASSERT_EQ(zh.Label(nKind, nSlot), english.Label(nKind, nSlot));
    EXPECT_EQ(zh.LabelOfType(402, 20), QStringLiteral("On-/Off-Delay(Trg,Par)"));

    // Loading again replaces every entry (nothing of an earlier load stays).
    zh.Load([](int) { return QStringLiteral("x"); });
    EXPECT_EQ(zh.LabelOfType(400, 20), QStringLiteral("x"));
    EXPECT_EQ(zh.LabelOfType(400, 2), QString());
}

TEST(PinLabelTableTest, ModuleNamesOfThePropertySheets) {
    EXPECT_EQ(ViewModuleNames(),
              (QStringList{QStringLiteral("Main"), QStringLiteral("Ext.1"), QStringLiteral("Ext.2"),
                           QStringLiteral("Ext.3"), QStringLiteral("Ext.4"), QStringLiteral("Ext.5"),
                           QStringLiteral("Ext.6"), QStringLiteral("Ext.7")}));
}

}  // namespace

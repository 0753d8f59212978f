#include "app/chineseui.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
// The ids the Chinese text table may hold, as ranges with both ends included.
constexpr std::pair<int, int> kKeyRanges[] = {
    {1, 2},         {9, 9},         {132, 146},     {148, 183},     {1014, 1014},   {1021, 1022},
    {1024, 1026},   {1068, 1068},   {1080, 1080},   {1083, 1088},   {1091, 1091},   {1104, 1111},
    {1113, 1113},   {1115, 1116},   {1118, 1119},   {1121, 1121},   {1128, 1128},   {1137, 1137},
    {1139, 1142},   {1176, 1177},   {1180, 1181},   {1183, 1183},   {1189, 1192},   {1194, 1195},
    {1200, 1208},   {1212, 1213},   {1215, 1215},   {1217, 1217},   {1224, 1225},   {1238, 1239},
    {1245, 1245},   {1295, 1295},   {1322, 1322},   {1326, 1327},   {1330, 1330},   {1342, 1375},
    {1401, 1401},   {1423, 1423},   {1546, 1547},   {1553, 1554},   {12321, 12321}, {32709, 32709},
    {32773, 32773}, {32779, 32779}, {32795, 32795}, {32798, 32798}, {32802, 32802}, {32806, 32807},
    {32815, 32815}, {32817, 32820}, {32824, 32824}, {32829, 32830}, {32834, 32835}, {32852, 32852},
    {57600, 57607}, {57609, 57609}, {57632, 57632}, {57634, 57635}, {57637, 57637}, {57642, 57644},
    {57650, 57651}, {57664, 57665}, {57667, 57667}, {59392, 59393}, {59580, 59580},
};

bool IsKey(int nId) {
    for (const auto& [nFirst, nLast] : kKeyRanges)
        if (nId >= nFirst && nId <= nLast) return true;
    return false;
}

// The command items the menus translate.
constexpr int kMenuCommands[] = {57600, 57601, 57602, 57603, 57604, 57605, 57606, 57607, 57609, 32824, 57665,
                                 32835, 32779, 57643, 57644, 57635, 57634, 57637, 57632, 57642, 32829, 32709,
                                 59392, 59393, 59580, 32817, 32806, 32798, 32815, 32820, 32830, 32807, 32802,
                                 32773, 32852, 32795, 32818, 32834, 32819, 57650, 57651, 57667, 57664};

class ChineseTables : public ::testing::Test {
protected:
    void SetUp() override { BuildChineseUiTables(); }
    void TearDown() override {
        g_mapChineseText.clear();
        g_mapMenuTitles.clear();
    }
};
}  // namespace

TEST_F(ChineseTables, MenuTitlesAreTheElevenGiven) {
    const std::map<QString, QString> expected = {
        {"&File", "文件(&F)"},    {"&Edit", "编辑(&E)"},   {"&View", "查看(&V)"}, {"&Tools", "工具(&T)"},
        {"&Options", "选项(&O)"}, {"&Window", "窗口(&W)"}, {"&Help", "帮助(&H)"}, {"New", "新建"},
        {"Transfer", "传输"},     {"Parameter", "参数"},   {"Comment", "注释"},
    };
    EXPECT_EQ(g_mapMenuTitles, expected);
}

TEST_F(ChineseTables, EveryKeyIsInTheKeyListAndEveryTextShort) {
    ASSERT_FALSE(g_mapChineseText.empty());
    for (const auto& [nId, strText] : g_mapChineseText) {
        EXPECT_TRUE(IsKey(nId)) << nId;
        EXPECT_FALSE(strText.isEmpty()) << nId;
        EXPECT_LE(strText.size(), 19) << nId;
    }
    // Building again gives the same table.
    const auto first = g_mapChineseText;
    BuildChineseUiTables();
    EXPECT_EQ(g_mapChineseText, first);
}

// The table holds a text under every key of the list: 207 entries.
TEST_F(ChineseTables, HoldsEveryKeyOfTheList) {
    std::vector<int> missing;
    for (const auto& [nFirst, nLast] : kKeyRanges)
        for (int nId = nFirst; nId <= nLast; ++nId)
            if (ChineseText(nId).isEmpty()) missing.push_back(nId);
    EXPECT_EQ(missing, std::vector<int>{});
    EXPECT_EQ(g_mapChineseText.size(), 207u);
}

TEST_F(ChineseTables, QuotedTexts) {
    const std::pair<int, const char*> kQuoted[] = {
        {1, "确定"},
        {2, "取消"},
        {9, "帮助"},
        {12321, "应用"},
        {182, "新建文件时显示"},
        {183, "中文"},
        {57601, "打开(&O)...\tCtrl+O"},
        {32806, "上传程序至PC   \tCtrl+U"},
        {57643, "撤销(&U)\tCtrl+Z"},
        {32802, "仿真"},  // also the simulation page's title in the block sheets
    };
    for (const auto& [nId, pszText] : kQuoted) EXPECT_EQ(ChineseText(nId), QString::fromUtf8(pszText)) << nId;
    for (int nId : kMenuCommands) EXPECT_FALSE(ChineseText(nId).isEmpty()) << nId;
    EXPECT_TRUE(ChineseText(3015).isEmpty());   // Convert to FBD
    EXPECT_TRUE(ChineseText(32854).isEmpty());  // Align Vertically
    EXPECT_TRUE(ChineseText(32853).isEmpty());  // WiFi Setup
    EXPECT_TRUE(ChineseText(57616).isEmpty());  // the first recent file
}

// The tabs of the project Properties sheet in their order, by the ids the sheet looks up.
TEST_F(ChineseTables, PropertiesTabTitles) {
    const std::pair<int, const char*> kTabs[] = {
        {175, "常规"},    {170, "注释"},    {1423, "参数"},        {176, "保护"}, {177, "通讯口0"},
        {178, "通讯口1"}, {179, "通讯口2"}, {181, "开机屏幕设定"}, {180, "硬件"},
    };
    for (const auto& [nId, pszText] : kTabs) EXPECT_EQ(ChineseText(nId), QString::fromUtf8(pszText)) << nId;
}

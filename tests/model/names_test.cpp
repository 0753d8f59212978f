// Operand labels, block display names, parameter names and block lists.
#include <gtest/gtest.h>

#include "fakeblocks.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"

namespace {

struct LabelCase {
    int nType;
    int nOperand;
    const char* pszLabel;
};

QString LabelOf(CDorvaDoc& doc, int nType, int nOperand, int nNumber = 0) {
    CBlockObj element(nType, 1);
    element.m_nOperand = nOperand;
    element.m_nNumber = nNumber;
    return doc.FormatOperandName(&element);
}

TEST(OperandNames, FunctionBlockDiagramElements) {
    // The last four: operands no editor gives (a damaged file's) keep their signs as numbers do.
    const LabelCase cases[] = {
        {600, 0, "I000"},    {600, 33, "I101"}, {600, 47, "I115"}, {601, 2, "C2"},    {603, 7, "Low"},
        {604, 7, "High"},    {605, 7, "Q007"},  {605, 16, "Q100"}, {606, 12, "X12"},  {607, 3, "M3"},
        {608, 9, "AI101"},   {609, 5, "AQ101"}, {610, 44, "AM44"}, {611, 4, "F4"},    {911, 0, "L0"},
        {602, 17, "S1.1"},   {602, 5, "S0.5"},  {609, 3, "AQ003"}, {600, -1, "I0-1"}, {605, -17, "Q-1-1"},
        {608, -9, "AI-1-1"}, {607, -2, "M-2"},
    };
    CDorvaDoc doc;
    doc.m_hardware.wHardwareType = 0x5188;
    for (const LabelCase& c : cases) EXPECT_EQ(LabelOf(doc, c.nType, c.nOperand), c.pszLabel) << c.nType;
    doc.m_hardware.wHardwareType = 0x2188;
    EXPECT_EQ(LabelOf(doc, 602, 5), "S5");
    // Function blocks are labelled by their number whatever their type.
    EXPECT_EQ(LabelOf(doc, 600, 3, 9000), "B0");
    EXPECT_EQ(LabelOf(doc, 810, 3, 9012), "B12");
    EXPECT_EQ(doc.FormatOperandName(nullptr), QString());
}

TEST(OperandNames, LadderElements) {
    // The last two: operands below every range (a damaged file's).
    const LabelCase cases[] = {
        {700, 100, "I000"},   {700, 617, "Q101"},  {700, 1319, "M3"},    {700, 9012, "B12"},
        {702, 4009, "AI101"}, {703, 4801, "X1"},   {705, 4290, "AM2"},   {703, 600, "Q000"},
        {703, 1316, "M0"},    {704, 4927, "X127"}, {700, 1301, "F1"},    {701, 1005, "S5"},
        {701, 1870, "Low"},   {700, 2905, "High"}, {702, 4233, "AQ003"}, {705, 4231, "AQ001"},
        {702, 4300, "AM12"},  {703, 1400, "M84"},  {701, 355, "I731"},   {700, 99, "I-1"},
        {700, -5, "I-105"},
    };
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    for (const LabelCase& c : cases)
        EXPECT_EQ(LabelOf(doc, c.nType, c.nOperand), c.pszLabel) << c.nType << " " << c.nOperand;
}

TEST(OperandNames, ContactsNamingCoilsAndAnalogOutputs) {
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    auto addNamed = [&](int nType, int nNumber, int nOperand) {
        auto p = std::make_unique<CBlockObj>(nType, 1);
        p->m_nNumber = nNumber;
        p->m_nOperand = nOperand;
        doc.m_listObjects.push_back(std::move(p));
    };
    addNamed(703, 21000, 1320);
    addNamed(703, 21001, 617);
    addNamed(704, 21002, 4801);
    addNamed(705, 22000, 4290);
    addNamed(705, 22001, 4231);
    EXPECT_EQ(LabelOf(doc, 700, 21000), "M4");
    EXPECT_EQ(LabelOf(doc, 701, 21001), "Q101");
    EXPECT_EQ(LabelOf(doc, 700, 21002), "X1");
    EXPECT_EQ(LabelOf(doc, 702, 22000), "AM2");
    EXPECT_EQ(LabelOf(doc, 702, 22001), "AQ001");
    // A contact naming an element that is gone has no label.
    EXPECT_EQ(LabelOf(doc, 700, 21005), QString());
    EXPECT_EQ(LabelOf(doc, 702, 22005), QString());
}

TEST(NameTables, EnglishDisplayNames) {
    BuildBlockNameTable(false);
    EXPECT_EQ(g_mapTypeDisplayNames.size(), 116u);
    EXPECT_EQ(g_mapTypeDisplayNames.at(300), "[AND]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(601), "[Cursor Key]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(824), "[WiFi Digital Read]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(823), "[Mathematical instruction error detection]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(911), "[Data Log]");
    EXPECT_EQ(g_mapTypeDisplayNames.count(951), 0u);
}

TEST(NameTables, ChineseDisplayNames) {
    BuildBlockNameTable(true);
    EXPECT_EQ(g_mapTypeDisplayNames.count(601), 0u);
    EXPECT_EQ(g_mapTypeDisplayNames.count(811), 0u);
    EXPECT_EQ(g_mapTypeDisplayNames.at(824), "[WIFI Input]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(827), "[WIFI Analog Output]");
    EXPECT_EQ(g_mapTypeDisplayNames.at(300), QString::fromUtf8(" [AND (与)]"));
    EXPECT_EQ(g_mapTypeDisplayNames.at(611), QString::fromUtf8(" [功能键]"));
    EXPECT_EQ(g_mapTypeDisplayNames.at(814), QString::fromUtf8(" [Modbus 写]"));
    EXPECT_EQ(g_mapTypeDisplayNames.at(815), "[Mathematic instruction]");  // no Chinese text: English
    EXPECT_EQ(g_mapTypeDisplayNames.size(), 114u);
    // Rebuilding in English brings the two back.
    BuildBlockNameTable(false);
    EXPECT_EQ(g_mapTypeDisplayNames.at(811), "[SoftKey]");
}

TEST(NameTables, ParameterNames) {
    BuildParameterNameTable();
    BuildParameterNameTable();
    ASSERT_EQ(g_arrParameterNames.size(), 145);
    EXPECT_EQ(g_arrParameterNames[0], "Current Time");
    EXPECT_EQ(g_arrParameterNames[65], "MI-hour:miniute");
    EXPECT_EQ(g_arrParameterNames[77], "Time Zone(E+;W-)");
    EXPECT_EQ(g_arrParameterNames[130], "Source");
    for (int i = 131; i <= 137; ++i) EXPECT_TRUE(g_arrParameterNames[i].isEmpty()) << i;
    EXPECT_EQ(g_arrParameterNames[144], "Counter");
}

TEST(BlockLists, ReferenceAndValueBlocks) {
    CDorvaDoc doc;
    g_mapBlockTypeNames = {{800, QStringLiteral("[CNT]")}, {805, QStringLiteral("[AMP]")}};
    auto add = [&](std::unique_ptr<CBlockObj> p, int nNumber, uint8_t byCapability) {
        p->m_nNumber = nNumber;
        p->m_byCapability = byCapability;
        doc.m_listObjects.push_back(std::move(p));
    };
    QStringList list;
    doc.FillBlockRefCombo(9000, &list);
    EXPECT_TRUE(list.isEmpty());

    add(std::make_unique<fake::CBlockCOUNTER>(800, 4), 9000, 0x1F);
    add(std::make_unique<fake::CBlockLogic>(300, 4), 9001, 0x0F);
    add(std::make_unique<fake::CBlockAAMP>(805, 2), 9002, 0x29);
    add(std::make_unique<CBlockObj>(834, 2), 9003, 0x08);
    add(std::make_unique<fake::CBlockIn>(600, 0), 100, 0x0F);

    doc.m_hardware.wHardwareType = 0x5188;
    doc.FillBlockRefCombo(9000, &list);
    EXPECT_EQ(list, (QStringList{"B2[AMP]"}));
    list = QStringList{"keep"};
    doc.FillBlockRefCombo(-1, &list);
    EXPECT_EQ(list, (QStringList{"keep", "B0[CNT]", "B2[AMP]"}));

    doc.m_hardware.wHardwareType = 0x2188;
    list.clear();
    doc.FillBlockRefCombo(-1, &list);
    EXPECT_EQ(list, (QStringList{"B0[CNT]", "B2[AMP]"}));

    list.clear();
    doc.FillValueBlockCombo(9002, &list);
    EXPECT_EQ(list, (QStringList{"B0[CNT]", "B3"}));
    list.clear();
    doc.FillValueBlockList(9000, &list);
    EXPECT_EQ(list, (QStringList{"B2[AMP]", "B3"}));
    doc.FillValueBlockList(9000, nullptr);
    g_mapBlockTypeNames.clear();
}

}  // namespace

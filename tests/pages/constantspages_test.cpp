// The operand pages: free and own operands, modules, series limits, "High
// Speed", the analog-output buttons and the flag note.
#include "pagesfixture.h"

namespace {

class ConstantsPagesTest : public ::testing::Test {
protected:
    ConstantsPagesTest() {
        TestApplication();
        RegisterBlockLibrary();
    }
    CBlockObj* Add(int nType, int nOperand) {
        CBlockObj* p = doc.AddObject(CreateBlockByType(nType, nullptr));
        p->m_nOperand = nOperand;
        return p;
    }
    // An I/O page of the element opened as the bridge fills it.
    CConstantsIOParData& OpenIo(const CBlockObj& element) {
        io.m_context = {&doc, false};
        io.m_nType = element.m_nType;
        io.m_nOperand = element.m_nOperand;
        io.m_strOperand = QString::number(element.m_nOperand);
        const IoOperandKind* pKind = IoKindOf(element.m_nType);
        io.m_strModule = ViewModuleNames().value(element.m_nOperand / pKind->nStride);
        CDataExchange load(c, false);
        io.DoDataExchange(load);
        io.OnInitDialog(c, {});
        return io;
    }
    CConstantsParData& OpenConst(const CBlockObj& element) {
        cp.m_context = {&doc, false};
        cp.m_nType = element.m_nType;
        cp.m_nOperand = element.m_nOperand;
        cp.m_strOperand = QString::number(element.m_nOperand);
        CDataExchange load(c, false);
        cp.DoDataExchange(load);
        cp.OnInitDialog(c, {});
        return cp;
    }
    QStringList Operands() const { return c.GetEntries(1001); }
    QString Selected(int nId) const { return c.GetText(nId); }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    CConstantsIOParData io;
    CConstantsParData cp;
};

TEST_F(ConstantsPagesTest, TheSheetOfI1ListsItselfAndTheFreeInputsButNotI0) {
    Add(600, 0);
    CBlockObj* pI1 = Add(600, 1);
    OpenIo(*pI1);
    EXPECT_FALSE(Operands().contains(QStringLiteral("I0")));
    EXPECT_EQ(Operands().first(), QStringLiteral("I1"));
    EXPECT_EQ(Operands().size(), 31);
    EXPECT_EQ(Selected(1001), QStringLiteral("I1"));
    EXPECT_EQ(Selected(1002), QStringLiteral("Main"));
    EXPECT_EQ(io.m_pBlock, pI1);
    EXPECT_EQ(io.ReadOperandNumber(c), 1);
}

TEST_F(ConstantsPagesTest, TheOlderSeriesStopsInputsAtI15AndOutputsAtQ7) {
    doc.m_hardware.wHardwareType = 0x2188;
    OpenIo(*Add(600, 0));
    EXPECT_EQ(Operands().last(), QStringLiteral("I15"));
    OpenIo(*Add(605, 0));
    EXPECT_EQ(Operands().last(), QStringLiteral("Q7"));
    doc.m_hardware.wHardwareType = 0x5188;
    OpenIo(*Add(605, 1));
    EXPECT_EQ(Operands().last(), QStringLiteral("Q15"));
}

TEST_F(ConstantsPagesTest, AModuleWhoseInputsAreAllUsedIsLeftOut) {
    for (int i = 32; i < 64; ++i) Add(600, i);  // every input of Ext.1
    OpenIo(*Add(600, 5));
    const QStringList modules = c.GetEntries(1002);
    EXPECT_FALSE(modules.contains(QStringLiteral("Ext.1")));
    EXPECT_EQ(modules.size(), 7);
}

TEST_F(ConstantsPagesTest, HighSpeedIsShownForMainI0ToI3Only) {
    OpenIo(*Add(600, 2));
    EXPECT_TRUE(c.IsControlVisible(1215));
    c.SetCurSel(1001, Operands().indexOf(QStringLiteral("I4")));
    io.OnOperandChange(c, {});
    EXPECT_FALSE(c.IsControlVisible(1215));
    c.SetCurSel(1001, Operands().indexOf(QStringLiteral("I3")));
    io.OnOperandChange(c, {});
    EXPECT_TRUE(c.IsControlVisible(1215));
    c.SetCurSel(1002, c.GetEntries(1002).indexOf(QStringLiteral("Ext.1")));
    io.OnModuleChange(c, {});
    EXPECT_FALSE(c.IsControlVisible(1215)) << "another module hides it";
    EXPECT_EQ(Selected(1001), QStringLiteral("I3")) << "the same operand in the new module";
    EXPECT_EQ(io.ReadOperandNumber(c), 35);
    EXPECT_TRUE(io.IsModified());
}

TEST_F(ConstantsPagesTest, HighSpeedIsClearedByTheOperandNotItsListPlace) {
    for (int i = 0; i < 4; ++i) Add(600, i);  // I0 .. I3 are taken
    CBlockObj* pIn = Add(600, 7);
    OpenIo(*pIn);
    io.m_bHighSpeed = 1;
    c.SetCurSel(1001, Operands().indexOf(QStringLiteral("I5")));  // list index 1
    CDataExchange save(c, true);
    io.DoDataExchange(save);
    io.OnOK();
    EXPECT_EQ(io.m_bHighSpeed, 0);
}

TEST_F(ConstantsPagesTest, AnalogOutputButtonsOnTheNewerSeriesOpenTheProjectProperties) {
    doc.m_hardware.wHardwareType = 0x5188;
    OpenIo(*Add(609, 0));
    EXPECT_TRUE(c.IsControlVisible(1233));
    EXPECT_TRUE(c.IsControlVisible(1234));
    EXPECT_FALSE(c.IsControlVisible(1215));
    int nOpened = 0;
    io.m_pfnOpenAnalogOutputSettings = [&nOpened] { ++nOpened; };
    io.OnAnalogOutputSettings();
    EXPECT_EQ(nOpened, 1);
    doc.m_hardware.wHardwareType = 0x2188;
    OpenIo(*Add(609, 1));
    EXPECT_FALSE(c.IsControlVisible(1233));
}

TEST_F(ConstantsPagesTest, LabelsFollowTheTypeInBothLanguages) {
    OpenIo(*Add(608, 0));
    EXPECT_EQ(c.GetText(1003), QStringLiteral("Input Number:"));
    PageTexts chinese{
        {}, [](int nKey) { return nKey == 155 ? QStringLiteral("\u8f93\u51fa\u53f7:") : QString(); }, true};
    io.OnInitDialog(c, chinese);
    EXPECT_TRUE(c.GetText(1003).isEmpty()) << "key 154 is missing from this map";
    io.m_nType = 605;
    io.OnInitDialog(c, chinese);
    EXPECT_EQ(c.GetText(1003), QStringLiteral("\u8f93\u51fa\u53f7:"));
}

TEST_F(ConstantsPagesTest, TheFlagPageShowsItsNoteWhateverFlagIsChosen) {
    OpenConst(*Add(607, 3));
    EXPECT_EQ(Selected(1001), QStringLiteral("M3"));
    EXPECT_TRUE(c.IsControlVisible(ConstParControl::kFlagNote));
    EXPECT_EQ(c.GetText(ConstParControl::kFlagNote), QStringLiteral("M511 = Message Character Set Flag"));
    c.SetCurSel(1001, 100);
    cp.OnOperandChange(c, {});
    EXPECT_EQ(c.GetText(ConstParControl::kFlagNote), QStringLiteral("M511 = Message Character Set Flag"));
    EXPECT_EQ(c.GetText(1003), QStringLiteral("Flag Number:"));
    OpenConst(*Add(606, 0));
    EXPECT_FALSE(c.IsControlVisible(ConstParControl::kFlagNote));
}

TEST_F(ConstantsPagesTest, ShiftRegisterBitsByTheSeries) {
    doc.m_hardware.wHardwareType = 0x2188;
    OpenConst(*Add(602, 0));
    EXPECT_EQ(Operands().first(), QStringLiteral("S0.0"));
    EXPECT_EQ(Operands().last(), QStringLiteral("S0.15"));
    doc.m_hardware.wHardwareType = 0x5188;
    OpenConst(*Add(602, 17));
    EXPECT_EQ(Operands().last(), QStringLiteral("S3.15"));
    EXPECT_EQ(Selected(1001), QStringLiteral("S1.1")) << "S1.1, not S1.10";
}

TEST_F(ConstantsPagesTest, TheOwnEntryIsSelectedNotALongerOne) {
    Add(607, 1);
    OpenConst(*Add(607, 10));
    EXPECT_EQ(Selected(1001), QStringLiteral("M10"));
    OpenConst(*Add(611, 4));
    EXPECT_EQ(Operands().last(), QStringLiteral("F4"));
    EXPECT_EQ(Selected(1001), QStringLiteral("F4"));
}

TEST_F(ConstantsPagesTest, ACursorKeyGetsAnEmptyList) {
    CBlockObj* pKey = doc.AddObject(CreateBlockByType(601, nullptr));
    OpenConst(*pKey);
    EXPECT_TRUE(Operands().isEmpty());
    EXPECT_EQ(c.GetCurSel(1001), -1);
}

}  // namespace

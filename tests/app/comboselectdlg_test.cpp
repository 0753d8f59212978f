#include "app/comboselectdlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/scripteduiservices.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/fakeblocks.h"

namespace {
void AddElement(CDorvaDoc& doc, int nType, int nOperand) {
    auto pObj = std::make_unique<CBlockObj>(nType, 1);
    pObj->m_nOperand = nOperand;
    doc.m_listObjects.push_back(std::move(pObj));
}

template <class Block>
void AddBlock(CDorvaDoc& doc, int nNumber) {
    auto pObj = std::make_unique<Block>(600, 1);
    pObj->m_nNumber = nNumber;
    doc.m_listObjects.push_back(std::move(pObj));
}

QStringList Items(const CComboSelectDlg& dialog) {
    QStringList items;
    for (int i = 0; i < dialog.Combo()->count(); ++i) items << dialog.Combo()->itemText(i);
    return items;
}
}  // namespace

TEST(ComboSelectDlg, LanguageModeListsBothAndWarnsOnAChange) {
    TestApplication();
    ScriptedUiServices ui;
    CComboSelectDlg dialog(ui, CComboSelectDlg::modeLanguage, 1, nullptr);
    dialog.SetSelectedIndex(1);
    EXPECT_EQ(Items(dialog), (QStringList{"English", "Simple Chinese"}));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Language"));
    EXPECT_EQ(dialog.Label()->text(), QStringLiteral("Language"));
    EXPECT_EQ(dialog.Combo()->currentIndex(), 1);
    dialog.accept();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialog.SelectedIndex(), 1);

    CComboSelectDlg other(ui, CComboSelectDlg::modeLanguage, 1, nullptr);
    other.SetSelectedIndex(1);
    other.Combo()->setCurrentIndex(0);
    other.accept();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Chages are not applied until restart of the progam."));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);
    EXPECT_EQ(other.SelectedIndex(), 0);
}

TEST(ComboSelectDlg, LanguageModeInTheChineseInterface) {
    TestApplication();
    g_bChineseUi = true;
    BuildChineseUiTables();
    ScriptedUiServices ui;
    {
        CComboSelectDlg dialog(ui, CComboSelectDlg::modeLanguage, 1, nullptr);
        dialog.SetSelectedIndex(1);
        EXPECT_EQ(Items(dialog), (QStringList{"English", "中文"}));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("语言"));
        EXPECT_EQ(dialog.Label()->text(), QStringLiteral("语言"));
        EXPECT_EQ(dialog.Combo()->currentIndex(), 1);
        // The buttons keep the English texts of the template.
        QStringList buttons;
        for (const QPushButton* pButton : dialog.findChildren<QPushButton*>()) buttons << pButton->text();
        EXPECT_EQ(buttons, (QStringList{"OK", "Cancel"}));
        dialog.accept();
        EXPECT_TRUE(ui.messages.empty());

        CComboSelectDlg change(ui, CComboSelectDlg::modeLanguage, 1, nullptr);
        change.SetSelectedIndex(1);
        change.Combo()->setCurrentIndex(0);
        change.accept();
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(ui.messages[0].strText,
                  QStringLiteral("Chages are not applied until restart of the progam."));
        EXPECT_EQ(change.SelectedIndex(), 0);
    }
    g_bChineseUi = false;
    g_mapChineseText.clear();
    g_mapMenuTitles.clear();
}

TEST(ComboSelectDlg, LadderAnalogOperands) {
    TestApplication();
    ScriptedUiServices ui;
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_LAD;
    AddElement(doc, 702, 4013);  // AI105
    AddElement(doc, 702, 4013);
    AddElement(doc, 702, 4002);  // AI002
    AddElement(doc, 705, 4300);  // AM012
    AddElement(doc, 702, 4300);
    AddElement(doc, 600, 4001);  // not a ladder element

    CComboSelectDlg inputs(ui, CComboSelectDlg::modeAnalogInput, 0, &doc);
    EXPECT_EQ(Items(inputs), (QStringList{"AI105", "AI002"}));
    EXPECT_EQ(inputs.windowTitle(), QStringLiteral("AI filter"));
    inputs.accept();
    EXPECT_EQ(inputs.ChosenOperand(), 4013);

    CComboSelectDlg flags(ui, CComboSelectDlg::modeAnalogFlag, 0, &doc);
    EXPECT_EQ(Items(flags), (QStringList{"AM012", "AM012"}));
    EXPECT_EQ(flags.windowTitle(), QStringLiteral("AM filter"));
    EXPECT_EQ(flags.Label()->text(), QStringLiteral("Select AI:"));
    flags.accept();
    EXPECT_EQ(flags.ChosenOperand(), 4300);

    CDorvaDoc empty;
    CComboSelectDlg none(ui, CComboSelectDlg::modeAnalogInput, 0, &empty);
    none.accept();
    EXPECT_EQ(none.ChosenOperand(), -1);
}

TEST(ComboSelectDlg, FunctionBlockDiagramListsEveryBlock) {
    TestApplication();
    ScriptedUiServices ui;
    CDorvaDoc doc;
    doc.m_nDiagramKind = DIAGRAM_FBD;
    AddBlock<fake::CBlockAnalogIn>(doc, 4013);    // AI105
    AddBlock<fake::CBlockAnalogFlag>(doc, 4300);  // AM012
    AddBlock<fake::CBlockAnalogIn>(doc, 4002);    // AI002
    AddBlock<fake::CBlockAnalogOut>(doc, 4230);   // neither
    AddBlock<fake::CBlockAnalogFlag>(doc, 4288);  // AM000

    CComboSelectDlg inputs(ui, CComboSelectDlg::modeAnalogInput, 0, &doc);
    EXPECT_EQ(Items(inputs), (QStringList{"AI105", "AI002"}));
    EXPECT_EQ(inputs.Combo()->currentIndex(), 0);
    inputs.Combo()->setCurrentIndex(1);
    inputs.accept();
    EXPECT_EQ(inputs.ChosenOperand(), 4002);

    CComboSelectDlg flags(ui, CComboSelectDlg::modeAnalogFlag, 0, &doc);
    EXPECT_EQ(Items(flags), (QStringList{"AM012", "AM000"}));
    flags.accept();
    EXPECT_EQ(flags.ChosenOperand(), 4300);

    // Without an active diagram the list stays empty and the caption as the template's.
    CComboSelectDlg noView(ui, CComboSelectDlg::modeAnalogFlag, 0, nullptr);
    EXPECT_EQ(noView.Combo()->count(), 0);
    EXPECT_EQ(noView.windowTitle(), QStringLiteral("AI filter"));
    noView.accept();
    EXPECT_EQ(noView.ChosenOperand(), -1);
}

// Modules 10 and above give texts of five digits; each item still returns
// its own operand, and an input is listed once by its operand, whatever
// other texts begin with its text.
TEST(ComboSelectDlg, HighModulesRoundTrip) {
    TestApplication();
    ScriptedUiServices ui;
    CDorvaDoc ladder;
    ladder.m_nDiagramKind = DIAGRAM_LAD;
    AddElement(ladder, 702, 4080);  // AI1000, module 10
    AddElement(ladder, 702, 4008);  // AI100, module 1: begins the text above
    AddElement(ladder, 702, 4101);  // AI1205, module 12
    AddElement(ladder, 702, 4127);  // AI1507, the last ladder analog input
    AddElement(ladder, 702, 4080);
    CComboSelectDlg inputs(ui, CComboSelectDlg::modeAnalogInput, 0, &ladder);
    ASSERT_EQ(Items(inputs), (QStringList{"AI1000", "AI100", "AI1205", "AI1507"}));
    for (int nIndex = 0; nIndex < 4; ++nIndex) {
        inputs.Combo()->setCurrentIndex(nIndex);
        inputs.accept();
        EXPECT_EQ(inputs.ChosenOperand(), (std::array{4080, 4008, 4101, 4127}[nIndex])) << nIndex;
    }

    CDorvaDoc fbd;
    AddBlock<fake::CBlockAnalogIn>(fbd, 4096);  // AI1200
    CComboSelectDlg blocks(ui, CComboSelectDlg::modeAnalogInput, 0, &fbd);
    ASSERT_EQ(Items(blocks), (QStringList{"AI1200"}));
    blocks.accept();
    EXPECT_EQ(blocks.ChosenOperand(), 4096);
}

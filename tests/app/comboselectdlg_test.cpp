#include "app/comboselectdlg.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/apptestsupport.h"
#include "app/scripteduiservices.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"

namespace {
void AddElement(CDorvaDoc& doc, int nType, int nOperand) {
    auto pObj = std::make_unique<CBlockObj>(nType, 1);
    pObj->m_nOperand = nOperand;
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
    dialog.accept();
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dialog.SelectedIndex(), 1);

    CComboSelectDlg other(ui, CComboSelectDlg::modeLanguage, 1, nullptr);
    other.SetSelectedIndex(1);
    other.Combo()->setCurrentIndex(0);
    other.accept();
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);
    EXPECT_EQ(other.SelectedIndex(), 0);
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

// The Inputs and Outputs panels: which blocks they show and in which order,
// the buttons (switch, momentary), the value edits and the output lamps, and
// a ladder diagram's contacts driven from the panel as from the view.
#include "simulation/simiopanel.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "blocks/analogblocks.h"
#include "blocks/blockio.h"
#include "iconpixels.h"
#include "model/connectlineobj.h"
#include "simfixture.h"
#include "toolkit/iconbutton.h"
#include "toolkit/integeredit.h"

namespace {

class SimIoPanelTest : public SimFixture {
protected:
    static QStringList Captions(const std::vector<SimPanelEntry>& entries) {
        QStringList captions;
        for (const SimPanelEntry& e : entries) captions << e.strCaption;
        return captions;
    }
    CBlockObj& Contact(int nType, int nNumber, int nOperand) {
        CBlockObj& c = Add(nType, nNumber);
        c.m_nOperand = nOperand;
        c.m_nValue[0] = 1;  // powered
        return c;
    }
    static CIconButton* Button(const CSimIoPanel& panel, const CBlockObj& block) {
        const auto* pControl = panel.ControlOf(block);
        return pControl ? pControl->pButton.data() : nullptr;
    }
    static QLineEdit* Edit(const CSimIoPanel& panel, const CBlockObj& block) {
        const auto* pControl = panel.ControlOf(block);
        return pControl ? pControl->pEdit.data() : nullptr;
    }
    // The lamp icon a button shows: 204 on, 209 off, 0 for neither or both;
    // the icon id it records agrees.
    static int ShownLamp(CIconButton* pButton) {
        const bool bOn = ShowsIcon(*pButton, 204);
        const bool bOff = ShowsIcon(*pButton, 209);
        if (bOn == bOff) return 0;
        EXPECT_EQ(pButton->GetIconId(), bOn ? 204 : 209);
        return bOn ? 204 : 209;
    }
};

TEST_F(SimIoPanelTest, FunctionBlockDiagramInputsInPanelOrder) {
    Add(600, 132);  // the first input of the first expansion module: no control
    Add(600, 105);
    Add(611, 1301);
    Add(600, 100).m_nPar25 = SIM_INPUT_FREQUENCY;
    Add(608, 4001);
    Add(608, 4008);  // beyond the panel's analog inputs
    Add(611, 1300);
    Add(608, 4000);
    Add(605, 601);
    Add(609, 4230);
    Add(605, 600);
    const auto inputs = SimPanel::CollectInputBlocks(doc);
    EXPECT_EQ(Captions(inputs), QStringList({"AI0", "AI1", "F0", "F1", "I0", "I5"}));
    EXPECT_EQ(inputs[0].nKind, SimPanelEntry::KIND_VALUE_EDIT);
    EXPECT_EQ(inputs[2].nKind, SimPanelEntry::KIND_BUTTON);
    EXPECT_EQ(inputs[4].nKind, SimPanelEntry::KIND_VALUE_EDIT) << "a frequency input";
    EXPECT_EQ(inputs[4].nControlId, 600);
    EXPECT_EQ(inputs[2].nControlId, 611);
    const auto outputs = SimPanel::CollectOutputBlocks(doc);
    EXPECT_EQ(Captions(outputs), QStringList({"AQ0", "Q0", "Q1"}));
    EXPECT_EQ(outputs[0].nKind, SimPanelEntry::KIND_READ_ONLY_VALUE);
    EXPECT_EQ(outputs[1].nKind, SimPanelEntry::KIND_LAMP);
}

TEST_F(SimIoPanelTest, UnknownInputKindIsDrivenAsASwitchAndKept) {
    CBlockObj& in = Add(600, 100);
    in.m_nPar25 = 7;  // from a damaged project
    const auto inputs = SimPanel::CollectInputBlocks(doc);
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs[0].nKind, SimPanelEntry::KIND_BUTTON);
    EXPECT_FALSE(SimPanel::PressInput(doc, inputs[0], true));
    SimPanel::ToggleInput(doc, inputs[0]);
    EXPECT_EQ(in.OutputValue(), 1);
    EXPECT_EQ(in.m_nPar25, 7);
}

TEST_F(SimIoPanelTest, SwitchAndMomentaryButtons) {
    CBlockObj& sw = Add(600, 100);
    CBlockObj& make = Add(600, 101);
    make.m_nPar25 = SIM_INPUT_MAKE;
    CBlockObj& brk = Add(611, 1300);
    brk.m_nPar25 = SIM_INPUT_BREAK;
    CSimInputBar panel(doc);
    panel.resize(400, 40);
    panel.show();

    CIconButton* pSwitch = Button(panel, sw);
    ASSERT_NE(pSwitch, nullptr);
    EXPECT_EQ(pSwitch->text(), "I0");
    EXPECT_FALSE(pSwitch->IsFlat());
    EXPECT_EQ(pSwitch->GetAlign(), iconbutton::AlignTop) << "the caption under the icon";
    EXPECT_EQ(ShownLamp(pSwitch), 209);
    QTest::mouseClick(pSwitch, Qt::LeftButton);
    EXPECT_EQ(sw.OutputValue(), 1);
    EXPECT_EQ(ShownLamp(pSwitch), 204);
    QTest::mouseClick(pSwitch, Qt::LeftButton);
    EXPECT_EQ(sw.OutputValue(), 0);
    EXPECT_EQ(ShownLamp(pSwitch), 209);

    CIconButton* pMake = Button(panel, make);
    QTest::mousePress(pMake, Qt::LeftButton);
    EXPECT_EQ(make.OutputValue(), 1);
    EXPECT_EQ(ShownLamp(pMake), 204);
    QTest::mouseRelease(pMake, Qt::LeftButton);
    EXPECT_EQ(make.OutputValue(), 0) << "the release does not toggle it back on";
    EXPECT_EQ(ShownLamp(pMake), 209);

    CIconButton* pBreak = Button(panel, brk);
    QTest::mousePress(pBreak, Qt::LeftButton);
    EXPECT_EQ(brk.OutputValue(), 0);
    QTest::mouseRelease(pBreak, Qt::LeftButton);
    EXPECT_EQ(brk.OutputValue(), 1);
    EXPECT_EQ(ShownLamp(pBreak), 204);

    // The scan reports a change: the lamp follows the block.
    sw.m_nValue[kFirstOutputSlot] = 1;
    panel.UpdateInputControl(sw);
    EXPECT_EQ(ShownLamp(pSwitch), 204);
}

TEST_F(SimIoPanelTest, TypedValueIsClampedToTheInputsRange) {
    CBlockObj& ai = Add(608, 4000);
    auto& comparator = dynamic_cast<CBlockAnalog&>(Add(803, 9000));
    comparator.m_nRangeMin = 0;
    comparator.m_nRangeMax = 200;
    auto p = std::make_unique<CConnectLineObj>();
    p->m_pSrc = &ai;
    p->m_pDst = &comparator;
    p->m_nSrcPin = kFirstOutputSlot;
    p->m_nDstPin = 0;
    doc.m_listLines.push_back(std::move(p));
    CSimInputBar panel(doc);
    panel.resize(400, 40);
    panel.show();
    QLineEdit* pEdit = Edit(panel, ai);
    ASSERT_NE(pEdit, nullptr);
    pEdit->setFocus();
    pEdit->selectAll();
    QTest::keyClicks(pEdit, "500");
    EXPECT_EQ(ai.m_nSimValue, 200);
    EXPECT_EQ(pEdit->text(), "500") << "the edit keeps the typed text until the next refresh";
    panel.UpdateInputControl(ai);
    EXPECT_EQ(pEdit->text(), "200");

    pEdit->selectAll();
    QTest::keyClicks(pEdit, "-1234567");
    EXPECT_EQ(pEdit->text(), "-12345") << "5 digits and a sign";
    EXPECT_EQ(ai.m_nSimValue, 0);

    // Pasted text is cut to its valid form, and that is the value taken.
    QApplication::clipboard()->setText(QStringLiteral("x15y0"));
    pEdit->selectAll();
    QTest::keySequence(pEdit, QKeySequence::Paste);
    EXPECT_EQ(pEdit->text(), "150");
    EXPECT_EQ(ai.m_nSimValue, 150);
    // A minus typed in mid-text signs the number.
    pEdit->setCursorPosition(2);
    QTest::keyClick(pEdit, '-');
    EXPECT_EQ(pEdit->text(), "-150");
    EXPECT_EQ(ai.m_nSimValue, 0) << "clamped to the range";
}

TEST_F(SimIoPanelTest, OutputsShowLampsAndValues) {
    CBlockObj& q = Add(605, 600);
    CBlockObj& aq = Add(609, 4230);
    CSimOutputBar panel(doc);
    panel.resize(300, 40);
    panel.show();
    CIconButton* pLamp = Button(panel, q);
    ASSERT_NE(pLamp, nullptr);
    EXPECT_EQ(pLamp->text(), "Q0");
    EXPECT_EQ(ShownLamp(pLamp), 209);
    q.m_nValue[kFirstOutputSlot] = 1;
    panel.UpdateOutputControl(q);
    EXPECT_EQ(ShownLamp(pLamp), 204);
    QTest::mouseClick(pLamp, Qt::LeftButton);
    EXPECT_EQ(q.OutputValue(), 1) << "a lamp takes no clicks";
    aq.m_nWordValue = -77;
    panel.UpdateOutputControl(aq);
    QLineEdit* pEdit = Edit(panel, aq);
    ASSERT_NE(pEdit, nullptr);
    EXPECT_EQ(pEdit->text(), "-77");
    EXPECT_TRUE(pEdit->isReadOnly());
}

TEST_F(SimIoPanelTest, LadderContactsAreDrivenFromThePanelAsFromTheView) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& make1 = Contact(700, 20000, 101);
    CBlockObj& make2 = Contact(700, 20001, 101);
    CBlockObj& brk = Contact(701, 20002, 101);
    Contact(702, 20003, 4000);
    Contact(700, 20004, 100);
    make1.m_ptPos = QPoint(100, 400);
    make1.m_nWidth = 25;
    make1.m_nHeight = 36;
    const auto inputs = SimPanel::CollectInputBlocks(doc);
    EXPECT_EQ(Captions(inputs), QStringList({"AI0", "I0", "I1"})) << "one control per operand";

    CSimInputBar panel(doc);
    panel.resize(300, 40);
    panel.show();
    CIconButton* pI1 = Button(panel, make2);
    ASSERT_NE(pI1, nullptr);
    EXPECT_EQ(pI1, Button(panel, brk)) << "every contact of the operand has the operand's control";
    QTest::mouseClick(pI1, Qt::LeftButton);
    for (const CBlockObj* c : {&make1, &make2}) {
        EXPECT_EQ(c->m_nLadderState, 1);
        EXPECT_EQ(c->OutputValue(), 1);
    }
    EXPECT_EQ(brk.m_nLadderState, 0);
    EXPECT_EQ(ShownLamp(pI1), 204);

    // The view's click on one of the contacts switches the operand back; the
    // panel follows.
    editor.m_nEditMode = MODE_SIMULATION;
    editor.OnLButtonDown(QPoint(110, 410), MouseKeys{true, false});
    editor.OnLButtonUp(QPoint(110, 410), MouseKeys{});
    EXPECT_EQ(make1.m_nLadderState, 0);
    EXPECT_EQ(make2.m_nLadderState, 0);
    EXPECT_EQ(brk.m_nLadderState, 1);
    EXPECT_EQ(brk.OutputValue(), 1);
    panel.RefreshButtons();
    EXPECT_EQ(ShownLamp(pI1), 209);

    // A momentary record: pressed closes the make contacts only while held.
    doc.m_mapSimSettings[101] = {1, 0, 0, 9999, SIM_INPUT_MAKE};
    QTest::mousePress(pI1, Qt::LeftButton);
    EXPECT_EQ(make2.m_nLadderState, 1);
    QTest::mouseRelease(pI1, Qt::LeftButton);
    EXPECT_EQ(make2.m_nLadderState, 0);
}

TEST_F(SimIoPanelTest, LadderAnalogContactTypedValueGoesToItsRecord) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& contact = Contact(702, 20000, 4000);
    const auto inputs = SimPanel::CollectInputBlocks(doc);
    ASSERT_EQ(inputs.size(), 1u);
    SimPanel::TypeValue(doc, inputs[0], 4000, true);
    ASSERT_EQ(doc.m_mapSimSettings.count(4000), 1u);
    EXPECT_EQ(doc.m_mapSimSettings[4000][kSimRecordValue], 1000) << "automatic range 0..1000";
    doc.m_mapSimSettings[4000] = {0, 5, 0, 50, 3};
    SimPanel::TypeValue(doc, inputs[0], 20, true);
    EXPECT_EQ(doc.m_mapSimSettings[4000][kSimRecordValue], 20);
    EXPECT_EQ(contact.m_nWordValue, 400);
    EXPECT_EQ(SimPanel::ShownValue(doc, inputs[0]), 20);
}

TEST_F(SimIoPanelTest, RebuildFollowsAChangedNumber) {
    CBlockObj& in = Add(600, 100);
    CSimInputBar panel(doc);
    ASSERT_EQ(Captions(panel.Entries()), QStringList({"I0"}));
    in.m_nNumber = 103;
    in.m_nValue[kFirstOutputSlot] = 1;
    panel.Rebuild(in);
    EXPECT_EQ(Captions(panel.Entries()), QStringList({"I3"}));
    EXPECT_EQ(ShownLamp(Button(panel, in)), 204);
    EXPECT_EQ(panel.findChildren<CIconButton*>().size(), 1) << "the old controls are gone";
}

TEST_F(SimIoPanelTest, PanelGrownTallerMovesItsControlsWithTheBottomEdge) {
    CBlockObj& in = Add(600, 100);
    CBlockObj& ai = Add(608, 4000);
    CBlockObj& out = Add(605, 600);
    CSimInputBar inputs(doc);
    CSimOutputBar outputs(doc);
    for (CSimIoPanel* pPanel : {static_cast<CSimIoPanel*>(&inputs), static_cast<CSimIoPanel*>(&outputs)}) {
        pPanel->show();
        ASSERT_TRUE(pPanel->IsAttached());
    }
    const std::vector<QWidget*> controls = {Button(inputs, in), Edit(inputs, ai),
                                            inputs.ControlOf(ai)->pLabel, Button(outputs, out)};
    std::vector<QRect> before;
    for (QWidget* pControl : controls) before.push_back(pControl->geometry());
    // Each run-time control is registered in the panel's dynamic layout.
    EXPECT_EQ(inputs.CountRecords(), 3);
    EXPECT_EQ(outputs.CountRecords(), 1);

    inputs.resize(inputs.width() + 50, inputs.height() + 30);
    outputs.resize(outputs.width(), outputs.height() + 30);
    for (size_t i = 0; i < controls.size(); ++i)
        EXPECT_EQ(controls[i]->geometry(), before[i].translated(0, 30))
            << i << ": same size, 30 pixels lower";

    // Made smaller than its initial size, the panel keeps its controls in place.
    inputs.resize(inputs.width(), inputs.height() - 50);
    EXPECT_EQ(controls[0]->geometry(), before[0]);

    // Rebuilt, the new controls are registered in place of the old.
    inputs.Rebuild(in);
    EXPECT_EQ(inputs.CountRecords(), 3);
    EXPECT_EQ(Button(inputs, in)->geometry(), before[0]);
}

}  // namespace

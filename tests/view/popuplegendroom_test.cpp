// A parameter changed in the simulated message display's popup can widen a
// legend: the analog threshold trigger's lines start where its second
// threshold's text ends 20 units before the block, so a longer threshold
// draws every line further left. Set at the left edge of the drawing area,
// the block moves right with its line as the popup's Enter applies, and its
// legend stays whole inside.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "app/scripteduiservices.h"
#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "drawnink.h"
#include "grid/gridctrl.h"
#include "messagetext/alldisplaymsgtxts.h"
#include "messagetext/msgtxtdisplay.h"
#include "messagetext/parameditpopup.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/undostore.h"
#include "model/viewcontext.h"
#include "model/widget.h"
#include "view/dorvaview.h"
#include "view/moveroom.h"
#include "view/vieweditops.h"
#include "viewtestsupport.h"

namespace {

constexpr int kThresholdTrigger = 806;
constexpr int kOffParameter = 25;

class PopupLegendRoom : public ::testing::Test {
protected:
    PopupLegendRoom() {
        TestApplication();
        RegisterBlockLibrary();
        BuildParameterNameTable();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        context.pDoc = &doc;
        context.pfnViewContext = [this] {
            ViewContext view = pView->Editor().MakeContext();
            view.nEditMode = MODE_SIMULATION;
            return view;
        };
        context.pUi = &ui;
        context.pfnText = [](int) { return QStringLiteral("Enter an Integer between %d and %d."); };
        context.pfnIsSimulating = [] { return true; };
        // As the editor gives the display its view.
        context.pfnChangeKeepingRooms = [this](const std::function<void()>& change) {
            pView->ChangeKeepingRooms(change);
        };
    }
    ~PopupLegendRoom() override {
        sheet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CBlockObj& Add(int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = pView->EditOps()->CreateBlockByType(nType);
        p->m_ptPos = p->m_ptOrigPos = pt;
        return *doc.AddObject(std::move(p));
    }
    // A message text, on, whose first line shows the block's parameter.
    void AddTextShowing(CBlockObj& block, int nParam) {
        auto& text = static_cast<CBlockMSGTEXT&>(Add(810, QPoint(500, 400)));
        text.m_nValue[0] = 1;
        auto f = std::make_unique<CWidget>(0, 0, 10, 10, 0x808080);
        f->m_nLine = 1;
        f->m_nColumn = 1;
        f->m_nWidth = 8;
        f->m_pBlock = &block;
        f->m_nNumber = block.m_nNumber;
        f->m_nParamIndex = nParam;
        f->m_nKind = 1;
        text.AddField(0, std::move(f));
    }
    // A double click on the field of the page's first line, the value typed and Enter.
    void EnterInPopup(const QString& strValue) {
        sheet = std::make_unique<CAllDisplayMsgTxts>(QStringLiteral("Message texts"), context, nullptr);
        sheet->setAttribute(Qt::WA_DeleteOnClose, false);
        sheet->OnInitDialog();
        sheet->show();
        CMsgTxtDisplay& page = *sheet->Page(0);
        QWidget* pViewport = page.Grid().viewport();
        const QPoint pt = page.Grid().LineWidgets()[0][0]->m_rect.ToQRect().center();
        QTest::mouseClick(pViewport, Qt::LeftButton, {}, pt);
        QTest::mouseDClick(pViewport, Qt::LeftButton, {}, pt);
        CParamEditPopup* pPopup = page.ParamEditor();
        ASSERT_NE(pPopup, nullptr) << "the field opens the popup";
        auto* pEdit = qobject_cast<QLineEdit*>(pPopup->Control(ParamEditId::kFirstEdit));
        ASSERT_NE(pEdit, nullptr);
        pEdit->setText(strValue);
        QTest::keyClick(pEdit, Qt::Key_Return);
        ASSERT_FALSE(page.Grid().IsParamEditorOpen());
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    MsgTxtDisplayContext context;
    std::unique_ptr<CAllDisplayMsgTxts> sheet;
};

}  // namespace

TEST_F(PopupLegendRoom, AWiderThresholdAtTheLeftEdgeMovesTheTriggerInWithItsLine) {
    auto& trigger = static_cast<CBlockAnalog&>(Add(kThresholdTrigger, QPoint(300, 200)));
    trigger.m_nThreshold2 = 5;
    const MoveRoom room = MoveRoom::OfBlock(trigger, doc.m_rcExtent.Size(), pView->Editor().MakeContext());
    trigger.m_ptPos = trigger.m_ptOrigPos = QPoint(room.nLeft, 200);
    CBlockObj& out = Add(605, QPoint(600, 200));
    CConnectLineObj* pLine = AddLine(doc, &trigger, &out, 0);
    ASSERT_NE(pLine, nullptr);
    AddTextShowing(trigger, kOffParameter);
    ASSERT_EQ(PaintedInkOutside(doc, pView->Editor().MakeContext()).nPixels, 0) << "inside before";
    const int nSnapshots = doc.UndoStore().HighestNumber();

    ASSERT_NO_FATAL_FAILURE(EnterInPopup(QStringLiteral("-20000")));
    ASSERT_EQ(trigger.m_nThreshold2, -20000);
    const InkOutside ink = PaintedInkOutside(doc, pView->Editor().MakeContext());
    EXPECT_EQ(ink.nPixels, 0) << ink.where << "; the trigger at x = " << trigger.m_ptPos.x();
    EXPECT_GT(trigger.m_ptPos.x(), room.nLeft) << "moved right";
    EXPECT_EQ(trigger.m_ptPos.y(), 200);
    DiagramRect rcPin;
    doc.GetObjectPinRect(rcPin, &trigger, kFirstOutputSlot);
    EXPECT_EQ(pLine->m_route.front(), QPoint((rcPin.left + rcPin.right) / 2, (rcPin.top + rcPin.bottom) / 2))
        << "the line follows the block";
    EXPECT_EQ(doc.UndoStore().HighestNumber(), nSnapshots + 1) << "the value and the move are one undo step";
}

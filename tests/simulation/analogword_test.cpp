// The word of a simulated analog input: the position of its value in its
// range (0..1000, 200..1000 in front of a 4..20 mA sensor), set by every way
// the user gives the input a value, shown under the input and read by the
// blocks it feeds in the scan; likewise for a ladder analog contact of an
// analog input.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "app/scripteduiservices.h"
#include "blocks/analogblocks.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/parampage.h"
#include "pages/propshladio.h"
#include "pages/scalinggroup.h"
#include "platform/commandids.h"
#include "platform/dc.h"
#include "routedwire.h"
#include "simulation/analogsliderdlg.h"
#include "simulation/simiopanel.h"
#include "simulation/simulatingviewslot.h"
#include "simulation/simulation.h"
#include "simulation/simwindow.h"
#include "toolkit/integeredit.h"
#include "view/diagramcanvas.h"
#include "view/dorvaview.h"
#include "view/viewtestsupport.h"

namespace {

// A diagram view with its simulation and Block Properties, as the program
// builds it; the scans are run by the test.
class AnalogWord : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBlockLibrary(); }

    AnalogWord() {
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = new CDorvaView(doc);
        pView->SetUiServices(&ui);
        host.setCentralWidget(pView);
        pSim = CSimWindow::Attach(*pView, host, slot, {});
        pProps = CBlockPropertiesUi::Install(*pView, {});
        host.resize(1200, 800);
        host.show();
    }

    CBlockObj& Put(int nType, int nNumber, QPoint pt) {
        std::unique_ptr<CBlockObj> p = CreateBlockByType(nType, nullptr);
        p->m_nNumber = nNumber;
        p->m_ptPos = pt;
        p->m_nWidth = 25;
        p->m_nHeight = 36;
        doc.m_listObjects.push_back(std::move(p));
        return *doc.m_listObjects.back();
    }
    // A wire from the output of a to input nPin of b, routed as the view routes it.
    void Wire(CBlockObj& a, CBlockObj& b, int nPin) { AddRoutedWire(doc, a, b, nPin); }
    CBlockAnalog& Amplifier(int nSensor, int nRangeLo, int nRangeHi) {
        auto& amp = dynamic_cast<CBlockAnalog&>(Put(805, 9000, {200, 100}));
        amp.m_nSensor = nSensor;
        amp.m_nRangeMin = nRangeLo;
        amp.m_nRangeMax = nRangeHi;
        return amp;
    }
    // AI000 -> amplifier -> AQ000.
    struct AmplifierChain {
        CBlockObj& ai;
        CBlockAnalog& amp;
        CBlockObj& aq;
    };
    AmplifierChain WireAmplifierChain(int nSensor, int nRangeLo, int nRangeHi) {
        AmplifierChain chain{Put(608, 4000, {80, 100}), Amplifier(nSensor, nRangeLo, nRangeHi),
                             Put(609, 4230, {400, 100})};
        Wire(chain.ai, chain.amp, 0);
        Wire(chain.amp, chain.aq, 0);
        return chain;
    }

    void ToggleSimulation() { pView->OnCommand(cmd::Simulation); }
    bool Simulating() const { return pView->EditMode() == MODE_SIMULATION; }
    // One scan, drawn as the view paints it; the texts drawn go to the log.
    void Scan() {
        QImage image(1000, 800, QImage::Format_RGB32);
        QPainter painter(&image);
        DeviceContext dc(painter);
        CDirectCanvas canvas(dc, QRect());
        pSim->Frame().Scan().ScanAndDraw(canvas, pView->Editor(), pView->Editor().MakeContext());
    }
    // The second line of an analog input's value box: its word.
    static QString SecondLine(const DeviceContext::TextLog& log, const CBlockObj& ai) {
        const QPoint pt = ai.m_ptPos + QPoint(0, ai.m_nHeight + 14);
        for (const auto& e : log.entries)
            if (QPoint(e.x, e.y) == pt) return e.strText;
        return {};
    }

    // ---- The ways the user gives an input a value.

    // Typed into the input's field on the Inputs panel.
    void TypeOnInputsPanel(CBlockObj& input, int nValue) {
        ASSERT_TRUE(pSim->InputBar());
        const CSimIoPanel::Control* pControl = pSim->InputBar()->ControlOf(input);
        ASSERT_TRUE(pControl && pControl->pEdit);
        QLineEdit* pEdit = pControl->pEdit;
        pEdit->setFocus();
        pEdit->selectAll();
        QTest::keyClicks(pEdit, QString::number(nValue));
    }
    // The value popup opened on the input, its slider moved.
    void MoveSlider(CBlockObj& input, int nValue) {
        pView->ShowAnalogValuePopup(input);
        CAnalogSliderDlg* pPopup = pSim->ValuePopupWindow();
        ASSERT_TRUE(pPopup);
        pPopup->Slider()->setValue(nValue);
        pView->CloseValuePopup();
    }
    // The input's sheet opened, the value typed on its Simulation page, Apply.
    void ApplyOnItsSheet(CBlockObj& input, int nValue) {
        pView->Editor().m_pCurBlock = &input;
        pView->OnCommand(cmd::BlockProperties);
        const bool bLadder = input.m_nType == 702;
        CPageSheet* pSheet = nullptr;
        CSimulation* pPage = nullptr;
        if (bLadder) {
            ASSERT_EQ(pProps->OpenLadderSheets().size(), 1u);
            pSheet = pProps->OpenLadderSheets()[0];
            pPage = pProps->OpenLadderSheets()[0]->SimulationPageWidget();
        } else {
            ASSERT_EQ(pProps->OpenSheets().size(), 1u);
            pSheet = pProps->OpenSheets()[0];
            pPage = pProps->OpenSheets()[0]->SimulationPageWidget();
        }
        ASSERT_TRUE(pPage);
        pSheet->Tabs()->setCurrentWidget(pPage);
        pPage->ValueEdit()->setFocus();
        pPage->ValueEdit()->selectAll();
        QTest::keyClicks(pPage->ValueEdit(), QString::number(nValue));
        pSheet->OnCommand(SheetButton::kApply);
        pSheet->OnCommand(SheetButton::kCancel);
    }

    QApplication& app = TestApplication();  // before the widgets
    CDorvaDoc doc;
    ScriptedUiServices ui;
    CSimulatingViewSlot slot;
    QMainWindow host;
    CDorvaView* pView = nullptr;
    CSimWindow* pSim = nullptr;
    CBlockPropertiesUi* pProps = nullptr;
};

struct WordCase {
    const char* pszWhat;
    bool bLadder;
    int nSensor;  // of the amplifier between input and output; -1: none
    int nRangeLo, nRangeHi;
    int nValue;
    int nWord;
};
const WordCase kCases[] = {
    {"no consumer", false, -1, 0, 0, 300, 300},
    {"no consumer, the slider's far end", false, -1, 0, 0, 824, 824},
    {"amplifier, gain 1, offset 0", false, 0, 0, 1000, 300, 300},
    {"4..20 mA amplifier, range 0..100", false, 2, 0, 100, 50, 600},
    {"0..20 mA amplifier, range 0..100", false, 1, 0, 100, 50, 500},
    {"0..10 V amplifier, range 0..100", false, 0, 0, 100, 50, 500},
    {"ladder, no consumer", true, -1, 0, 0, 300, 300},
    {"ladder, no consumer, far end", true, -1, 0, 0, 824, 824},
    {"ladder, 4..20 mA amplifier, range 0..100", true, 2, 0, 100, 50, 600},
};

TEST_F(AnalogWord, EveryWayOfSettingTheValueDeliversItsPositionToTheConsumersInTheScan) {
    const struct {
        const char* pszWhat;
        std::function<void(CBlockObj&, int)> set;
    } entryPoints[] = {
        {"typed on the Inputs panel", [this](CBlockObj& b, int n) { TypeOnInputsPanel(b, n); }},
        {"the value popup's slider", [this](CBlockObj& b, int n) { MoveSlider(b, n); }},
        {"Apply on its sheet", [this](CBlockObj& b, int n) { ApplyOnItsSheet(b, n); }},
    };
    for (const auto& entry : entryPoints) {
        for (const WordCase& c : kCases) {
            SCOPED_TRACE(std::string(entry.pszWhat) + ", " + c.pszWhat);
            doc.DeleteContents();
            doc.m_mapSimSettings.clear();
            doc.m_nDiagramKind = c.bLadder ? DIAGRAM_LAD : DIAGRAM_FBD;
            CBlockObj& input = c.bLadder ? Put(702, 18000, {80, 100}) : Put(608, 4000, {80, 100});
            if (c.bLadder) input.m_nOperand = 4000;
            CBlockObj& output = c.bLadder ? Put(705, 22000, {400, 100}) : Put(609, 4230, {400, 100});
            if (c.bLadder) output.m_nOperand = 4230;
            CBlockAnalog* pAmp = nullptr;
            if (c.nSensor >= 0) {
                pAmp = &Amplifier(c.nSensor, c.nRangeLo, c.nRangeHi);
                Wire(input, *pAmp, 0);
                Wire(*pAmp, output, 0);
            } else {
                Wire(input, output, 0);
            }
            ToggleSimulation();
            ASSERT_TRUE(Simulating());
            Scan();

            entry.set(input, c.nValue);
            DeviceContext::TextLog log;
            Scan();
            EXPECT_EQ(input.m_nWordValue, c.nWord);
            if (pAmp) EXPECT_EQ(pAmp->m_nActual, c.nWord) << "gain 1, offset 0";
            EXPECT_EQ(output.m_nWordValue, c.nWord);
            if (!c.bLadder) {
                EXPECT_EQ(input.m_nSimValue, c.nValue);
                EXPECT_EQ(SecondLine(log, input), QString::asprintf("%-6d", c.nWord)) << "the value box";
                EXPECT_EQ(pSim->OutputBar()->ControlOf(output)->pEdit->text(), QString::number(c.nWord))
                    << "the Outputs panel";
            }

            ToggleSimulation();
            EXPECT_EQ(input.m_nWordValue, 0) << "leaving simulation";
        }
    }
}

TEST_F(AnalogWord, EnteringSimulationStartsTheWordAtThePositionOfTheMinimum) {
    auto [ai, amp, aq] = WireAmplifierChain(2, 0, 100);
    ai.m_nSimValue = 70;
    ToggleSimulation();
    EXPECT_EQ(ai.m_nSimValue, 0);
    EXPECT_EQ(ai.m_nWordValue, 200) << "a 4..20 mA sensor at its lower end";
    Scan();
    EXPECT_EQ(aq.m_nWordValue, 200);

    amp.m_nSensor = 0;
    ToggleSimulation();
    ToggleSimulation();
    EXPECT_EQ(ai.m_nWordValue, 0);
    Scan();
    EXPECT_EQ(aq.m_nWordValue, 0);
}

TEST_F(AnalogWord, ApplyOnAConsumersSheetThatChangesItsRangeMovesTheWord) {
    auto [ai, amp, aq] = WireAmplifierChain(0, 0, 1000);
    ToggleSimulation();
    TypeOnInputsPanel(ai, 300);
    Scan();
    ASSERT_EQ(aq.m_nWordValue, 300);

    pView->Editor().m_pCurBlock = &amp;
    pView->OnCommand(cmd::BlockProperties);
    ASSERT_EQ(pProps->OpenSheets().size(), 1u);
    CAllPropertySheet& sheet = *pProps->OpenSheets()[0];
    auto* pMaximum = qobject_cast<QLineEdit*>(sheet.TypePageWidget()->Control(ScalingControl::kMaximum));
    ASSERT_TRUE(pMaximum);
    pMaximum->setFocus();
    pMaximum->selectAll();
    QTest::keyClicks(pMaximum, "500");
    sheet.OnCommand(SheetButton::kApply);
    ASSERT_EQ(amp.m_nRangeMax, 500);

    EXPECT_EQ(std::pair(ai.m_nMinValue, ai.m_nMaxValue), std::pair(0, 500));
    EXPECT_EQ(ai.m_nSimValue, 300);
    EXPECT_EQ(ai.m_nWordValue, 600) << "300 in 0..500";
    Scan();
    EXPECT_EQ(amp.m_nActual, 300) << "the amplifier scales the word back into its range";
    EXPECT_EQ(aq.m_nWordValue, 300);
}

}  // namespace

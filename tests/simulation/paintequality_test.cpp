// Ticks painted the way the view paints them (only what changed since the
// last tick drawn over the kept picture) leave exactly the pixels of a
// paint of the whole picture in the same scan: over function block and
// ladder diagrams, zooms and scrolls, with inputs switched, timers and
// clocks running, analog values changing, and the run stopped, suspended,
// stepped and powered off.
#include <QImage>
#include <QPainter>
#include <functional>
#include <optional>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/powerbusobj.h"
#include "platform/dc.h"
#include "routedwire.h"
#include "simfixture.h"
#include "view/diagramcanvas.h"
#include "view/diagrampainter.h"
#include "view/retainedpicture.h"
#include "view/viewzoom.h"
#include "view/wholepaint.h"

namespace {

// Hands every object to both canvases: the scan draws each object once.
class BothCanvases : public IDiagramCanvas {
public:
    BothCanvases(IDiagramCanvas& a, IDiagramCanvas& b) : m_a(a), m_b(b) {}
    void Block(const CBlockObj& block, uint64_t nOutside, DrawFn draw) override {
        m_a.Block(block, nOutside, draw);
        m_b.Block(block, nOutside, draw);
    }
    void Line(const CConnectLineObj& line, uint64_t nOutside, DrawFn draw) override {
        m_a.Line(line, nOutside, draw);
        m_b.Line(line, nOutside, draw);
    }
    void Comment(const CBlockComment& comment, DrawFn draw) override {
        m_a.Comment(comment, draw);
        m_b.Comment(comment, draw);
    }

private:
    IDiagramCanvas& m_a;
    IDiagramCanvas& m_b;
};

struct View {
    float fZoom;
    QPoint ptScroll;
};

class PaintEquality : public SimFixture, public testing::WithParamInterface<View> {
protected:
    PaintEquality() { SetTwoByTwoPages(doc, QSize(1000, 800)); }

    // A wire from the output of a to input nPin of b, routed as the view routes it.
    void Wire(CBlockObj& a, CBlockObj& b, int nPin) { AddRoutedWire(doc, a, b, nPin); }

    void Comment(QPoint pt, const QString& strText) {
        auto comment = std::make_unique<CBlockComment>();
        comment->m_ptPos = pt;
        comment->m_sizeBox = QSize(100, 16);
        comment->m_strText = strText;
        doc.AddComment(std::move(comment));
    }

    CRetainedPicture::Mapping Mapping() const {
        const View view = moved.value_or(GetParam());
        return {view.ptScroll, view.fZoom, ViewZoom::Extent(doc.m_rcExtent, view.fZoom)};
    }

    // One tick: the clock advances and one scan draws onto both the kept
    // picture and a whole paint, which must then be alike.
    void TickAndCompare(const char* pszStep) {
        frame.OnSimClockTick();
        const CRetainedPicture::Mapping m = Mapping();
        QImage whole(kSize, QImage::Format_RGB32);
        QPainter painter(&whole);
        const QRect rcDocument = SetUpWholePaint(painter, whole, m);
        IDiagramCanvas& kept = picture.BeginPaint(kept_image, editor, m, true);
        DiagramPainter::DrawBackground(painter, editor, m.extent, rcDocument);
        {
            DeviceContext dc(painter);
            CDirectCanvas direct(dc, rcDocument);
            BothCanvases both(kept, direct);
            frame.Scan().ScanAndDraw(both, editor, editor.MakeContext());
        }
        picture.EndPaint();
        painter.end();
        EXPECT_EQ(kept_image, whole) << "after " << pszStep << " at zoom " << m.fZoom;
    }

    void Run(const std::vector<std::pair<const char*, std::function<void()>>>& steps) {
        Enter();
        kept_image.fill(Qt::magenta);
        TickAndCompare("entering simulation");
        for (const auto& [pszStep, step] : steps) {
            step();
            TickAndCompare(pszStep);
            TickAndCompare("the next tick");
        }
    }

    static constexpr QSize kSize{420, 300};
    std::optional<View> moved;
    CRetainedPicture picture;
    QImage kept_image{kSize, QImage::Format_RGB32};
};

TEST_P(PaintEquality, FunctionBlockDiagram) {
    CBlockObj& in1 = Put(600, 100, {100, 60});
    CBlockObj& in2 = Put(600, 101, {100, 140});
    CBlockObj& ai = Put(608, 4000, {100, 240});
    CBlockObj& gate = Put(300, 9000, {220, 80});
    CBlockObj& onDelay = Put(400, 9001, {340, 80});
    CBlockObj& pulse = Put(406, 9002, {340, 180});
    CBlockObj& counter = Put(800, 9003, {460, 80});
    CBlockObj& compare = Put(803, 9004, {220, 260});
    CBlockObj& amplifier = Put(805, 9005, {340, 280});
    Put(410, 9006, {460, 200});
    Put(411, 9007, {460, 300});
    CBlockObj& shiftLeft = Put(836, 9008, {580, 260});
    CBlockObj& male = Put(900, 5000, {600, 90});
    CBlockObj& female = Put(901, 7000, {160, 380});
    CBlockObj& out = Put(605, 600, {700, 80});
    CBlockObj& flag = Put(607, 1316, {280, 380});
    Wire(in1, gate, 0);
    Wire(in2, gate, 1);
    Wire(gate, onDelay, 0);
    Wire(in2, pulse, 0);
    Wire(onDelay, counter, 1);
    Wire(pulse, counter, 0);
    Wire(ai, compare, 0);
    Wire(ai, amplifier, 0);
    Wire(amplifier, shiftLeft, 0);
    Wire(counter, male, 0);
    Wire(counter, out, 0);
    Wire(female, flag, 0);
    Comment({400, 20}, QStringLiteral("Tank 1"));
    onDelay.m_nPar9 = 50;
    Run({{"switching an input on", [&] { in1.m_nValue[kFirstOutputSlot] = 1; }},
         {"the second input on", [&] { in2.m_nValue[kFirstOutputSlot] = 1; }},
         {"twenty ticks", [&] { Tick(20); }},
         {"a new analog value",
          [&] {
              ai.m_nSimValue = 3000;
              ai.m_nWordValue = 3000;
          }},
         {"the first input off", [&] { in1.m_nValue[kFirstOutputSlot] = 0; }},
         {"an hour later",
          [&] { AddMsToSystemTime(frame.Clock().m_stSimTime, 3600 * 1000, frame.Clock().m_stSimTime); }},
         {"suspending", [&] { Bar().OnSuspendResume(); }},
         {"resuming", [&] { Bar().OnSuspendResume(); }},
         {"stopping", [&] { Bar().OnStop(); }},
         {"the power button pressed", [&] { Bar().OnPowerPress(); }},
         {"the power button let go", [&] { Bar().OnPowerButtonUp(); }},
         {"starting again", [&] { Bar().OnStart(); }}});
}

TEST_P(PaintEquality, LadderDiagram) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    auto rail = std::make_unique<CPowerBusObj>(kTypePowerRail);
    rail->m_ptPos = QPoint(24, 20);
    doc.m_listPowerRail.push_back(std::move(rail));
    CBlockObj& make = Put(700, 12000, {100, 80});
    make.m_nOperand = 100;
    CBlockObj& brk = Put(701, 15000, {100, 180});
    brk.m_nOperand = 21000;
    CBlockObj& coil = Put(703, 21000, {300, 80});
    coil.m_nOperand = 600;
    CBlockObj& inverted = Put(704, 21001, {300, 180});
    inverted.m_nOperand = 601;
    CBlockObj& timer = Put(400, 9000, {200, 260});
    Wire(make, coil, 0);
    Wire(brk, inverted, 0);
    Wire(make, timer, 0);
    Run({{"the make contact closed",
          [&] {
              make.m_nValue[0] = 1;
              make.m_nSource[0] = -1;
          }},
         {"ten ticks", [&] { Tick(10); }},
         {"stopping", [&] { Bar().OnStop(); }}});
}

// Rows of inputs driving gates and timers over a drawing base many times the
// view, scrolled and zoomed while the values change: the blocks that come
// into view are drawn with their states.
TEST_P(PaintEquality, ScrollingWhileTheValuesChange) {
    doc.m_nPageLayout[0] = 4;
    doc.m_nPageLayout[1] = 4;
    doc.m_rcExtent = {0, 0, 4000, 3200};
    std::vector<CBlockObj*> inputs;
    int nNumber = 9000;
    for (int nRow = 0; nRow < 12; ++nRow) {
        CBlockObj& in = Put(600, 100 + nRow, {60, 60 + nRow * 250});
        inputs.push_back(&in);
        CBlockObj* pLeft = &in;
        for (int nColumn = 1; nColumn < 20; ++nColumn) {
            CBlockObj& b = Put(nColumn % 2 ? 300 : 400, nNumber++, {60 + nColumn * 190, 60 + nRow * 250});
            if (nColumn % 2 == 0) b.m_nPar9 = 4;
            Wire(*pLeft, b, 0);
            pLeft = &b;
        }
    }
    const float fZoom = GetParam().fZoom;
    const float fOtherZoom = fZoom == 0.5f ? 0.25f : 0.5f;
    const QPoint ptStart = GetParam().ptScroll;
    auto scrollTo = [&](float fViewZoom, QPoint ptScroll) { moved = View{fViewZoom, ptScroll}; };
    auto switchInputs = [&](int nValue) {
        for (CBlockObj* p : inputs) p->m_nValue[kFirstOutputSlot] = nValue;
    };
    const QPoint ptPage(kSize.width(), kSize.height());
    Run({{"a page to the right", [&] { scrollTo(fZoom, ptStart + QPoint(ptPage.x(), 0)); }},
         {"the inputs on", [&] { switchInputs(1); }},
         {"a page down", [&] { scrollTo(fZoom, ptStart + ptPage); }},
         {"ten ticks", [&] { Tick(10); }},
         {"a few pixels to the left", [&] { scrollTo(fZoom, ptStart + ptPage - QPoint(13, 0)); }},
         {"the inputs off", [&] { switchInputs(0); }},
         {"another zoom", [&] { scrollTo(fOtherZoom, ptPage / 2); }},
         {"the inputs on again", [&] { switchInputs(1); }},
         {"the zoom again", [&] { scrollTo(fZoom, ptStart + ptPage / 2); }}});
}

INSTANTIATE_TEST_SUITE_P(Views, PaintEquality,
                         testing::Values(View{1.0f, {0, 0}}, View{1.0f, {230, 120}}, View{0.25f, {0, 0}},
                                         View{0.5f, {40, 30}}, View{0.75f, {25, 10}}, View{1.5f, {300, 100}},
                                         View{4.0f, {1500, 400}}));

}  // namespace

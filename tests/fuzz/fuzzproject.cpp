// Project files: the reader (File/Open) and what the program does with an
// opened project (save, compile, simulate, draw).
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <climits>

#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "image/downloadimage.h"
#include "model/dorvadoc.h"
#include "platform/dc.h"
#include "platform/simclock.h"
#include "quietservices.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simpanelcontents.h"
#include "simulation/simulationmode.h"
#include "simulation/simulationscan.h"
#include "simulation/valuepopup.h"
#include "view/diagramcanvas.h"
#include "view/diagrampainter.h"
#include "view/dorvaview.h"

namespace fuzz {

namespace {

// The simulated time every run starts from, so that a replay runs the same.
constexpr SYSTEMTIME kSimStart = {2026, 3, 0, 1, 8, 0, 0, 0};

// Opens the bytes as File/Open does; false after a refusal, which must say why and load nothing.
bool Open(CDorvaDoc& doc, Bytes data, const QString& strName = QStringLiteral("project.vfb")) {
    QString error;
    if (!doc.ReadProjectFile(TheProcess().Write(strName, data), &error)) {
        Require(!error.isEmpty(), "a refused file has a message");
        Require(doc.m_listObjects.empty(), "a refused file leaves the document empty");
        return false;
    }
    doc.ApplyOpenedFile();
    return true;
}

QByteArray SaveOrBreak(CDorvaDoc& doc) {
    try {
        return doc.StoreFileBytes();
    } catch (const std::exception&) {
        Broken("a loaded document saves");
    }
}

// What opened saves, and the saved file opens to the same bytes again. (A
// reference to a block that is not in the file is saved as -1, which the
// first reload drops; from then on the bytes are stable.)
void SaveAndReload(CDorvaDoc& doc) {
    QByteArray saved = SaveOrBreak(doc);
    for (int nRound = 0; nRound < 2; ++nRound) {
        CDorvaDoc reloaded;
        Require(Open(reloaded, AsBytes(saved), QStringLiteral("saved.vfb")), "a saved file opens again");
        const QByteArray again = SaveOrBreak(reloaded);
        Require(nRound == 0 || again == saved, "a reloaded file saves to the same bytes");
        saved = again;
    }
}

void Compile(CDorvaDoc& doc) {
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    const DownloadImage image = BuildDownloadImage(doc, request);
    Require(image.IsBuilt() || !image.strError.isEmpty(), "a refused compilation has a message");
}

// The Inputs panel and the value popup over every input: a value typed at
// each end of the input's range and one beyond, the popup's slider set up
// and moved to both ends. Each step updates the input's range.
void DrivePanels(CDorvaDoc& doc) {
    for (const SimPanelEntry& entry : SimPanel::CollectInputBlocks(doc)) {
        CBlockObj& block = *entry.pBlock;
        if (entry.nKind == SimPanelEntry::KIND_BUTTON) {
            SimPanel::ToggleInput(doc, entry);
            SimPanel::PressInput(doc, entry, true);
            continue;
        }
        const int nShown = SimPanel::ShownValue(doc, entry);
        for (int nValue : {block.m_nMinValue, block.m_nMaxValue, nShown < INT_MAX ? nShown + 1 : INT_MIN})
            SimPanel::TypeValue(doc, entry, nValue, true);
        const ValuePopup::SliderSetup slider = ValuePopup::SetupFor(doc, block);
        for (int nPosition : {slider.nMinimum, slider.nMaximum})
            ValuePopup::OnSliderMoved(doc, block, nPosition, true);
    }
    for (const SimPanelEntry& entry : SimPanel::CollectOutputBlocks(doc)) {
        SimPanel::IsOutputOn(entry);
        SimPanel::ShownValue(doc, entry);
    }
}

// Simulation as the view runs it: entering (scan order, the analog inputs'
// ranges, every block reset), the panels, a few scans with the last one
// drawn, and leaving.
void Simulate(CDorvaView& view) {
    CViewEditor& editor = view.Editor();
    CDorvaDoc& doc = editor.Doc();
    CSimClock clock;
    clock.m_stSimTime = kSimStart;
    SimulationMode::Enter(editor, clock.GetSimTime(), nullptr);
    CSimControlBar panel(doc, clock);
    CSimulationScan scan(clock, [&panel] { return &panel; });
    DrivePanels(doc);
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int nTick = 0; nTick < 3; ++nTick) {
        clock.AdvanceTick();
        if (nTick < 2) {
            scan.Scan(editor, editor.MakeContext());
        } else {
            QPainter painter(&image);
            DeviceContext dc(painter);
            CDirectCanvas canvas(dc, QRect());
            scan.ScanAndDraw(canvas, editor, editor.MakeContext());
        }
    }
    SimulationMode::LeaveMode(editor);
    SimulationMode::ResetAfterLeaving(editor);
}

// The document in the diagram view (its zoom, extent and scroll sizes), then
// every object by the painter over the whole drawing base.
void Draw(CDorvaView& view) {
    view.resize(400, 300);
    view.RenderNow();
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.scale(0.5, 0.5);
    DiagramPainter::Draw(painter, view.Editor(), view.Extent(), QRect(), false);
}

}  // namespace

void ProjectFile(Bytes data) {
    TheProcess();
    CDorvaDoc doc;
    Open(doc, data);
}

void ProjectUse(Bytes data) {
    TheProcess();
    {
        CDorvaDoc doc;
        if (!Open(doc, data)) return;
        SaveAndReload(doc);
        Compile(doc);
        CDorvaView view(doc);
        QuietUi ui;
        view.SetUiServices(&ui);
        Simulate(view);
        Draw(view);
        SaveOrBreak(doc);
    }
    RunPostedEvents();
}

}  // namespace fuzz

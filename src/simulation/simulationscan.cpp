#include "simulation/simulationscan.h"

#include "model/blockcomment.h"
#include "model/blockdrawclass.h"
#include "model/blockobj.h"
#include "model/commentdrawing.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/linedrawing.h"
#include "platform/simclock.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simtime.h"
#include "view/diagramcanvas.h"
#include "view/vieweditor.h"

namespace {

const QColor kSignalOn(255, 0, 0);
const QColor kSignalOff(0, 0, 255);

// The value at the line's output end (the end whose pin is 10 or more).
int SourceValue(const CConnectLineObj& line) {
    if (line.m_pSrc && line.m_nSrcPin >= kFirstOutputSlot && line.m_nSrcPin < kPinSlots)
        return line.m_pSrc->m_nValue[line.m_nSrcPin];
    if (line.m_pDst && line.m_nDstPin >= kFirstOutputSlot && line.m_nDstPin < kPinSlots)
        return line.m_pDst->m_nValue[line.m_nDstPin];
    return 0;
}

// What a stopped scan draws depends on its colour; the key tells it from a running scan's.
constexpr uint64_t kStoppedKey = uint64_t(1) << 40;

// The yearly and weekly timers show the simulated date and time.
bool ShowsClock(const CBlockObj& b) {
    const BlockDrawClass::TimeText text = DrawClassOf(b).timeText;
    return text == BlockDrawClass::kYearly || text == BlockDrawClass::kWeekly;
}

uint64_t ClockKey(const SYSTEMTIME& st) {
    return uint64_t(st.wYear) << 48 ^ uint64_t(st.wMonth) << 40 ^ uint64_t(st.wDay) << 32 ^
           uint64_t(st.wDayOfWeek) << 28 ^ uint64_t(st.wHour) << 20 ^ uint64_t(st.wMinute) << 12 ^
           uint64_t(st.wSecond) << 4 ^ 1;
}

// Moves both start stamps of a block forward by nMs (a clock set years away included).
void ShiftStamps(CBlockObj& b, int64_t nMs) {
    AddLongMsToSystemTime(b.m_stStart1, nMs);
    AddLongMsToSystemTime(b.m_stStart2, nMs);
}

}  // namespace

CSimulationScan::CSimulationScan(CSimClock& clock, std::function<CSimControlBar*()> pfnControlBar,
                                 ISimServices* pServices)
    : m_clock(clock), m_pfnControlBar(std::move(pfnControlBar)), m_pServices(pServices) {}

void CSimulationScan::ScanAndDraw(IDiagramCanvas& canvas, CViewEditor& editor, const ViewContext& ctx) {
    Run(canvas, editor, ctx);
}

void CSimulationScan::Scan(CViewEditor& editor, const ViewContext& ctx) {
    CNullCanvas canvas;
    Run(canvas, editor, ctx);
}

void CSimulationScan::OnViewResized() {
    if (m_pfnViewResized) m_pfnViewResized();
}

void CSimulationScan::OnViewClosed() {
    if (m_pfnViewClosed) m_pfnViewClosed();
}

void CSimulationScan::Run(IDiagramCanvas& canvas, CViewEditor& editor, const ViewContext& ctxView) {
    SimRunState state;
    state.nRunState = SIM_RUNNING;
    bool bRunActive = true;
    bool bPowerHeld = false;
    if (CSimControlBar* pBar = m_pfnControlBar ? m_pfnControlBar() : nullptr) {
        pBar->UpdateStepCountdown(false);
        pBar->ShowSimDateTime();
        state = pBar->State();
        bRunActive = pBar->m_bRunActive != 0;
        bPowerHeld = pBar->IsPowerButtonHeld();
    }
    CDorvaDoc& doc = editor.Doc();
    m_links.Update(doc);
    ViewContext ctx = ctxView;
    ctx.sim = state;
    ctx.stSimNow = m_clock.GetSimTime();
    ctx.pServices = m_pServices;
    ctx.pLinks = &m_links;
    const SYSTEMTIME now = ctx.stSimNow;
    const int64_t nNowMs = SystemTimeToMs(now);
    const int64_t nClockChangeMs = m_clock.m_bTimeSet ? nNowMs - SystemTimeToMs(m_clock.GetPrevSimTime()) : 0;
    const uint64_t nClockKey = ClockKey(now);

    // Objects may change the list's pointers only through the document, which
    // does not happen during a scan; index access keeps it safe all the same.
    // Each object is drawn right after its evaluation, as it stands at that
    // point of the scan.
    for (size_t i = 0; i < doc.m_listObjects.size(); ++i) {
        CBlockObj& b = *doc.m_listObjects[i];
        switch (state.nRunState) {
            case SIM_STOPPED: {
                b.m_stStart1 = b.m_stStart2 = now;
                b.m_stPause = SYSTEMTIME{};
                const QColor colour = !bRunActive && bPowerHeld ? kSignalOff : QColor(Qt::black);
                canvas.Block(b, kStoppedKey | colour.rgba(),
                             [&](DeviceContext& dc) { b.Draw(ctx, dc, 1, colour); });
                continue;
            }
            case SIM_SUSPENDED:
                if (!b.IsPaused()) b.m_stPause = now;
                break;
            default:
                if (CDorvaDoc::ClassifyTypeCode(b.m_nType) == 2) {
                    if (b.IsPaused()) {
                        // Resumed: the paused span does not count as elapsed time.
                        ShiftStamps(b, nNowMs - SystemTimeToMs(b.m_stPause));
                        b.m_stPause = SYSTEMTIME{};
                    } else if (nClockChangeMs != 0) {
                        // The clock was set: the change does not count as elapsed time.
                        ShiftStamps(b, nClockChangeMs);
                    }
                }
                break;
        }
        b.SimulateAndDraw(ctx, nullptr);
        canvas.Block(b, ShowsClock(b) ? nClockKey : 0, [&](DeviceContext& dc) { b.DrawScanState(ctx, dc); });
    }
    m_clock.m_bTimeSet = 0;

    for (const auto& pLine : doc.m_listLines) {
        const CConnectLineObj& line = *pLine;
        const QColor colour = SourceValue(line) == 1 ? kSignalOn : kSignalOff;
        canvas.Line(line, colour.rgba(), [&](DeviceContext& dc) { DrawConnectLine(line, dc, colour); });
    }
    for (const auto& pComment : doc.m_listComments) {
        const CBlockComment& comment = *pComment;
        canvas.Comment(comment, [&](DeviceContext& dc) { DrawComment(comment, dc); });
    }
    if (doc.IsLadder() && !doc.m_listPowerRail.empty()) {
        CBlockObj& rail = *doc.m_listPowerRail.front();
        canvas.Block(rail, kSignalOn.rgba(), [&](DeviceContext& dc) { rail.Draw(ctx, dc, 0, kSignalOn); });
    }

    if (state.nRunState == SIM_STOPPED) return;
    for (const auto& pObj : doc.m_listObjects) {
        CBlockObj& b = *pObj;
        if (b.m_bRestart1) b.m_stStart1 = now;
        if (b.m_bRestart2) b.m_stStart2 = now;
        b.m_bRestart1 = b.m_bRestart2 = 0;
    }
}

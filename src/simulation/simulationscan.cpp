#include "simulation/simulationscan.h"

#include <QPainter>

#include "model/blockcomment.h"
#include "model/blockobj.h"
#include "model/commentdrawing.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/linedrawing.h"
#include "platform/simclock.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simtime.h"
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

// Moves both start stamps of a block forward by nMs (a clock set years away included).
void ShiftStamps(CBlockObj& b, int64_t nMs) {
    AddLongMsToSystemTime(b.m_stStart1, nMs);
    AddLongMsToSystemTime(b.m_stStart2, nMs);
}

}  // namespace

CSimulationScan::CSimulationScan(CSimClock& clock, std::function<CSimControlBar*()> pfnControlBar,
                                 ISimServices* pServices)
    : m_clock(clock), m_pfnControlBar(std::move(pfnControlBar)), m_pServices(pServices) {}

void CSimulationScan::ScanAndDraw(QPainter& painter, CViewEditor& editor, const ViewContext& ctx) {
    Run(&painter, editor, ctx);
}

void CSimulationScan::OnViewResized() {
    if (m_pfnViewResized) m_pfnViewResized();
}

void CSimulationScan::OnViewClosed() {
    if (m_pfnViewClosed) m_pfnViewClosed();
}

void CSimulationScan::Run(QPainter* pPainter, CViewEditor& editor, const ViewContext& ctxView) {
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
    ViewContext ctx = ctxView;
    ctx.sim = state;
    ctx.stSimNow = m_clock.GetSimTime();
    ctx.pServices = m_pServices;
    const SYSTEMTIME now = ctx.stSimNow;
    const int64_t nNowMs = SystemTimeToMs(now);
    const int64_t nClockChangeMs = m_clock.m_bTimeSet ? nNowMs - SystemTimeToMs(m_clock.GetPrevSimTime()) : 0;

    CDorvaDoc& doc = editor.Doc();
    // Only blocks that reach into the painted area are drawn; all are evaluated.
    const QRectF rcPaint = pPainter && pPainter->hasClipping() ? pPainter->clipBoundingRect() : QRectF();
    auto painterFor = [&](const CBlockObj& b) -> QPainter* {
        if (!pPainter) return nullptr;
        if (rcPaint.isNull()) return pPainter;
        const QRectF rcReach(b.m_ptPos.x() - 300, b.m_ptPos.y() - 200, b.m_nWidth + 900, b.m_nHeight + 400);
        return rcPaint.intersects(rcReach) ? pPainter : nullptr;
    };

    // Objects may change the list's pointers only through the document, which
    // does not happen during a scan; index access keeps it safe all the same.
    for (size_t i = 0; i < doc.m_listObjects.size(); ++i) {
        CBlockObj& b = *doc.m_listObjects[i];
        QPainter* pDc = painterFor(b);
        switch (state.nRunState) {
            case SIM_STOPPED:
                b.m_stStart1 = b.m_stStart2 = now;
                b.m_stPause = SYSTEMTIME{};
                if (pDc) b.Draw(ctx, *pDc, 1, !bRunActive && bPowerHeld ? kSignalOff : QColor(Qt::black));
                break;
            case SIM_SUSPENDED:
                if (!b.IsPaused()) b.m_stPause = now;
                b.SimulateAndDraw(ctx, pDc);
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
                b.SimulateAndDraw(ctx, pDc);
                break;
        }
    }
    m_clock.m_bTimeSet = 0;

    if (pPainter) {
        for (const auto& pLine : doc.m_listLines)
            DrawConnectLine(*pLine, *pPainter, SourceValue(*pLine) == 1 ? kSignalOn : kSignalOff);
        for (const auto& pComment : doc.m_listComments) DrawComment(*pComment, *pPainter);
        if (doc.IsLadder() && !doc.m_listPowerRail.empty())
            doc.m_listPowerRail.front()->Draw(ctx, *pPainter, 0, kSignalOn);
    }

    if (state.nRunState == SIM_STOPPED) return;
    for (const auto& pObj : doc.m_listObjects) {
        CBlockObj& b = *pObj;
        if (b.m_bRestart1) b.m_stStart1 = now;
        if (b.m_bRestart2) b.m_stStart2 = now;
        b.m_bRestart1 = b.m_bRestart2 = 0;
    }
}

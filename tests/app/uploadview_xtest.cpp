// An upload as a user meets it in the running editor: a large diagram
// downloaded to the device and read back opens in a new window whose view,
// at 100 %, shows the rebuilt diagram's blocks, and the diagram starts at
// the top left of its drawing area.
#include <QAbstractScrollArea>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <functional>
#include <string>

#include "app/framecomm.h"
#include "app/infowndbar.h"
#include "comm/downloadcheck.h"
#include "comm/paintingwait.h"
#include "emulateddevice.h"
#include "hardscene.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "xeditorfixture.h"

namespace {

class XUploadView : public XEditor {
protected:
    QString Log() const { return Frame()->InfoBar()->Edit()->toPlainText(); }

    // Runs a device command of the frame to its end, which the log's text tells.
    void RunToEnd(int nCommand, const QString& strEnd) {
        Frame()->OnCommand(nCommand);
        ASSERT_TRUE(
            WaitFor([&] { return Log().contains(strEnd) && !editor->Comm()->Dispatcher().IsBusy(); }, 120000))
            << Log().toStdString() << (ui.messages.empty() ? "" : ui.messages.back().strText.toStdString());
        Settle();
    }

    static QPoint PinPoint(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
        DiagramRect rc;
        doc.GetObjectPinRect(rc, &block, nPin);
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // A line from the first output of one block to input nPin of another, drawn as the connect mode draws it.
    static void Connect(CViewEditOps& ops, CBlockObj& from, CBlockObj& to, int nPin = 0) {
        const CDorvaDoc& doc = ops.Doc();
        ops.ConnectStep(PinPoint(doc, from, kFirstOutputSlot), &from, kFirstOutputSlot, false);
        if (ops.Editor().m_nConnectStep != 0) ops.ConnectStep(PinPoint(doc, to, nPin), &to, nPin, false);
        if (ops.Editor().m_nConnectStep != 0) ops.Editor().CancelConnect();
    }

    static CBlockObj* Place(CViewEditOps& ops, int nType, QPoint pt) {
        std::unique_ptr<CBlockObj> p = ops.PlaceBlock(nType, pt);
        return p ? ops.Doc().AddObject(std::move(p)) : nullptr;
    }

    // Every output the scene leaves open feeds an open output ("X") placed
    // right of its block, as a user makes a diagram downloadable; false when
    // some output found no place for one.
    static bool CloseOpenOutputs(CViewEditOps& ops) {
        CDorvaDoc& doc = ops.Doc();
        std::vector<std::pair<CBlockObj*, int>> open;
        for (const auto& p : doc.m_listObjects)
            if (p->m_nType != 605 && p->m_nType != 607 && p->m_nType != 606 && p->m_nType != 610)
                for (int i = 0; i < p->m_nOutputCount; ++i)
                    if (p->m_nSource[size_t(kFirstOutputSlot + i)] == 0) open.emplace_back(p.get(), i);
        bool bAll = true;
        for (const auto& [pBlock, nOutput] : open) {
            const int nPin = kFirstOutputSlot + nOutput;
            // A word output feeds an analog flag, a bit output an open output.
            const bool bWord = pBlock->m_nPinKind[size_t(nPin)] == PIN_WORD;
            for (const int nSinkType : {bWord ? 610 : 606, bWord ? 606 : 610}) {
                if (pBlock->m_nSource[size_t(nPin)] != 0) break;
                std::unique_ptr<CBlockObj> pPlaced =
                    ops.PlaceBlock(nSinkType, pBlock->m_ptPos + QPoint(pBlock->m_nWidth + 30, 12 * nOutput));
                if (!pPlaced) continue;
                CBlockObj* pSink = doc.AddObject(std::move(pPlaced));
                ops.ConnectStep(PinPoint(doc, *pBlock, nPin), pBlock, nPin, false);
                if (ops.Editor().m_nConnectStep != 0)
                    ops.ConnectStep(PinPoint(doc, *pSink, 0), pSink, 0, false);
                if (ops.Editor().m_nConnectStep != 0) ops.Editor().CancelConnect();
            }
            bAll = bAll && pBlock->m_nSource[size_t(nPin)] != 0;
        }
        return bAll;
    }

    // A diagram drawn by `draw` in a new project, downloaded to the device
    // and uploaded again as the program runs them: the uploaded window's view
    // shows blocks at 100 % as the upload ends, and no page column or band of
    // the drawing area stands empty before the diagram's first blocks.
    void ExpectUploadOpensOnItsBlocks(const std::function<void(CViewEditOps&)>& draw) {
        Start();
        Frame()->OnCommand(cmd::FileNew);
        Settle();
        CProjectWindow* pDrawn = editor->App().ActiveProjectWindow();
        ASSERT_NE(pDrawn, nullptr);
        auto* pDrawnView = static_cast<CDorvaView*>(pDrawn->ViewWidget());
        CDorvaDoc& drawn = pDrawn->Document();
        draw(*pDrawnView->EditOps());
        ASSERT_EQ(CheckDiagramForDownload(drawn), DOWNLOAD_ACCEPTED);
        pDrawnView->UpdateScrollSizes();
        Settle();

        device.SetDeviceType(drawn.SeriesByte());
        CFrameComm& comm = *editor->Comm();
        comm.Dispatcher().SetChosenPort({1, device.Path()});
        comm.Transfer().m_pfnPause = [](int nMs) { PaintingPause(std::min(nMs, 200)); };
        comm.Dispatcher().m_pfnDelayMs = [](int nMs) { PaintingPause(std::min(nMs, 200)); };
        ASSERT_NO_FATAL_FAILURE(RunToEnd(cmd::Download, QStringLiteral("DownLoad Succeeds")));
        drawn.SetModifiedFlag(false);
        ASSERT_NO_FATAL_FAILURE(RunToEnd(cmd::Upload, QStringLiteral("It Draws completely!")));

        CProjectWindow* pUploaded = editor->App().ActiveProjectWindow();
        ASSERT_NE(pUploaded, nullptr);
        ASSERT_NE(pUploaded, pDrawn) << "the upload opens a window of its own";
        auto* pView = static_cast<CDorvaView*>(pUploaded->ViewWidget());
        const CDorvaDoc& doc = pUploaded->Document();
        ASSERT_EQ(doc.m_fZoom, 1.0f);
        ASSERT_GE(doc.CountNonConnectorObjects(), 40) << "the upload rebuilds the diagram";

        // The blocks whose bodies the viewport shows, and where the diagram starts.
        const QRect visible(pView->ScrollPosition(), pView->viewport()->size());
        int nInView = 0;
        QPoint ptFirst(INT_MAX, INT_MAX);
        for (const auto& p : doc.m_listObjects) {
            const QRect body(p->m_ptPos, QSize(p->m_nWidth, p->m_nHeight));
            nInView += visible.intersects(body);
            ptFirst = QPoint(std::min(ptFirst.x(), body.left()), std::min(ptFirst.y(), body.top()));
        }
        EXPECT_GT(nInView, 0) << "the view at " << visible.x() << "," << visible.y() << " shows no block of "
                              << doc.m_listObjects.size() << "; the diagram starts at " << ptFirst.x() << ","
                              << ptFirst.y() << " on pages of " << doc.m_sizePage.width() << " x "
                              << doc.m_sizePage.height();
        EXPECT_LT(ptFirst.x(), doc.m_sizePage.width()) << "an empty page column before the diagram";
        EXPECT_LT(ptFirst.y(), doc.m_sizePage.height()) << "an empty page band above the diagram";
        pUploaded->Document().SetModifiedFlag(false);
    }

    EmulatedDevice device;
};

class XUploadScene : public XUploadView, public ::testing::WithParamInterface<benchscene::Shape> {};

// The benchmarks' scene of 256 function blocks, wide or as one deep chain.
TEST_P(XUploadScene, ALargeUploadOpensOnItsBlocks) {
    ExpectUploadOpensOnItsBlocks([](CViewEditOps& ops) {
        if (GetParam() == benchscene::Shape::kWide)
            benchscene::BuildHardScene(ops, benchscene::kMedium);
        else
            benchscene::BuildDeepChainScene(ops, benchscene::kMedium);
        EXPECT_TRUE(CloseOpenOutputs(ops));
    });
}

INSTANTIATE_TEST_SUITE_P(Shapes, XUploadScene,
                         ::testing::Values(benchscene::Shape::kWide, benchscene::Shape::kDeepChain),
                         [](const ::testing::TestParamInfo<benchscene::Shape>& info) {
                             return info.param == benchscene::Shape::kWide ? "Wide" : "DeepChain";
                         });

// Sixteen outputs each read straight from an input, and a flag at the end
// of a chain of 30 gates: the outputs' rows stand at the top, right of the
// chain's columns, and the chain in rows below them, further down than the
// window reaches. The view opens on the outputs' rows, not on the empty
// top-left corner.
TEST_F(XUploadView, AnUploadWhoseTopRowsStandRightOpensOnThem) {
    ExpectUploadOpensOnItsBlocks([](CViewEditOps& ops) {
        for (int i = 0; i < 16; ++i) {
            CBlockObj* pInput = Place(ops, 600, QPoint(900, 40 + 55 * i));
            CBlockObj* pOutput = Place(ops, 605, QPoint(1100, 40 + 55 * i));
            ASSERT_TRUE(pInput && pOutput);
            Connect(ops, *pInput, *pOutput);
        }
        CBlockObj* pLast = nullptr;
        for (int i = 0; i < 30; ++i) {
            CBlockObj* pGate = Place(ops, 300, QPoint(60 + 75 * (i % 10), 40 + 110 * (i / 10)));
            ASSERT_TRUE(pGate);
            if (pLast) Connect(ops, *pLast, *pGate);
            pLast = pGate;
        }
        CBlockObj* pFlag = Place(ops, 607, QPoint(800, 400));
        ASSERT_TRUE(pFlag);
        Connect(ops, *pLast, *pFlag);
    });
}

}  // namespace

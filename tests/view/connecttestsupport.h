#pragma once

// A small diagram of real blocks with a headless view (editor and editing
// features) for the tests of connecting, the line network and hover tips.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"
#include "model/undostore.h"
#include "platform/uiservices.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "viewtestsupport.h"

// A window that also records the balloon texts.
class TipRecordingHost : public FakeViewHost {
public:
    void ShowBalloonTip(const QString& strText, QPoint ptDevice, const CBlockObj*) override {
        tips.push_back(strText);
        ptLastTip = ptDevice;
    }
    QString LastTip() const { return tips.empty() ? QString() : tips.back(); }
    std::vector<QString> tips;
    QPoint ptLastTip;
};

// The one block of the type in the document; a failure when there are more.
inline CBlockObj* OnlyOfType(const CDorvaDoc& doc, int nType) {
    CBlockObj* pFound = nullptr;
    for (const auto& p : doc.m_listObjects)
        if (p->m_nType == nType) {
            EXPECT_EQ(pFound, nullptr) << "more than one of type " << nType;
            pFound = p.get();
        }
    return pFound;
}

class ConnectFixture {
public:
    explicit ConnectFixture(int nKind = DIAGRAM_FBD) : editor(doc, host), ops(editor, host, ui) {
        RegisterBlockLibrary();
        doc.m_nDiagramKind = nKind;
        doc.m_rcExtent = {0, 0, 1200, 900};
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
        if (nKind == DIAGRAM_LAD) {
            auto pRail = std::make_unique<CPowerBusObj>(kTypePowerRail);
            pRail->m_nWidth = 4;
            pRail->m_nHeight = 896;
            doc.m_listPowerRail.push_back(std::move(pRail));
        }
    }

    CBlockObj* Rail() const {
        return doc.m_listPowerRail.empty() ? nullptr : doc.m_listPowerRail.front().get();
    }

    // A block of the type, placed with its body's top-left at pt.
    CBlockObj* Place(int nType, QPoint pt) {
        const ViewContext ctx = editor.MakeContext();
        std::unique_ptr<CBlockObj> p;
        if (nType == kTypeConnectorMale)
            p = std::make_unique<CBlockMale>(nType, &ctx);
        else if (nType == kTypeConnectorFemale)
            p = std::make_unique<CBlockFemale>(nType, &ctx);
        else
            p = CreateBlockByType(nType, &ctx);
        p->m_ptPos = pt;
        if (nType == kTypeConnectorMale || nType == kTypeConnectorFemale) {
            p->m_nWidth = 15;
            p->m_nHeight = 10;
        }
        return doc.AddObject(std::move(p));
    }

    // A connector pair numbered 5000 + n and 7000 + n.
    std::pair<CBlockObj*, CBlockObj*> PlacePair(int n, QPoint ptMale, QPoint ptFemale) {
        CBlockObj* pMale = Place(kTypeConnectorMale, ptMale);
        CBlockObj* pFemale = Place(kTypeConnectorFemale, ptFemale);
        pMale->m_nNumber = 5000 + n;
        pFemale->m_nNumber = 7000 + n;
        return {pMale, pFemale};
    }

    QPoint PinPoint(const CBlockObj* p, int nPin) const {
        DiagramRect rc;
        EXPECT_TRUE(doc.GetObjectPinRect(rc, p, nPin)) << "block " << p->m_nType << " pin " << nPin;
        return QPoint((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    }

    // A press on one pin and a release on another, as the mouse makes them.
    CConnectLineObj* Connect(const CBlockObj* pFrom, int nFromPin, const CBlockObj* pTo, int nToPin) {
        const size_t nBefore = doc.m_listLines.size();
        ops.ConnectStep(PinPoint(pFrom, nFromPin));
        ops.ConnectStep(PinPoint(pTo, nToPin));
        return doc.m_listLines.size() > nBefore ? doc.m_listLines.back().get() : nullptr;
    }

    // The document's line between the two pins, either way round.
    CConnectLineObj* LineBetween(const CBlockObj* a, int nA, const CBlockObj* b, int nB) const {
        for (const auto& p : doc.m_listLines)
            if ((p->m_pSrc == a && p->m_nSrcPin == nA && p->m_pDst == b && p->m_nDstPin == nB) ||
                (p->m_pSrc == b && p->m_nSrcPin == nB && p->m_pDst == a && p->m_nDstPin == nA))
                return p.get();
        return nullptr;
    }

    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    CDorvaDoc doc;
    TipRecordingHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

#pragma once

// A simulated diagram for the block library I tests: a document, the view's
// context with a running simulation and a clock that advances 25 ms per tick,
// fake panels that count their calls, and the scan as the simulation runs it.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "blocks/blockregistration.h"
#include "blocks/blockregistry.h"
#include "blocks/simlifecycle.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"

// Counts the calls of the blocks into the panels and sheets.
class FakeSimServices : public ISimServices {
public:
    void RefreshLiveValues(CBlockObj& block) override { ++m_mapLiveRefresh[&block]; }
    void ShowMessageTextsDisplay() override {}
    void UpdateInputControl(CBlockObj& block) override { ++m_mapInputRefresh[&block]; }
    void UpdateOutputControl(CBlockObj& block) override { ++m_mapOutputRefresh[&block]; }

    std::map<const CBlockObj*, int> m_mapLiveRefresh;
    std::map<const CBlockObj*, int> m_mapInputRefresh;
    std::map<const CBlockObj*, int> m_mapOutputRefresh;
};

class BlockScanFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBlockLibrary(); }

    BlockScanFixture() {
        view.pDoc = &doc;
        view.nEditMode = MODE_SIMULATION;
        view.pServices = &services;
        view.sim.nRunState = SIM_RUNNING;
        view.stSimNow = {2026, 3, 0, 1, 8, 0, 0, 0};
    }

    // A block of the type made by the library's factory, numbered and appended.
    template <class T = CBlockObj>
    T& Add(int nType, int nNumber) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(nType, &view);
        EXPECT_TRUE(pBlock) << nType;
        auto* p = dynamic_cast<T*>(pBlock.get());
        EXPECT_TRUE(p) << nType;
        pBlock->m_nNumber = nNumber;
        doc.m_listObjects.push_back(std::move(pBlock));
        return *p;
    }

    // A digital input element whose output the test sets as the panel would.
    CBlockObj& Input(int nNumber) { return Add(600, nNumber); }
    static void Set(CBlockObj& input, int nValue) {
        if (input.m_nValue[kFirstOutputSlot] != nValue) input.m_bChanged[kFirstOutputSlot] = 1;
        input.m_nValue[kFirstOutputSlot] = nValue;
    }

    static void Wire(CBlockObj& block, int nSlot, const CBlockObj& source) {
        block.m_nSource[nSlot] = source.m_nNumber;
    }

    // A make contact (numbered nNumber) that names the block, with its input
    // fed by input element 102 switched on.
    CBlockObj& PoweredContact(const CBlockObj& block, int nNumber) {
        CBlockObj& power = Input(102);
        Set(power, 1);
        CBlockObj& contact = Add(700, nNumber);
        contact.m_nOperand = block.m_nNumber;
        Wire(contact, 0, power);
        return contact;
    }

    void EnterSimulation() {
        for (auto& pObj : doc.m_listObjects) ::EnterSimulation(*pObj, view);
    }

    // One scan: every object in list order, then the restart requests.
    void Scan() {
        for (auto& pObj : doc.m_listObjects) pObj->SimulateAndDraw(view, nullptr);
        for (auto& pObj : doc.m_listObjects) {
            if (pObj->m_bRestart1) pObj->m_stStart1 = view.stSimNow;
            if (pObj->m_bRestart2) pObj->m_stStart2 = view.stSimNow;
            pObj->m_bRestart1 = pObj->m_bRestart2 = 0;
        }
    }

    // n ticks of 25 ms, each followed by one scan.
    void Tick(int n = 1) {
        for (int i = 0; i < n; ++i) {
            AddMsToSystemTime(view.stSimNow, 25, view.stSimNow);
            Scan();
        }
    }

    CDorvaDoc doc;
    FakeSimServices services;
    ViewContext view;
};

#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "pages/basicfunpardata.h"
#include "pages/blockparamapplier.h"
#include "pages/blockpropertiesbridge.h"
#include "pages/blockpropertieshost.h"
#include "pages/blocksheet.h"
#include "pages/commentdata.h"
#include "pages/constantsiopardata.h"
#include "pages/constantspardata.h"
#include "pages/dataexchange.h"
#include "pages/sheettable.h"
#include "view/modulenames.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"
#include "view/viewtestsupport.h"

// A block sheet without widgets: the pages' members, their controls in a
// table, and a scripted user between the framework's exchange into the
// controls and the exchange back at OK.
class FakeBlockSheet : public IBlockSheet {
public:
    using User = std::function<bool(FakeBlockSheet& sheet)>;

    FakeBlockSheet(int nType, const CDorvaDoc& doc, User user) : m_user(std::move(user)) {
        const char* pszClass = SheetTable::TypePageClass(nType, doc.IsNewerSeries());
        if (pszClass && qstrcmp(pszClass, "CBasicFunPar") == 0)
            m_pType = std::make_unique<CBasicFunParData>();
        if (pszClass && qstrcmp(pszClass, "CConstantsIOPar") == 0)
            m_pType = std::make_unique<CConstantsIOParData>();
        if (pszClass && qstrcmp(pszClass, "CConstantsPar") == 0)
            m_pType = std::make_unique<CConstantsParData>();
        if (m_pType) m_pType->m_context = {&doc, false};
        if (SheetTable::HasSimulationPage(nType)) m_pSimulation = std::make_unique<SimulationPageData>();
    }

    QString& CommentText() override { return m_comment.m_strText; }
    CParamPageData* TypePage() override { return m_pType.get(); }
    SimulationPageData* SimulationPage() override { return m_pSimulation.get(); }
    void SetBlockNumber(int nNumber) override { m_nBlockNumber = nNumber; }
    bool DoModal() override {
        if (m_pType) {
            CDataExchange load(controls, false);
            m_pType->DoDataExchange(load);
            if (auto* p = dynamic_cast<CConstantsIOParData*>(m_pType.get())) p->OnInitDialog(controls, {});
            if (auto* p = dynamic_cast<CConstantsParData*>(m_pType.get())) p->OnInitDialog(controls, {});
        }
        if (!m_user || !m_user(*this)) return false;
        if (m_pType) {
            CDataExchange save(controls, true, &ui);
            m_pType->DoDataExchange(save);
            if (save.Failed()) return false;
            m_pType->OnOK();
        }
        return true;
    }

    template <class T>
    T& Page() {
        return dynamic_cast<T&>(*m_pType);
    }

    CControlTable controls;
    ScriptedUiServices ui;
    CCommentData m_comment;
    std::unique_ptr<CParamPageData> m_pType;
    std::unique_ptr<SimulationPageData> m_pSimulation;
    int m_nBlockNumber = -1;

private:
    User m_user;
};

// The bridge over a document and the view's editing logic, with the sheets
// made as FakeBlockSheet under a scripted user.
class BridgeTest : public ::testing::Test, public IBlockPropertiesHost {
protected:
    BridgeTest() : editor(doc, viewHost), ops(editor, viewHost, ui), bridge(*this, families) {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        editor.SetOperations(&ops);
    }

    // ---- IBlockPropertiesHost
    CDorvaDoc& Doc() override { return doc; }
    bool IsSimulating() const override { return bSimulating; }
    void UpdateLineEndNumbers(int nOldNumber) override { ops.UpdateLineEndNumbers(nOldNumber); }
    void RemoveBlockWidgets(const CBlockObj& block) override { removedBlocks.push_back(block.m_nNumber); }
    void RemoveOperandWidgets(int nOperand) override { removedOperands.push_back(nOperand); }
    std::unique_ptr<IBlockSheet> CreateBlockSheet(int nType, const QString& strCaption) override {
        captions.push_back(strCaption);
        sheets.push_back(std::make_unique<FakeBlockSheet>(nType, doc, user));
        pLastSheet = sheets.back().get();
        return std::make_unique<SheetRef>(*pLastSheet);
    }
    // The bridge's handle on a sheet the test keeps, so that the test can
    // look at it after the bridge is done.
    class SheetRef : public IBlockSheet {
    public:
        explicit SheetRef(FakeBlockSheet& sheet) : m_sheet(sheet) {}
        QString& CommentText() override { return m_sheet.CommentText(); }
        CParamPageData* TypePage() override { return m_sheet.TypePage(); }
        SimulationPageData* SimulationPage() override { return m_sheet.SimulationPage(); }
        void SetBlockNumber(int nNumber) override { m_sheet.SetBlockNumber(nNumber); }
        bool DoModal() override { return m_sheet.DoModal(); }

    private:
        FakeBlockSheet& m_sheet;
    };
    std::unique_ptr<ILadderSheet> CreateLadderSheet(CBlockObj& element, const QString& strCaption) override {
        return pfnLadderSheet ? pfnLadderSheet(element) : nullptr;
    }

    // A block of the type as the factory makes it, numbered by the document.
    CBlockObj* Add(int nType, QPoint pt = QPoint(100, 100)) {
        auto p = CreateBlockByType(nType, nullptr);
        p->m_ptPos = pt;
        return doc.AddObject(std::move(p));
    }
    int Snapshots() { return doc.UndoStore().HighestNumber(); }

    CDorvaDoc doc{nullptr};
    FakeViewHost viewHost;
    ScriptedUiServices ui;
    CViewEditor editor;
    CViewEditOps ops;
    CBlockFamilyTable families = BuildFamilyTable();
    CBlockPropertiesBridge bridge;
    FakeBlockSheet::User user = [](FakeBlockSheet&) { return true; };
    std::function<std::unique_ptr<ILadderSheet>(CBlockObj&)> pfnLadderSheet;
    std::vector<std::unique_ptr<FakeBlockSheet>> sheets;
    FakeBlockSheet* pLastSheet = nullptr;
    bool bSimulating = false;
    std::vector<QString> captions;
    std::vector<int> removedBlocks;
    std::vector<int> removedOperands;
};

// The view as the Apply handler sees it: simulating, keeping the current
// block, with no follow-up work.
class QuietApplyHost : public IApplyParamsHost {
public:
    explicit QuietApplyHost(CDorvaDoc& doc) : m_doc(doc) {}
    CDorvaDoc& Doc() override { return m_doc; }
    bool IsSimulating() const override { return true; }
    CBlockObj* CurrentBlock() const override { return m_pCurrent; }
    void SetCurrentBlock(CBlockObj* pBlock) override { m_pCurrent = pBlock; }
    MsgPriorityTable& MsgPriorities() override { return m_priorities; }
    void UpdateLineEndNumbers(int) override {}
    void RemoveBlockWidgets(const CBlockObj&) override {}
    bool RenumberOpenSheet(int, int) override { return true; }
    void RebuildInputBar(CBlockObj&) override {}
    void RebuildOutputBar(CBlockObj&) override {}
    void ShowMessageTextsDisplay() override {}
    void RecreateMessageTextsDisplay() override {}
    void InvalidateView() override {}

private:
    CDorvaDoc& m_doc;
    CBlockObj* m_pCurrent = nullptr;
    MsgPriorityTable m_priorities;
};

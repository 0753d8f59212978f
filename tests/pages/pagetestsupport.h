#pragma once

#include <gtest/gtest.h>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/dataexchange.h"
#include "pages/paramframedata.h"
#include "view/viewtestsupport.h"

// A document of the newer series and a page over a table of controls, opened
// as its sheet shows it and closed with the modal OK.
class PageTableTest : public ::testing::Test {
protected:
    PageTableTest() {
        TestApplication();
        RegisterBlockLibrary();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    CBlockObj* Add(int nType) { return doc.AddObject(CreateBlockByType(nType, nullptr)); }
    void OlderSeries() { doc.m_hardware.wHardwareType = 0x2188; }

    // The framework's exchange into the controls, then the page's initialisation.
    void Open(CParamFrameData& page, int nOwn = -1, bool bSimulating = false) {
        page.m_context.pDoc = &doc;
        page.m_context.bSimulating = bSimulating;
        page.m_nBlockNumber = nOwn;
        page.m_pfnApplyTabOrder = [this](const std::vector<int>& chain) { tabChain = chain; };
        CDataExchange load(c, false);
        page.DoDataExchange(load);
        page.OnInitDialog(c, texts);
    }
    // The exchange back with its checks, then the page's OK.
    bool Ok(CParamFrameData& page) {
        CDataExchange save(c, true, &ui);
        page.DoDataExchange(save);
        if (save.Failed()) return false;
        page.OnOK(c);
        return true;
    }
    QString LastMessage() const { return ui.messages.empty() ? QString() : ui.messages.back().strText; }
    // Chinese texts by key: "zh" and the key.
    void Chinese() {
        texts.bChinese = true;
        texts.pfnChineseText = [](int nKey) { return QStringLiteral("zh%1").arg(nKey); };
    }

    CDorvaDoc doc{nullptr};
    CControlTable c;
    PageTexts texts;
    ScriptedUiServices ui;
    std::vector<int> tabChain;
};

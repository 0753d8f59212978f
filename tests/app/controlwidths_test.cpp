// Every label, button, check box, group box and list of the simulation
// panels and of the block and project pages is wide enough for its text, in
// the English and in the Chinese interface, at the default font; on the
// block sheets of both series each shown control's text stays inside its page.
#include <gtest/gtest.h>

#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextBlock>
#include <set>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/controltextwidth.h"
#include "app/propertiescopy.h"
#include "app/propertiespropsh.h"
#include "app/selecthardware.h"
#include "app/stringtable.h"
#include "blocks/blockio.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/blockfamilymapping.h"
#include "pages/pagefactory.h"
#include "pages/propshladio.h"
#include "pages/sheettable.h"
#include "platform/commandids.h"
#include "simulation/simcontrolbar.h"
#include "simulation/simcontrolbardlg.h"
#include "simulation/simulatingviewslot.h"
#include "simulation/simwindow.h"
#include "view/dorvaview.h"

namespace {

// The shown controls of a page that reach past its edges, one line each: of
// a control with a text the part its text takes from its left, of any other
// control the whole (a label may be wider than its page, its text not).
QStringList ControlsOutside(QWidget& page, const QString& strWhere) {
    QStringList outside;
    for (QWidget* p : page.findChildren<QWidget*>()) {
        if (!p->isVisibleTo(&page) || p->isWindow()) continue;
        const int nNeeded = NeededWidth(*p);
        const QRect rc(p->mapTo(&page, QPoint(0, 0)),
                       QSize(nNeeded > 0 ? std::min(nNeeded, p->width()) : p->width(), p->height()));
        if (!page.rect().contains(rc))
            outside << QStringLiteral("%1: %2 %3 \"%4\" at (%5, %6) %7 x %8 leaves the page of %9 x %10")
                           .arg(strWhere, QString::fromLatin1(p->metaObject()->className()), p->objectName(),
                                TextOf(*p))
                           .arg(rc.x())
                           .arg(rc.y())
                           .arg(rc.width())
                           .arg(rc.height())
                           .arg(page.width())
                           .arg(page.height());
    }
    return outside;
}

class ControlWidths : public ::testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite() {
        TestApplication();
        RegisterBlockLibrary();
        BuildChineseUiTables();
    }
    void SetUp() override {
        g_bChineseUi = GetParam();
        doc.m_hardware.wHardwareType = 0x5188;
    }
    void TearDown() override { g_bChineseUi = false; }

    PageServices Services() const {
        PageServices services;
        services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
        return services;
    }
    CBlockObj& Add(int nType, int nNumber = -1) {
        CBlockObj* p = doc.AddObject(CreateBlockByType(nType, nullptr));
        if (nNumber >= 0) p->m_nNumber = nNumber;
        return *p;
    }
    // Shows the sheet with each of its pages in front once (the layouts of
    // the pages place their controls) and collects the cut texts of each.
    static void WalkTabs(QWidget& sheet, QTabWidget& tabs, const QString& strWhere, QStringList& cut) {
        sheet.show();
        for (int i = 0; i < tabs.count(); ++i) {
            tabs.setCurrentIndex(i);
            QCoreApplication::processEvents();
            const QString strPage = strWhere + QStringLiteral(" page ") + tabs.tabText(i);
            cut << CutTexts(*tabs.widget(i), strPage) << ControlsOutside(*tabs.widget(i), strPage);
        }
    }

    CDorvaDoc doc{nullptr};
};

TEST_P(ControlWidths, SimulationPanels) {
    for (int n = 0; n < 16; ++n) Add(600, 100 + n);
    for (int n = 0; n < 4; ++n) Add(611, 1300 + n);
    for (int n = 0; n < 8; ++n) Add(608, 4000 + n);
    for (int n = 0; n < 8; ++n) Add(605, 600 + n);
    for (int n = 0; n < 4; ++n) Add(609, 4230 + n);
    doc.m_listObjects.front()->m_nPar25 = SIM_INPUT_FREQUENCY;
    CSimulatingViewSlot slot;
    QMainWindow host;
    auto* pView = new CDorvaView(doc);
    host.setCentralWidget(pView);
    CSimWindow* pSim = CSimWindow::Attach(*pView, host, slot, [](int nId) { return LoadStringRes(nId); });
    host.resize(1600, 600);
    host.show();
    pView->OnCommand(cmd::Simulation);
    ASSERT_TRUE(pSim->Bars().Exists());
    CSimControlBarDlg* pPanel = pSim->Bars().ControlPanel();

    QStringList cut;
    cut << CutTexts(*pSim->InputBar(), QStringLiteral("Inputs"));
    cut << CutTexts(*pSim->OutputBar(), QStringLiteral("Outputs"));
    // The widest times of day, and the step countdown in each unit.
    for (const SYSTEMTIME& st :
         {SYSTEMTIME{2026, 12, 2, 8, 12, 58, 58, 0}, SYSTEMTIME{2026, 12, 2, 8, 22, 58, 58, 0},
          SYSTEMTIME{2026, 12, 2, 8, 10, 58, 58, 0}}) {
        pSim->Frame().Clock().m_stSimTime = st;
        pSim->Frame().ControlBar()->ShowSimDateTime();
        pPanel->Refresh();
        cut << CutTexts(*pPanel, QStringLiteral("Simulation Control"));
    }
    CSimControlBar& bar = *pSim->Frame().ControlBar();
    bar.OnStop();
    bar.m_strCount = QStringLiteral("9999");
    for (int nUnit = 0; nUnit < 4; ++nUnit) {
        bar.m_strStepTime = QStringLiteral("99:59");
        bar.OnStepUnitChange(nUnit);
        bar.OnStep();
        pPanel->Refresh();
        cut << CutTexts(*pPanel, QStringLiteral("Simulation Control counting down"));
        bar.OnStep();
    }
    pView->OnCommand(cmd::Simulation);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
}

TEST_P(ControlWidths, BlockSheetsEditingAndSimulating) {
    const CPageFactory factory = BuildPageFactory();
    const CBlockFamilyTable families = BuildFamilyTable();
    Add(800);  // a block to refer to
    QStringList cut;
    // Both series: the message-text block has a page for each.
    for (const uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        doc.m_hardware.wHardwareType = wHardware;
        for (int nType = 0; nType < 1000; ++nType) {
            std::unique_ptr<CBlockObj> pMade = CreateRegisteredBlock(nType, nullptr);
            if (!pMade) continue;
            CBlockObj& block = *doc.AddObject(std::move(pMade));
            const CBlockFamilyTable::Row* pRow = families.Find(block);
            for (const bool bSimulating : {false, true}) {
                const QString strWhere = QStringLiteral("series %1 type %2%3")
                                             .arg(wHardware, 0, 16)
                                             .arg(nType)
                                             .arg(bSimulating ? " simulating" : "");
                if (pRow && pRow->kind == CBlockFamilyTable::kLadderSheet) {
                    LadderSheetContext context;
                    context.pDoc = &doc;
                    context.bSimulating = bSimulating;
                    context.services = Services();
                    context.simTexts = [](int nId) { return LoadStringRes(nId); };
                    CPropShLadIO sheet(block, QStringLiteral("E1"), context);
                    sheet.OnInitDialog();
                    WalkTabs(sheet, *sheet.findChild<QTabWidget*>(), strWhere, cut);
                    continue;
                }
                BlockSheetContext context;
                context.pDoc = &doc;
                context.bSimulating = bSimulating;
                context.pFactory = &factory;
                context.services = Services();
                context.simTexts = [](int nId) { return LoadStringRes(nId); };
                CAllPropertySheet sheet(nType, QStringLiteral("B1"), context);
                sheet.SetBlockNumber(block.m_nNumber);
                if (pRow && pRow->pMapping) pRow->pMapping->Fill(block, sheet, doc, bSimulating);
                sheet.OnInitDialog();
                WalkTabs(sheet, *sheet.Tabs(), strWhere, cut);
            }
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.size() << " cut\n" << qPrintable(cut.join(QLatin1Char('\n')));
}

TEST_P(ControlWidths, ProjectPropertiesPages) {
    for (const uint16_t wHardware : {uint16_t(0x5188), uint16_t(0x2188)}) {
        doc.m_hardware.wHardwareType = wHardware;
        CPropertiesPropSh sheet(Services());
        CopyPropertiesIn(doc, sheet.Pages());
        QStringList cut;
        sheet.show();
        for (int nPage = 0; nPage < CPropertiesPropSh::kPageCount; ++nPage) {
            sheet.SetActivePage(nPage);
            QCoreApplication::processEvents();
            cut << CutTexts(
                *sheet.Tabs()->widget(nPage),
                QStringLiteral("series %1 page %2").arg(wHardware, 0, 16).arg(sheet.Tabs()->tabText(nPage)));
        }
        EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join(QLatin1Char('\n')));
    }
}

// The Resources box of the Hardware page: every number after its tabs shows
// inside the box, the numbers in one column; a list of blocks begins inside it.
TEST_P(ControlWidths, HardwareResourcesShowTheirValues) {
    CPropertiesPropSh sheet(Services());
    CopyPropertiesIn(doc, sheet.Pages());
    sheet.show();
    sheet.SetActivePage(CPropertiesPropSh::kHardware);
    QCoreApplication::processEvents();
    auto* pEdit = sheet.Hardware().findChild<QPlainTextEdit*>();
    ASSERT_TRUE(pEdit);
    ASSERT_FALSE(pEdit->toPlainText().isEmpty());
    const int nRight = pEdit->viewport()->width();
    std::set<int> columns;
    for (QTextBlock block = pEdit->document()->begin(); block.isValid(); block = block.next()) {
        const QString strLine = block.text();
        const int nValue = int(strLine.lastIndexOf(QLatin1Char('\t'))) + 1;
        if (nValue == 0 || nValue == strLine.size()) continue;
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + nValue);
        EXPECT_LT(pEdit->cursorRect(cursor).left(), nRight) << qPrintable(strLine.left(40));
        if (strLine.mid(nValue).contains(QLatin1Char(','))) continue;
        columns.insert(pEdit->cursorRect(cursor).left());
        cursor.setPosition(block.position() + int(strLine.size()));
        EXPECT_LE(pEdit->cursorRect(cursor).left(), nRight) << qPrintable(strLine);
    }
    EXPECT_EQ(columns.size(), 1u) << "the numbers line up";
}

INSTANTIATE_TEST_SUITE_P(Languages, ControlWidths, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Chinese" : "English";
                         });

}  // namespace

// With the Chinese interface a block sheet that Block Properties opens shows
// the Chinese text of every control its type translates: the entry of the
// Chinese text map under the control's key, or the Chinese string-table text
// where the control takes one. Each row names the controls of one page class
// (and of the block types that take keys of their own), on the series that
// builds the page; the message-text block has a row per series.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <initializer_list>
#include <vector>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/scripteduiservices.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/blockpropertiesui.h"
#include "pages/sheettable.h"
#include "simulation/simulation.h"
#include "view/dorvaview.h"

namespace {

constexpr uint16_t kNewer = 0x5188;
constexpr uint16_t kOlder = 0x2188;

// A control and the source of its Chinese text: a key of the Chinese text
// map, or an id of the Chinese string table.
using Caption = SheetTable::ControlText;

struct SheetRow {
    int nType;
    uint16_t wHardware;
    std::vector<Caption> captions;
};

// The controls that take the text of their own id, then those with another key.
SheetRow Row(int nType, std::initializer_list<int> own, std::initializer_list<Caption> other = {},
             uint16_t wHardware = kNewer) {
    SheetRow row{nType, wHardware, {}};
    for (int nId : own) row.captions.push_back({nId, nId});
    row.captions.insert(row.captions.end(), other);
    return row;
}

// The analog comparator family: every control but the two threshold labels.
constexpr std::initializer_list<int> kComparator = {1371, 1024, 1025, 1295, 1083, 1104, 1105, 1084, 1106,
                                                    1107, 1085, 1087, 1088, 1086, 1091, 1080, 1014, 1351};

std::vector<SheetRow> Rows() {
    std::vector<SheetRow> rows = {
        Row(300, {1371}),
        Row(400, {1371, 1024, 1025, 1546}, {{1007, 1579, true}}),
        Row(404, {1371, 1024, 1025, 1546}, {{1007, 137}}),
        Row(402, {1371, 1024, 1025, 1546, 1547, 1200}),
        Row(408, {1371, 1024, 1025},
            {{1015, 1580, true},
             {1026, 141},
             {1013, 142},
             {1031, 143},
             {1547, 1547},
             {1553, 1547},
             {1554, 1547}}),
        Row(409, {1371, 1024, 1025, 1546},
            {{1007, 144},
             {1015, 145},
             {1026, 141},
             {1013, 142},
             {1031, 143},
             {1547, 1546},
             {1553, 1546},
             {1554, 1546}}),
        Row(410, {1371, 1025}),
        Row(411, {1371, 1025}, {{1057, 150}, {1061, 151}, {1342, 152}, {1343, 152}, {1066, 153}}),
        Row(848, {1371, 1024, 1025, 1080, 1014, 1344, 1345, 1239}),
        Row(801, {1371, 1024, 1025, 1546, 1346, 1245, 1347, 1348, 1026}),
        Row(802, {1371, 1025, 1546, 1349, 1342, 1343, 1350}, {{1245, 172}}),
        Row(803, {1108, 1109}),
        Row(806, {}, {{1108, 139}, {1109, 140}}),
        Row(807, {1108}, {{1109, 138}}),
        Row(809, {1371, 1024, 1110, 1111, 1113}),
        Row(810, {1371, 1025, 1353, 1068, 1354, 1352, 1121, 1084}, {}, kOlder),
        Row(810, {1371, 1025, 1353, 1068, 1354, 1352, 1121, 1423}),
        Row(814, {1371, 1326, 1327, 1355, 1356, 1357, 1358, 1359, 1360, 1180, 1361, 1181, 1183, 1330}),
    };
    for (SheetRow& row : rows)
        if (row.nType >= 803 && row.nType <= 807)
            for (int nId : kComparator) row.captions.push_back({nId, nId});
    return rows;
}

// The editor's view of a document with Block Properties installed as the
// editor installs it, under the Chinese interface.
class ChineseSheetTexts : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication();
        RegisterBlockLibrary();
        g_bChineseUi = true;
        BuildChineseUiTables();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        pView = std::make_unique<CDorvaView>(doc);
        pView->SetUiServices(&ui);
        BlockPropertiesServices props;
        props.services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
        props.services.pUi = &ui;
        props.simTexts = [](int nId) { return LoadStringRes(nId); };
        pProps = CBlockPropertiesUi::Install(*pView, std::move(props));
    }
    void TearDown() override {
        g_bChineseUi = false;
        g_mapChineseText.clear();
        g_mapMenuTitles.clear();
    }

    // Opens the block's sheet by Block Properties, runs check on the shown
    // modal sheet and cancels it.
    void OpenSheet(CBlockObj& block, const std::function<void(CAllPropertySheet&)>& check) {
        bool bChecked = false;
        pProps->m_pfnRunModal = [&](CAllPropertySheet& sheet) {
            QTimer::singleShot(0, &sheet, [&] {
                check(sheet);
                bChecked = true;
                sheet.reject();
            });
            return sheet.DoModal();
        };
        pProps->OpenBlockSheet(block);
        EXPECT_TRUE(bChecked);
    }

    CDorvaDoc doc{nullptr};
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaView> pView;
    CBlockPropertiesUi* pProps = nullptr;
};

TEST_F(ChineseSheetTexts, EveryListedControlShowsTheTextOfItsKey) {
    for (const SheetRow& row : Rows()) {
        doc.m_hardware.wHardwareType = row.wHardware;
        CBlockObj* pBlock = doc.AddObject(CreateBlockByType(row.nType, nullptr));
        ASSERT_TRUE(pBlock) << row.nType;
        OpenSheet(*pBlock, [&row](CAllPropertySheet& sheet) {
            CParamPage* pPage = sheet.TypePageWidget();
            ASSERT_TRUE(pPage) << row.nType;
            for (const Caption& c : row.captions) {
                SCOPED_TRACE(testing::Message()
                             << "type " << row.nType << " series " << std::hex << row.wHardware << std::dec
                             << " control " << c.nControl << " key " << c.nKey);
                const QString strExpected = c.bStringTable ? LoadStringRes(c.nKey) : ChineseText(c.nKey);
                EXPECT_FALSE(strExpected.isEmpty()) << "the table lacks the key";
                EXPECT_NE(pPage->Control(c.nControl), nullptr) << "no control has the id";
                EXPECT_EQ(pPage->GetText(c.nControl).toStdString(), strExpected.toStdString());
            }
        });
    }
}

// The Simulation page of an input takes its captions from the same table.
TEST_F(ChineseSheetTexts, TheSimulationPageShowsTheTextsOfItsKeys) {
    doc.m_hardware.wHardwareType = kNewer;
    CBlockObj* pInput = doc.AddObject(CreateBlockByType(600, nullptr));
    OpenSheet(*pInput, [](CAllPropertySheet& sheet) {
        const CSimulation* pPage = sheet.SimulationPageWidget();
        ASSERT_TRUE(pPage);
        const std::pair<int, QString> kCaptions[] = {
            {1116, pPage->m_pKind[0]->text()},     {1141, pPage->m_pKind[1]->text()},
            {1118, pPage->m_pKind[2]->text()},     {1119, pPage->m_pKind[3]->text()},
            {1137, pPage->m_pAutoRange->text()},   {1142, pPage->ValueLabel()->text()},
            {1139, pPage->MinimumLabel()->text()}, {1140, pPage->MaximumLabel()->text()},
        };
        for (const auto& [nKey, strShown] : kCaptions) {
            EXPECT_FALSE(ChineseText(nKey).isEmpty()) << nKey;
            EXPECT_EQ(strShown.toStdString(), ChineseText(nKey).toStdString()) << nKey;
        }
    });
}

}  // namespace

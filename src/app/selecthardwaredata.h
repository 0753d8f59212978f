#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "pages/parampagedata.h"

class CDorvaDoc;

// Control ids of the Hardware page (dialog 230).
namespace HardwareControl {
constexpr int kTree = 1225;
constexpr int kResources = 1040;
constexpr int kSelectGroup = 1372;
constexpr int kResourcesGroup = 1373;
}  // namespace HardwareControl

// The tree of the Hardware page: five series items, each with one version
// item under it. The version items (odd indexes) stand for the hardware codes.
namespace HardwareTree {
constexpr int kItemCount = 10;
constexpr int kFirstNewerItem = 4;
// Text of an item; its parent is the item before it when the index is odd.
QString ItemText(int nItem);
bool IsVersionItem(int nItem);
// The hardware code of a version item, 0 for a series item or no item.
uint16_t CodeOfItem(int nItem);
// The version item of a code (1, 3, 5, 7, 9), -1 for a code of no series.
int ItemOfCode(uint16_t wHardwareType);
// What the selected series offers, shown for every version item.
QString ResourcesText();
}  // namespace HardwareTree

// What the page shows after a tree selection: the text of the Resources box
// and whether the sheet's OK is enabled.
struct HardwareCheck {
    QString strShown;
    bool bOkEnabled = true;
};

// The first element of the diagram that an older series cannot run, as the
// message naming it; empty when there is none. strItemText is the text of
// the selected tree item, which one of the messages quotes.
QString CheckOlderSeries(const CDorvaDoc& doc, const QString& strItemText);
// The selection handler: the older-series check when a newer-series
// document selects an older item, the WiFi check when a Dolm document leaves
// its series.
HardwareCheck CheckHardwareChange(const CDorvaDoc& doc, int nNewItem);

// What a hardware change tells the rest of the program: the series pane's
// text, then the palette and the view's edit mode. The change of the
// document runs inside pfnKeepingRooms when it is set: the view keeps each
// block whose legends grew in its room, as a block sheet's OK does.
struct HardwareChangeHooks {
    std::function<void(const QString& strSeries)> pfnShowSeries;
    std::function<void()> pfnAfterChange;
    std::function<void(const std::function<void()>& change)> pfnKeepingRooms = nullptr;
};

// The page's OK: a version item other than the document's own changes the
// hardware record and the current code, and adapts the blocks and the ports
// to the new generation. False when nothing changed.
bool ApplyHardwareSelection(CDorvaDoc& doc, int nItem, const HardwareChangeHooks& hooks);

// The hardware series of the project.
class CSelectHardwareData : public CParamPageData {
public:
    static constexpr int kDialogId = 230;
    CSelectHardwareData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CSelectHardware"; }
    void DoDataExchange(CDataExchange& dx) override;

    // Set by the sheet's opener: the document the page reads and changes.
    CDorvaDoc* m_pDoc = nullptr;
    QString m_strResources;
};

#pragma once

#include <functional>

#include "app/selecthardwaredata.h"
#include "pages/parampage.h"

class QTreeWidget;
class QTreeWidgetItem;

// The widget of the Hardware page: the series tree, the Resources box, and
// the sheet's OK button, which the page switches with its checks.
class CSelectHardware : public CParamPage {
    Q_OBJECT
public:
    explicit CSelectHardware(PageServices services, QWidget* pParent = nullptr);
    CSelectHardwareData& Page() const { return static_cast<CSelectHardwareData&>(Data()); }

    QTreeWidget* Tree() const { return m_pTree; }
    // Selects a tree item (-1 none), as a click does.
    void SelectItem(int nItem);
    // The item data of the selected tree item, -1 when none.
    int SelectedItem() const;
    // The sheet's OK: the selected version item becomes the hardware.
    void OnOK() override;
    // A double click on a version item while OK is enabled: the change and
    // the sheet's OK result.
    void OnDoubleClick();

    // Set by the sheet: its OK button's state and closing it with OK.
    std::function<void(bool)> m_pfnEnableOk;
    std::function<bool()> m_pfnIsOkEnabled;
    std::function<void()> m_pfnAcceptSheet;
    HardwareChangeHooks m_hooks;

protected:
    void OnInitPage() override;

private:
    void CheckHardwareChange();

    QTreeWidget* m_pTree = nullptr;
    std::vector<QTreeWidgetItem*> m_items;
};

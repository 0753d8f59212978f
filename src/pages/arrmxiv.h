#pragma once

#include "pages/arrmxivdata.h"
#include "pages/paramframepage.h"

// The page of the data array, motion and CRC blocks: one template of mode,
// area or pin, address, count and steps, relabelled and hidden by type,
// with the block lists of its two references.
class CARRMXIV : public CParamFramePage {
    Q_OBJECT
public:
    explicit CARRMXIV(PageServices services, QWidget* pParent = nullptr);
    CARRMXIVData& Page() const { return static_cast<CARRMXIVData&>(Data()); }

protected:
    // List 104 over the mode list or the steps field (whose row the first
    // Reference button moves to), list 125 over the count field.
    void CreateRuntimeLists() override;

private:
    QComboBox* CreateBlockList(int nId, int nCovered, int nButton, int nSlot);
};

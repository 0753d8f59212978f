#pragma once

#include "pages/maskdata.h"
#include "pages/paramframepage.h"

class CHexEdit;

// The page of the mask blocks: the mask as four hexadecimal digits in an
// edit that takes nothing else by any way in, "Setting" for the bit mask
// dialog, the Reference button with its list, and the protection box.
class CMask : public CParamFramePage {
    Q_OBJECT
public:
    explicit CMask(PageServices services, QWidget* pParent = nullptr);
    CMaskData& Page() const { return static_cast<CMaskData&>(Data()); }

    // "Setting": the bit mask dialog over the edit's text.
    void OnSetting();
    // Shows the bit mask dialog modally; tests put their own runner in.
    CMaskData::BitMaskRunner m_pfnRunBitMask;

    CHexEdit* MaskEdit() const { return m_pMask; }

protected:
    void CreateRuntimeLists() override;

private:
    CHexEdit* m_pMask = nullptr;
};

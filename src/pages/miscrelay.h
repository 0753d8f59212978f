#pragma once

#include "pages/miscrelaydata.h"
#include "pages/paramframepage.h"

// The page of the relays and converters.
class CMiscRelay : public CParamFramePage {
    Q_OBJECT
public:
    explicit CMiscRelay(PageServices services, QWidget* pParent = nullptr);
    CMiscRelayData& Page() const { return static_cast<CMiscRelayData&>(Data()); }

protected:
    ValueGroupGeometry ValueGroupLayout(int nHeight) const override;
};

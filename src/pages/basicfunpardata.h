#pragma once

#include "pages/parampagedata.h"

// The name of a basic logic block (300 to 307).
class CBasicFunParData : public CParamPageData {
public:
    static constexpr int kDialogId = 4566;
    CBasicFunParData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CBasicFunPar"; }
    void DoDataExchange(CDataExchange& dx) override { ExchangeName(dx, m_strName); }
};

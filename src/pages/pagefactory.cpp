#include "pages/pagefactory.h"

#include "pages/basicfunpar.h"
#include "pages/constantsiopar.h"
#include "pages/constantspar.h"
#include "pages/modbusproppage.h"
#include "pages/specialfunpar.h"
#include "pages/specialfunpar2.h"
#include "pages/specialpar3.h"
#include "pages/specialpar4.h"
#include "pages/udc.h"
#include "pages/wifi.h"

CParamPage* CPageFactory::Create(const char* pszClassName, const PageServices& services,
                                 QWidget* pParent) const {
    if (!pszClassName) return nullptr;
    const auto it = m_factories.find(pszClassName);
    return it != m_factories.end() ? it->second(services, pParent) : nullptr;
}

namespace {
template <class Page>
CPageFactory::Factory Make() {
    return [](const PageServices& services, QWidget* pParent) { return new Page(services, pParent); };
}
}  // namespace

CPageFactory BuildPageFactory() {
    CPageFactory factory;
    factory.Register("CBasicFunPar", Make<CBasicFunPar>());
    factory.Register("CConstantsIOPar", Make<CConstantsIOPar>());
    factory.Register("CConstantsPar", Make<CConstantsPar>());
    factory.Register("CSpecialFunPar", Make<CSpecialFunPar>());
    factory.Register("CSpecialFunPar2", Make<CSpecialFunPar2>());
    factory.Register("CSpecialPar3", Make<CSpecialPar3>());
    factory.Register("CSpecialPar4", Make<CSpecialPar4>());
    factory.Register("CModbusPropPage", Make<CModbusPropPage>());
    factory.Register("CUDC", Make<CUDC>());
    factory.Register("CWIFI", Make<CWIFI>());
    return factory;
}

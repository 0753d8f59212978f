#include "pages/pagefactory.h"

#include "pages/amathmux.h"
#include "pages/analogcomparator.h"
#include "pages/aramp.h"
#include "pages/arrmxiv.h"
#include "pages/astroclock.h"
#include "pages/avgval.h"
#include "pages/basicfunpar.h"
#include "pages/boolean.h"
#include "pages/constantsiopar.h"
#include "pages/constantspar.h"
#include "pages/datalog.h"
#include "pages/hourscounter.h"
#include "pages/mask.h"
#include "pages/matherr.h"
#include "pages/maxmin.h"
#include "pages/mem.h"
#include "pages/messagetexts.h"
#include "pages/messagetexts_new.h"
#include "pages/miscrelay.h"
#include "pages/modbusproppage.h"
#include "pages/multiswitchpage.h"
#include "pages/pi.h"
#include "pages/pwm.h"
#include "pages/quad.h"
#include "pages/singletimepage.h"
#include "pages/softkey.h"
#include "pages/stairwaypage.h"
#include "pages/stopwatch.h"
#include "pages/thresholdtrigger.h"
#include "pages/twotimepage.h"
#include "pages/udc.h"
#include "pages/updowncounter.h"
#include "pages/weeklycams1.h"
#include "pages/weeklygeneral.h"
#include "pages/wifi.h"
#include "pages/yearlytimer.h"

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
    factory.Register("CUpDownCounter", Make<CUpDownCounter>());
    factory.Register("CHoursCounter", Make<CHoursCounter>());
    factory.Register("CThresholdTrigger", Make<CThresholdTrigger>());
    factory.Register("CStopWatch", Make<CStopWatch>());
    factory.Register("CMiscRelay", Make<CMiscRelay>());
    factory.Register("CSoftKey", Make<CSoftKey>());
    factory.Register("CWeeklyGeneral", Make<CWeeklyGeneral>());
    factory.Register("CWeeklyCams1", Make<CWeeklyCams1>());
    factory.Register("CYearlyTimer", Make<CYearlyTimer>());
    factory.Register("CQUAD", Make<CQUAD>());
    factory.Register("CMask", Make<CMask>());
    factory.Register("CMathErr", Make<CMathErr>());
    factory.Register("CMaxMin", Make<CMaxMin>());
    factory.Register("CMEM", Make<CMEM>());
    factory.Register("CMessageTexts_New", Make<CMessageTexts_New>());
    factory.Register("CMessageTexts", Make<CMessageTexts>());
    factory.Register("CAstroClock", Make<CAstroClock>());
    factory.Register("CAVGVAL", Make<CAVGVAL>());
    factory.Register("CBoolean", Make<CBoolean>());
    factory.Register("CAMathMux", Make<CAMathMux>());
    factory.Register("CARRMXIV", Make<CARRMXIV>());
    factory.Register("CDataLog", Make<CDataLog>());
    factory.Register("CAnalogComparator", Make<CAnalogComparator>());
    factory.Register("CARAMP", Make<CARAMP>());
    factory.Register("CPI", Make<CPI>());
    factory.Register("CPWM", Make<CPWM>());
    factory.Register("CModbusPropPage", Make<CModbusPropPage>());
    factory.Register("CUDC", Make<CUDC>());
    factory.Register("CWIFI", Make<CWIFI>());
    return factory;
}

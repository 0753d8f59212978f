#include "model/diagramclasses.h"

#include "model/blockcomment.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/powerbusobj.h"

void RegisterDiagramClasses() {
    for (const CRuntimeClass* cls :
         {&CBlockObj::classInfo(), &CConnectLineObj::classInfo(), &CBlockComment::classInfo(),
          &CBlockMale::classInfo(), &CBlockFemale::classInfo(), &CPowerBusObj::classInfo()})
        CRuntimeClassRegistry::Register(cls);
}

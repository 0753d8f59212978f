// The basic logic gates.
#include "blocks/blocklogic.h"

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "platform/archive.h"

using namespace BlockSupport;

IMPLEMENT_SERIAL(CBlockLogic, &CBlockObj::classInfo(), 1, true)

namespace {

constexpr int kAnd = 300;
constexpr int kAndEdge = 301;
constexpr int kNand = 302;
constexpr int kNandEdge = 303;
constexpr int kOr = 304;
constexpr int kNor = 305;
constexpr int kXor = 306;
constexpr int kNot = 307;

}  // namespace

CBlockLogic::CBlockLogic() { m_byCapability = CapabilityOf(kAnd); }

CBlockLogic::CBlockLogic(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    if (nType == kNand || nType == kNandEdge || nType == kNor || nType == kNot)
        m_bInvert[kFirstOutputSlot] = 1;
}

void CBlockLogic::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteInt32(m_nLogicFlag);
    else
        m_nLogicFlag = ar.ReadInt32();
}

void CBlockLogic::OnEnterSimulation(const ViewContext& view) {
    m_dCurrent = 0.0;
    m_stStart1 = view.stSimNow;
}

bool CBlockLogic::Simulate(const ViewContext& view) {
    ReadInputs(view);
    // The inputs that take part: the real inputs up to the first parameter slot.
    int nInputs = 0;
    while (nInputs < m_nInputCount && nInputs < kFirstOutputSlot && m_nSource[nInputs] != SLOT_PARAM)
        ++nInputs;

    int nOutput = OutputValue();
    switch (m_nType) {
        case kAnd:
        case kNand:
        case kNot:
            nOutput = CombineInputs(1, 1);
            break;
        case kOr:
        case kNor:
            nOutput = CombineInputs(0, 2);
            break;
        case kXor:
            nOutput = CombineInputs(0, 4);
            break;
        case kAndEdge: {
            // 1 for the one scan in which a change of an input makes all inputs 1.
            int nEdge = 0;
            for (int i = 0; i < nInputs; ++i) {
                nEdge |= m_bChanged[i];
                m_bChanged[i] = 0;
            }
            nOutput = nEdge && CombineInputs(1, 1) ? 1 : 0;
            break;
        }
        case kNandEdge: {
            // 1 for the one scan in which the AND of the inputs falls from 1 to 0.
            int nNow = 1;
            int nPrev = 1;
            for (int i = 0; i < nInputs; ++i) {
                nNow &= m_nValue[i];
                nPrev &= m_bChanged[i] ? !m_nValue[i] : m_nValue[i];
                m_bChanged[i] = 0;
            }
            nOutput = nPrev && !nNow ? 1 : 0;
            break;
        }
        default:
            break;
    }

    if (m_nType == kAndEdge || m_nType == kNandEdge) {
        SetOutput(*this, view, nOutput);
        NotifyLinkedContacts(*this, view);
    } else {
        m_nValue[kFirstOutputSlot] = nOutput;
    }
    return true;
}

void RegisterLogicBlocks() {
    RegisterBlockClass<CBlockLogic>({kAnd, kAndEdge, kNand, kNandEdge, kOr, kNor, kXor, kNot});
}

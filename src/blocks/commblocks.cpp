#include "blocks/commblocks.h"

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "platform/archive.h"

// ---- Modbus.

IMPLEMENT_SERIAL(CBlockMR, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockMW, &CBlockMR::classInfo(), 1, true)

CBlockMR::CBlockMR() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockMR::CBlockMR(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    m_nPar10 = 0;  // cycle: successive
}

void CBlockMR::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    // The tail's order differs from the declared order of the fields.
    if (ar.IsStoring()) {
        ar.WriteByte(m_bySlave);
        ar.WriteByte(m_byCommand);
        ar.WriteByte(m_byFunction);
        ar.WriteUInt16(m_wRegister);
        ar.WriteUInt16(m_wCount);
        ar.WriteUInt16(m_wData1);
        ar.WriteUInt16(m_wData2);
        ar.WriteInt32(m_nPort);
        ar.WriteByte(m_byWriteMode);
        ar.WriteInt32(m_nDataArea);
        ar.WriteUInt16(m_wDataAddress);
        ar.WriteString(m_strValue1);
        ar.WriteString(m_strValue2);
    } else {
        m_bySlave = ar.ReadByte();
        m_byCommand = ar.ReadByte();
        m_byFunction = ar.ReadByte();
        m_wRegister = ar.ReadUInt16();
        m_wCount = ar.ReadUInt16();
        m_wData1 = ar.ReadUInt16();
        m_wData2 = ar.ReadUInt16();
        m_nPort = ar.ReadInt32();
        m_byWriteMode = ar.ReadByte();
        m_nDataArea = ar.ReadInt32();
        m_wDataAddress = ar.ReadUInt16();
        m_strValue1 = ar.ReadString();
        m_strValue2 = ar.ReadString();
    }
}

bool CBlockMR::Simulate(const ViewContext& view) {
    ReadInputs(view);
    BlockSupport::SetOutput(*this, view, m_nValue[1] != 0 ? 0 : m_nValue[0]);
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockMR::CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) {
    CBlockObj::CopyParamsTo(pDest, bWithGeometry, wHardwareType);
    auto* d = dynamic_cast<CBlockMR*>(pDest);
    if (!d) return;
    d->m_bySlave = m_bySlave;
    d->m_byCommand = m_byCommand;
    d->m_byFunction = m_byFunction;
    d->m_byWriteMode = m_byWriteMode;
    d->m_nPort = m_nPort;
    d->m_wRegister = m_wRegister;
    d->m_wCount = m_wCount;
    d->m_wData1 = m_wData1;
    d->m_wData2 = m_wData2;
    d->m_wDataAddress = m_wDataAddress;
    d->m_nDataArea = m_nDataArea;
    d->m_strValue1 = m_strValue1;
    d->m_strValue2 = m_strValue2;
}

// ---- WiFi.

IMPLEMENT_SERIAL(CBlockWIFI, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockWIFIIn, &CBlockWIFI::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockWIFIOut, &CBlockWIFI::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockWIFIAI, &CBlockWIFI::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockWIFIAOut, &CBlockWIFI::classInfo(), 1, true)

CBlockWIFI::CBlockWIFI() { m_byCapability = 0x00; }

CBlockWIFI::CBlockWIFI(int nType, int nInputCount, const ViewContext* pView)
    : CBlockObj(nType, nInputCount, pView) {
    m_byCapability = 0x00;
}

void CBlockWIFI::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    for (int* p : {&m_nMode, &m_nWifiId, &m_nBlockType, &m_nBlockNumber}) {
        if (ar.IsStoring())
            ar.WriteInt32(*p);
        else
            *p = ar.ReadInt32();
    }
}

#define TAMSO_WIFI_CLASS_IMPL(ClassName)                                \
    ClassName::ClassName(int nType, const ViewContext* pView)           \
        : CBlockWIFI(nType, BlockSupport::InputCountOf(nType), pView) { \
        BlockSupport::ApplyTypeConstants(*this);                        \
    }

TAMSO_WIFI_CLASS_IMPL(CBlockWIFIIn)
TAMSO_WIFI_CLASS_IMPL(CBlockWIFIOut)
TAMSO_WIFI_CLASS_IMPL(CBlockWIFIAI)
TAMSO_WIFI_CLASS_IMPL(CBlockWIFIAOut)

#undef TAMSO_WIFI_CLASS_IMPL

// ---- UDC.

IMPLEMENT_SERIAL(CBlockUDC, &CBlockObj::classInfo(), 1, true)

CBlockUDC::CBlockUDC() { m_byCapability = BlockSupport::CapabilityOf(kType); }

CBlockUDC::CBlockUDC(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    // A new block: start and end characters off, data area and address 0,
    // one data word each way, port 0, cycle 1.
    for (int* p : {&m_nPar2, &m_nPar3, &m_nPar4, &m_nPar5, &m_nPar6, &m_nPar8, &m_nPar9, &m_nPar13, &m_nPar14,
                   &m_nPar15, &m_nPar17, &m_nPar18, &m_nPar19})
        *p = 0;
    m_nPar20 = 1;
    m_nPar21 = 1;
    m_nPar10 = 1;
}

// ---- Registration.

void RegisterCommunicationBlocks() {
    RegisterBlockClass<CBlockMR>({CBlockMR::kType});
    RegisterBlockClass<CBlockMW>({CBlockMW::kType});
    RegisterBlockBaseClass<CBlockWIFI>();
    RegisterBlockClass<CBlockWIFIIn>({CBlockWIFIIn::kType});
    RegisterBlockClass<CBlockWIFIOut>({CBlockWIFIOut::kType});
    RegisterBlockClass<CBlockWIFIAI>({CBlockWIFIAI::kType});
    RegisterBlockClass<CBlockWIFIAOut>({CBlockWIFIAOut::kType});
    RegisterBlockClass<CBlockUDC>({CBlockUDC::kType});
}

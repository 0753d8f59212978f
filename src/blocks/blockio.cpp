// Inputs, outputs, constants and flags of a function block diagram.
#include "blocks/blockio.h"

#include <QPainter>

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "platform/archive.h"
#include "platform/dc.h"

using namespace BlockSupport;

IMPLEMENT_SERIAL(CBlockIn, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockFKey, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockShift, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockLow, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockHigh, &CBlockLow::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockOut, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockOpenX, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockFlag, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAnalogIn, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAnalogOut, &CBlockObj::classInfo(), 1, true)
IMPLEMENT_SERIAL(CBlockAnalogFlag, &CBlockObj::classInfo(), 1, true)

namespace {

// Inputs and function keys: the panel shows the state (or the frequency).
void RefreshInputPanel(CBlockObj& block, const ViewContext& view, int& nLastShownValue) {
    if (block.m_nPar25 == SIM_INPUT_FREQUENCY) {
        if (block.m_nSimValue == nLastShownValue) return;
        nLastShownValue = block.m_nSimValue;
        if (view.pServices) view.pServices->UpdateInputControl(block);
        return;
    }
    if (!block.m_bChanged[kFirstOutputSlot]) return;
    if (view.pServices) view.pServices->UpdateInputControl(block);
    block.m_bChanged[kFirstOutputSlot] = 0;
}

// Entering simulation: a break button starts pressed (output 1, marked so that
// the first scan refreshes the panel); a frequency input starts at its range low.
void PrepareInput(CBlockObj& block, int& nLastShownValue) {
    if (block.m_nPar25 == SIM_INPUT_BREAK) {
        block.m_nValue[kFirstOutputSlot] = 1;
        block.m_bChanged[kFirstOutputSlot] = 1;
    } else if (block.m_nPar25 == SIM_INPUT_FREQUENCY) {
        block.m_nSimValue = block.m_nMinValue;
        nLastShownValue = block.m_nMinValue;
    }
}

// Every input takes its source's output (0 when open or missing).
void TakeSourceOutputs(CBlockObj& block, const ViewContext& view) {
    for (int i = 0; i < block.m_nInputCount && i < kFirstOutputSlot; ++i)
        block.m_nValue[i] = SourceOutput(view, block, i);
}

// The state text beside the output pin, drawn after the block itself: red
// "ON" or black "OFF", with the input voltage for the numbers of the device's
// own inputs.
void DrawInputStateText(CBlockObj& block, const ViewContext& view, DeviceContext& dc, bool bWithVoltage,
                        float fVoltage) {
    block.Draw(view, dc, 1, QColor(Qt::black));
    if (block.m_nPinKind[kFirstOutputSlot] == PIN_NONE || block.m_nOutputCount < 1) return;
    const bool bOn = block.OutputValue() == 1;
    QString strText = bOn ? QStringLiteral("ON") : QStringLiteral("OFF");
    if (bWithVoltage) strText += QString::asprintf("---%.1f v", double(fVoltage));
    const DeviceContext::FreshState fresh(dc);
    dc.SelectFont(DcFont::FixedPitch(12, 6, QString(), 0));
    dc.SetTransparent(true);
    dc.SetTextColor(bOn ? QColor(255, 0, 0) : QColor(Qt::black));
    DiagramRect rc;
    block.GetPinRect(rc, kFirstOutputSlot, 5);
    dc.TextOut(rc.left + 3, rc.bottom + 3, strText);
}

}  // namespace

bool TakeWordInput(CBlockObj& block, const ViewContext& view) {
    const int nValue = block.GetWordInput(view, 0);
    if (nValue == block.m_nWordValue) return false;
    block.m_nWordValue = nValue;
    block.m_bChanged[0] = 1;
    return true;
}

// ---- 600 input

CBlockIn::CBlockIn() { m_byCapability = CapabilityOf(kType); }

CBlockIn::CBlockIn(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

void CBlockIn::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    if (ar.IsStoring())
        ar.WriteInt32(m_nInputSetting);
    else
        m_nInputSetting = ar.ReadInt32();
}

bool CBlockIn::Simulate(const ViewContext& view) {
    RefreshInputPanel(*this, view, m_nLastShownValue);
    return true;
}

void CBlockIn::DrawStateText(const ViewContext& view, DeviceContext& dc) {
    DrawInputStateText(*this, view, dc, m_nNumber >= 100 && m_nNumber <= 355, m_fInputVoltage);
}

void CBlockIn::OnEnterSimulation(const ViewContext&) { PrepareInput(*this, m_nLastShownValue); }

// ---- 611 function key

CBlockFKey::CBlockFKey() { m_byCapability = CapabilityOf(kType); }

CBlockFKey::CBlockFKey(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockFKey::Simulate(const ViewContext& view) {
    RefreshInputPanel(*this, view, m_nLastShownValue);
    return true;
}

void CBlockFKey::OnEnterSimulation(const ViewContext&) { PrepareInput(*this, m_nLastShownValue); }

// ---- 602 shift register bit, 603 low, 604 high

CBlockShift::CBlockShift() { m_byCapability = CapabilityOf(kType); }

CBlockShift::CBlockShift(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

void CBlockShift::DrawStateText(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 1, QColor(Qt::black));
}

CBlockLow::CBlockLow() { m_byCapability = CapabilityOf(kType); }

CBlockLow::CBlockLow(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

void CBlockLow::DrawStateText(const ViewContext& view, DeviceContext& dc) {
    Draw(view, dc, 1, QColor(Qt::black));
}

CBlockHigh::CBlockHigh() = default;

CBlockHigh::CBlockHigh(int nType, const ViewContext* pView) : CBlockLow(nType, pView) {
    m_nValue[kFirstOutputSlot] = 1;
}

void CBlockHigh::OnEnterSimulation(const ViewContext&) {
    m_nValue[kFirstOutputSlot] = 1;
    m_bChanged[kFirstOutputSlot] = 1;
}

// ---- 605 output

CBlockOut::CBlockOut() { m_byCapability = CapabilityOf(kType); }

CBlockOut::CBlockOut(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
    m_nOperand = 0;
}

bool CBlockOut::Simulate(const ViewContext& view) {
    const int nInput = SourceOutput(view, *this, 0);
    m_nValue[0] = nInput;
    if (nInput != OutputValue()) {
        m_nValue[kFirstOutputSlot] = nInput;
        m_bChanged[0] = 1;
        if (view.pServices) view.pServices->UpdateOutputControl(*this);
        m_bChanged[0] = 0;
    }
    return true;
}

// ---- 606 open connector, 607 flag

CBlockOpenX::CBlockOpenX() { m_byCapability = CapabilityOf(kType); }

CBlockOpenX::CBlockOpenX(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockOpenX::Simulate(const ViewContext& view) {
    TakeSourceOutputs(*this, view);
    return true;
}

CBlockFlag::CBlockFlag() { m_byCapability = CapabilityOf(kType); }

CBlockFlag::CBlockFlag(int nType, const ViewContext* pView) : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockFlag::Simulate(const ViewContext& view) {
    TakeSourceOutputs(*this, view);
    int nOr = 0;
    for (int i = 0; i < m_nInputCount && i < kFirstOutputSlot; ++i) nOr |= m_nValue[i];
    m_nValue[kFirstOutputSlot] = nOr != 0 ? 1 : 0;
    return true;
}

// ---- 608 analog input

CBlockAnalogIn::CBlockAnalogIn() { m_byCapability = CapabilityOf(kType); }

CBlockAnalogIn::CBlockAnalogIn(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockAnalogIn::Simulate(const ViewContext& view) {
    if (m_nSimValue != m_nLastShownValue) {
        m_nLastShownValue = m_nSimValue;
        m_bChanged[kFirstOutputSlot] = 1;
        if (view.pServices) view.pServices->UpdateInputControl(*this);
        m_bChanged[kFirstOutputSlot] = 0;
    }
    return true;
}

void CBlockAnalogIn::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    CBlockObj::DrawScanState(view, dc);
    DrawValueText(view, dc);
}

void CBlockAnalogIn::DrawStateText(const ViewContext& view, DeviceContext& dc) {
    DrawInputStateText(*this, view, dc, m_nNumber >= 4000 && m_nNumber <= 4127, m_fInputVoltage);
}

void CBlockAnalogIn::DrawValueText(const ViewContext&, DeviceContext& dc) {
    QStringList lines{QString::asprintf("%-6d", m_nSimValue)};
    if (m_nWordValue >= 0) lines.append(QString::asprintf("%-6d", m_nWordValue));
    DrawValueBox(dc, *this, 3, lines);
}

void CBlockAnalogIn::OnEnterSimulation(const ViewContext&) {
    m_nSimValue = m_nMinValue;
    m_nLastShownValue = m_nMinValue;
    m_nWordValue = 0;
}

void CBlockAnalogIn::OnLeaveSimulation(const ViewContext&) {
    m_nSimValue = m_nMinValue;
    m_nWordValue = 0;
}

// ---- 609 analog output, 610 analog flag

CBlockAnalogOut::CBlockAnalogOut() { m_byCapability = CapabilityOf(kType); }

CBlockAnalogOut::CBlockAnalogOut(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockAnalogOut::Simulate(const ViewContext& view) {
    if (TakeWordInput(*this, view)) {
        if (view.pServices) view.pServices->UpdateOutputControl(*this);
        m_bChanged[0] = 0;
    }
    return true;
}

void CBlockAnalogOut::OnEnterSimulation(const ViewContext&) { m_nWordValue = 0; }

CBlockAnalogFlag::CBlockAnalogFlag() { m_byCapability = CapabilityOf(kType); }

CBlockAnalogFlag::CBlockAnalogFlag(int nType, const ViewContext* pView)
    : CBlockObj(nType, InputCountOf(nType), pView) {
    ApplyTypeConstants(*this);
}

bool CBlockAnalogFlag::Simulate(const ViewContext& view) {
    TakeWordInput(*this, view);
    return true;
}

void CBlockAnalogFlag::OnEnterSimulation(const ViewContext&) { m_nWordValue = 0; }

void RegisterIoBlocks() {
    RegisterBlockClass<CBlockIn>({600});
    RegisterBlockClass<CBlockShift>({602});
    RegisterBlockClass<CBlockLow>({603});
    RegisterBlockClass<CBlockHigh>({604});
    RegisterBlockClass<CBlockOut>({605});
    RegisterBlockClass<CBlockOpenX>({606});
    RegisterBlockClass<CBlockFlag>({607});
    RegisterBlockClass<CBlockAnalogIn>({608});
    RegisterBlockClass<CBlockAnalogOut>({609});
    RegisterBlockClass<CBlockAnalogFlag>({610});
    RegisterBlockClass<CBlockFKey>({611});
}

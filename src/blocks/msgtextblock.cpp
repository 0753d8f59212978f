#include "blocks/msgtextblock.h"

#include <QColor>
#include <stdexcept>
#include <utility>

#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/datalogblock.h"
#include "model/widget.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CBlockMSGTEXT, &CBlockObj::classInfo(), 1, true)

namespace {

void SerializeString(CArchive& ar, QString& s) {
    if (ar.IsStoring())
        ar.WriteString(s);
    else
        s = ar.ReadString();
}

// Copies of every field of `from` into `to`, which loses its own fields.
void CopyFieldArray(const std::vector<std::unique_ptr<CObject>>& from,
                    std::vector<std::unique_ptr<CObject>>& to) {
    to.clear();
    for (const auto& p : from) {
        const auto* src = dynamic_cast<const CWidget*>(p.get());
        if (!src) continue;
        auto copy = std::make_unique<CWidget>();
        src->CopyFieldsTo(copy.get());
        to.push_back(std::move(copy));
    }
}

}  // namespace

void CBlockMSGTEXT::ResetGrid(std::array<QString, kGridCells>& cells) {
    for (int r = 0; r < kGridRows; ++r)
        for (int c = 0; c < kGridColumns; ++c)
            cells[size_t(CellIndex(r, c))] = (r == 0 || c == 0) ? QStringLiteral("W") : QString();
}

CBlockMSGTEXT::CBlockMSGTEXT() {
    m_byCapability = BlockSupport::CapabilityOf(kType);
    ResetGrid(m_strCells1);
    ResetGrid(m_strCells2);
}

CBlockMSGTEXT::CBlockMSGTEXT(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    m_nPar17 = 0;   // Acknowledge off
    m_nPar16 = -1;  // no priority yet
    ResetGrid(m_strCells1);
    ResetGrid(m_strCells2);
    const CDorvaDoc* pDoc = pView ? pView->pDoc : nullptr;
    m_nCurrentSet = (pDoc && pDoc->IsNewerSeries()) ? pDoc->m_nLanguage : 0;
    m_bSet1Enabled = m_nCurrentSet == 0 ? 1 : 0;
    m_bSet2Enabled = m_nCurrentSet == 0 ? 0 : 1;
}

CBlockMSGTEXT::~CBlockMSGTEXT() = default;

std::vector<std::unique_ptr<CObject>>& CBlockMSGTEXT::FieldArray(int i) {
    return const_cast<std::vector<std::unique_ptr<CObject>>&>(std::as_const(*this).FieldArray(i));
}

const std::vector<std::unique_ptr<CObject>>& CBlockMSGTEXT::FieldArray(int i) const {
    if (i < 0 || i >= kFieldArrays) throw std::out_of_range("message-text field array index");
    return i < kLines ? m_arrFields1[size_t(i)] : m_arrFields2[size_t(i - kLines)];
}

CWidget* CBlockMSGTEXT::FieldAt(int i, size_t j) const {
    if (i < 0 || i >= kFieldArrays) return nullptr;
    const auto& arr = FieldArray(i);
    return j < arr.size() ? dynamic_cast<CWidget*>(arr[j].get()) : nullptr;
}

void CBlockMSGTEXT::AddField(int i, std::unique_ptr<CWidget> pField) {
    if (i < 0 || i >= kFieldArrays || !pField) return;
    FieldArray(i).push_back(std::move(pField));
}

void CBlockMSGTEXT::SerializeSettings(CArchive& ar) {
    int* const settings[] = {&m_nCurrentSet,    &m_bSet1Enabled,   &m_bSet2Enabled,   &m_nTickerMode1,
                             &m_nTickerMode2,   &m_bTickerLine[0], &m_bTickerLine[1], &m_bTickerLine[2],
                             &m_bTickerLine[3], &m_bTickerLine[4], &m_bTickerLine[5], &m_bTickerLine[6],
                             &m_bTickerLine[7], &m_bShowDetails};
    for (int* p : settings) {
        if (ar.IsStoring())
            ar.WriteInt32(*p);
        else
            *p = ar.ReadInt32();
    }
}

void CBlockMSGTEXT::Serialize(CArchive& ar) {
    CBlockObj::Serialize(ar);
    if (ar.IsLoading() && m_nSchema == 0) {
        // Older files: the set-1 cells of the 13-column grid, no settings.
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kOlderGridColumns; ++c)
                m_strCells1[size_t(CellIndex(r, c))] = ar.ReadString();
        return;
    }
    if (ar.IsLoading() && m_nSchema != 1)
        throw CArchiveException(CArchiveException::badSchema, "message-text block of unknown schema");
    for (int i = 0; i < kGridCells; ++i) {
        SerializeString(ar, m_strCells1[size_t(i)]);
        SerializeString(ar, m_strCells2[size_t(i)]);
    }
    SerializeSettings(ar);
}

bool CBlockMSGTEXT::Simulate(const ViewContext& view) {
    ReadInputs(view);
    const int nEnable = m_nValue[0];
    if (m_bChanged[0]) {
        if (nEnable == 1) {
            BlockSupport::SetOutput(*this, view, 1);
            if (m_nPar17 != 0 && m_nPar0 == 0) m_nPar0 = 1;
        } else {
            BlockSupport::SetOutput(*this, view, m_bAckPending != 0 ? 1 : 0);
        }
    } else if (m_bAckPending == 0) {
        BlockSupport::SetOutput(*this, view, nEnable);
    }
    BlockSupport::NotifyLinkedContacts(*this, view);
    return true;
}

void CBlockMSGTEXT::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    if (view.pServices)
        view.pServices->ShowMessageTextsDisplay();
    else
        Simulate(view);
    if (pDc) DrawScanState(view, *pDc);
}

void CBlockMSGTEXT::CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) {
    CBlockObj::CopyParamsTo(pDest, bWithGeometry, wHardwareType);
    auto* d = dynamic_cast<CBlockMSGTEXT*>(pDest);
    if (!d || d == this) return;
    for (int i = 0; i < kLines; ++i) CopyFieldArray(m_arrFields1[size_t(i)], d->m_arrFields1[size_t(i)]);
    if ((wHardwareType >> 8) >= 0x51) {
        for (int i = 0; i < kLines; ++i) CopyFieldArray(m_arrFields2[size_t(i)], d->m_arrFields2[size_t(i)]);
        d->m_strCells1 = m_strCells1;
        d->m_strCells2 = m_strCells2;
        d->m_nCurrentSet = m_nCurrentSet;
        d->m_bSet1Enabled = m_bSet1Enabled;
        d->m_bSet2Enabled = m_bSet2Enabled;
        d->m_nTickerMode1 = m_nTickerMode1;
        d->m_nTickerMode2 = m_nTickerMode2;
        d->m_bTickerLine = m_bTickerLine;
        d->m_bShowDetails = m_bShowDetails;
    } else {
        for (int r = 0; r < kGridRows; ++r)
            for (int c = 0; c < kOlderGridColumns; ++c)
                d->m_strCells1[size_t(CellIndex(r, c))] = m_strCells1[size_t(CellIndex(r, c))];
    }
}

void CBlockMSGTEXT::OnEnterSimulation(const ViewContext&) { m_dCurrent = 0.0; }

void CBlockMSGTEXT::OnLeaveSimulation(const ViewContext&) { m_nPar0 = 0; }

// ---- Registration.

void RegisterMessageTextDataLogBlocks() {
    RegisterBlockClass<CBlockMSGTEXT>({CBlockMSGTEXT::kType});
    RegisterBlockClass<CBlockDataLog>({CBlockDataLog::kType});
    RegisterWidgetClass();
}

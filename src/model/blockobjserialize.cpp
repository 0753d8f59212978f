// The block record that every block class writes first, and its tail.
#include "model/blockobj.h"
#include "model/diagramlimits.h"
#include "platform/archive.h"

namespace {

static_assert(sizeof(int) == sizeof(int32_t), "the record's ints are 32-bit");

void WriteInts(CArchive& ar, const std::array<int, kPinSlots>& values) {
    ar.WriteInt32s(values.data(), values.size());
}

void ReadInts(CArchive& ar, std::array<int, kPinSlots>& values) {
    ar.ReadInt32s(values.data(), values.size());
}

// Fields stored one after another as 32-bit values.
void WriteFields(CArchive& ar, std::initializer_list<int> values) {
    ar.WriteInt32s(values.begin(), values.size());
}

template <size_t N>
void ReadFields(CArchive& ar, int* const (&fields)[N]) {
    int32_t values[N];
    ar.ReadInt32s(values, N);
    for (size_t i = 0; i < N; ++i) *fields[i] = values[i];
}

// A record whose pin counts would index past the twenty slots is not a block
// this program wrote.
void CheckPinCounts(int nInputs, int nOutputs) {
    if (nInputs < 0 || nInputs > kFirstOutputSlot || nOutputs < 0 || nOutputs > kPinSlots - kFirstOutputSlot)
        throw CArchiveException(CArchiveException::badIndex, "block record with impossible pin counts");
}

}  // namespace

void CBlockObj::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        // Stored reference numbers follow the resolved blocks.
        for (size_t k = 0; k < m_pRefBlock.size(); ++k)
            m_nRefNumber[k] = m_pRefBlock[k] ? m_pRefBlock[k]->m_nNumber : -1;

        WriteFields(ar, {m_nType, m_ptPos.x(), m_ptPos.y(), m_ptOrigPos.x(), m_ptOrigPos.y(), m_nWidth,
                         m_nHeight, m_nNumber});
        ar.WriteUInt16(uint16_t(m_bShowComment));
        WriteInts(ar, m_nSource);
        ar.WriteString(m_strLabel);
        ar.WriteInt32(m_nOperand);
        ar.WriteString(m_strName);
        ar.WriteUInt16(m_nRecordSize);
        ar.WriteString(m_strComment);
        ar.WriteUInt16(uint16_t(m_nLadderState));
        WriteFields(
            ar, {m_nInputCount, m_nOutputCount,  m_nReserved1, m_nReserved2,    m_nPar2,      m_nPar0,
                 m_nPar1,       m_nPar8,         m_nPar9,      m_nPar10,        m_nPar11,     m_bUseRef[0],
                 m_nPar13,      m_nPar14,        m_nPar15,     m_nPar16,        m_nPar17,     m_nPar18,
                 m_nPar19,      m_nPar20,        m_nPar21,     m_nPar22,        m_nPar24,     m_nPar25,
                 m_nPar26,      m_nRefNumber[0], m_bUseRef[1], m_nRefNumber[1], m_nSlotCount, m_nSimMode,
                 m_nSimValue,   m_nMinValue,     m_nMaxValue});
        WriteInts(ar, m_bInvert);
        WriteInts(ar, m_nPinKind);

        // Every block class after the base writes the tail; the base record ends here.
        if (GetRuntimeClass()->m_wSchema < 1) return;
        WriteFields(ar, {m_nPar12, m_nPar3, m_nPar6, m_nPar5, m_nPar4});
        ar.WriteString(m_strExtra);
        WriteFields(ar, {m_nPar7, m_bUseRef[2], m_nRefNumber[2], m_bUseRef[3], m_nRefNumber[3], m_nPar23});
        ar.WriteDouble(m_dExtra);
        return;
    }

    int x = 0, y = 0, ox = 0, oy = 0;
    ReadFields(ar, {&m_nType, &x, &y, &ox, &oy, &m_nWidth, &m_nHeight, &m_nNumber});
    m_ptPos = QPoint(x, y);
    m_ptOrigPos = QPoint(ox, oy);
    if (!IsDiagramPlacement(m_ptPos, m_ptOrigPos, QSize(m_nWidth, m_nHeight)))
        throw CArchiveException(CArchiveException::badIndex, "block placed outside any diagram");
    m_bShowComment = ar.ReadUInt16();
    ReadInts(ar, m_nSource);
    m_strLabel = ar.ReadString();
    m_nOperand = ar.ReadInt32();
    m_strName = ar.ReadString();
    m_nRecordSize = ar.ReadUInt16();
    m_strComment = ar.ReadString();
    m_nLadderState = ar.ReadUInt16();
    ReadFields(ar, {&m_nInputCount, &m_nOutputCount});
    CheckPinCounts(m_nInputCount, m_nOutputCount);
    ReadFields(ar,
               {&m_nReserved1, &m_nReserved2,    &m_nPar2,      &m_nPar0,      &m_nPar1,     &m_nPar8,
                &m_nPar9,      &m_nPar10,        &m_nPar11,     &m_bUseRef[0], &m_nPar13,    &m_nPar14,
                &m_nPar15,     &m_nPar16,        &m_nPar17,     &m_nPar18,     &m_nPar19,    &m_nPar20,
                &m_nPar21,     &m_nPar22,        &m_nPar24,     &m_nPar25,     &m_nPar26,    &m_nRefNumber[0],
                &m_bUseRef[1], &m_nRefNumber[1], &m_nSlotCount, &m_nSimMode,   &m_nSimValue, &m_nMinValue,
                &m_nMaxValue});
    ReadInts(ar, m_bInvert);
    ReadInts(ar, m_nPinKind);

    // The archive hands the stored schema out once per object; subclass
    // loaders read it from m_nSchema.
    const uint32_t schema = ar.GetObjectSchema();
    if (schema > 1) throw CArchiveException(CArchiveException::badSchema, "block record of unknown schema");
    m_nSchema = int(schema);
    if (m_nSchema == 0) return;
    ReadFields(ar, {&m_nPar12, &m_nPar3, &m_nPar6, &m_nPar5, &m_nPar4});
    m_strExtra = ar.ReadString();
    ReadFields(ar, {&m_nPar7, &m_bUseRef[2], &m_nRefNumber[2], &m_bUseRef[3], &m_nRefNumber[3], &m_nPar23});
    m_dExtra = ar.ReadDouble();
}

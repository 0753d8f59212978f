// The block record that every block class writes first, and its tail.
#include "model/blockobj.h"
#include "platform/archive.h"

namespace {

void WriteInts(CArchive& ar, const std::array<int, kPinSlots>& values) {
    for (int v : values) ar.WriteInt32(v);
}

void ReadInts(CArchive& ar, std::array<int, kPinSlots>& values) {
    for (int& v : values) v = ar.ReadInt32();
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

        ar.WriteInt32(m_nType);
        ar.WriteInt32(m_ptPos.x());
        ar.WriteInt32(m_ptPos.y());
        ar.WriteInt32(m_ptOrigPos.x());
        ar.WriteInt32(m_ptOrigPos.y());
        ar.WriteInt32(m_nWidth);
        ar.WriteInt32(m_nHeight);
        ar.WriteInt32(m_nNumber);
        ar.WriteUInt16(uint16_t(m_bShowComment));
        WriteInts(ar, m_nSource);
        ar.WriteString(m_strLabel);
        ar.WriteInt32(m_nOperand);
        ar.WriteString(m_strName);
        ar.WriteUInt16(m_nRecordSize);
        ar.WriteString(m_strComment);
        ar.WriteUInt16(uint16_t(m_nLadderState));
        ar.WriteInt32(m_nInputCount);
        ar.WriteInt32(m_nOutputCount);
        ar.WriteInt32(m_nReserved1);
        ar.WriteInt32(m_nReserved2);
        for (int v : {m_nPar2, m_nPar0, m_nPar1, m_nPar8, m_nPar9, m_nPar10, m_nPar11}) ar.WriteInt32(v);
        ar.WriteInt32(m_bUseRef[0]);
        for (int v : {m_nPar13, m_nPar14, m_nPar15, m_nPar16, m_nPar17, m_nPar18, m_nPar19, m_nPar20,
                      m_nPar21, m_nPar22, m_nPar24, m_nPar25, m_nPar26})
            ar.WriteInt32(v);
        ar.WriteInt32(m_nRefNumber[0]);
        ar.WriteInt32(m_bUseRef[1]);
        ar.WriteInt32(m_nRefNumber[1]);
        ar.WriteInt32(m_nSlotCount);
        for (int v : {m_nSimMode, m_nSimValue, m_nMinValue, m_nMaxValue}) ar.WriteInt32(v);
        WriteInts(ar, m_bInvert);
        WriteInts(ar, m_nPinKind);

        // Every block class after the base writes the tail; the base record ends here.
        if (GetRuntimeClass()->m_wSchema < 1) return;
        for (int v : {m_nPar12, m_nPar3, m_nPar6, m_nPar5, m_nPar4}) ar.WriteInt32(v);
        ar.WriteString(m_strExtra);
        ar.WriteInt32(m_nPar7);
        ar.WriteInt32(m_bUseRef[2]);
        ar.WriteInt32(m_nRefNumber[2]);
        ar.WriteInt32(m_bUseRef[3]);
        ar.WriteInt32(m_nRefNumber[3]);
        ar.WriteInt32(m_nPar23);
        ar.WriteDouble(m_dExtra);
        return;
    }

    m_nType = ar.ReadInt32();
    m_ptPos.rx() = ar.ReadInt32();
    m_ptPos.ry() = ar.ReadInt32();
    m_ptOrigPos.rx() = ar.ReadInt32();
    m_ptOrigPos.ry() = ar.ReadInt32();
    m_nWidth = ar.ReadInt32();
    m_nHeight = ar.ReadInt32();
    m_nNumber = ar.ReadInt32();
    m_bShowComment = ar.ReadUInt16();
    ReadInts(ar, m_nSource);
    m_strLabel = ar.ReadString();
    m_nOperand = ar.ReadInt32();
    m_strName = ar.ReadString();
    m_nRecordSize = ar.ReadUInt16();
    m_strComment = ar.ReadString();
    m_nLadderState = ar.ReadUInt16();
    m_nInputCount = ar.ReadInt32();
    m_nOutputCount = ar.ReadInt32();
    CheckPinCounts(m_nInputCount, m_nOutputCount);
    m_nReserved1 = ar.ReadInt32();
    m_nReserved2 = ar.ReadInt32();
    for (int* p : {&m_nPar2, &m_nPar0, &m_nPar1, &m_nPar8, &m_nPar9, &m_nPar10, &m_nPar11})
        *p = ar.ReadInt32();
    m_bUseRef[0] = ar.ReadInt32();
    for (int* p : {&m_nPar13, &m_nPar14, &m_nPar15, &m_nPar16, &m_nPar17, &m_nPar18, &m_nPar19, &m_nPar20,
                   &m_nPar21, &m_nPar22, &m_nPar24, &m_nPar25, &m_nPar26})
        *p = ar.ReadInt32();
    m_nRefNumber[0] = ar.ReadInt32();
    m_bUseRef[1] = ar.ReadInt32();
    m_nRefNumber[1] = ar.ReadInt32();
    m_nSlotCount = ar.ReadInt32();
    for (int* p : {&m_nSimMode, &m_nSimValue, &m_nMinValue, &m_nMaxValue}) *p = ar.ReadInt32();
    ReadInts(ar, m_bInvert);
    ReadInts(ar, m_nPinKind);

    // The archive hands the stored schema out once per object; subclass
    // loaders read it from m_nSchema.
    const uint32_t schema = ar.GetObjectSchema();
    if (schema > 1) throw CArchiveException(CArchiveException::badSchema, "block record of unknown schema");
    m_nSchema = int(schema);
    if (m_nSchema == 0) return;
    for (int* p : {&m_nPar12, &m_nPar3, &m_nPar6, &m_nPar5, &m_nPar4}) *p = ar.ReadInt32();
    m_strExtra = ar.ReadString();
    m_nPar7 = ar.ReadInt32();
    m_bUseRef[2] = ar.ReadInt32();
    m_nRefNumber[2] = ar.ReadInt32();
    m_bUseRef[3] = ar.ReadInt32();
    m_nRefNumber[3] = ar.ReadInt32();
    m_nPar23 = ar.ReadInt32();
    m_dExtra = ar.ReadDouble();
}

#pragma once

#include <cstdint>

#include "image/dorvacorerule.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"

// Writes the items of one block record, little-endian, into the record's
// place in section J. Every write is checked against the end of that place:
// a writer that would pass it writes nothing more and marks the record as
// overflowed, so a wrong record size can never reach the next record or
// beyond the code area.
class RecordEmitter {
public:
    RecordEmitter(CDorvaCoreRule& rule, CDorvaDoc& doc, CBlockObj& block, uint8_t* pBegin, uint8_t* pEnd)
        : m_rule(rule), m_doc(doc), m_block(block), m_p(pBegin), m_pEnd(pEnd) {}

    // One byte (the low byte of the value), a 16-bit word, a 32-bit value, n
    // zero bytes. The values are 64-bit so that writers compute them from
    // stored words of any size without overflow; only the low bytes are kept,
    // as the device's 32-bit arithmetic keeps them.
    void B(int64_t nValue);
    void W(int64_t nValue);
    void D(int64_t nValue);
    void Z(int nBytes);
    // The operand word of input slot nSlot.
    void Input(int nSlot);
    // The block's own number - 9000.
    void Id() { W(int64_t(m_block.m_nNumber) - CDorvaCoreRule::kFirstBlockNumber); }
    // G: the gain x 100, truncated; X4: m_dExtra x 100, truncated, as 32 bits.
    void Gain(double dGain) { W(TruncateHundredths(dGain)); }
    void Extra4() { D(TruncateHundredths(m_block.m_dExtra)); }
    // The value x 100 truncated toward zero; a value beyond the 32-bit range
    // (possible in a damaged file) is limited to it, NaN gives 0.
    static int TruncateHundredths(double dValue);

    // Rk(x): the number - 9000 of the block of parameter reference k (1..4)
    // when that reference is in use, else nOwn.
    int64_t Ref(int k, int64_t nOwn) const;
    // The number of the block that reference k (1..4) points to, -1 for none.
    int RefNumber(int k) const;
    // The time word of time parameter k (1..4) of a time function or the PWM.
    int TimeWord(int k) const;
    // The operand word of the analog element chosen by nSelector (0 AM, 1 AQ,
    // 2 AI) with the index (area in bits 15..12, index in 9..0), stored low
    // byte first like every word; 0xFFFF when the index lies outside the map.
    static int AnalogElementWord(int nSelector, int nIndex);

    bool Newer() const { return m_doc.IsNewerSeries(); }
    bool Overflowed() const { return m_bOverflow; }
    int Slot(int nSlot) const { return m_block.m_nSource[size_t(nSlot)]; }

    CDorvaCoreRule& m_rule;
    CDorvaDoc& m_doc;
    CBlockObj& m_block;

private:
    bool Room(int nBytes);

    uint8_t* m_p;
    uint8_t* m_pEnd;
    bool m_bOverflow = false;
};

// The record writer of the block's class, after bytes 0 and 1.
void WriteBlockRecord(RecordEmitter& out);

// Writers of the families (blockrecords*.cpp).
void WriteLogicRecord(RecordEmitter& out);         // family 1
void WriteTimeFunctionRecord(RecordEmitter& out);  // family 2: 400-409
void WriteClockRecord(RecordEmitter& out);         // family 3: 410-413
void WriteCounterRecord(RecordEmitter& out);       // family 4: 800-802
void WriteAnalogRecord(RecordEmitter& out);        // family 5
void WriteRelayCommRecord(RecordEmitter& out);     // family 6
void WriteWordMathRecord(RecordEmitter& out);      // family 7
void WriteOwnLayoutRecord(RecordEmitter& out);     // family 8: 848, 855, 879

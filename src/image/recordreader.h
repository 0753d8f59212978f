#pragma once

#include <cstdint>

#include "image/dorvacorerule.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"

class IImageReaderView;

// Reads the items of one uploaded block record into the block made for it:
// the counterpart of RecordEmitter. Every read is checked against the end of
// the record; past it a read gives 0xFF bytes (the pre-fill of an unwritten
// byte) and marks the record as overrun, so a wrong size never reads beyond
// the record or the uploaded code.
class RecordReader {
public:
    RecordReader(CDorvaCoreRule& rule, IImageReaderView& view, CDorvaDoc& doc, CBlockObj& block,
                 const uint8_t* pBegin, const uint8_t* pEnd, uint8_t byModifier)
        : m_rule(rule),
          m_view(view),
          m_doc(doc),
          m_block(block),
          m_p(pBegin),
          m_pEnd(pEnd),
          m_byModifier(byModifier) {}

    // One byte, a 16-bit word (unsigned and signed), a 32-bit value (unsigned
    // and signed), the 24-bit value of a 32-bit item, n skipped bytes.
    int B();
    int W();
    int S() { return int16_t(W()); }
    uint32_t D();
    int32_t SD() { return int32_t(D()); }
    int D24() { return int(D() & 0xFFFFFF); }
    void Skip(int nBytes);
    // The operand item of input slot nSlot: its source, inversion and first linked input.
    void Input(int nSlot);
    // The parameter of reference k (1..4): with the reference in use its
    // block number (word + 9000) and true; false otherwise.
    bool Ref(int k, int nWord);

    // The modifier bits: 7 retentive, 6 protection off (inverted), 5..2 the
    // references in use 1..4 (bits 5 and 4 exchanged for the stepping and
    // pulse blocks 849-852, bit 5 alone for the memory block).
    void DecodeModifier(bool bRetentive, bool bProtection, int nReferences);
    int Modifier() const { return m_byModifier; }

    // The value of a stored number of hundredths, as the gain, factor and
    // fixed values hold it: the double that the builder's truncation of
    // value x 100 turns back into the same number.
    static double FromHundredths(int64_t nHundredths);

    bool Newer() const { return m_doc.IsNewerSeries(); }
    bool Overrun() const { return m_bOverrun; }
    int Slot(int nSlot) const { return m_block.m_nSource[size_t(nSlot)]; }

    CDorvaCoreRule& m_rule;
    IImageReaderView& m_view;
    CDorvaDoc& m_doc;
    CBlockObj& m_block;

private:
    bool Room(int nBytes);

    const uint8_t* m_p;
    const uint8_t* m_pEnd;
    uint8_t m_byModifier;
    bool m_bOverrun = false;
};

// The record reader of the block's class, after bytes 0 and 1.
void ReadBlockRecord(RecordReader& in);

// Readers of the families, beside their writers.
void ReadLogicRecord(RecordReader& in);         // family 1
void ReadTimeFunctionRecord(RecordReader& in);  // family 2: 400-409
void ReadClockRecord(RecordReader& in);         // family 3: 410-413
void ReadCounterRecord(RecordReader& in);       // family 4: 800-802
void ReadAnalogRecord(RecordReader& in);        // family 5
void ReadRelayCommRecord(RecordReader& in);     // family 6
void ReadWordMathRecord(RecordReader& in);      // family 7
void ReadOwnLayoutRecord(RecordReader& in);     // family 8: 848, 855, 879

// Decodes a time word into time parameter n (1..4) of a time function or the
// PWM; nBase and nMark carry the base and mark of the previous word of the
// record (a word whose two top bits are 0 takes them over).
void DecodeTimeWord(CBlockObj& block, int n, int nWord, int& nBase, int& nMark);

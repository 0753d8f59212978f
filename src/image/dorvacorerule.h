#pragma once

#include <QDateTime>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "image/imagereaderindex.h"
#include "image/imagerebuildoutcome.h"
#include "image/msgtextrecordtables.h"
#include "model/connectorlines.h"
#include "model/dorvadoc.h"

class CBlockObj;
class CBlockDataLog;
class CBlockMSGTEXT;
class IImageReaderView;
class RecordEmitter;

// Why a compile step failed; the download turns it into its message.
enum class ImageFailure {
    None,
    BlockNumberOutOfRange,  // a function block numbered outside 9000..10024
    NoCompileRule,          // a type code that has no record in the image
    CodeAreaExceeded,       // a record would end beyond the block code area
    RecordSizeMismatch,     // a record's layout is longer than its stored size
    TooManyNamedBlocks,     // more names than regions "A" and "B" hold
    OperandOutOfRange,      // an element whose operand lies outside its region
};

// Builds the device program image of one transfer and owns its buffers:
// section 0 (the 10240-byte settings image), section J (the block code), their
// byte-swapped wire copies and the message-text records. Made on the caller's
// stack for one download, upload or clear; one build at a time.
class CDorvaCoreRule {
public:
    // Allocation modes (exactly one is given).
    enum AllocMode : int { ALLOC_DOWNLOAD = 1, ALLOC_UPLOAD = 2, ALLOC_CLEAR = 4 };
    static constexpr int kMsgTextRecordBytes = MsgTextLayout::kRecordBytes;
    // Regions "A" (2 bytes each) and "B" (8 bytes each) hold this many names.
    static constexpr int kMaxNamedBlocks = 256;
    static constexpr int kNameBytes = 8;
    static constexpr int kFirstBlockNumber = kFirstFunctionBlock;
    static constexpr int kLastBlockNumber = 10024;
    // The function blocks an operand's 10-bit index names; a block beyond
    // them would be read as another.
    static constexpr int kMaxFunctionBlocks = 1024;

    // Empty builder; fills the display character maps.
    CDorvaCoreRule();
    ~CDorvaCoreRule();
    CDorvaCoreRule(const CDorvaCoreRule&) = delete;
    CDorvaCoreRule& operator=(const CDorvaCoreRule&) = delete;

    // ---- Buffers.

    // Allocates and pre-fills the buffers for a download (code size from the
    // document's blocks), an upload (code size set by the caller) or a clear
    // (one 0x2180-byte wire buffer of 0xFF). Throws std::bad_alloc, and
    // std::invalid_argument for an upload whose announced code size lies
    // outside 0..0x6000.
    void AllocBuffers(int nMode, int nMsgTextCount);
    // Fills nSize bytes with byFill; a download's section 0 then gets the
    // zero regions "LC", "C" (every sixteenth byte kept at byFill) and "PW".
    void FillBuffer(int nMode, uint8_t* pBuffer, int nSection, uint8_t byFill, int nSize);
    // First byte of the named region in its section buffer; null for a name
    // that is not in the table or a section that is not allocated.
    uint8_t* GetRegion(const char16_t* pszName);

    // ---- Compiling.

    // One diagram object: a function block's record, an output element's
    // source word or an input's setting byte. Above 0 on success; 0 or -1 on
    // failure, with the reason in m_failure.
    int CompileObject(CBlockObj& obj, CDorvaDoc& doc);
    // A function block: its name, its message text, then its record at the
    // running code offset. 1 on success, 0 on failure.
    int CompileBlock(CBlockObj& block, CDorvaDoc& doc);
    // The record sizes of 411, 812 and 814 for the document's generation.
    static void SetHardwareCodeSize(CBlockObj& block, const CDorvaDoc& doc);
    // Bytes 0 and 1 of the record at the current record offset, then the
    // record writer of the block's class. 1, or 0 when the record does not
    // fit into its place or the code area.
    int EmitBlockCode(CBlockObj& block, CDorvaDoc& doc);
    // The document-wide regions "K", "L", "PS" and "LC" bytes 0..1.
    void WriteHeaderRegions(CDorvaDoc& doc);
    // "CM", "PR", "RD", "ID", "HT", "LT", "M1".."V2", and on the newer
    // generation "C", "KV", "QT", "FV", "RV" and "DL".
    void WriteSettingsRegions();
    // One output element's source operand into "E", "F", "G1", "G2" or "H".
    int WriteOutputSource(CBlockObj& element, CDorvaDoc& doc);
    // One input element's setting byte in "PW".
    int CompileInputElement(CBlockObj& element);
    // The data-log block into region "DL" (pRegion points at its start).
    void WriteDataLogRegion(const CBlockDataLog& block, CDorvaDoc& doc, uint8_t* pRegion);

    // The message texts of a message-text block: the older generation's slot
    // in region "C", the newer generation's 1280-byte record (cell pass, then
    // the field pass of each set). Called by CompileBlock before the running
    // message-text index is stored in the block.
    void WriteMessageTextRegion(CBlockMSGTEXT& block, uint8_t* pRegionC);
    void WriteMessageTexts(CBlockMSGTEXT& block);
    void WriteMessageTextFields(CBlockMSGTEXT& block, int nSet);

    // ---- Operand words.

    // ORs the source's area and index into wOut (and bit 10 when inverted);
    // returns it. A source that cannot feed an input gives 0xFFFF.
    static uint16_t EncodeOperand(uint16_t& wOut, const CBlockObj* pSource, bool bInverted);
    // A function block's (operation code << 8) | modifier byte; an element's
    // operand map value (exchanged bytes). Leaves wOut unchanged for a type
    // without an entry. Returns wOut.
    static uint16_t GetBlockOpcode(uint16_t& wOut, const CBlockObj& obj);
    // The operand word of input slot nSlot of the block, connectors resolved;
    // FF FF or 00 F4 for an open input.
    uint16_t InputOperandWord(const CBlockObj& block, int nSlot, CDorvaDoc& doc);
    // The object that really feeds a source number: a connector is replaced
    // by the object that feeds its partner. Null for an open source.
    CBlockObj* ResolveSource(int nNumber, CDorvaDoc& doc);

    // ---- Reading an uploaded image (upload mode, after BuildOperandMaps).
    // Objects keep the numbers the image gives them and are appended to the
    // document without its numbering and limits; every count, index and
    // record size is checked against its region or the uploaded code.

    // The device settings regions into the document's fields; recreates the
    // data-log block. Runs before RebuildDocument.
    void ReadSettingsRegions(IImageReaderView& view);
    // The diagram: output elements and their sources, the block records,
    // program name and password, input settings, message-text fields,
    // parameter references, the layout and the connection lines (without an
    // undo snapshot per line). The outcome says whether the program was
    // rebuilt completely.
    ImageRebuildOutcome RebuildDocument(IImageReaderView& view);
    // The reading part of RebuildDocument: the output regions, the block
    // code, program name and password. Function blocks are made as they are
    // read; the elements (inputs, outputs, flags ...) stay compact records
    // until BuildElementObjects, as a full region names a thousand of them.
    // False when there is no document or settings image, or when the block
    // code stopped at a bad record (the reason in m_outcome).
    bool ReadDiagramObjects(IImageReaderView& view);
    // Makes the recorded elements through the view and puts them into the
    // document where they were read, among the blocks; the list of sinks
    // then holds every sink object in ascending number.
    void BuildElementObjects(IImageReaderView& view);
    // Output region nRegion (4 E, 5 F, 6 G1, 7 G2, 8 H of the region table).
    int ReadOutputRegion(int nRegion);
    // Region 10 (K, program name) or 11 (L, password).
    int ReadTextRegion(int nRegion);
    // Region "PW" into the input elements.
    int ReadInputSettings();
    // The element an operand word names into obj's slot: its type code, or -1
    // (nothing written) for a function block, an area above 11 or an index
    // beyond the area's operand map.
    int DecodeOperand(uint16_t wOperand, CBlockObj& obj, int nSlot);
    // An input operand of slot nSlot: negation, the source element (recorded
    // when missing) and the first linked input.
    void DecodeInputOperand(uint8_t byHigh, int nSlot, CBlockObj& obj, uint16_t wOperand);
    // Region "DL": the data-log block with its trigger and items.
    void ReadDataLogRegion(IImageReaderView& view, const uint8_t* pRegion);
    // Section J: one block per record. 1 when the walk reached the end of the
    // code (or an FF FF word), 0 when it stopped at a bad record (the reason
    // in m_outcome).
    int ReadBlockCode(IImageReaderView& view);
    // The name of block index n from regions "A" and "B".
    void RestoreBlockName(CBlockObj& block, int nIndex);
    // The block pointers of the parameter references and data-log items.
    void ResolveParameterReferences();
    // Columns and rows from the sinks to their sources; positions, pages and scroll sizes.
    void LayoutDiagram(IImageReaderView& view);
    void PlaceSources(CBlockObj& sink, int& nMaxColumn, int& nRows, int nSlot);
    // One line per used input, from the sinks back to their sources, then
    // connector pairs where lines cross blocks.
    int ConnectDiagram(IImageReaderView& view);
    void ConnectInput(IImageReaderView& view, CBlockObj& obj, int nSlot);
    // One line from the slot's source; false when the view refuses it both ways.
    bool DrawInputLine(IImageReaderView& view, CBlockObj& obj, int nSlot, CBlockObj& source);
    // The walk of ConnectDiagram, the given inputs drawn first.
    void WireInputs(IImageReaderView& view, const std::vector<std::pair<CBlockObj*, int>>& first);
    // Every input the records gave a source reads it through its line, or
    // through the line and the pair that stand for it; those that do not
    // join the refused connections of the outcome.
    void CheckInputsWired();
    // The texts of the n-th message-text record (counted from 1): region "C"
    // on the older generation, the uploaded records on the newer one.
    int ReadOldMessageText(CBlockMSGTEXT& block, int n);
    int ReadMessageTextCells(CBlockMSGTEXT& block, int n);
    // Completes the fields whose block came after their text in the code.
    void LinkMessageTextFields();

    // The block type of a record's operation code and modifier byte (only
    // the gates keep their modifier in the key); empty when none.
    static std::optional<int> TypeOfRecord(uint8_t byOpcode, uint8_t byModifier);
    // An object the reader made (or found in the document), by number; null
    // for an element that is still a record.
    CBlockObj* FindRebuilt(int nNumber) const;
    // Appends an object to the document and indexes it.
    CBlockObj* AppendRebuilt(std::unique_ptr<CBlockObj> pObj);
    // Lists the object among the sinks, in ascending number (equal numbers in
    // insertion order).
    void InsertObjectByNumber(CBlockObj& obj);

    // ---- Bits of one byte.
    static void SetByteBit(uint8_t* pByte, int n) { *pByte = uint8_t(*pByte | (1u << n)); }
    static void ClearByteBit(uint8_t* pByte, int n) { *pByte = uint8_t(*pByte & ~(1u << n)); }
    static int TestByteBit(uint8_t byValue, int n) { return (byValue >> n) & 1; }

    // ---- Fields.

    CDorvaDoc* m_pDoc = nullptr;                     // set by the caller right after construction
    std::array<std::vector<uint8_t>, 2> m_pSection;  // [0] settings image, [1] block code J
    std::array<std::vector<uint8_t>, 2> m_pWire;     // wire copies; clear mode uses [0] alone
    int m_nCodeSize = 0;                             // bytes of J; 0x2180 in clear mode
    std::vector<uint8_t> m_pMsgText;                 // message-text records, 1280 bytes each
    std::vector<uint8_t> m_pMsgTextWire;             // their wire copy
    int m_nMsgTextBytes = 0;                         // upload: announced by the device
    int m_nNamedBlocks = 0;                          // names written into "A" and "B"
    int m_nFilterCount = 0;                          // analog filters compiled so far
    std::vector<CBlockObj*> m_listObjects;           // upload: the sinks by number, not owned

    // Build state that lives for one build: the running message-text index,
    // the older generation's message-text offset in "C", the running code
    // offset and the current record's offset.
    int m_nMsgTextIndex = 0;
    int m_nOlderMsgTextOffset = 0;
    int m_nCodeOffset = 0;
    int m_nRecordOffset = 0;
    // The download's capability counters of the function blocks: masks with
    // bit 2, bit 1 and bit 0 set (region "RV").
    std::array<int, 3> m_nCapabilityCount{};
    // Time stamp of region "ID"; the local time when not set.
    std::optional<QDateTime> m_timeStamp;
    // Reason of the last failure.
    ImageFailure m_failure = ImageFailure::None;
    // Outcome of the last rebuild.
    ImageRebuildOutcome m_outcome;

private:
    int m_nMode = 0;
    // Download: the first line into each connector of the document being
    // compiled, gathered when a connector first feeds an input.
    const CDorvaDoc* m_pConnectorLinesDoc = nullptr;
    ConnectorLines m_mapLineIntoConnector;
    // Upload: the objects of the rebuilt document by number (first wins), and
    // the inputs the wiring has entered.
    // An element read but not yet made: what the reader writes into it, and
    // how many document objects stand before it.
    struct ElementRecord {
        int nType;
        int nNumber;
        int nOperand;
        std::optional<int> nSink{};    // the output slot's source: the sink it feeds
        std::optional<int> nSource{};  // input slot 0's source
        bool bLinkFirstInput = false;  // input slot 0 becomes the first linked input
        size_t nObjectsBefore = 0;
        CBlockObj* pObj = nullptr;  // once made
    };
    // An entry of the sinks by number: an object or an element record.
    struct SinkEntry {
        int nNumber;
        RebuiltIndex::Entry what;
    };
    RebuiltIndex m_rebuilt;
    std::vector<ElementRecord> m_elements;
    size_t m_nElementsMade = 0;      // records before this one are objects
    std::vector<SinkEntry> m_sinks;  // in reading order; sorted when built
    // Each input the wiring met, with the number of its source.
    CPointerMap<std::pair<const CBlockObj*, int>, int> m_mapConnected;
    // The lines at the block whose input the wiring connects, its room kept
    // for the next input: the wiring asks at every input of the diagram.
    std::vector<CConnectLineObj*> m_linesAtBlock;

    // Forgets the objects and records of an earlier rebuild.
    void ResetRebuilt();
    // The record of a new element, indexed by its number.
    int RecordElement(int nType, int nNumber, int nOperand);
    // Lists a sink.
    void InsertSink(int nNumber, RebuiltIndex::Entry what) { m_sinks.push_back({nNumber, what}); }
    // The missing source element of a sink: recorded and listed.
    void MakeSourceElement(int nSinkNumber, int nNumber, int nType);
    // The element an operand word names: its type code and number, or -1.
    static int DecodeOperandSource(uint16_t wOperand, int& nNumber);

    // The first line of the document's list into the connector (a Male or a Female); null when none.
    const CConnectLineObj* LineIntoConnector(const CBlockObj* pConnector, const CDorvaDoc& doc);
    // Record of the running message-text index; null when none was allocated for it.
    uint8_t* MessageTextRecord();
    bool WriteBlockName(const CBlockObj& block, bool bNewer);
    int Fail(ImageFailure failure, int nResult) {
        m_failure = failure;
        return nResult;
    }
};

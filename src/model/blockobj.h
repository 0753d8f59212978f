#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "model/diagramrect.h"
#include "model/viewcontext.h"
#include "platform/datetime.h"
#include "platform/object.h"
#include "platform/runtimeclass.h"

class CArchive;
class CDorvaDoc;
class DeviceContext;

// True when the object's class is the named class or derives from it. The
// model tests block families by name so that it does not depend on the block
// library.
bool IsKindOfClassName(const CObject& obj, const char* pszClassName);

// Number of pin slots of a block: 0-9 inputs, 10-19 outputs.
constexpr int kPinSlots = 20;
constexpr int kFirstOutputSlot = 10;
// HitTest answer for a point on the body.
constexpr int kHitBody = 20;

// Marker values in source slots. A real input holds the number of the block
// that drives it or SLOT_OPEN; record slots after the real inputs hold codes
// that describe the block's device record (54, 56-64, 70-79, 82-86 and
// 88-101 name parameter kinds). Sources 52..75 are never block numbers.
enum SlotCode : int {
    SLOT_OPEN = 52,
    SLOT_END = 53,
    SLOT_PARAM = 55,
};
constexpr int kNoBlockSourceFirst = 52;
constexpr int kNoBlockSourceLast = 75;

// Kind of a pin slot.
enum PinKind : int { PIN_NONE = 0, PIN_BIT = 1, PIN_WORD = 2, PIN_PARAM = 3 };

// A text a block draws, with the top-left corner of its cell at (x, y).
struct PlacedText {
    int x = 0;
    int y = 0;
    QString strText;
};

// Kind of diagram a document holds.
enum DiagramKind : int { DIAGRAM_FBD = 1, DIAGRAM_LAD = 2 };

// Bits of CBlockObj::m_byCapability.
namespace CapabilityMask {
constexpr uint8_t kReference = 0x01;    // may serve as a parameter reference
constexpr uint8_t kImageCount2 = 0x02;  // counted into the device image with 0x01 and 0x04
constexpr uint8_t kImageCount4 = 0x04;
constexpr uint8_t kValueSource = 0x08;  // memory and data-log source
constexpr uint8_t kActualValue = 0x10;  // actual value for message-text graphics
constexpr uint8_t kWordOutput = 0x20;   // the output is a word
constexpr uint8_t kDefault = 0x0F;
}  // namespace CapabilityMask

// Fixed table of pin kinds per type code (118 rows of 20 slots).
namespace PinKindTable {
constexpr int kRows = 118;
// Row of a type code, or -1 for a code whose rule points past the table
// (the power rail 951 and the unused codes of its range): such a code has
// pin kind 0 in every slot.
int RowOf(int nType);
// Pin kind of one slot (0..19) of a type code; 0 outside the table.
int KindOf(int nType, int nSlot);
}  // namespace PinKindTable

// Time bases of time parameters: 0 hours:minutes, 1 minutes:seconds,
// 2 seconds:hundredths.
struct TimeBaseEntry {
    int nMsPerLowUnit;
    int nLowPerHigh;
    int nStep;
};
const TimeBaseEntry& TimeBaseOf(int nTimeBase);  // bases outside 0..2 read as 0

// The base class of every element on a diagram: function blocks, I/O
// elements, ladder elements, connectors and the power rail. It carries the
// block's identity, place, twenty pin slots, parameter words, references to
// other blocks, the simulation state, and the virtual operations the block
// families override.
class CBlockObj : public CObject {
    DECLARE_SERIAL(CBlockObj)

public:
    // For loading: four inputs, one output; the record that is read next
    // sets everything else. Timing stamps start at zero (no clock is known
    // here; entering simulation sets them).
    CBlockObj();
    // A new block of type nType with nInputCount real inputs. The view gives
    // the simulated clock for the timing stamps and the diagram kind for the
    // ladder pin rule; without a view the stamps are zero and the ladder rule
    // is skipped.
    CBlockObj(int nType, int nInputCount, const ViewContext* pView = nullptr);
    ~CBlockObj() override;

    CBlockObj(const CBlockObj&) = delete;
    CBlockObj& operator=(const CBlockObj&) = delete;

    // ---- Persistence: the block record and, for schema 1, its tail.
    void Serialize(CArchive& ar) override;

    // ---- Virtual operations of the block families.

    // One evaluation step. Default: computes nothing, returns true.
    virtual bool Simulate(const ViewContext& view);
    // Timing 1 (m_stStart1) has run at least dThreshold ms; updates m_dCurrent.
    virtual bool ElapsedAtLeast(const ViewContext& view, double dThreshold);
    // Timing 2 (m_stStart2) has run at most nLimit ms.
    virtual bool ElapsedWithin(const ViewContext& view, int nLimit);
    // Reads the leading bit inputs from their driving blocks and marks changes.
    virtual void ReadInputs(const ViewContext& view);
    // Stores one input value with its inversion; SLOT_OPEN stands for an open input.
    virtual void SetInput(int nSlot, int nValue);
    // AND (flag 1), OR (2) or XOR (4) of the inputs into the accumulator, output negation applied.
    virtual int CombineInputs(int nAccumulator, int nFlags);
    // Searches the signal path into pBlock (from its slot nSlot) for m_pLoopTarget.
    virtual void CheckRecursion(const ViewContext& view, CBlockObj* pBlock, int nSlot, int& nDepth);
    // Copies the parameters into pDest (same class); wHardwareType is the
    // hardware code of the active document, which decides the newer fields.
    virtual void CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType);

    // Drawing (the block drawing code fills these in), through the device
    // context of the paint.
    virtual void Draw(const ViewContext& view, DeviceContext& dc, int nUnused, QColor colour);
    virtual void DrawSelected(const ViewContext& view, DeviceContext& dc);
    // One scan of this block: the evaluation, then DrawScanState. Without a
    // device context only the evaluation runs (headless scans, and scans that
    // draw the block apart, right after it).
    virtual void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc);
    // What a scan draws after the block's evaluation: the block in the colour
    // of its state, and its values. Default: Draw in red for an output of 1,
    // else in blue.
    virtual void DrawScanState(const ViewContext& view, DeviceContext& dc);
    virtual void DrawStateText(const ViewContext& view, DeviceContext& dc);
    virtual void DrawValueText(const ViewContext& view, DeviceContext& dc);
    virtual void FormatTimeParam(const ViewContext& view, QString& strOut);
    virtual void DrawBody(DeviceContext& dc, QColor colour, bool bOutline);

    // ---- Parts of the block drawing (blockdrawing.cpp, blocklegends.cpp, blocksymbols.cpp).
    // The family painter of the block's symbol.
    void DrawSymbol(DeviceContext& dc, const ViewContext& view);
    // The comment (or a ladder element's symbol name) above the block.
    void DrawCommentText(DeviceContext& dc, const ViewContext& view, int nFontHeight);
    // The view's cursor lies on the slot's pin mark (mark size 5).
    bool IsCursorOverPin(const ViewContext& view, int nSlot) const;
    // The four 8 x 8 selection handles centred on the body corners.
    void GetHandleRects(std::array<DiagramRect, 4>& rects) const;
    void DrawSelectionHandles(DeviceContext& dc);
    // The legend of one parameter pin: its stub and the block's settings beside it.
    void DrawParameterText(DeviceContext& dc, const ViewContext& view, int nSlot);
    // The texts of that legend where they are drawn, left of the block from
    // the pin's height down, in the block's text font (TextFontOfBlock).
    std::vector<PlacedText> ParameterLegend(const ViewContext& view, int nSlot) const;
    // The height of an input slot's pin: equal spacing down the left edge.
    int ParameterPinY(int nSlot) const;

    // The numeric value that the referenced block pRef offers (unchanged when
    // pRef offers none or is null).
    virtual void GetReferenceValue(const CBlockObj* pRef, double& dValue) const;
    // Ladder: pushes this block's output into every contact that names it.
    virtual void UpdateLinkedContacts(const ViewContext& view);

    // ---- Texts of the message-text fields that show this block.
    // The parameter text of the editor look for the field's parameter index
    // and kind: the graphic kinds' labels, then the family's rows. A type or
    // index without a row leaves strOut as it came (empty). Not const: the
    // message-text block's captured times and a timer's time text are
    // brought up to date here.
    virtual void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind);
    // The compact value text of the device display (no kind labels).
    virtual void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) {}

    // ---- Hooks for values that live in family fields.

    // The family's actual value (the analog blocks' output word, the
    // threshold trigger's measured count); false when the class has none.
    virtual bool GetActualValue(int& nValue) const { return false; }
    // Clears the input's device setting (inputs only; a pasted input starts without one).
    virtual void ClearInputSetting() {}

    // ---- Geometry and pins.

    // (x, y, x + width, y + height); always true.
    bool GetBodyRect(DiagramRect& rc) const;
    // Rectangle of one pin mark of size nMarkSize; false and an empty
    // rectangle for a slot the block does not have.
    bool GetPinRect(DiagramRect& rc, int nSlot, int nMarkSize) const;
    // kHitBody on the body, the slot index on a pin, -1 elsewhere.
    int HitTest(QPoint pt) const;
    // Re-applies the pin kind table and the ladder rule (pDoc null: no ladder rule).
    void ResetPinKinds(const CDorvaDoc* pDoc);
    // Slot exists: a real input or an output.
    bool IsRealInput(int nSlot) const { return nSlot >= 0 && nSlot < m_nInputCount; }
    bool IsOutput(int nSlot) const {
        return nSlot >= kFirstOutputSlot && nSlot < kFirstOutputSlot + m_nOutputCount;
    }

    // ---- Shared routines of the block families.

    // The block that input slot nSlot reads, through connector pairs
    // (ViewContext::FindSource); null for an open input and a slot without one.
    CBlockObj* InputSource(const ViewContext& view, int nSlot) const;
    // The signed word delivered by the block wired to input slot nSlot (0 when none).
    int16_t GetWordInput(const ViewContext& view, int nSlot) const;
    // Splits dMs into high and low units of the time base.
    static void SplitTimeValue(double dMs, int nTimeBase, int& nHigh, int& nLow);
    // Appends the formula of a mathematical instruction block to strText;
    // tokens gets the value and operator texts and ends with 20 entries.
    void BuildFormulaText(QString& strText, QStringList& tokens) const;
    static uint16_t BinToBcd(int n);
    static int BcdToBin(int nBcd);
    static int Gcd(int a, int b);
    static int Lcm(int a, int b);

    // True when this object's class is the named class (any of the named
    // classes) or derives from it.
    bool IsKindOfClass(const char* pszClassName) const { return IsKindOfClassName(*this, pszClassName); }
    bool IsKindOfAnyClass(std::initializer_list<const char*> classNames) const;
    // The class is CBlockMale or CBlockFemale or derives from one: the passes
    // over a whole diagram ask this of every line end, and the answer is kept
    // in the block (set by the connectors' constructors) where a walk up the
    // class records would cost a call and a chase of pointers each time.
    bool IsMaleConnector() const { return m_connectorHalf == ConnectorHalf::kMale; }
    bool IsFemaleConnector() const { return m_connectorHalf == ConnectorHalf::kFemale; }
    bool IsConnectorHalf() const { return m_connectorHalf != ConnectorHalf::kNone; }
    // First output value, 0 or 1 for a bit output.
    int OutputValue() const { return m_nValue[kFirstOutputSlot]; }
    // The ladder pin rule of one type code: outputs keep their kind only for contacts and CBlockFemale.
    static bool KeepsOutputsInLadder(int nType);

    // ---- Fields. Defaults are those of the type-code constructor.

    int m_nWork1 = 0;  // work words of the families' simulation
    int m_nWork2 = 0;
    int m_nWork3 = 0;
    double m_dWork = 0.0;

    int m_nType = 0;  // block type code

protected:
    enum class ConnectorHalf : uint8_t { kNone, kMale, kFemale };
    ConnectorHalf m_connectorHalf = ConnectorHalf::kNone;  // beside the type code, read with it

public:
    QPoint m_ptPos;      // top-left of the body, diagram units
    QPoint m_ptOrigPos;  // copy of the position taken whenever the block is placed
    int m_nWidth = 0;
    int m_nHeight = 0;  // for the power rail: y of its lower end
    int m_nNumber = 0;  // BlockNumber

    std::array<int, kPinSlots> m_nSource{};    // driving block number, SLOT_OPEN or a SlotCode
    std::array<int, kPinSlots> m_nPinKind{};   // PinKind per slot
    std::array<int, kPinSlots> m_nValue{};     // current value per slot; slot 10 is the first output
    std::array<double, kPinSlots> m_dValue{};  // analog value per slot (simulation panels)
    std::array<int, kPinSlots> m_bChanged{};   // input changed in the last ReadInputs

    QString m_strLabel;
    int m_nOperand = 0;
    QString m_strName;

    int m_nPar0 = 0;
    int m_nPar1 = 0;
    int m_nPar2 = 0;
    int m_nPar3 = 0;
    int m_nPar4 = 1;
    int m_nPar5 = 2099;
    int m_nPar6 = 2000;
    int m_nPar7 = 0;
    int m_nPar8 = 0;
    int m_nPar9 = 0;
    int m_nPar10 = 2;  // time base of the first time parameter
    int m_nPar11 = 0;  // time base of a referenced first time parameter
    int m_nPar12 = 0;  // time base of a referenced second time parameter

    // Parameter references 1..4 (index 0..3).
    std::array<int, 4> m_bUseRef{};
    std::array<int, 4> m_nRefNumber{-1, -1, -1, -1};
    std::array<CBlockObj*, 4> m_pRefBlock{};  // resolved blocks, not owned

    int m_nSlotCount = 0;

    int m_nPar13 = 0;
    int m_nPar14 = 0;
    int m_nPar15 = 2;  // time base of the second time parameter
    int m_nPar16 = 0;
    int m_nPar17 = 1;
    int m_nPar18 = 0;
    int m_nPar19 = 0;
    int m_nPar20 = 0;
    int m_nPar21 = 0;
    int m_nPar22 = 0;
    int m_nPar23 = 0;
    int m_nPar24 = 0;
    int m_nPar25 = 0;  // simulation input kind of an FBD input element
    int m_nPar26 = 1;
    int m_nPar27 = 1;  // not stored

    uint16_t m_nRecordSize = 0;  // bytes of the device record

    std::array<int, kPinSlots> m_bInvert{};  // inversion per slot; slot 10 negates the output
    int m_nFirstLinkedInput = -1;
    // Scratch marks of the layout of an uploaded diagram (and of the ladder
    // conversion): column and row, -9999 while not placed. Not stored.
    int m_nLayoutColumn = -9999;
    int m_nLayoutRow = -9999;

    QString m_strComment;
    int m_bShowComment = 1;

    // Simulation value record.
    int m_nSimMode = 1;
    int m_nSimValue = 0;
    int m_nMinValue = 0;
    int m_nMaxValue = 9999;

    // Current word of an I/O element; a simulated analog input's word is its
    // position 0..1000 in its range.
    int m_nWordValue = 0;
    int m_bSelected = 0;
    int m_bMarked = 0;
    int m_nLadderState = 0;  // state a ladder coil pushed into this contact
    int m_nInputCount = 4;
    int m_nOutputCount = 1;
    int m_nReserved1 = 1;
    int m_nReserved2 = 1;

    SYSTEMTIME m_stStart1{};  // simulated-clock stamp where timing 1 started
    SYSTEMTIME m_stStart2{};
    double m_dCurrent = 0.0;  // elapsed ms of timing 1, or the count/result of the block
    double m_dAux1 = 0.0;
    double m_dAux2 = 0.0;
    int m_bLoopFound = 0;
    CBlockObj* m_pLoopTarget = nullptr;
    SYSTEMTIME m_stPause{};  // year, month and day 0: not paused
    int m_bRestart1 = 0;     // set m_stStart1 to the clock at the end of the scan
    int m_bRestart2 = 0;
    int m_nSchema = 0;  // schema of the loaded record

    QString m_strExtra;     // record tail string
    double m_dExtra = 0.0;  // record tail value
    uint8_t m_byCapability = CapabilityMask::kDefault;
    int m_nSimState = 0;
    QString m_strValueText;

    // A pause stamp is set (its year, month or day is not 0).
    bool IsPaused() const { return m_stPause.wYear != 0 || m_stPause.wMonth != 0 || m_stPause.wDay != 0; }
};

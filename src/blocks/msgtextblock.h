#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "blocks/msgprioritytable.h"
#include "blocks/simlifecycle.h"
#include "model/blockobj.h"
#include "model/loadhooks.h"

class CWidget;
class CDorvaDoc;

// 810: a message for the device's display. While its enable input is on the
// device shows four lines in one or two character sets, with fields (CWidget
// objects) that show block values, operands, bar graphs and the like. The
// block owns its fields: four line arrays per character set, stored by the
// document after its lines.
class CBlockMSGTEXT : public CBlockObj, public IMessageTextFieldArrays, public ISimLifecycle {
    DECLARE_SERIAL(CBlockMSGTEXT)

public:
    static constexpr int kType = 810;
    // Grid of one character set: 5 rows x 25 columns, row-major; row 0 and
    // column 0 are header cells.
    static constexpr int kGridRows = 5;
    static constexpr int kGridColumns = 25;
    static constexpr int kGridCells = kGridRows * kGridColumns;
    // Columns of the older series' grid (12 characters per line).
    static constexpr int kOlderGridColumns = 13;
    static constexpr int kLines = 4;
    static constexpr int kTickerLines = 8;

    CBlockMSGTEXT();
    // A new block; its character set follows the language of the view's
    // document from series byte 0x51 on.
    explicit CBlockMSGTEXT(int nType, const ViewContext* pView = nullptr);
    ~CBlockMSGTEXT() override;

    void Serialize(CArchive& ar) override;
    // Output follows En; with Acknowledge on it stays on until acknowledged.
    bool Simulate(const ViewContext& view) override;
    // The base copy, then own copies of the fields and, by series, the grids and settings.
    void CopyParamsTo(CBlockObj* pDest, bool bWithGeometry, uint16_t wHardwareType) override;
    // Runs the message display (which simulates every message-text block);
    // without display services only this block is simulated.
    void SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) override;

    void OnEnterSimulation(const ViewContext& view) override;
    // Leaving simulation clears the outstanding acknowledgement (m_nPar0).
    void OnLeaveSimulation(const ViewContext& view) override;
    // Texts of the message-text fields that show the block's times and dates
    // (msgtextwidgettexts.cpp); a set capture flag takes the current time.
    void FormatWidgetParam(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;
    void FormatWidgetValue(const ViewContext& view, QString& strOut, int nParamIndex, int nKind) override;

    // Field arrays 0..3: lines 1..4 of set 1; 4..7: lines 1..4 of set 2
    // (std::out_of_range for any other index).
    std::vector<std::unique_ptr<CObject>>& FieldArray(int i) override;
    const std::vector<std::unique_ptr<CObject>>& FieldArray(int i) const;
    // Field j of array i, null when it is not a CWidget or out of range.
    CWidget* FieldAt(int i, size_t j) const;
    void AddField(int i, std::unique_ptr<CWidget> pField);

    // Cell (row, column) of a set's grid.
    static int CellIndex(int nRow, int nColumn) { return nRow * kGridColumns + nColumn; }
    // Header cells hold "W", the others are empty.
    static void ResetGrid(std::array<QString, kGridCells>& cells);

    // ---- Fields, in declared order.

    std::array<QString, kGridCells> m_strCells1;
    std::array<QString, kGridCells> m_strCells2;
    std::array<std::vector<std::unique_ptr<CObject>>, kLines> m_arrFields1;
    std::array<std::vector<std::unique_ptr<CObject>>, kLines> m_arrFields2;
    int m_bAckPending = 0;  // activated with Acknowledge on and not acknowledged
    int m_bRefresh1 = 1;
    int m_bRefresh2 = 1;
    int m_bRefresh3 = 1;
    int m_bRefresh4 = 1;
    QString m_strDisplay1;
    QString m_strDisplay2;
    QString m_strDisplay3;
    // The 14 message settings.
    int m_nCurrentSet = 0;  // 0 set 1, 1 set 2
    int m_bSet1Enabled = 1;
    int m_bSet2Enabled = 0;
    int m_nTickerMode1 = 0;  // 0 character by character, 1 line by line
    int m_nTickerMode2 = 0;
    // Ticker per line: line 1 set 1, line 1 set 2, line 2 set 1, ...
    std::array<int, kTickerLines> m_bTickerLine{};
    int m_bShowDetails = 0;

private:
    void SerializeSettings(CArchive& ar);
    QString TimeFieldText(const ViewContext& view, int nParamIndex, bool bParamForm);
};

// Registers the message-text and data-log blocks with the archive and the
// type-code factory, and the message-text field class with the archive.
void RegisterMessageTextDataLogBlocks();

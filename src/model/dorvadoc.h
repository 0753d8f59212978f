#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "model/blocklist.h"
#include "model/blockobj.h"
#include "model/diagramrect.h"
#include "model/shellservices.h"
#include "platform/object.h"
#include "platform/runtimeclass.h"

class CArchive;
class CBlockComment;
class CConnectLineObj;
class CUndoStore;
class CPrivateFolder;

// Category of a block type code (ClassifyTypeCode).
enum TypeCategory : int {
    TYPE_OTHER = 0,
    TYPE_ELEMENT = 1,         // 600..799
    TYPE_FUNCTION_BLOCK = 2,  // 300..413, 800..899
    TYPE_CONNECTOR = 3,       // 900, 901
    TYPE_DATA_LOG = 4,        // 911
};

// Function blocks are numbered densely from 9000; every object numbered
// 9000..10999 counts as one.
constexpr int kFirstFunctionBlock = 9000;
constexpr int kLastFunctionBlock = 10999;

// One serial-port record of the project properties.
struct ComPortRecord {
    int nMode = 1;
    int nProtocol = 0;
    int nAddress = 1;
    int nBaudIndex = 3;
    int nParityTextIndex = 0;  // entry of the parity/data bits/stop bits list
    int nParity = 0;
    int nDataBits = 1;
    int nStopBits = 0;
    int nTimeout = 200;
    int nDelay = 0;
    int nRegisterOrder = 0;
    int nSpare = 0;

    friend bool operator==(const ComPortRecord&, const ComPortRecord&) = default;
};

// The hardware the project is for. The high byte of the code is the series.
struct HardwareRecord {
    uint16_t wHardwareType = kDefaultHardwareType;
    uint16_t wSpare1 = 0;
    uint16_t wVersion = 0;
    uint16_t wSpare2 = 0;
    QString strModelName;

    uint8_t SeriesByte() const { return static_cast<uint8_t>(wHardwareType >> 8); }
    // Series byte 0x51 and above.
    bool IsNewerSeries() const { return SeriesByte() >= 0x51; }
};

// Simulation settings of one ladder operand: automatic range, value, minimum,
// maximum and input kind (SimInputKind).
using SimSettingRecord = std::array<int, 5>;
constexpr int kSimRecordValue = 1;
constexpr int kSimRecordMinimum = 2;
constexpr int kSimRecordInputKind = 4;

// Several elements added at once (paste): the count to add, and the pool
// counts that CanAddElement fills for coils (Q, M, X) and ladder analog
// outputs (AQ, AM).
// The numbers of one element type in use, as AddObject finds them: index i
// stands for the number nBase + i. Empty for a type that AddObject numbers
// otherwise (no range of its own, or coils and ladder analog outputs, whose
// numbers go with operand pools).
// Numbers are only ever taken, never given back (a removal is noticed by
// counting anew), so every index below the first free one found stays in
// use: a command that appends thousands of elements finds each next number
// from there instead of from the start.
class ElementNumbers {
public:
    ElementNumbers() = default;
    ElementNumbers(int nBase, std::vector<bool> used) : m_nBase(nBase), m_used(std::move(used)) {}
    int Base() const { return m_nBase; }
    size_t Count() const { return m_used.size(); }
    bool IsEmpty() const { return m_used.empty(); }
    bool IsUsed(size_t i) const { return m_used[i]; }
    void Mark(int nNumber) {
        if (nNumber >= m_nBase && nNumber - m_nBase < static_cast<int>(m_used.size()))
            m_used[static_cast<size_t>(nNumber - m_nBase)] = true;
    }
    // The lowest free index, now taken; -1 when every number is in use.
    int TakeFirstFree() {
        while (m_nFirstFree < m_used.size() && m_used[m_nFirstFree]) ++m_nFirstFree;
        if (m_nFirstFree == m_used.size()) return -1;
        m_used[m_nFirstFree] = true;
        return static_cast<int>(m_nFirstFree);
    }

private:
    int m_nBase = 0;
    std::vector<bool> m_used;
    // Every index below it is in use.
    size_t m_nFirstFree = 0;
};

struct ElementQuota {
    int nType = 0;
    int nCount = 0;
    std::array<int, 3> nPoolCount{};
};

// Size of the stored start-up logo: 8 pages of 120 columns.
constexpr int kLogoBytes = 960;
constexpr int kHeaderBytes = 100;

// One diagram project: a function block diagram or a ladder diagram. Owns
// every object of the diagram, the project settings and the hardware record.
// The lists keep insertion order; every lookup walks from head to tail and
// answers the first match.
class CDorvaDoc : public CObject {
public:
    // Creates the document as File/New and File/Open do. pShell may be null
    // (no application around); it must outlive the document.
    explicit CDorvaDoc(IShellServices* pShell = nullptr);
    ~CDorvaDoc() override;

    CDorvaDoc(const CDorvaDoc&) = delete;
    CDorvaDoc& operator=(const CDorvaDoc&) = delete;

    static const CRuntimeClass& classInfo();
    const CRuntimeClass* GetRuntimeClass() const override { return &classInfo(); }

    // ---- Framework document steps.

    // Empties the document for a new project; true on success.
    bool OnNewDocument();
    // Deletes every object of the four lists.
    void DeleteContents();
    bool IsModified() const { return m_bModified; }
    void SetModifiedFlag(bool bModified = true) { m_bModified = bModified; }
    // The file name proposed by Save As: the current path, or the title cut at
    // the first of " #%;/\" with the extension of the diagram kind.
    QString ProposedSaveName() const;
    // Save, or Save As when strPath is empty (the name is asked through the
    // shell's project-file dialog, starting from ProposedSaveName). bReplace
    // makes the saved file the document's path (false for Save Copy As).
    // False when the user cancels or the save fails.
    bool DoSave(const QString& strPath, bool bReplace = true);
    // Steps after a file has been read into the document: the application's
    // hardware code, the series pane, the header upgrade with the pin kinds,
    // and the menus. OnOpenDocument runs them.
    void ApplyOpenedFile();
    // Private folder for the temporary display files ("lcd.dat...") of this
    // document, made on first use; the document removes it, with the files in
    // it, when it is destroyed. Throws std::system_error when it cannot be made.
    CPrivateFolder& TempDisplayFolder();

    IShellServices* Shell() const { return m_pShell; }
    // Shows an error in the program's message box; a document without the shell shows nothing.
    void ReportError(const QString& strText) const;
    uint16_t HardwareType() const { return m_hardware.wHardwareType; }
    uint8_t SeriesByte() const { return m_hardware.SeriesByte(); }
    bool IsNewerSeries() const { return m_hardware.IsNewerSeries(); }
    bool IsLadder() const { return m_nDiagramKind == DIAGRAM_LAD; }

    // ---- Numbering, lookup and resource limits.

    // Numbers the object (and gives an element its default operand), appends
    // it, sets the modified flag. Returns the object; null does nothing.
    CBlockObj* AddObject(std::unique_ptr<CBlockObj> pObj);
    // For a command that appends many elements of one type: the numbers of
    // the type in use, and AddObject with them kept by the caller (the new
    // element's number is marked), so that the document is searched once.
    ElementNumbers ElementNumbersInUse(int nType) const;
    CBlockObj* AddElement(std::unique_ptr<CBlockObj> pObj, ElementNumbers& numbers);
    // AddObject under a number the caller chose in the element's range (the
    // two halves of a pasted connector pair take one pair number); a number
    // outside that range numbers it as AddObject does.
    CBlockObj* AddElementAs(std::unique_ptr<CBlockObj> pObj, int nNumber);
    // Appends a pasted element, keeping its number when it is free.
    CBlockObj* PasteObject(std::unique_ptr<CBlockObj> pObj);
    // The object with that number (ladder: the power rail is tested first); null when none.
    CBlockObj* FindObjectByNumber(int nNumber) const;
    CBlockObj* FindObjectByOperand(int nOperand, int nType) const;
    CBlockObj* HitTestObject(int x, int y) const;
    // As HitTestObject with each body widened by 9 on the left and right.
    CBlockObj* HitTestPinArea(int x, int y) const;
    CBlockComment* HitTestComment(int x, int y) const;
    CConnectLineObj* HitTestLine(int x, int y) const;
    // Pin mark rectangle (mark size 5); false for no object, a slot outside
    // 0..19 or a slot without a pin.
    bool GetObjectPinRect(DiagramRect& rc, const CBlockObj* pObj, int nPin) const;
    CConnectLineObj* AddLine(std::unique_ptr<CConnectLineObj> pLine);
    // Takes the line out of the list (the caller owns it then); null when it is not there.
    std::unique_ptr<CConnectLineObj> RemoveLine(CConnectLineObj* pLine);
    CBlockComment* AddComment(std::unique_ptr<CBlockComment> pComment);
    // The list already connects the drawn line's fixed end with (pObj, nPin), either way round.
    bool LineExists(const CConnectLineObj* pDrawn, const CBlockObj* pObj, int nPin) const;
    // First line whose second end is this connector (a CBlockMale or CBlockFemale).
    CConnectLineObj* FindLineIntoConnector(const CBlockObj* pConnector) const;
    int CountNonConnectorObjects() const;
    int CountFunctionBlocks() const;  // objects numbered 9000..10999
    int CountNamedBlocks() const;
    int CountReferableBlocks(int nExcludeNumber) const;
    // The block can serve as a parameter reference of another block (the
    // blocks that CountReferableBlocks counts and FillBlockRefCombo lists).
    bool IsReferableBlock(const CBlockObj& block) const;
    static int ClassifyTypeCode(int nType) {
        if (nType >= 600 && nType <= 799) return TYPE_ELEMENT;
        if ((nType >= 300 && nType <= 413) || (nType >= 800 && nType <= 899)) return TYPE_FUNCTION_BLOCK;
        if (nType == 900 || nType == 901) return TYPE_CONNECTOR;
        if (nType == 911) return TYPE_DATA_LOG;
        return TYPE_OTHER;
    }
    // Sum of the device code sizes of the function blocks.
    int GetCodeSize() const;
    // Sizes of 411, 812 and 814 for the document's hardware.
    void FixupCodeSizes();
    // One more element of the type (or the quota's count) fits its limit.
    bool CanAddElement(int nType, ElementQuota* pQuota) const;
    // The refusal text shown when CanAddElement answers false (empty when the type has none).
    static QString CanAddElementMessage(int nType);
    void SetMousePos(int x, int y) { m_ptMouse = QPoint(x, y); }
    QPoint MousePos() const { return m_ptMouse; }

    // ---- Names.

    // Operand label of an element (I000, Q101, M3, B12, Low, ...).
    QString FormatOperandName(const CBlockObj* pObj) const;
    // "B%d%s" entries of the blocks that can serve as a parameter reference.
    void FillBlockRefCombo(int nOwnNumber, QStringList* pList) const;
    // "B%d%s" entries of the blocks whose value can be logged or stored.
    void FillValueBlockCombo(int nOwnNumber, QStringList* pList) const;
    void FillValueBlockList(int nOwnNumber, QStringList* pList) const;

    // ---- Page grid: the drawing area is the page counts x the page size of
    // this screen (m_sizePage), which need not be the screen the file was made on.

    // The page size the grid is counted in: m_sizePage, at least 1 x 1.
    QSize GridPageSize() const;
    // How far a block and a comment reach: an area of W x H holds the object
    // exactly when its reach lies below W and H, as for a line's route point.
    // A block reaches its right and bottom edges (the Page Layout check
    // refuses a block whose edge lies on the area's edge); a comment reaches
    // the last unit inside its box, as its placement may end the box on the
    // area's edge.
    static QPoint BlockReach(const CBlockObj& block);
    // How far everything a block draws reaches (DrawnExtent: its pin stubs,
    // label, comment lines and legends as this document shows them): its
    // last unit right and down, and never less than BlockReach. The page
    // grid and the Page Layout check hold blocks by it.
    QPoint DrawnReach(const CBlockObj& block) const;
    static QPoint CommentReach(const CBlockComment& comment);
    static QPoint CommentReach(QPoint ptPos, QSize sizeBox);
    // The ends of the lines at a block's output pins lie this far right of it.
    static constexpr int kOutputPinReach = 2;
    // How far an object from ptTopLeft to ptReach lies outside the drawing
    // area on each side (left, top, right, bottom): positive past that side,
    // zero or less inside. The area holds it when no side is positive.
    std::array<int, 4> AreaOverrun(QPoint ptTopLeft, QPoint ptReach) const;
    // The farthest reach of the blocks, comments and route points; (0, 0)
    // for an empty diagram.
    QPoint PlacedReach() const;
    // The same with the blocks' DrawnReach given, in the order of
    // m_listObjects, by a layout that has measured them.
    QPoint PlacedReach(const std::vector<QPoint>& blocksDrawnReach) const;
    // The page counts raised where a placed object lies beyond the last page
    // (to reach / page size + 1, as many pages as hold it); never lowered.
    QSize PagesCovering(int nAcross, int nDown) const;
    // The same for the placed objects' reach given (PlacedReach).
    QSize PagesCovering(int nAcross, int nDown, QPoint ptPlacedReach) const;
    // The page counts a new (pasted or edited) object whose reach is ptReach
    // needs when it does not lie within one page and the drawing area (a
    // project made where pages were smaller): at least ptReach / page size
    // + 1 across and down, as many pages as hold it, then raised for the
    // other placed objects (PagesCovering). None when it lies within both.
    std::optional<QSize> PagesToGrowFor(QPoint ptReach) const;
    // Sets the page counts, raised first as far as the placed objects need
    // (PagesCovering), and makes the drawing area counts x page size. Every
    // place that sets the drawing area to pages x page size goes through it,
    // so that no placed object ever falls outside.
    void SetPageGrid(int nAcross, int nDown);
    // The same for the placed objects' reach given (PlacedReach), measured by the caller.
    void SetPageGrid(int nAcross, int nDown, QPoint ptPlacedReach);

    // ---- Project file, line routing, undo
    // (implemented with the project file and undo store; keep edits inside this section)

    // Writes or reads the document record and the object lists.
    void Serialize(CArchive& ar) override;
    // The framework's open step: reads the file, then ApplyOpenedFile and the
    // first undo snapshot. False (the document unchanged) when the file fails to load.
    bool OnOpenDocument(const QString& strPath);
    // Reads a project file into this document; false with a message when it fails.
    bool ReadProjectFile(const QString& strPath, QString* pError);
    bool OnSaveDocument(const QString& strPath);
    // Writes the project file through a temporary file renamed over the
    // target; false with a message (the old file untouched) when it fails.
    bool WriteProjectFile(const QString& strPath, QString* pError);
    // The bytes of the project file of this document (undo snapshots hold the
    // same); throws what the archive throws. Room for nExpectedBytes is made
    // at once.
    QByteArray StoreFileBytes(qsizetype nExpectedBytes = 0);
    // Reads the bytes of a project file into a staging document and swaps its
    // contents in only when all of it was read: a throw (what the archive
    // throws) leaves this document as it was. bKeepConditionalSettings starts
    // the staging document from this one's conditional settings.
    void LoadFileBytes(QByteArray bytes, bool bKeepConditionalSettings);
    // Takes an undo snapshot of the document as it is now.
    void TakeUndoSnapshot();
    // Undo store of the document, made on first use.
    CUndoStore& UndoStore();
    // Resolves a read line's end blocks by number in this document; in a
    // ladder diagram a missing first end, or failing that a missing second
    // end, becomes the power rail.
    void ResolveLineEnds(CConnectLineObj& line);
    // Exchanges everything the project file holds (settings, header, lists)
    // with another document; lines are re-pointed at their new document.
    void SwapFileContents(CDorvaDoc& other);
    // Deletes the objects, lines and comments; the power rail stays.
    void ClearDiagramForUndo();
    // Copies the settings that a file holds only under conditions (ladder
    // maps, newer-series settings), so that reading a file without them keeps them.
    void CopyConditionalSettingsFrom(const CDorvaDoc& other);

    // Line routing.
    void MoveLineEnd(CConnectLineObj* pLine, int x, int y, int bAtSource, int nEndKind);
    void RouteLineEnd(CConnectLineObj* pLine, int bAtSource, int nEndKind);
    void SimplifyLineRoute(CConnectLineObj* pLine);
    static bool IsRouteLoop(QPoint q0, QPoint q1, QPoint q2, QPoint q3, QPoint ptLast, QPoint ptFirst);
    void AutoRouteLine(CConnectLineObj* pLine);
    // Pulls the bends of a route inside the drawing area, kRouteMargin units
    // from its edges (or as far out as the route's own ends lie, so that its
    // segments stay vertical and horizontal); the ends stay on their pins.
    void KeepRouteInside(CConnectLineObj* pLine) const;
    // A bend this near the area's edge is where a selected line may still move.
    static constexpr int kRouteMargin = 3;

    // The undo store; made by the undo code on first use.
    std::unique_ptr<CUndoStore> m_pUndo;

    // ---- End of the project file, line routing and undo section.

    // ---- Fields, in stored order where the file stores them.

    std::array<int, 10> m_nPageLayout{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};  // [0] page columns, [1] page rows
    DiagramRect m_rcExtent;
    QSize m_sizePage;  // display resolution, read once when the document is made
    int m_bSimulating = 0;

    CBlockList m_listObjects;  // with its index by block number
    std::vector<std::unique_ptr<CConnectLineObj>> m_listLines;
    std::vector<std::unique_ptr<CBlockComment>> m_listComments;

    QString m_strSpare1;
    QString m_strSpare2;
    int m_nSpare1 = 0;
    QString m_strSpare3;
    QString m_strSpare4;
    QString m_strSpare5;
    int m_nDiagramKind = DIAGRAM_FBD;
    int m_nSpare2 = 0;
    QString m_strProgramName;
    QString m_strPassword;
    float m_fZoom = 1.0f;
    std::array<QString, 10> m_strProperty;  // [6] is the path of the start-up logo
    int m_bPropertiesOnNew = 1;
    QString m_strPropertyNote;
    int m_nPR = 0;
    int m_nRD = 0;
    int m_nRDValue = 5000;
    int m_nHT = 90;
    int m_nLT = -20;
    int m_nKV = 1;
    std::vector<uint8_t> m_arrQT = std::vector<uint8_t>(32, 0);
    std::vector<double> m_arrFV = std::vector<double>(32, 0.0);
    int m_nSetting1 = 0;
    int m_nSetting2 = 0;
    int m_nSetting3 = 2;
    int m_nSetting4 = 0;
    int m_bInvertLogo = 0;
    int m_bHasLogo = 0;
    std::unique_ptr<std::array<uint8_t, kLogoBytes>> m_pLogo;  // stored start-up logo, when present
    int m_nSetting5 = 0;
    int m_nSetting6 = 0;
    std::array<ComPortRecord, 3> m_ports{};
    HardwareRecord m_hardware;
    std::map<int, QString> m_mapOperandNames;          // ladder operand symbol names
    std::map<int, SimSettingRecord> m_mapSimSettings;  // ladder contact simulation settings
    // The ladder power rail: at most one CPowerBusObj.
    std::vector<std::unique_ptr<CBlockObj>> m_listPowerRail;
    int m_nCharSet1 = 0;
    int m_nCharSet2 = 0;
    int m_nLanguage = 0;
    int m_nTickerCharMs = 1000;
    int m_nTickerLineMs = 10000;
    int m_nAnalogFilter = 0;  // 0 100 ms, 1 200 ms, 2 400 ms, 3 800 ms, 4 1000 ms
    int m_nScopeTime = 5;     // units of 10 ms
    // File header: byte 0 'U' hardware record stored, byte 1 'U' settings 5/6
    // stored, byte 2 'U' pin kinds current; the rest 0xAA.
    std::array<uint8_t, kHeaderBytes> m_byHeader{};

    // Framework document state.
    QString m_strPathName;
    QString m_strTitle;

private:
    IShellServices* m_pShell = nullptr;
    bool m_bModified = false;
    QPoint m_ptMouse;
    std::unique_ptr<CPrivateFolder> m_pTempDisplayDir;
};

#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>

#include "grid/gridcore.h"
#include "model/widget.h"
#include "pages/dataexchange.h"
#include "pages/parampagedata.h"

class CBlockObj;
class CDorvaDoc;
class CWidget;
class IMsgTextInsertDialogs;
class IUiServices;

// Control ids of the message-text pages (templates 4596 and 4564).
namespace MsgTextControl {
constexpr int kAcknowledge = 1068;
constexpr int kPriority = 1118;
constexpr int kBlockList = 1120;
constexpr int kInsertParameter = 1121;
constexpr int kParameterList = 1122;
constexpr int kGrid = 1123;
constexpr int kOwnValues = 1124;
constexpr int kSizeGrip = 1126;
constexpr int kSet1 = 1380;
constexpr int kSet2 = 1381;
constexpr int kEnable1 = 1232;
constexpr int kEnable2 = 1233;
constexpr int kCharByChar = 1382;
constexpr int kLineByLine = 1383;
constexpr int kLine1 = 1234;
constexpr int kLine2 = 1236;
constexpr int kLine3 = 1237;
constexpr int kLine4 = 1238;
constexpr int kDetails = 1026;
constexpr int kInsertAI = 1394;
constexpr int kSpecialChars = 1395;
constexpr int kBarGraph = 1396;
constexpr int kInsertAM = 1397;
constexpr int kIoStatusName = 1398;
constexpr int kScaleTime = 1399;
constexpr int kScope = 1400;
constexpr int kPointer = 1401;
constexpr int kGraph = 1402;
// The captions the sheet translates by id: the priority label, the groups of
// the grid and of the block list, and the parameter group of each template.
constexpr int kPriorityLabel = 1353;
constexpr int kTextGroup = 1354;
constexpr int kBlockGroup = 1352;
constexpr int kOlderParameterGroup = 1084;
constexpr int kNewerParameterGroup = 1423;
}  // namespace MsgTextControl

// What both message-text pages share without widgets: the block's name,
// priority and flags, the page's grid and controls, the priority, block and
// parameter lists, the choice of a block parameter, and the placement of a
// new field with its refusal message.
class CMsgTextPageData : public CParamPageData {
public:
    using FieldGroup = CGridCore::FieldGroup;

    explicit CMsgTextPageData(int nDialogId) : CParamPageData(nDialogId) {}

    // The page's grid, its controls and services; the widget attaches them
    // before its initialisation and detaches (null grid) when it goes.
    void Attach(CGridCore* pGrid, IDialogControls* pControls, IUiServices* pUi,
                IMsgTextInsertDialogs* pDialogs);
    CGridCore* Grid() const { return m_pGrid; }

    // The priorities list 1118 offers: every priority 0..15 that no other
    // message-text block of the document holds ("%d", ascending).
    static QStringList PriorityEntries(const CDorvaDoc& doc, int nOwnNumber);
    // "B%d%s" of every block a field may show, in the document's order.
    static QStringList BlockEntries(const CDorvaDoc& doc);
    // The page's own values (list 1124).
    static QStringList OwnValueNames();

    // A new selection in the block list (1120) or in a parameter list (1122 or 1124).
    void OnSelectBlock();
    void OnSelectParameter(int nListId);

    // The field the selected entry of 1124 or 1122 makes.
    struct ParameterChoice {
        CBlockObj* pBlock = nullptr;
        int nParamIndex = -1;
        int nKind = 0;
        int nWidth = 0;
        QString strName;
    };
    std::optional<ParameterChoice> ChosenParameter() const;

    // Spreads the display lines and character columns over the grid's window
    // (the header row and column stay hidden) and fits every field of the
    // grid's three groups to the new cells. The grid window gets its size
    // after the set-up and again whenever the sheet is resized.
    void FitGridToWindow();

    int m_nPriority = 0;
    int m_nAcknowledge = 0;
    CBlockObj* m_pChosenBlock = nullptr;
    int m_bInsertEnabled = 0;
    int m_nLastBlockEntry = -1;

protected:
    // 1068, 1025, 1118 (by the entry's text) and 1266.
    void ExchangeCommon(CDataExchange& dx);
    // Steps of the initialisation both pages run: list 1118, 1120 and 1124.
    void FillLists();
    // Grid set-up: 5 rows, the columns, one fixed row and column at zero
    // size, the cells from the getter, wide characters marked when asked.
    void SetUpGrid(int nColumns, const std::function<QString(int nRow, int nCol)>& cell, bool bMarkWide);
    // Marks the halves of the wide characters of the grid's cells.
    void MarkWideCharacters();
    // Shows the refusal of a field position.
    void RefusePosition() const;
    // OK's work on the grid's fields: those left at line or column 0 go,
    // the collect step takes the rest, then none stays selected.
    void FinishGridFields(const std::function<void()>& collect);
    CDorvaDoc* Doc() const { return const_cast<CDorvaDoc*>(m_context.pDoc); }
    // Copies of every field of a group into another (not selected).
    static void CopyGroup(const FieldGroup& from, FieldGroup& to, bool bWithBlockOnly = false);

    CGridCore* m_pGrid = nullptr;
    IDialogControls* m_pControls = nullptr;
    IUiServices* m_pUi = nullptr;
    IMsgTextInsertDialogs* m_pDialogs = nullptr;
};

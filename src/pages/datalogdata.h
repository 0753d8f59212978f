#pragma once

#include <QStringList>
#include <optional>
#include <vector>

#include "blocks/datalogblock.h"
#include "pages/pagetexts.h"
#include "pages/parampagedata.h"

class IUiServices;

// Control ids of the data log page.
namespace DataLogControl {
constexpr int kItems = 1000;
constexpr int kItemsGroup = 1124;
constexpr int kChoices = 1120;
constexpr int kChoicesGroup = 1119;
constexpr int kParameters = 1122;
constexpr int kParametersGroup = 1084;
constexpr int kAdd = 1121;
constexpr int kRemove = 1123;
}  // namespace DataLogControl

// The number an entry of the data log's item list stands for: the operand
// number of an analog operand or of the first operand of a digital group,
// or the block number (9000 + n) of a block entry; none for a text of no
// known form.
std::optional<int> DataLogItemNumber(const QString& strText);

// What the data log page (911) edits: the block's list of up to 32 logged
// items, each a group of digital operands, one analog operand or one
// loggable parameter of a function block. The page offers the operands and
// the value blocks of the document in one list and the parameters of the
// chosen block in another, and writes the items straight into the data log
// block at OK; the bridge copies only "Protection Active".
class CDataLogData : public CParamPageData {
public:
    static constexpr int kDialogId = 4595;
    static constexpr int kMaxItems = 32;
    static constexpr int kLimitMessageId = 642;

    // One row of the item list. A row read from the block keeps the item it
    // came from, so that an entry whose text no longer gives a number keeps
    // its stored number and parameter index.
    struct Row {
        QString strBlock;
        QString strParam;
        std::optional<DataLogItem> stored;
    };

    CDataLogData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CDataLog"; }

    void DoDataExchange(CDataExchange& dx) override;
    // The choices and the rows from the data log block; Add disabled.
    void OnInitDialog();
    // The framework's page OK: the rows into the block.
    void OnOK() override { SaveItems(); }

    // The entries of the "Block" list in their order: analog inputs, analog
    // flags, analog outputs, input, flag and output groups, then the value
    // blocks of the document without the data log itself.
    static QStringList BuildChoices(const CDorvaDoc* pDoc, int nOwnNumber);

    // A new entry of the "Block" list (-1: none): the Add state and the
    // chosen block's parameters not yet in the list.
    void OnChoiceSelected(int nChoice);
    // A parameter was picked (a double click adds it at once).
    void OnParamSelected(int nParam);
    // Add: the chosen operand group, or the chosen block with the picked
    // parameter, as a new row; the 33rd row is refused with string 642.
    void OnAdd(IUiServices* pUi, const PageTexts& texts);
    // Remove: the selected rows; the row at the first one's place is
    // selected afterwards. Returns that row (-1 when nothing was removed).
    int OnRemove(std::vector<int> selectedRows);

    // The rows as items of the data log block (its list is replaced).
    void SaveItems();

    // The names of the loggable parameters of a block type.
    static QStringList LoggableParameters(int nType);

    QStringList m_choices;
    int m_nChoice = -1;
    QStringList m_params;
    int m_nParam = -1;
    std::vector<Row> m_rows;
    bool m_bCanAdd = false;
    bool m_bLoaded = false;

private:
    CBlockDataLog* LogBlock() const;
    bool HasRow(const QString& strBlock) const;
    bool HasRow(const QString& strBlock, const QString& strParam) const;
    DataLogItem MakeItem(const Row& row) const;
};

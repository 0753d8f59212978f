#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CBlockObj;
class CDataExchange;
class CDorvaDoc;

// Control ids the pages share.
namespace PageControl {
constexpr int kName = 1266;
constexpr int kProtection = 1025;
constexpr int kProtectionAlt = 1269;
constexpr int kRetentivity = 1024;
constexpr int kRetentivityAlt = 1276;
constexpr int kValueGroup = 109;
}  // namespace PageControl

// Limits of block names.
constexpr int kMaxNameChars = 8;
constexpr int kMaxNamedBlocks = 256;

// A parameter that another block may supply: the parameter index (a general
// parameter word of the block), whether the reference is on, whether the
// document has a block to refer to, the referenced block, and the entry of
// the reference list that named it (-1 once the reference is cleared).
struct ReferenceGroup {
    int nParam = 0;
    int bOn = 0;
    int bAvailable = 0;
    CBlockObj* pRefBlock = nullptr;
    int nIndex = -1;
};

// Entries "B%d%s" of the blocks a reference group may name, and the lookups
// between an entry and its block.
namespace ReferenceList {
// The entries of the document's referable blocks, leaving out the own block.
QStringList Entries(const CDorvaDoc& doc, int nOwnNumber);
// The block number an entry names (its number after "B" plus 9000), -1 for
// a text that is no entry.
int EntryBlockNumber(const QString& strEntry);
// The index of the entry that names exactly the block (B1 among B10 and
// B11), -1 when no entry does or the block is null.
int IndexOfBlock(const QStringList& entries, const CBlockObj* pBlock);
// The block the entry names in the document, null when none.
CBlockObj* BlockOfEntry(const CDorvaDoc& doc, const QString& strEntry);
}  // namespace ReferenceList

// The "Current Parameter Value" group that a page adds in simulation: the
// group box and the rectangle in which the value is shown, in page
// coordinates, for the page rectangle and the group's height.
struct ValueGroupGeometry {
    QRect rcGroup;
    QRect rcValue;
};
ValueGroupGeometry ComputeValueGroup(const QRect& rcPage, int nHeight);

// Removes every character with a code of 128 or above (all its occurrences):
// block names are plain ASCII.
QString FilterBlockName(const QString& strText);

// What a page needs of its surroundings: the edited document (the active
// view's), whether the view simulates, and the block the page edits.
struct PageContext {
    const CDorvaDoc* pDoc = nullptr;
    bool bSimulating = false;

    // The series of the page's document; a page without one is of neither.
    bool IsNewerSeries() const;
    bool IsOlderSeries() const;
};

// The part of a block parameter page without widgets: the members that the
// block properties bridge fills and reads, their data exchange with the
// page's controls, and the rules every page shares. A page's widget holds one
// and passes its controls in. Members a page does not show stay unused.
class CParamPageData {
public:
    explicit CParamPageData(int nDialogId) : m_nDialogId(nDialogId) {}
    virtual ~CParamPageData() = default;

    CParamPageData(const CParamPageData&) = delete;
    CParamPageData& operator=(const CParamPageData&) = delete;

    // The page's dialog template id, and its class name as the sheet's table knows it.
    int DialogId() const { return m_nDialogId; }
    virtual const char* ClassName() const = 0;

    // Members <-> controls with the page's validations.
    virtual void DoDataExchange(CDataExchange& dx) {}
    // The framework's page OK, after a successful exchange; pages that must
    // finish their members override it.
    virtual void OnOK() {}
    // The page shows the running block's value in simulation.
    virtual bool HasCurrentValueGroup() const { return false; }
    // The sheet passes a query to every page (the weekly timer's pulse output).
    virtual void OnQuerySiblings(int wParam) {}

    // The name edit is enabled while fewer than 256 blocks have a name, or
    // when this page's block already has one.
    bool IsNameEditEnabled(const CDorvaDoc& doc) const;
    // The name edit's text after typing or pasting: characters from 128 removed.
    void OnNameChange(QString& strText);

    // Marks the page modified (the sheet enables Apply).
    void SetModified(bool bModified = true);
    bool IsModified() const { return m_bModified; }
    std::function<void(bool)> m_pfnModified;
    // The page changed a block of the document itself (a live change while
    // simulating): the document is marked modified and takes an undo snapshot.
    std::function<void()> m_pfnDocumentEdited;

    PageContext m_context;

    // Members common to most pages.
    QString m_strName;
    int m_nProtection = 0;
    int m_nRetentivity = 0;
    int m_nType = 0;
    int m_nBlockNumber = -1;
    std::vector<ReferenceGroup> m_refs;

private:
    int m_nDialogId;
    bool m_bModified = false;
};

// The exchange of the block name edit: at most 8 characters.
void ExchangeName(CDataExchange& dx, QString& strName);

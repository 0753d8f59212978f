#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class CBlockObj;
class CDorvaDoc;

// The Select Block dialog's entries, without widgets: every block and I/O element of a
// document as a text, sorted by its key, with the block number behind each
// list index; choosing an entry (by selection or typed search) centres the
// view on its block through the callback the view gives.
class CSelectBlockData {
public:
    static constexpr int kDialogId = 235;
    static constexpr int kSearchEdit = 1040;
    static constexpr int kList = 1230;

    struct Entry {
        QString strKey;
        int nNumber = 0;
        QString strText;
    };
    // The entry of one object; false for objects the dialog does not list
    // (connectors, data logs, the power rail, cursor keys).
    static bool MakeEntry(const CDorvaDoc& doc, const CBlockObj& object, Entry& entry);

    // Lists the document's objects (nothing without a document); no entry is selected.
    void Fill(const CDorvaDoc* pDoc);
    // The list index became the selection: the view centres on its block.
    void OnSelect(int nIndex);
    // Typed search: the first entry that begins with the upper-cased text is
    // selected and centred; the new selection, or -1 when none matches.
    int OnSearchTextChange(const QString& strText);

    const QStringList& Texts() const { return m_texts; }
    // The block number of a list index; -1 when the index has none.
    int NumberAt(int nIndex) const;
    int Selection() const { return m_nSelection; }

    // Centres the view on a block number (the view's CenterOnBlock).
    std::function<void(int nNumber)> m_pfnCenterOnBlock;

private:
    QStringList m_texts;
    std::vector<int> m_numbers;  // by list index
    int m_nSelection = -1;
};

#pragma once

#include <QString>
#include <QStringList>

#include "pages/blocksheet.h"

class CDorvaDoc;

// The operand references of ladder contacts and coils as texts: which
// references an element type may name, the list the reference page offers
// (in the page's order), the text of a reference, and the parse of a list
// text back into a reference number.
namespace LadderRefs {

// The page's entries for the element type (700 to 705) in the document:
// fixed entries first, then the document's coils and function blocks in
// ascending order of their number. Coils (703 to 705) see only free operands
// and their own current reference; no open connector while a contact names
// the coil element.
QStringList CandidateEntries(const CDorvaDoc& doc, int nType, int nCurrentRef, int nElementNumber);

// The text a reference is looked up by, without its name ("I102", "S0.10",
// "M4"); a coil element's number gives the text of the operand it drives.
// Empty for a reference that names nothing.
QString SearchText(const CDorvaDoc& doc, int nRef);

// The first entry that begins with the text, ignoring case; -1 when none (or
// for an empty text).
int FindByPrefix(const QStringList& entries, const QString& strText);

// The reference an entry text names for the element type: operands for
// coils, and for contacts the coil element that drives a chosen output or
// flag. nCurrent when the text has no known prefix or no coil element drives
// the chosen operand.
int ParseReference(const CDorvaDoc& doc, int nType, const QString& strText, int nCurrent);

}  // namespace LadderRefs

// The ladder reference page without widgets: the members the view sets and reads
// (current reference, element number, element type), the list box's entries
// and selection, and the page's rules over them.
class CPropPageLadIOData {
public:
    static constexpr int kDialogId = 4579;
    static constexpr int kSearchEdit = 1040;
    static constexpr int kList = 1230;

    // Builds the entries for the element in the document (none without a
    // document) and selects the current reference's entry, else the first.
    void Fill(const CDorvaDoc* pDoc);
    // Typed search: the first entry that begins with the upper-cased text
    // becomes the selection; true when one did.
    bool OnSearchTextChange(const QString& strText);
    // The selected entry's reference becomes the current reference.
    void LadRefFromText();

    LadderPageData m_members;  // current reference, element number, element type
    QStringList m_entries;
    int m_nSelection = -1;

private:
    const CDorvaDoc* m_pDoc = nullptr;
};

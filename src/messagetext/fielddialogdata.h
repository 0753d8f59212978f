#pragma once

#include <QString>
#include <QStringList>
#include <array>

#include "model/widget.h"

class CBlockObj;
class CDorvaDoc;
class IUiServices;

// The lists that the bar graph, scope, pointer and scale time dialogs share:
// the blocks that have an actual value and the names of a type's actual values.
namespace FieldDialogLists {
// One entry "B%d%s" (number - 9000, short type name) per object of the
// document with capability bit 0x10, in list order. pnSelected (when given)
// receives the position of pSelect's entry, -1 when it has none.
QStringList ActualValueBlocks(const CDorvaDoc& doc, const CBlockObj* pSelect, int* pnSelected);
// The parameter names of the actual values of a type, in table order (empty without a row).
QStringList ActualValueNames(int nType);
// 9000 + the decimal number after the leading "B"; -1 for a text without one.
int BlockNumberOfEntry(const QString& strEntry);
// The parameter index of the actual value at position nPos of a type's list; -1 outside it.
int ActualValueParamIndex(int nType, int nPos);
// The value the text reads as an integer, bounded to -32768..32767; the text itself when it is no number.
QString ClampValueText(const QString& strText);
}  // namespace FieldDialogLists

// The outcome of a dialog's OK: accepted, or refused with the message shown.
enum class FieldDialogOk { accepted, refused };

// Headless part of the bar graph, scope and pointer dialog (template 382).
// The caller sets the kind, the field and, for an existing field, the
// actual value position, minimum, maximum and width or time; Open fills the
// lists; OK reads the edits' texts back in the order of the data exchange.
class CBarGraphData {
public:
    // The up-down ranges of MinValue and MaxValue and of a bar graph's width.
    static constexpr int kValueMin = -32768;
    static constexpr int kValueMax = 32767;
    static constexpr int kWidthMin = 2;
    static constexpr int kWidthMax = 12;
    // Whole digits MinValue and MaxValue take (a minus sign besides).
    static constexpr int kValueDigits = 6;

    explicit CBarGraphData(CDorvaDoc& doc) : m_doc(doc) {}

    // What the dialog shows for its kind.
    struct Layout {
        QString strCaption;
        QString strGroup;            // group box text
        QString strWidthLabel;       // "Width:" or "Time:"
        bool bShowWidth = true;      // group, label and edit of the width or time
        bool bWidthEnabled = true;   // the scope's time is shown read-only
        bool bShowSpin = true;       // the width's up-down
        bool bShowTimeUnit = false;  // "(10ms)"
        int nWidthMaxChars = 0;      // 0: no limit
        QString strWidthTip;
    };
    Layout LayoutOf() const;

    // Fills the block list (the field's block selected), the actual values of
    // the field's block and their selection; a scope shows the project's time.
    void Open();
    // A new choice in the block list: its actual values, the first one selected when none is.
    void SelectBlock(int nEntry);
    // OK with the texts of MaxValue, MinValue and the width or time edit:
    // the checks in order, each refusal with its message; on success the
    // results, and an edited field gets its block, number and parameter index.
    FieldDialogOk Ok(const QString& strMax, const QString& strMin, const QString& strWidth, IUiServices& ui);

    // Inputs and results.
    int m_nKind = WIDGET_BAR_GRAPH;
    CWidget* m_pField = nullptr;
    int m_nMaximum = 1000;
    int m_nMinimum = 0;
    int m_nWidthOrTime = 2;
    int m_nActualValuePos = -1;
    int m_nChosenBlock = 0;

    // The lists as the dialog shows them.
    QStringList m_blockEntries;
    int m_nBlockSel = -1;
    QStringList m_valueNames;

private:
    CDorvaDoc& m_doc;
};

// Headless part of the scale time dialog (template 383).
class CScaleTimeData {
public:
    explicit CScaleTimeData(CDorvaDoc& doc) : m_doc(doc) {}
    static QStringList TimeBaseNames();
    void Open();
    void SelectBlock(int nEntry);
    FieldDialogOk Ok(IUiServices& ui);

    CWidget* m_pField = nullptr;
    int m_nActualValuePos = -1;
    int m_nTimeBase = 3;
    int m_nChosenBlock = 0;
    QStringList m_blockEntries;
    int m_nBlockSel = -1;
    QStringList m_valueNames;

private:
    CDorvaDoc& m_doc;
};

// Headless part of the I/O status names dialog (resource 384): the six
// operand kinds, the entries of a kind, the parse of an entry back to its
// operand number, and OK over the 27 name texts.
class CIOSNData {
public:
    static constexpr int kKinds = 6;
    explicit CIOSNData(CDorvaDoc& doc) : m_doc(doc) {}

    static QStringList KindNames();
    // The entry text of an operand number in a kind (0..5); pDoc names function blocks.
    static QString EntryText(int nKind, int nNumber, int nType);
    // The operand number of an entry of a kind; -1 for a kind outside 0..5.
    static int ParseEntry(int nKind, const QString& strEntry);
    // The kind of an entry by its first letter (ladder documents); -1 for another letter.
    static int KindOfLetter(const QString& strEntry);

    // Initial kind from the field, then the entries of that kind.
    void Open();
    // A new kind: its entries, the field's entry or the first one selected.
    void SelectKind(int nKind);
    // OK with the dialog's cell texts of rows 1 and 2, columns 1 to 8.
    FieldDialogOk Ok(const std::array<QString, 16>& cells, IUiServices& ui);
    // The project whose operands the dialog lists and whose series and set 1 judge wide text.
    CDorvaDoc& Document() const { return m_doc; }

    std::array<QString, CWidget::kTextCells> m_strNames;  // 3 x 9, one character each
    CWidget* m_pField = nullptr;
    int m_nKind = 0;
    QStringList m_entries;
    int m_nEntrySel = -1;
    int m_nNumber = -1;  // result

private:
    CDorvaDoc& m_doc;
};

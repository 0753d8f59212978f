#pragma once

#include <QString>
#include <array>
#include <functional>

// The short texts a diagram view shows in its balloon tip: the title of every
// block kind and the names of its input pins. 117 kinds of 21 slots: slots 0
// to 9 name the inputs, 10 to 19 (outputs) stay empty, 20 holds the title.
class CPinLabelTable {
public:
    static constexpr int kKinds = 117;
    static constexpr int kSlots = 21;
    static constexpr int kEntries = kKinds * kSlots;
    static constexpr int kTitleSlot = 20;
    static constexpr int kPowerRailKind = 116;

    // Looks a string-table id up; the view passes the application's table.
    using StringLoader = std::function<QString(int nId)>;

    // Kind index of a block type code, or -1 for a code without a kind (the
    // connector blocks 900 and 901 and every code outside the ranges).
    static int KindIndex(int nType);
    // The English text of one of the label string ids, empty for other ids.
    static QString BuiltInText(int nId);

    // Empties every entry, then fills the titles and input labels through the
    // loader; without a loader the built-in English texts are used.
    void Load(const StringLoader& loader = {});
    // Entry 21 x kind + slot; empty outside the table.
    const QString& Label(int nKind, int nSlot) const;
    // The entry of a type code's kind; empty for a code without a kind.
    const QString& LabelOfType(int nType, int nSlot) const;

private:
    std::array<QString, kEntries> m_labels;
};

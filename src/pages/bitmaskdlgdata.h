#pragma once

#include <QString>
#include <cstdint>

class IDialogControls;

// Control ids of the bit mask dialog: the check boxes "Bit 0" to "Bit 15".
namespace BitMaskControl {
constexpr int kDialogId = 334;
constexpr int kFirstBit = 1215;
constexpr int kBits = 16;
}  // namespace BitMaskControl

// The bit mask dialog without its window: a 16-bit mask as a hexadecimal
// text, shown as one check box per bit. a to f read as A to F; a text with
// any other character is no mask and checks no box. OK writes the checked
// bits back as four capital digits; Cancel leaves the text alone.
class CBitMaskDlgData {
public:
    // The mask a text stands for (its low 16 bits); 0 for a text that is no
    // hexadecimal number.
    static uint16_t MaskOfText(const QString& strText);
    // The text of a mask: "%04X".
    static QString TextOfMask(uint16_t wMask);

    // The text into the check boxes.
    void OnInitDialog(IDialogControls& c) const;
    // The check boxes into the text.
    void OnOK(const IDialogControls& c);

    QString m_strMask;
};

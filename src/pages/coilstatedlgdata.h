#pragma once

#include <QString>

class IDialogControls;

// Controls of the "Set Coil State" dialog (223): "Coil 0" .. "Coil 31".
namespace CoilStateControl {
constexpr int kFirstCoil = 1215;
constexpr int kCoils = 32;
constexpr int Coil(int n) { return kFirstCoil + n; }
}  // namespace CoilStateControl

// The coils a Modbus write block sets in Manual mode, as check boxes: the
// first value text holds coils 0 to 15 (bit n is coil n), the second coils
// 16 to 31. Only the coils within the count can be changed; OK writes the
// ticked coils within the count back into the two texts.
class CCoilStateDlgData {
public:
    static constexpr int kDialogId = 223;

    void OnInitDialog(IDialogControls& c) const;
    // Collects the coils into the two texts ("%X").
    void OnOK(const IDialogControls& c);

    int m_nCommand = 0;
    int m_nCount = 0;
    QString m_strValue1;
    QString m_strValue2;
};

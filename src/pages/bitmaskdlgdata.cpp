#include "pages/bitmaskdlgdata.h"

#include "model/hextext.h"
#include "model/wordbits.h"
#include "pages/dataexchange.h"

uint16_t CBitMaskDlgData::MaskOfText(const QString& strText) { return HexTextToWord(strText).value_or(0); }

QString CBitMaskDlgData::TextOfMask(uint16_t wMask) { return QString::asprintf("%04X", unsigned(wMask)); }

void CBitMaskDlgData::OnInitDialog(IDialogControls& c) const {
    const uint16_t wMask = MaskOfText(m_strMask);
    for (int k = 0; k < BitMaskControl::kBits; ++k)
        c.SetCheck(BitMaskControl::kFirstBit + k, GetWordBit(wMask, k));
}

void CBitMaskDlgData::OnOK(const IDialogControls& c) {
    uint16_t wMask = 0;
    for (int k = 0; k < BitMaskControl::kBits; ++k)
        PutWordBits(wMask, k, c.GetCheck(BitMaskControl::kFirstBit + k) ? 1u : 0u);
    m_strMask = TextOfMask(wMask);
}

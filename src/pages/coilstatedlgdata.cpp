#include "pages/coilstatedlgdata.h"

#include <algorithm>
#include <cstdint>

#include "model/hextext.h"
#include "model/wordbits.h"
#include "pages/commpageexchange.h"
#include "pages/dataexchange.h"

namespace {
constexpr int kWordBits = 16;
// Command index 0 writes a single coil.
constexpr int kSingleCoilCommand = 0;
}  // namespace

void CCoilStateDlgData::OnInitDialog(IDialogControls& c) const {
    using namespace CoilStateControl;
    for (int n = 0; n < kCoils; ++n) {
        const bool bEnabled = m_nCommand == kSingleCoilCommand ? n == 0 : n < m_nCount;
        c.EnableControl(Coil(n), bEnabled);
    }
    // A text that is no hexadecimal number ticks nothing.
    const uint16_t w1 = HexTextToWord(m_strValue1).value_or(0);
    const uint16_t w2 = HexTextToWord(m_strValue2).value_or(0);
    for (int n = 0; n < kWordBits; ++n) {
        c.SetCheck(Coil(n), GetWordBit(w1, n));
        c.SetCheck(Coil(kWordBits + n), GetWordBit(w2, n));
    }
}

void CCoilStateDlgData::OnOK(const IDialogControls& c) {
    using namespace CoilStateControl;
    const int nCount = std::clamp(m_nCount, 0, int(kCoils));
    uint16_t w1 = 0;
    uint16_t w2 = 0;
    for (int n = 0; n < nCount; ++n) PutWordBits(w1, n, c.GetCheck(Coil(n)) ? 1 : 0);
    for (int n = kWordBits; n < nCount; ++n) PutWordBits(w2, n - kWordBits, c.GetCheck(Coil(n)) ? 1 : 0);
    m_strValue1 = HexText(w1);
    m_strValue2 = HexText(w2);
}

#include "pages/udcdata.h"

#include <iterator>

#include "model/hextext.h"
#include "pages/commpageexchange.h"
#include "pages/dataexchange.h"

namespace {

using namespace UdcControl;

constexpr int kTxLargest[] = {511, 31, 63};

// A character text as its byte: the low 8 bits of its hexadecimal value;
// none for a text that is no hexadecimal number.
std::optional<uint8_t> CharByte(const QString& strText) {
    const std::optional<uint16_t> w = HexTextToWord(strText);
    if (!w) return std::nullopt;
    return static_cast<uint8_t>(*w & 0xFF);
}

int NumberIn(const IDialogControls& c, int nId) { return c.GetText(nId).trimmed().toInt(); }

void HoldAddress(IDialogControls& c, int nId, int nLargest) {
    if (nLargest >= 0 && NumberIn(c, nId) > nLargest) c.SetText(nId, QString::number(nLargest));
}

}  // namespace

int CUDCData::TxLargestAddress(int nArea) {
    return nArea >= 0 && nArea < int(std::size(kTxLargest)) ? kTxLargest[nArea] : -1;
}

int CUDCData::CharBox(Char ch) {
    constexpr int kBoxes[] = {kTxStartOn, kTxEndOn, kRxStartOn, kRxEndOn};
    return kBoxes[ch];
}

int CUDCData::CharEdit(Char ch) {
    constexpr int kEdits[] = {kTxStart, kTxEnd, kRxStart, kRxEnd};
    return kEdits[ch];
}

void CUDCData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(
        kPort, {QStringLiteral("COM0(RS232)"), QStringLiteral("COM1(RS485)"), QStringLiteral("COM2(RS485)")});
    c.SetEntries(kTxArea, {QStringLiteral("AM"), QStringLiteral("AQ"), QStringLiteral("AI")});
    c.SetEntries(kRxArea, {QStringLiteral("AM")});
}

void CUDCData::DoDataExchange(CDataExchange& dx) {
    DDX_CBIndex(dx, kPort, m_nPort);
    DDX_TextUnsigned(dx, kCycle, m_nCycle);
    DDV_MinMaxInt(dx, m_nCycle, 0, kCycleMax);
    ExchangeName(dx, m_strName);
    DDX_Check(dx, PageControl::kProtection, m_nProtection);
    for (int i = 0; i < kChars; ++i) DDX_Check(dx, CharBox(Char(i)), m_charOn[i]);
    DDX_CBIndex(dx, kRxArea, m_nRxArea);
    DDX_CBIndex(dx, kTxArea, m_nTxArea);
    DDX_TextUnsigned(dx, kTxCount, m_nTxCount);
    DDV_MinMaxInt(dx, m_nTxCount, kCountMin, kCountMax);
    DDX_TextUnsigned(dx, kRxCount, m_nRxCount);
    DDV_MinMaxInt(dx, m_nRxCount, kCountMin, kCountMax);
    // A stored text that is no hexadecimal number is shown as it is and refused here.
    const QString strHexRange = HexByteRangeText(m_texts);
    for (int i = 0; i < kChars; ++i) {
        DDX_Text(dx, CharEdit(Char(i)), m_charTexts[i]);
        DDV_MaxChars(dx, m_charTexts[i], kMaxHexDigits);
        DDV_HexText(dx, m_charTexts[i], strHexRange);
    }
    DDX_TextUnsigned(dx, kTxAddress, m_nTxAddress);
    DDX_TextUnsigned(dx, kRxAddress, m_nRxAddress);
}

void CUDCData::InitControls(IDialogControls& c, const PageTexts& texts) {
    m_texts = texts;
    for (int i = 0; i < kChars; ++i) c.EnableControl(CharEdit(Char(i)), c.GetCheck(CharBox(Char(i))) != 0);
}

void CUDCData::OnOK(IDialogControls& c) {
    CParamFrameData::OnOK(c);
    for (int i = 0; i < kChars; ++i)
        if (const std::optional<uint8_t> by = CharByte(m_charTexts[i])) m_chars[i] = *by;
}

void CUDCData::OnParamChange(IDialogControls& c, int nControl) {
    for (int i = 0; i < kChars; ++i) {
        if (nControl == CharBox(Char(i))) c.EnableControl(CharEdit(Char(i)), c.GetCheck(nControl) != 0);
        if (nControl == CharEdit(Char(i)))
            if (const std::optional<uint8_t> by = CharByte(c.GetText(nControl))) m_chars[i] = *by;
    }
    SetModified();
}

void CUDCData::OnTxAreaChange(IDialogControls& c) {
    HoldAddress(c, kTxAddress, TxLargestAddress(c.GetCurSel(kTxArea)));
    SetModified();
}

void CUDCData::OnTxAddressChange(IDialogControls& c) { OnTxAreaChange(c); }

void CUDCData::OnRxAddressChange(IDialogControls& c) {
    HoldAddress(c, kRxAddress, kRxLargestAddress);
    SetModified();
}

std::vector<PageTip> CUDCData::Tips() const {
    std::vector<PageTip> tips = {
        {kCycle, 0, kCycleMax}, {kTxCount, kCountMin, kCountMax}, {kRxCount, kCountMin, kCountMax}};
    for (int i = 0; i < kChars; ++i) tips.push_back({CharEdit(Char(i)), 0, 0, true});
    return tips;
}

QString CUDCData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts& texts) const {
    for (int i = 0; i < kChars; ++i)
        if (nControl == CharEdit(Char(i))) return HexByteRangeText(texts);
    return QString();
}

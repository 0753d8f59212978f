#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "pages/pagetexts.h"
#include "pages/paramframedata.h"

// Controls of the UDC communication page (dialog 4590).
namespace UdcControl {
constexpr int kPort = 1178;
constexpr int kCycle = 1307;
constexpr int kTxStartOn = 1232;
constexpr int kTxEndOn = 1233;
constexpr int kRxStartOn = 1235;
constexpr int kRxEndOn = 1234;
constexpr int kRxArea = 1312;
constexpr int kTxArea = 1310;
constexpr int kTxCount = 1309;
constexpr int kRxCount = 1313;
constexpr int kTxStart = 1308;
constexpr int kTxEnd = 1088;
constexpr int kRxStart = 1311;
constexpr int kRxEnd = 1089;
constexpr int kTxAddress = 1314;
constexpr int kRxAddress = 1315;
}  // namespace UdcControl

// The parameter page of the UDC communication block (855): the port and
// cycle, a transmit frame of data words from a data area and a receive frame
// into analog flags, each with optional start and end characters typed in
// hexadecimal. Each character edit is enabled by its box, and its text
// becomes the character byte as it is typed and again on OK.
class CUDCData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4590;
    static constexpr int kCycleMax = 9999;
    static constexpr int kCountMin = 1;
    static constexpr int kCountMax = 127;
    static constexpr int kMaxHexDigits = 2;
    static constexpr int kRxLargestAddress = 511;
    // The four characters in the order of the members below.
    enum Char { kTxStartChar, kTxEndChar, kRxStartChar, kRxEndChar, kChars };

    CUDCData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CUDC"; }

    // The dialog's initial list data: the ports and the two area lists.
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    using CParamFrameData::OnOK;
    // The four character texts into their bytes.
    void OnOK(IDialogControls& c) override;

    // A box, character edit, name, cycle, count or list changed (the control
    // that sent it): a box enables its edit, a character edit's text becomes
    // its byte; the page is marked modified.
    void OnParamChange(IDialogControls& c, int nControl);
    // The transmit area or either address changed: the address rule.
    void OnTxAreaChange(IDialogControls& c);
    void OnTxAddressChange(IDialogControls& c);
    void OnRxAddressChange(IDialogControls& c);

    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;

    // The largest transmit address of an area: "AM" 511, "AQ" 31, "AI" 63;
    // none for an index outside the list.
    static int TxLargestAddress(int nArea);
    // The check box and edit of a character.
    static int CharBox(Char ch);
    static int CharEdit(Char ch);

    int m_nPort = 0;
    int m_nCycle = 0;
    std::array<int, kChars> m_charOn{};
    int m_nRxArea = 0;
    int m_nTxArea = 0;
    int m_nTxCount = 0;
    int m_nRxCount = 0;
    std::array<QString, kChars> m_charTexts{};
    int m_nTxAddress = 0;
    int m_nRxAddress = 0;
    std::array<uint8_t, kChars> m_chars{};

private:
    // The page's texts, for the messages of its own checks.
    PageTexts m_texts;
};

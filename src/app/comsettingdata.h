#pragma once

#include <QString>
#include <QStringList>

#include "model/dorvadoc.h"
#include "pages/parampagedata.h"

class IDialogControls;

// Control ids of a device serial-port page (dialog 107).
namespace ComControl {
constexpr int kMode = 1216;
constexpr int kProtocol = 1209;
constexpr int kAddress = 1170;
constexpr int kBaud = 1211;
constexpr int kParity = 1210;
constexpr int kTimeout = 1040;
constexpr int kDelay = 1171;
constexpr int kRegisterOrder = 1214;
// Labels and units.
constexpr int kAddressLabel = 1201;
constexpr int kAddressHint = 1202;  // "(for slave func 1~255)"
constexpr int kModeLabel = 1203;
constexpr int kProtocolLabel = 1204;
constexpr int kBaudLabel = 1205;
constexpr int kParityLabel = 1206;
constexpr int kTimeoutLabel = 1207;
constexpr int kDelayLabel = 1208;
constexpr int kTimeoutUnit = 1212;
constexpr int kBaudUnit = 1213;
constexpr int kDelayUnit = 1215;
constexpr int kRegisterOrderLabel = 1217;
constexpr int kNote = 1368;
}  // namespace ComControl

// How one of the device's own serial ports works when the
// program runs (Modbus slave or master, or ATP). The three port pages are
// alike and do not know their port number. The rules run on the page's
// controls: the lists follow the series, the mode and the protocol.
class CComSettingData : public CParamPageData {
public:
    static constexpr int kDialogId = 107;
    enum Mode { kSlave, kMaster, kAtp };
    enum Protocol { kRtu, kAsc, kUdc };
    static constexpr int kBaud9600 = 3;
    static constexpr int kBaud115200 = 9;
    static constexpr int kOlderBaudRates = 10;
    static constexpr int kMinTimeout = 200;
    static constexpr int kMaxWord = 65535;
    static constexpr int kMaxAddress = 255;

    CComSettingData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CComSetting"; }

    // Fills the lists of the series, then exchanges model, protocol, address,
    // baud rate, parity entry, time-out, delay and register order.
    void DoDataExchange(CDataExchange& dx) override;
    // After the first exchange: the parity entry of the stored bits, the
    // protocol rules and the mode rules.
    void InitControls(IDialogControls& controls);
    // The model selection changed.
    void OnModeChanged(IDialogControls& controls);
    // The protocol selection changed: the parity list and the register order.
    void OnProtocolChanged(IDialogControls& controls);
    // A parity entry was selected: parity, data bits and stop bits follow it.
    void OnParitySelected(IDialogControls& controls);

    // The address typed: 255 at most, at least 1 (0 in ATP); empty reads as 0.
    static QString ClampAddressText(const QString& strText, int nMode);
    // The delay typed: 0 to 65535.
    static QString ClampDelayText(const QString& strText);

    static QStringList BaudRates(bool bNewerSeries);
    static QStringList Protocols(bool bNewerSeries);
    static QStringList ParityEntries(int nProtocol);
    // "None,8,1" style text of parity, data bits and stop bits.
    static QString ParityText(int nParity, int nDataBits, int nStopBits);

    // Ints 0 to 10 of the port record (the spare int is not the page's).
    void LoadRecord(const ComPortRecord& record);
    void StoreRecord(ComPortRecord& record) const;

    // Set by the copy-in: the series of the document.
    bool m_bNewerSeries = false;

    int m_nMode = kSlave;
    int m_nProtocol = kRtu;
    int m_nAddress = 1;
    int m_nBaud = kBaud9600;
    int m_nParityIndex = 0;
    int m_nTimeout = kMinTimeout;
    int m_nDelay = 0;
    int m_nRegisterOrder = 0;
    int m_nParity = 0;
    int m_nDataBits = 1;
    int m_nStopBits = 0;
    QString m_strParityText = QStringLiteral("None,8,1");

private:
    // Indexes outside their lists (a damaged file) become the nearest entry.
    void ClampIndexes();
    void ApplyParityText(const QString& strText);
    void SelectParityEntry(IDialogControls& controls);
    void SetUdcOffered(IDialogControls& controls, bool bOffered);
    void ShowLineControls(IDialogControls& controls, bool bShow);
};

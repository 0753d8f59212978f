#include "app/comsettingdata.h"

#include <algorithm>
#include <limits>

#include "pages/dataexchange.h"

namespace {
using namespace ComControl;

const QStringList kModes = {QStringLiteral("Slave"), QStringLiteral("Master"), QStringLiteral("ATP")};
const QStringList kRegisterOrders = {QStringLiteral("High Low"), QStringLiteral("Low High")};
const QString kUdcText = QStringLiteral("UDC");
const QString kDefaultParity = QStringLiteral("None,8,1");

// The controls of the line settings that Slave and Master show and ATP hides
// (the address edit and its labels follow the mode on their own).
constexpr int kLineControls[] = {kProtocol, kProtocolLabel, kBaud,      kBaudLabel,     kBaudUnit,
                                 kParity,   kParityLabel,   kTimeout,   kTimeoutLabel,  kTimeoutUnit,
                                 kDelay,    kDelayLabel,    kDelayUnit, kRegisterOrder, kRegisterOrderLabel};

int Clamp(int n, int nCount) { return std::clamp(n, 0, std::max(nCount - 1, 0)); }

// An edit's text as a number; an empty edit reads as 0 and a run of digits
// too long for a number as the largest one.
qlonglong NumberOf(const QString& strText) {
    bool bOk = false;
    const qlonglong nValue = strText.toLongLong(&bOk);
    if (bOk || strText.isEmpty()) return nValue;
    return strText.front() == QLatin1Char('-') ? std::numeric_limits<qlonglong>::min()
                                               : std::numeric_limits<qlonglong>::max();
}
}  // namespace

QStringList CComSettingData::BaudRates(bool bNewerSeries) {
    QStringList rates = {QStringLiteral("1200"),  QStringLiteral("2400"),  QStringLiteral("4800"),
                         QStringLiteral("9600"),  QStringLiteral("14400"), QStringLiteral("19200"),
                         QStringLiteral("28800"), QStringLiteral("38400"), QStringLiteral("57600"),
                         QStringLiteral("115200")};
    if (bNewerSeries)
        rates << QStringLiteral("230400") << QStringLiteral("460800") << QStringLiteral("921600");
    return rates;
}

QStringList CComSettingData::Protocols(bool bNewerSeries) {
    QStringList protocols = {QStringLiteral("RTU"), QStringLiteral("ASC")};
    if (bNewerSeries) protocols << kUdcText;
    return protocols;
}

QStringList CComSettingData::ParityEntries(int nProtocol) {
    if (nProtocol == kAsc)
        return {QStringLiteral("None,8,1"), QStringLiteral("None,8,2"), QStringLiteral("Odd,7,1"),
                QStringLiteral("Odd,7,2"),  QStringLiteral("Odd,8,1"),  QStringLiteral("Odd,8,2"),
                QStringLiteral("Even,7,1"), QStringLiteral("Even,7,2"), QStringLiteral("Even,8,1"),
                QStringLiteral("Even,8,2")};
    if (nProtocol == kRtu || nProtocol == kUdc)
        return {QStringLiteral("None,8,1"), QStringLiteral("None,8,2"), QStringLiteral("Odd,8,1"),
                QStringLiteral("Odd,8,2"),  QStringLiteral("Even,8,1"), QStringLiteral("Even,8,2")};
    return {};
}

QString CComSettingData::ParityText(int nParity, int nDataBits, int nStopBits) {
    const QString strParity = nParity == 0   ? QStringLiteral("None")
                              : nParity == 1 ? QStringLiteral("Odd")
                                             : QStringLiteral("Even");
    return QStringLiteral("%1,%2,%3")
        .arg(strParity, nDataBits ? QStringLiteral("8") : QStringLiteral("7"),
             nStopBits ? QStringLiteral("2") : QStringLiteral("1"));
}

void CComSettingData::LoadRecord(const ComPortRecord& record) {
    m_nMode = record.nMode;
    m_nProtocol = record.nProtocol;
    m_nAddress = record.nAddress;
    m_nBaud = record.nBaudIndex;
    m_nParityIndex = record.nParityTextIndex;
    m_nParity = record.nParity;
    m_nDataBits = record.nDataBits;
    m_nStopBits = record.nStopBits;
    m_nTimeout = record.nTimeout;
    m_nDelay = record.nDelay;
    m_nRegisterOrder = record.nRegisterOrder;
}

void CComSettingData::StoreRecord(ComPortRecord& record) const {
    record.nMode = m_nMode;
    record.nProtocol = m_nProtocol;
    record.nAddress = m_nAddress;
    record.nBaudIndex = m_nBaud;
    record.nParityTextIndex = m_nParityIndex;
    record.nParity = m_nParity;
    record.nDataBits = m_nDataBits;
    record.nStopBits = m_nStopBits;
    record.nTimeout = m_nTimeout;
    record.nDelay = m_nDelay;
    record.nRegisterOrder = m_nRegisterOrder;
}

void CComSettingData::ClampIndexes() {
    m_nMode = Clamp(m_nMode, int(kModes.size()));
    m_nProtocol = Clamp(m_nProtocol, int(Protocols(m_bNewerSeries).size()));
    m_nBaud = Clamp(m_nBaud, int(BaudRates(m_bNewerSeries).size()));
    m_nRegisterOrder = Clamp(m_nRegisterOrder, int(kRegisterOrders.size()));
}

void CComSettingData::DoDataExchange(CDataExchange& dx) {
    if (!dx.IsSaving()) {
        ClampIndexes();
        IDialogControls& controls = dx.Controls();
        controls.SetEntries(kMode, kModes);
        controls.SetEntries(kProtocol, Protocols(m_bNewerSeries));
        controls.SetEntries(kBaud, BaudRates(m_bNewerSeries));
        controls.SetEntries(kRegisterOrder, kRegisterOrders);
    }
    DDX_CBIndex(dx, kMode, m_nMode);
    DDX_CBIndex(dx, kProtocol, m_nProtocol);
    DDX_Text(dx, kAddress, m_nAddress);
    DDV_MinMaxInt(dx, m_nAddress, 0, kMaxAddress);
    DDX_CBIndex(dx, kBaud, m_nBaud);
    DDX_CBIndex(dx, kParity, m_nParityIndex);
    DDX_Text(dx, kTimeout, m_nTimeout);
    DDV_MinMaxInt(dx, m_nTimeout, kMinTimeout, kMaxWord);
    DDX_Text(dx, kDelay, m_nDelay);
    DDV_MinMaxInt(dx, m_nDelay, 0, kMaxWord);
    DDX_CBIndex(dx, kRegisterOrder, m_nRegisterOrder);
}

void CComSettingData::InitControls(IDialogControls& controls) {
    m_strParityText = ParityText(m_nParity, m_nDataBits, m_nStopBits);
    OnProtocolChanged(controls);
    OnModeChanged(controls);
}

void CComSettingData::SetUdcOffered(IDialogControls& controls, bool bOffered) {
    QStringList protocols = controls.GetEntries(kProtocol);
    const qsizetype nUdc = protocols.indexOf(kUdcText);
    if (bOffered && nUdc < 0) {
        protocols << kUdcText;
        const int nSel = controls.GetCurSel(kProtocol);
        controls.SetEntries(kProtocol, protocols);
        controls.SetCurSel(kProtocol, nSel);
    } else if (!bOffered && nUdc >= 0) {
        const bool bWasSelected = controls.GetCurSel(kProtocol) == nUdc;
        const int nSel = controls.GetCurSel(kProtocol);
        protocols.removeAt(nUdc);
        controls.SetEntries(kProtocol, protocols);
        controls.SetCurSel(kProtocol, bWasSelected ? int(kRtu) : nSel);
        if (bWasSelected) OnProtocolChanged(controls);
    }
}

void CComSettingData::ShowLineControls(IDialogControls& controls, bool bShow) {
    for (int nId : kLineControls) controls.ShowControl(nId, bShow);
}

void CComSettingData::OnModeChanged(IDialogControls& controls) {
    m_nMode = controls.GetCurSel(kMode);
    const bool bAtp = m_nMode == kAtp;
    if (!bAtp && NumberOf(controls.GetText(kAddress)) == 0) controls.SetText(kAddress, QStringLiteral("1"));
    if (m_nMode == kSlave || bAtp) SetUdcOffered(controls, false);
    if (m_nMode == kMaster && m_bNewerSeries) SetUdcOffered(controls, true);

    if (bAtp) {
        controls.SetText(kAddress, QStringLiteral("0"));
        controls.SetCurSel(kProtocol, kRtu);
        m_strParityText = kDefaultParity;
        OnProtocolChanged(controls);
        controls.SetCurSel(kBaud, kBaud115200);
        controls.SetText(kTimeout, QString::number(kMinTimeout));
        controls.SetText(kDelay, QStringLiteral("0"));
        controls.SetCurSel(kRegisterOrder, 0);
    }
    ShowLineControls(controls, !bAtp);
    if (!bAtp) {
        // The register order follows the protocol.
        const bool bUdc = controls.GetCurSel(kProtocol) == kUdc;
        controls.ShowControl(kRegisterOrder, !bUdc);
        controls.ShowControl(kRegisterOrderLabel, !bUdc);
    }
    const bool bShowAddress = m_nMode == kSlave;
    for (int nId : {kAddress, kAddressLabel, kAddressHint}) controls.ShowControl(nId, bShowAddress);
}

void CComSettingData::OnProtocolChanged(IDialogControls& controls) {
    const int nProtocol = controls.GetCurSel(kProtocol);
    controls.SetEntries(kParity, ParityEntries(nProtocol));
    const bool bUdc = nProtocol == kUdc;
    controls.ShowControl(kRegisterOrder, !bUdc);
    controls.ShowControl(kRegisterOrderLabel, !bUdc);
    SelectParityEntry(controls);
}

void CComSettingData::SelectParityEntry(IDialogControls& controls) {
    const QStringList entries = controls.GetEntries(kParity);
    if (entries.isEmpty()) return;
    const int nIndex = std::max(int(entries.indexOf(m_strParityText)), 0);
    controls.SetCurSel(kParity, nIndex);
    OnParitySelected(controls);
}

void CComSettingData::OnParitySelected(IDialogControls& controls) {
    const int nIndex = controls.GetCurSel(kParity);
    const QStringList entries = controls.GetEntries(kParity);
    if (nIndex < 0 || nIndex >= entries.size()) return;
    m_nParityIndex = nIndex;
    ApplyParityText(entries[nIndex]);
}

void CComSettingData::ApplyParityText(const QString& strText) {
    m_strParityText = strText;
    const QString parities[] = {QStringLiteral("None"), QStringLiteral("Odd"), QStringLiteral("Even")};
    for (int i = 0; i < 3; ++i) {
        if (strText.contains(parities[i])) {
            m_nParity = i;
            break;
        }
    }
    if (strText.contains(QLatin1Char('7')))
        m_nDataBits = 0;
    else if (strText.contains(QLatin1Char('8')))
        m_nDataBits = 1;
    if (strText.contains(QLatin1Char('1')))
        m_nStopBits = 0;
    else if (strText.contains(QLatin1Char('2')))
        m_nStopBits = 1;
}

QString CComSettingData::ClampAddressText(const QString& strText, int nMode) {
    const qlonglong nMin = nMode == kAtp ? 0 : 1;
    const qlonglong nValue = NumberOf(strText);
    if (nValue > kMaxAddress) return QString::number(kMaxAddress);
    if (nValue < nMin) return QString::number(nMin);
    return strText;
}

QString CComSettingData::ClampDelayText(const QString& strText) {
    const qlonglong nValue = NumberOf(strText);
    if (nValue > kMaxWord) return QString::number(kMaxWord);
    if (nValue < 0) return QStringLiteral("0");
    return strText;
}

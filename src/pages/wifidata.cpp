#include "pages/wifidata.h"

#include "pages/commpageexchange.h"
#include "pages/dataexchange.h"

namespace {

using namespace WifiControl;

constexpr int kDigitalRead = 824;
constexpr int kDigitalWrite = 825;
constexpr int kAnalogRead = 826;
constexpr int kAnalogWrite = 827;
constexpr int kStations = 7;
constexpr int kVmPoints = 32;

QStringList Numbered(const char* pszPrefix, int nCount) {
    QStringList items;
    for (int i = 0; i < nCount; ++i) items << QString::fromLatin1(pszPrefix) + QString::number(i);
    return items;
}

QStringList Ids(int nFirst, int nLast) {
    QStringList items;
    for (int i = nFirst; i <= nLast; ++i) items << QString::number(i);
    return items;
}

bool IsAnalog(int nType) { return nType == kAnalogRead || nType == kAnalogWrite; }
bool IsWrite(int nType) { return nType == kDigitalWrite || nType == kAnalogWrite; }

QStringList StationTypes(int nType) {
    switch (nType) {
        case kDigitalRead:
            return {QStringLiteral("Input"), QStringLiteral("Output")};
        case kDigitalWrite:
            return {QStringLiteral("Output")};
        case kAnalogRead:
            return {QStringLiteral("Analon Input"), QStringLiteral("Analog Output")};
        case kAnalogWrite:
            return {QStringLiteral("Analog Output")};
        default:
            return {};
    }
}

QStringList DiagnosticTypes() {
    QStringList items;
    for (int i = 1; i <= kStations; ++i) items << QStringLiteral("WiFi ID%1 communication status").arg(i);
    return items;
}

void ShowList(IDialogControls& c, int nLabel, int nList, bool bShow) {
    c.ShowControl(nLabel, bShow);
    c.ShowControl(nList, bShow);
}

}  // namespace

QStringList CWIFIData::StationNumbers(int nBlockTypeIndex) const {
    switch (m_nType) {
        case kDigitalRead:
            if (nBlockTypeIndex == 0) return Numbered("I", 32);
            return nBlockTypeIndex == 1 ? Numbered("Q", 16) : QStringList();
        case kDigitalWrite:
            return nBlockTypeIndex == 0 ? Numbered("Q", 16) : QStringList();
        case kAnalogRead:
            if (nBlockTypeIndex == 0) return Numbered("AI", 8);
            return nBlockTypeIndex == 1 ? Numbered("AQ", 4) : QStringList();
        case kAnalogWrite:
            return nBlockTypeIndex == 0 ? Numbered("AQ", 4) : QStringList();
        default:
            return {};
    }
}

void CWIFIData::DoDataExchange(CDataExchange& dx) {
    DDX_Radio(dx, {kStation, kVm, kDiagnostic}, m_nSource);
    DDX_CBIndex(dx, kWifiId, m_nWifiId);
    DDX_CBIndex(dx, kBlockType, m_nBlockTypeIndex);
    DDX_CBIndex(dx, kBlockNumber, m_nBlockNumberIndex);
}

void CWIFIData::OnInitDialog(IDialogControls& c) {
    if (IsWrite(m_nType)) c.SetText(kSourceGroup, QStringLiteral("Write value to"));
    if (IsAnalog(m_nType)) c.SetText(kVm, QStringLiteral("VAM"));
    c.ShowControl(kDiagnostic, m_nType == kDigitalRead);
    m_nShownSource = m_nSource;
    OnSource(c, m_nSource);
}

void CWIFIData::OnSource(IDialogControls& c, int nSource) {
    if (nSource != m_nShownSource) {
        m_nWifiId = 0;
        m_nBlockTypeIndex = 0;
        m_nBlockNumberIndex = 0;
    }
    // A hidden list is emptied: without a selection the exchange keeps its
    // index as it is now (reset or stored), not a selection of another source.
    switch (nSource) {
        case kSourceStation:
            ShowList(c, kWifiIdLabel, kWifiId, true);
            c.SetText(kBlockTypeLabel, QStringLiteral("Block Type"));
            ShowList(c, kBlockTypeLabel, kBlockType, true);
            ShowList(c, kBlockNumberLabel, kBlockNumber, true);
            c.SetEntries(kWifiId, Ids(1, kStations));
            c.SetCurSel(kWifiId, m_nWifiId);
            c.SetEntries(kBlockType, StationTypes(m_nType));
            c.SetCurSel(kBlockType, m_nBlockTypeIndex);
            c.SetEntries(kBlockNumber, StationNumbers(m_nBlockTypeIndex));
            c.SetCurSel(kBlockNumber, m_nBlockNumberIndex);
            break;
        case kSourceVm: {
            // The read blocks name the station whose VM or VAM points they read.
            const bool bIds = !IsWrite(m_nType);
            ShowList(c, kWifiIdLabel, kWifiId, bIds);
            c.SetEntries(kWifiId, bIds ? Ids(0, kStations) : QStringList());
            c.SetCurSel(kWifiId, m_nWifiId);
            ShowList(c, kBlockTypeLabel, kBlockType, false);
            c.SetEntries(kBlockType, {});
            ShowList(c, kBlockNumberLabel, kBlockNumber, true);
            c.SetEntries(kBlockNumber, Numbered(IsAnalog(m_nType) ? "VAM" : "VM", kVmPoints));
            c.SetCurSel(kBlockNumber, m_nBlockNumberIndex);
            break;
        }
        case kSourceDiagnostic:
            ShowList(c, kWifiIdLabel, kWifiId, false);
            ShowList(c, kBlockNumberLabel, kBlockNumber, false);
            c.SetEntries(kWifiId, {});
            c.SetEntries(kBlockNumber, {});
            c.SetText(kBlockTypeLabel, QStringLiteral("Diagnostic Type"));
            ShowList(c, kBlockTypeLabel, kBlockType, true);
            c.SetEntries(kBlockType, DiagnosticTypes());
            c.SetCurSel(kBlockType, m_nBlockTypeIndex);
            break;
        default:
            // A stored source outside the group shows no lists and is kept.
            break;
    }
    m_nShownSource = nSource;
    m_nShownBlockType = m_nBlockTypeIndex;
    SetModified();
}

void CWIFIData::OnBlockTypeChange(IDialogControls& c) {
    const int nSel = c.GetCurSel(kBlockType);
    if (m_nShownSource != kSourceDiagnostic && nSel != m_nShownBlockType) {
        c.SetEntries(kBlockNumber, StationNumbers(nSel));
        c.SetCurSel(kBlockNumber, 0);
        m_nShownBlockType = nSel;
    }
    SetModified();
}

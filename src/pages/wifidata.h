#pragma once

#include <QString>
#include <QStringList>

#include "pages/parampagedata.h"

class IDialogControls;

// Controls of the WiFi block page (dialog 4597).
namespace WifiControl {
constexpr int kWifiId = 1435;
constexpr int kBlockType = 1319;
constexpr int kBlockNumber = 1550;
constexpr int kStation = 1433;
constexpr int kVm = 1434;
constexpr int kDiagnostic = 1112;
constexpr int kSourceGroup = 1437;
constexpr int kBlockTypeLabel = 1372;
// The labels of the two other lists: statics of the page's own.
constexpr int kWifiIdLabel = 11435;
constexpr int kBlockNumberLabel = 11550;
}  // namespace WifiControl

// The parameter page of the WiFi blocks (824 digital read, 825 digital
// write, 826 analog read, 827 analog write): where the value comes from or
// goes to, as three list indexes whose lists follow the block type and the
// source (a station, the VM or VAM points, or the diagnostic of a WiFi ID).
// The block stores the indexes, not what they stand for. The page's texts
// are English in both interface languages.
class CWIFIData : public CParamPageData {
public:
    static constexpr int kDialogId = 4597;
    enum Source { kSourceStation, kSourceVm, kSourceDiagnostic };

    CWIFIData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CWIFI"; }

    void DoDataExchange(CDataExchange& dx) override;
    // Captions by block type, then the lists of the current source.
    void OnInitDialog(IDialogControls& c);
    // A source button was clicked: another source resets the three indexes;
    // the lists of the source are filled.
    void OnSource(IDialogControls& c, int nSource);
    // Another block type refills the block number list from its first entry.
    void OnBlockTypeChange(IDialogControls& c);
    // The WiFi ID or block number list changed.
    void OnListChange() { SetModified(); }

    // The block number list of a block type index on a station; empty for an
    // index outside the block type list.
    QStringList StationNumbers(int nBlockTypeIndex) const;

    int m_nWifiId = 0;
    int m_nBlockTypeIndex = 0;
    int m_nBlockNumberIndex = 0;
    int m_nSource = 0;

private:
    // The source and block type index the lists show.
    int m_nShownSource = 0;
    int m_nShownBlockType = 0;
};

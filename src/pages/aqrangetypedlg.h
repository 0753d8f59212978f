#pragma once

#include <array>

#include "pages/aqoutputgriddlg.h"

class CDorvaDoc;
class QComboBox;

// "Value range type": the signal range of each of the 32 analog outputs
// ("0-20 mA / 0-10V" or "4-20 mA"), read from and stored into the
// document's table.
class CAQRangeTypeDlg : public CAQOutputGridDlg {
    Q_OBJECT
public:
    static constexpr int kDialogId = 239;
    static constexpr int kFirstList = 1200;

    explicit CAQRangeTypeDlg(CDorvaDoc& doc, QWidget* pParent = nullptr);

    QComboBox* List(int i) const { return m_lists[size_t(i)]; }
    // Each list's selection into the document's table; a list showing no
    // range type (a damaged table entry) keeps its entry. The dialog closes.
    void OnOK() override;

private:
    CDorvaDoc& m_doc;
    std::array<QComboBox*, 32> m_lists{};
};

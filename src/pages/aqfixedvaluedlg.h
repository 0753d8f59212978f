#pragma once

#include <array>
#include <memory>

#include "pages/aqoutputgriddlg.h"
#include "pages/parampage.h"

class CDorvaDoc;
class CNumericEdit;
class CTipPopupWnd;

// "Fixed value": the value of each of the 32 analog outputs in STOP mode,
// 0.00 to 10.00 V, read from and stored into the document's table. A value
// out of range is set to the nearer bound when its field is left.
class CAQFixedValueDlg : public CAQOutputGridDlg {
    Q_OBJECT
public:
    static constexpr int kDialogId = 241;
    static constexpr int kFirstEdit = 1235;

    CAQFixedValueDlg(CDorvaDoc& doc, PageServices services, QWidget* pParent = nullptr);
    ~CAQFixedValueDlg() override;

    CNumericEdit* Edit(int i) const { return m_edits[size_t(i)]; }
    CTipPopupWnd* TipWindow() const { return m_pTips.get(); }
    // Each shown value into the document's table; the dialog closes.
    void OnOK() override;

private:
    CDorvaDoc& m_doc;
    std::array<CNumericEdit*, 32> m_edits{};
    std::unique_ptr<CTipPopupWnd> m_pTips;
};

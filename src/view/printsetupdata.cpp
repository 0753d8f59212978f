#include "view/printsetupdata.h"

#include <algorithm>

#include "platform/uitexts.h"
#include "view/printservices.h"

CPrintSetupData::CPrintSetupData(IPrintServices& printer) : m_printer(printer) {}

size_t CPrintSetupData::Index(int nId) {
    const auto it = std::find(kRadios.begin(), kRadios.end(), nId);
    return it == kRadios.end() ? 0 : size_t(it - kRadios.begin());
}

void CPrintSetupData::OnInitDialog() {
    Check(kHorizontal);
    Check(kVertical, false);
    m_bLandscape = m_printer.IsDefaultPrinterLandscape() ? 1 : 0;
    m_strFormName = m_printer.GetPrinterFormName();
    m_strDeviceName = m_printer.GetPrinterDeviceName();
    m_nPaperSize = 4;
    CheckOrientation();
    m_nScaleMode = 2;
    Check(kScaleToPaper, false);
    Enable(kScaleToPaper, false);
    Check(kScaleToPage);
    Check(kScaling, false);
    Enable(kScaling, false);
    Check(kA2, false);
    Enable(kA2, false);
    Check(kA3, false);
    Enable(kA3, false);
    Check(kA4);
    Enable(kA4, true);
    m_bScaleEditEnabled = false;
    Refresh();
}

void CPrintSetupData::OnRadioClicked(int nId) {
    if (!IsEnabled(nId)) return;
    // One automatic group: the clicked button alone is checked.
    for (RadioState& radio : m_radios) radio.bChecked = false;
    Check(nId);
    switch (nId) {
        case kHorizontal:
        case kVertical:
            m_bLandscape = nId == kHorizontal ? 1 : 0;
            // The application's orientation changes at once, whatever the dialog's end.
            m_printer.SetPrintOrientation(m_bLandscape != 0);
            CheckScaling();
            CheckPaper();
            break;
        case kA4:
        case kA3:
        case kA2:
            m_nPaperSize = nId == kA4 ? 4 : nId == kA3 ? 3 : 2;
            CheckScaling();
            CheckOrientation();
            break;
        case kScaleToPaper:
        case kScaleToPage:
        case kScaling:
            m_nScaleMode = nId == kScaleToPaper ? 1 : nId == kScaleToPage ? 2 : 3;
            // The scaling buttons check A4 whatever the paper size code says.
            CheckOneOf({kA4, kA3, kA2}, kA4);
            CheckOrientation();
            m_bScaleEditEnabled = nId == kScaling;
            for (int nPaper : {kA2, kA3, kA4}) Enable(nPaper, nId == kScaleToPage);
            break;
        default:
            break;
    }
}

void CPrintSetupData::OnSetup() {
    m_printer.SetPrintOrientation(m_bLandscape != 0);
    m_printer.OnFilePageSetup();
    m_strFormName = m_printer.GetPrinterFormName();
    m_strDeviceName = m_printer.GetPrinterDeviceName();
    m_bLandscape = m_printer.IsDefaultPrinterLandscape() ? 1 : 0;
    CheckOrientation();
    Refresh();
}

bool CPrintSetupData::OnOK(QString* pError) {
    if (m_dScale >= 0.0 && m_dScale <= 2.0) return true;
    if (pError)
        *pError = UiText(61715, QStringLiteral("Please enter a number between %1 and %2.")).arg(0).arg(2);
    return false;
}

void CPrintSetupData::CheckOrientation() {
    CheckOneOf({kHorizontal, kVertical}, m_bLandscape ? kHorizontal : kVertical);
}

void CPrintSetupData::CheckScaling() {
    CheckOneOf({kScaleToPaper, kScaleToPage, kScaling}, m_nScaleMode == 1   ? kScaleToPaper
                                                        : m_nScaleMode == 2 ? kScaleToPage
                                                                            : kScaling);
}

void CPrintSetupData::CheckPaper() {
    if (m_nPaperSize >= 2 && m_nPaperSize <= 4)
        CheckOneOf({kA4, kA3, kA2}, m_nPaperSize == 4 ? kA4 : m_nPaperSize == 3 ? kA3 : kA2);
}

void CPrintSetupData::CheckOneOf(std::initializer_list<int> set, int nId) {
    for (int n : set) Check(n, n == nId);
}

void CPrintSetupData::Refresh() { CheckPaper(); }

#pragma once

#include <QString>
#include <array>
#include <initializer_list>

class IPrintServices;

// The Print Setup dialog (202) apart from its widgets: its fields, the state
// of its eight radio buttons and of the scale edit, and the handlers of its
// buttons. The eight radio buttons are one group: a click checks the clicked
// button alone, and each handler then checks the right button of the other
// sets again.
class CPrintSetupData {
public:
    // Control ids of the radio buttons and the edit.
    static constexpr int kHorizontal = 1264;
    static constexpr int kVertical = 1265;
    static constexpr int kScaleToPaper = 1268;
    static constexpr int kScaleToPage = 1269;
    static constexpr int kScaling = 1270;
    static constexpr int kA4 = 1034;
    static constexpr int kA3 = 1035;
    static constexpr int kA2 = 1036;
    static constexpr int kScaleEdit = 1061;
    static constexpr std::array<int, 8> kRadios{kHorizontal, kVertical, kScaleToPaper, kScaleToPage,
                                                kScaling,    kA4,       kA3,           kA2};

    explicit CPrintSetupData(IPrintServices& printer);

    // The dialog opens: orientation, printer and paper names from the default
    // printer, scaling to page size, A4 only.
    void OnInitDialog();
    // A click on one of the eight radio buttons: the group's own behaviour, then its handler.
    void OnRadioClicked(int nId);
    // Setup...: the page setup with the orientation chosen here, then the
    // names and the orientation read back from the printer.
    void OnSetup();
    // OK: the scale factor must lie between 0 and 2; false (and the text to
    // show) keeps the dialog open.
    bool OnOK(QString* pError);

    bool IsChecked(int nId) const { return m_radios[Index(nId)].bChecked; }
    bool IsEnabled(int nId) const { return m_radios[Index(nId)].bEnabled; }
    bool IsScaleEditEnabled() const { return m_bScaleEditEnabled; }

    int m_bLandscape = 1;
    int m_nPaperSize = 4;  // 2 A2, 3 A3, 4 A4
    int m_nScaleMode = 2;  // 1 paper size, 2 page size, 3 free scaling
    int m_bPrintParameters = 0;
    QString m_strDeviceName;
    QString m_strFormName;
    double m_dScale = 1.0;

private:
    struct RadioState {
        bool bChecked = false;
        bool bEnabled = true;
    };
    static size_t Index(int nId);
    void Check(int nId, bool bChecked = true) { m_radios[Index(nId)].bChecked = bChecked; }
    void Enable(int nId, bool bEnabled) { m_radios[Index(nId)].bEnabled = bEnabled; }
    // Checks the orientation, scaling or paper button the fields name, and clears the others of its set.
    void CheckOrientation();
    void CheckScaling();
    void CheckPaper();
    void CheckOneOf(std::initializer_list<int> set, int nId);
    void Refresh();

    IPrintServices& m_printer;
    std::array<RadioState, kRadios.size()> m_radios{};
    bool m_bScaleEditEnabled = true;
};

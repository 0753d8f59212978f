#pragma once

#include <QWidget>
#include <memory>

#include "simulation/simtexts.h"
#include "simulation/simulationpagedata.h"

class CBlockObj;
class CBuddySpin;
class CDorvaDoc;
class CIntegerEdit;
class CTipPopupWnd;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The "Simulation" property page of inputs, function keys, analog inputs and
// ladder contacts: the kind of a digital input, its current value and its
// value range or the automatic range. The sheet fills m_data (and, for an
// analog block, the document and block whose consumers give the offered
// range), calls OnInitDialog, and reads m_data back after OnOK.
class CSimulation : public QWidget {
    Q_OBJECT
public:
    explicit CSimulation(SimTextLoader loader = {}, QWidget* pParent = nullptr);
    ~CSimulation() override;

    void OnInitDialog();
    void OnOK();
    // Controls to fields (true) or fields to controls.
    void UpdateData(bool bSaveAndValidate);
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }
    // The value edit's tip: string 376 with the range edits' numbers, the smaller first.
    QString ValueTip() const;
    // The tip of the range edits: string 376 with the range the page offers.
    const QString& RangeTip() const { return m_strRangeTip; }
    // The page's tooltip popup; it exists once the page is initialised.
    CTipPopupWnd* TipWindow() const { return m_pTips.get(); }

    SimulationPageData m_data;
    const CDorvaDoc* m_pDoc = nullptr;
    CBlockObj* m_pBlock = nullptr;

    // The controls, by their dialog ids' meaning.
    QRadioButton* m_pKind[4] = {};  // 1116 Switch, 1141 make, 1118 break, 1119 Frequency
    QCheckBox* m_pAutoRange = nullptr;
    // The rows of the value and the range: label, edit and spin of each.
    enum Row : int { ROW_VALUE = 0, ROW_MINIMUM = 1, ROW_MAXIMUM = 2 };
    QLabel* ValueLabel() const { return m_rows[ROW_VALUE].pLabel; }
    QLabel* MinimumLabel() const { return m_rows[ROW_MINIMUM].pLabel; }
    QLabel* MaximumLabel() const { return m_rows[ROW_MAXIMUM].pLabel; }
    CIntegerEdit* ValueEdit() const { return m_rows[ROW_VALUE].pEdit; }      // 1553
    CIntegerEdit* MinimumEdit() const { return m_rows[ROW_MINIMUM].pEdit; }  // 1133
    CIntegerEdit* MaximumEdit() const { return m_rows[ROW_MAXIMUM].pEdit; }  // 1135
    // 1554, 1134, 1136.
    CBuddySpin* Spin(int nRow) const { return m_rows[nRow].pSpin; }

private:
    // One row of the value or range controls: label, edit, spin and the "I" button.
    struct RangeRow {
        QLabel* pLabel = nullptr;
        CIntegerEdit* pEdit = nullptr;
        CBuddySpin* pSpin = nullptr;
        QPushButton* pI = nullptr;
    };

    void BuildControls();
    // The check box and the three rows from nTop down.
    void PlaceRangeControls(int nTop);
    void RegisterTips();
    void ApplyStates();
    void OnKind(int nKind);
    void OnAutoRange();
    void OnValueChange();
    void ClampEdit(CIntegerEdit& edit);

    SimTextLoader m_loader;
    QString m_strNumberBetween;
    QString m_strRangeTip;
    bool m_bModified = false;
    bool m_bInitialised = false;
    RangeRow m_rows[3];
    std::unique_ptr<CTipPopupWnd> m_pTips;
};

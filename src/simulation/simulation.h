#pragma once

#include <QWidget>

#include "simulation/simtexts.h"
#include "simulation/simulationpagedata.h"

class CBlockObj;
class CDorvaDoc;
class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// The "Simulation" property page of inputs, function keys, analog inputs and
// ladder contacts: the kind of a digital input, its current value and its
// value range or the automatic range. The sheet fills m_data (and, for an
// analog block, the document and block whose consumers give the offered
// range), calls OnInitDialog, and reads m_data back after OnOK.
class CSimulation : public QWidget {
    Q_OBJECT
public:
    explicit CSimulation(SimTextLoader loader = {}, QWidget* pParent = nullptr);

    void OnInitDialog();
    void OnOK();
    // Controls to fields (true) or fields to controls.
    void UpdateData(bool bSaveAndValidate);
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }
    // The value edit's tooltip: string 376 with the range edits' numbers, the smaller first.
    QString ValueTip() const;

    SimulationPageData m_data;
    const CDorvaDoc* m_pDoc = nullptr;
    CBlockObj* m_pBlock = nullptr;

    // The controls, by their dialog ids' meaning.
    QRadioButton* m_pKind[4] = {};  // Switch, make, break, Frequency
    QCheckBox* m_pAutoRange = nullptr;
    QLabel* m_pValueLabel = nullptr;
    QLabel* m_pMinimumLabel = nullptr;
    QLabel* m_pMaximumLabel = nullptr;
    QLineEdit* m_pValue = nullptr;
    QLineEdit* m_pMinimum = nullptr;
    QLineEdit* m_pMaximum = nullptr;
    QSpinBox* m_pSpins[3] = {};

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void BuildControls();
    void ApplyStates();
    void OnKind(int nKind);
    void OnAutoRange();
    void OnValueChange();
    void ClampEdit(QLineEdit& edit);
    SimTextLoader m_loader;
    QString m_strNumberBetween;
    bool m_bModified = false;
    bool m_bInitialised = false;
    QWidget* m_pRangeRows[3] = {};  // value, minimum, maximum rows (moved up on analog pages)
};

#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "pages/paramframedata.h"
#include "pages/parampage.h"
#include "toolkit/buddyspin.h"

class QCheckBox;
class CNumericEdit;
class QComboBox;
class QGroupBox;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;

// The widget of a page built on the parameter page frame: the controls of
// its template made by id (each control's object name is its id), the
// drop-down lists the page creates at initialisation, the Tab chain put into
// effect, the tooltips of its numeric fields (fixed or asked from the page)
// and the live group in the layout the page chooses.
class CParamFramePage : public CParamPage {
    Q_OBJECT
public:
    CParamFramePage(std::unique_ptr<CParamFrameData> pData, PageServices services,
                    QWidget* pParent = nullptr);
    CParamFrameData& Frame() const { return static_cast<CParamFrameData&>(Data()); }

    // OK of the framework's sheet: the page's OK with its controls.
    void OnOK() override { Frame().OnOK(*this); }

    // ---- IDialogControls beyond the shared ones.
    QRect ControlRect(int nId) const override;
    void MoveControl(int nId, const QRect& rc) override;

    // The chain of the page put into effect: each control after its predecessor.
    void ApplyTabChain(const std::vector<int>& chain);

protected:
    // Template controls by id.
    QLabel* AddStatic(int nId, const QString& strText, const QRect& rc);
    QGroupBox* AddGroup(int nId, const QString& strText, const QRect& rc);
    QLineEdit* AddNumberEdit(int nId, const QRect& rc);
    CBuddySpin* AddSpin(int nId, int nBuddy, const QRect& rc);
    // Arrows without a buddy: the page takes their steps, and the edit beside them keeps its keys.
    CBuddySpin* AddArrows(int nId, const QRect& rc);
    // The amplification edit with its arrows just right of it: clamped to
    // ±10000 while typed, stepped by hundredths.
    CNumericEdit* AddAmplification(int nId, int nSpin, const QRect& rcEdit);
    QComboBox* AddDropList(int nId, const QRect& rc);
    QCheckBox* AddCheck(int nId, const QString& strText, const QRect& rc);
    QPushButton* AddButton(int nId, const QString& strText, const QRect& rc);
    // The label "Block name" with the name edit, and the two frame check boxes.
    void AddNameRow();
    void AddFrameChecks(int y);

    // A drop-down list the page makes at initialisation.
    QComboBox* CreateRuntimeList(int nId, const QRect& rc);
    // Makes the page's run-time lists (before the page's own initialisation).
    virtual void CreateRuntimeLists() {}

    void OnInitPage() override;
    ValueGroupGeometry ValueGroupLayout(int nHeight) const override;
    void PlaceValueLabel(QLabel& label, const QRect& rcValue) const override;
    bool ValueTextFits(int nRectHeight) const override;

private:
    // The spin placed by id; each step marks the page changed.
    CBuddySpin* MakeSpin(QLineEdit* pBuddy, int nId, const QRect& rc);
    // The height by which the value is centred: the ascent, or the full
    // character height on the pages that keep it.
    int CentringHeight(const QFontMetrics& metrics) const;
};

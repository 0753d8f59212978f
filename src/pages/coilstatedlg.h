#pragma once

#include <QDialog>
#include <array>

#include "pages/coilstatedlgdata.h"
#include "pages/dataexchange.h"

class QCheckBox;

// The "Set Coil State" dialog (223): 32 check boxes "Coil 0" .. "Coil 31"
// over the dialog's data, which the caller fills before and reads after a
// modal run.
class CCoilStateDlg : public QDialog {
    Q_OBJECT
public:
    CCoilStateDlg(CCoilStateDlgData& data, QWidget* pParent = nullptr);

    QCheckBox* Coil(int n) const { return m_coils[n]; }
    void accept() override;

private:
    CCoilStateDlgData& m_data;
    std::array<QCheckBox*, CoilStateControl::kCoils> m_coils{};
};

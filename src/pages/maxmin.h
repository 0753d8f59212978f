#pragma once

#include "pages/maxmindata.h"
#include "pages/paramframepage.h"

class CIntegerEdit;

// The page of Max/Min, rotations, shifts, RAND, Word to Bit, Modulo and
// Remainder: the type's parameter in an integer edit with its spin and
// Reference button; Max/Min adds its mode texts, the reset box and
// retentivity.
class CMaxMin : public CParamFramePage {
    Q_OBJECT
public:
    explicit CMaxMin(PageServices services, QWidget* pParent = nullptr);
    CMaxMinData& Page() const { return static_cast<CMaxMinData&>(Data()); }

    // Every update of the value edit: the type's range while it has the focus.
    void OnValueUpdate();
    CIntegerEdit* ValueEdit() const { return m_pValue; }

protected:
    // The value edit's digits and sign by type, and the reference list.
    void CreateRuntimeLists() override;

private:
    CIntegerEdit* m_pValue = nullptr;
};

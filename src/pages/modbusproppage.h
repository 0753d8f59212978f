#pragma once

#include "pages/modbusproppagedata.h"
#include "pages/paramframepage.h"

class CHexEdit;

// The widget of the Modbus block page: the template's controls, the two
// hexadecimal value edits (with the hexadecimal key filter) and the "Set
// Coil State" dialog behind Config.
class CModbusPropPage : public CParamFramePage {
    Q_OBJECT
public:
    explicit CModbusPropPage(PageServices services, QWidget* pParent = nullptr);
    CModbusPropPageData& Page() const { return static_cast<CModbusPropPageData&>(Data()); }

    // The value edits show a stored text as it is (see CHexEdit::ShowStoredText).
    void SetText(int nId, const QString& strText) override;

private:
    CHexEdit* AddHexEdit(int nId, const QRect& rc);
};

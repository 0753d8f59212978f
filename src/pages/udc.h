#pragma once

#include "pages/paramframepage.h"
#include "pages/udcdata.h"

class CHexEdit;

// The widget of the UDC communication page: port and cycle, the transmit
// and receive groups with their hexadecimal character edits (with the
// hexadecimal key filter), and the frame format as fixed labels.
class CUDC : public CParamFramePage {
    Q_OBJECT
public:
    explicit CUDC(PageServices services, QWidget* pParent = nullptr);
    CUDCData& Page() const { return static_cast<CUDCData&>(Data()); }

    // The character edits show a stored text as it is (see CHexEdit::ShowStoredText).
    void SetText(int nId, const QString& strText) override;

private:
    void AddCharacter(CUDCData::Char ch, const QString& strCaption, int x, int y);
};

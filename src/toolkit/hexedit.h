#pragma once

#include "toolkit/hexvalidator.h"
#include "toolkit/validedit.h"

// A line edit for a hexadecimal value: its text holds capital hexadecimal
// digits only, whichever way it came in (typing, paste, drop, SetText), and
// key presses outside the hexadecimal key set never reach it.
class CHexEdit : public CValidEdit, public CHexValidator {
    Q_OBJECT
public:
    explicit CHexEdit(int nMaxDigits = 4, QWidget* pParent = nullptr);

    // Shows a text a page read from a block as it is, also one with other
    // characters or more digits (a damaged project), so that the page's
    // check can refuse it on OK instead of storing a silently changed value
    // until the user corrects it.
    void ShowStoredText(const QString& strText);

    QString GetValidText() const override { return CHexValidator::GetValidText(); }
    void Revalidate() override { CValidEdit::Revalidate(); }
    bool AllowChar(QChar ch) override { return CValidEdit::AllowChar(ch); }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;
};

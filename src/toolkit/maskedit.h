#pragma once

#include "toolkit/maskvalidator.h"
#include "toolkit/validedit.h"

// A line edit for fixed-format text such as a time "##:##".
class CMaskEdit : public CValidEdit, public CMaskValidator {
    Q_OBJECT
public:
    explicit CMaskEdit(const QString& strMask = QString(), QWidget* pParent = nullptr);

    QString GetValidText() const override { return CMaskValidator::GetValidText(); }
    void Revalidate() override { CValidEdit::Revalidate(); }
    bool AllowChar(QChar ch) override { return CValidEdit::AllowChar(ch); }
};

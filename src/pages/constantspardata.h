#pragma once

#include <QString>
#include <QStringList>

#include "pages/operanduse.h"
#include "pages/parampagedata.h"

class IDialogControls;
struct PageTexts;

// Controls of the constant page (dialog 4551).
namespace ConstParControl {
constexpr int kOperand = 1001;
constexpr int kNumberLabel = 1003;
// The flag note: a static of its own (the page creates it beside label 1003).
constexpr int kFlagNote = 11003;
}  // namespace ConstParControl

// The operand of a shift-register bit, open connector,
// flag, analog flag or function key, offering only free operands.
class CConstantsParData : public CParamPageData {
public:
    static constexpr int kDialogId = 4551;
    static constexpr int kMaxOperandChars = 5;
    CConstantsParData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CConstantsPar"; }

    void DoDataExchange(CDataExchange& dx) override;
    void OnInitDialog(IDialogControls& c, const PageTexts& texts);
    // Selection or edit change of the operand list.
    void OnOperandChange(IDialogControls& c, const PageTexts& texts);
    // The note of the flag page (607): "M511 = Message Character Set Flag".
    void ShowFlagNote(IDialogControls& c, const PageTexts& texts);

    // The entry text of an operand of the type (S1.3, X12, M5 ...); empty for
    // a type without a row.
    QString OperandText(int nOperand) const;
    // The number of operands of the type on the page's document.
    int OperandCount() const;

    QString m_strOperand;
    int m_nOperand = 0;
    CBlockObj* m_pBlock = nullptr;

private:
    OperandUse m_use;
};

#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "pages/operanduse.h"
#include "pages/parampagedata.h"

class IDialogControls;
struct PageTexts;

// Controls of the I/O constant page (dialog 4576).
namespace IoParControl {
constexpr int kOperand = 1001;
constexpr int kModule = 1002;
constexpr int kNumberLabel = 1003;
constexpr int kModuleLabel = 1004;
constexpr int kHighSpeed = 1215;
constexpr int kStopBehaviour = 1233;
constexpr int kRangeType = 1234;
}  // namespace IoParControl

// The operand kinds of the I/O constant page: inputs, outputs, analog
// inputs and analog outputs, in eight modules of stride operands each.
struct IoOperandKind {
    int nType;
    const char* pszLabel;  // label 1003
    int nLabelKey;         // its key in the Chinese text map
    int nStride;           // operands per module
    int nCount;            // operands in all
    const char* pszPrefix;
};
// The kind of a type code (600, 605, 608, 609); null for any other.
const IoOperandKind* IoKindOf(int nType);

// The module index of a module text: its exact entry among the eight module
// names, -1 when it is none of them.
int IoModuleIndex(const QString& strModule);
// The operand number of a module and an operand text ("Ext.1", "I3" gives
// 35): the number after the prefix, plus stride times the module index (a
// module text that is no module name counts as module 0).
int ReadIoOperandNumber(const IoOperandKind& kind, const QString& strModule, const QString& strOperand);

// The module and operand of an input, output, analog
// input or analog output. It offers only the modules and operands that no
// other element of the same type uses.
class CConstantsIOParData : public CParamPageData {
public:
    static constexpr int kDialogId = 4576;
    CConstantsIOParData() : CParamPageData(kDialogId) {}
    const char* ClassName() const override { return "CConstantsIOPar"; }

    void DoDataExchange(CDataExchange& dx) override;
    // After the framework's exchange: labels, visibility, the module and
    // operand lists and their selections.
    void OnInitDialog(IDialogControls& c, const PageTexts& texts);
    // Selection changes of the module list (1002) and the operand list (1001).
    void OnModuleChange(IDialogControls& c, const PageTexts& texts);
    void OnOperandChange(IDialogControls& c, const PageTexts& texts);
    // "High Speed" is shown for "Main" I0 to I3 only.
    void UpdateHighSpeedCheck(IDialogControls& c, const PageTexts& texts);
    // The operand number of the selected module and operand.
    int ReadOperandNumber(const IDialogControls& c) const;
    // Clears the high-speed flag of an input whose operand is above I3.
    void OnOK() override;

    // Buttons 1233 and 1234 of an analog output on the newer series: the
    // project properties at their analog-output page.
    void OnAnalogOutputSettings();
    std::function<void()> m_pfnOpenAnalogOutputSettings;

    QString m_strModule = QStringLiteral("Main");
    QString m_strOperand;
    int m_bHighSpeed = 0;
    int m_nOperand = 0;
    CBlockObj* m_pBlock = nullptr;

private:
    // The offered operands of a module as list entries.
    QStringList OperandEntries(int nModule) const;
    OperandUse m_use;
};

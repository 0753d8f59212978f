#pragma once

#include "pages/paramframedata.h"

// Control ids of the memory block page.
namespace MemControl {
constexpr int kTypeList = 1319;
constexpr int kValueList = 1320;
constexpr int kBlockLabel = 1321;
constexpr int kIndexLabel = 1322;
constexpr int kTypeLabel = 1324;
constexpr int kBlockList = 1331;
}  // namespace MemControl

// What the memory block page (847) edits: the source block, chosen from the
// document's function blocks whose stored values a memory block can read
// (entry 0: no source), the stored value of the source by name, the name
// and the retentivity flag. The reference flag follows the source: 1
// exactly while a source block is chosen.
class CMEMData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4594;

    CMEMData() : CParamFrameData(kDialogId) { m_refs.resize(1); }
    const char* ClassName() const override { return "CMEM"; }

    // The hidden type list's one entry, "Function Block".
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    void FillReferenceLists(IDialogControls& c) override { FillLists(c); }
    void FillLists(IDialogControls& c);
    // A new entry of the block list: the source block and its value names.
    void OnBlockSelChange(IDialogControls& c);
    using CParamFrameData::OnOK;
    void OnOK(IDialogControls& c) override;

    // The names of the stored values of a block of the type, in the order of
    // its layout row; empty for a type without stored values.
    static QStringList StoredValueNames(int nType);

    int m_nBlockIndex = -1;
    int m_nValueIndex = -1;

    ReferenceGroup& SourceRef() { return m_refs[0]; }
};

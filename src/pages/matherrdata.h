#pragma once

#include "pages/paramframedata.h"

// Control ids of the math error page.
namespace MathErrControl {
constexpr int kZeroDivision = 1291;
constexpr int kOverflow = 1292;
constexpr int kEither = 1293;
constexpr int kBlockList = 1294;
constexpr int kBlockLabel = 1278;
constexpr int kAutoReset = 1279;
}  // namespace MathErrControl

// What the page of the mathematical instruction error detection block (823)
// edits: the watched mathematical instruction block, chosen from a list of
// every such block of the document in the order of its object list (entry
// 0 watches none); the error to detect; automatic reset, retentivity,
// protection and the name.
class CMathErrData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4585;
    static constexpr int kMathInstructionType = 815;

    CMathErrData() : CParamFrameData(kDialogId) { m_refs.resize(1); }
    const char* ClassName() const override { return "CMathErr"; }

    void DoDataExchange(CDataExchange& dx) override;
    // The page fills its own list after the framework's exchange.
    void FillReferenceLists(IDialogControls& c) override { FillBlockList(c); }
    void FillBlockList(IDialogControls& c);
    // A new entry of the list becomes the watched block (entry 0: none).
    void OnBlockSelChange(IDialogControls& c);
    // A click on one of the three radio buttons: its error kind.
    void OnErrorKind(int nControl);
    using CParamFrameData::OnOK;
    // A page that was shown stores the list index 0; the reference flag
    // says whether a block is watched.
    void OnOK(IDialogControls& c) override;

    // The entries of the list: the hyphen entry, then the document's
    // mathematical instruction blocks.
    static QStringList BlockEntries(const CDorvaDoc& doc);

    int m_nAutoReset = 0;
    int m_nListIndex = -1;
    int m_nErrorKind = 0;

    ReferenceGroup& WatchRef() { return m_refs[0]; }
};

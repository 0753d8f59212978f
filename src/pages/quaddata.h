#pragma once

#include <optional>

#include "pages/paramframedata.h"

// Control ids of the quadratic equation page.
namespace QuadControl {
constexpr int kDirection = 1277;
constexpr int kDirectionLabel = 1278;
constexpr int kAmplification = 1289;
constexpr int kAmplificationSpin = 1290;
constexpr int kA = 1291;
constexpr int kASpin = 1292;
constexpr int kB = 1293;
constexpr int kBSpin = 1294;
constexpr int kC = 1295;
constexpr int kCSpin = 1296;
constexpr int kAmplificationLabel = 1324;
}  // namespace QuadControl

// What the quadratic equation page (879) edits: the coefficients A, B and C
// of y = Ax² + Bx + C, the direction that picks the root, the amplification
// of the output, the name and the protection flag. A must not be 0; the
// check runs when the values are read back, so that a block stored with
// A = 0 still opens.
class CQuadData : public CParamFrameData {
public:
    static constexpr int kDialogId = 4592;
    static constexpr int kCoefficientLimit = 32767;
    // String 641, refused coefficient A.
    static constexpr int kZeroAStringId = 641;

    CQuadData() : CParamFrameData(kDialogId) {}
    const char* ClassName() const override { return "CQUAD"; }
    bool HasCurrentValueGroup() const override { return true; }
    LiveGroupVariant LiveGroup() const override { return LiveGroupVariant::kFullHeight; }

    // The fixed entries of the direction list ("0" and "1").
    void FillTemplateLists(IDialogControls& c) const;
    void DoDataExchange(CDataExchange& dx) override;
    void InitControls(IDialogControls& c, const PageTexts& texts) override;
    std::vector<PageTip> Tips() const override;
    QString RequestedTipText(int nControl, const IDialogControls& c, const PageTexts& texts) const override;

    int m_nA = 1;
    int m_nB = 0;
    int m_nC = 0;
    int m_nDirection = 0;
    double m_dAmplification = 0.0;
};

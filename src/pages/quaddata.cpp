#include "pages/quaddata.h"

#include <cmath>

#include "pages/amplification.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {
// The coefficients' edits, their spins and tips.
constexpr int kCoefficients[] = {QuadControl::kA, QuadControl::kB, QuadControl::kC};
constexpr int kCoefficientSpins[] = {QuadControl::kASpin, QuadControl::kBSpin, QuadControl::kCSpin};

}  // namespace

void CQuadData::FillTemplateLists(IDialogControls& c) const {
    c.SetEntries(QuadControl::kDirection, {QStringLiteral("0"), QStringLiteral("1")});
}

void CQuadData::DoDataExchange(CDataExchange& dx) {
    using namespace QuadControl;
    DDX_Check(dx, PageControl::kProtectionAlt, m_nProtection);
    ExchangeName(dx, m_strName);
    DDX_CBIndex(dx, kDirection, m_nDirection);
    DDX_Text(dx, kB, m_nB);
    DDV_MinMaxInt(dx, m_nB, -kCoefficientLimit, kCoefficientLimit);
    DDX_Text(dx, kC, m_nC);
    DDV_MinMaxInt(dx, m_nC, -kCoefficientLimit, kCoefficientLimit);
    DDX_Text(dx, kAmplification, m_dAmplification);
    DDX_Text(dx, kA, m_nA);
    DDV_MinMaxInt(dx, m_nA, -kCoefficientLimit, kCoefficientLimit);
    // The last step when reading back: A = 0 has no root formula.
    if (dx.IsSaving() && !dx.Failed() && m_nA == 0) {
        dx.Fail(kA, dx.Texts().Load(kZeroAStringId, QStringLiteral("Please enter a integer except 0")));
    }
}

void CQuadData::InitControls(IDialogControls& c, const PageTexts&) {
    // This page gives a name whatever the number of named blocks.
    c.EnableControl(PageControl::kName, true);
    const int nLimit = static_cast<int>(Amplification::kLimit);
    c.SetSpinRange(QuadControl::kAmplificationSpin, -nLimit, nLimit);
    for (int nSpin : kCoefficientSpins) c.SetSpinRange(nSpin, -kCoefficientLimit, kCoefficientLimit);
}

std::vector<PageTip> CQuadData::Tips() const {
    std::vector<PageTip> tips{{QuadControl::kAmplification, 0, 0, true}};
    for (int nId : kCoefficients) tips.push_back({nId, -kCoefficientLimit, kCoefficientLimit, false});
    return tips;
}

QString CQuadData::RequestedTipText(int nControl, const IDialogControls&, const PageTexts& texts) const {
    if (nControl != QuadControl::kAmplification) return QString();
    return DecimalTipText(texts, -Amplification::kLimit, Amplification::kLimit);
}

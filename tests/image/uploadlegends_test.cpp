// An uploaded program whose blocks draw parameter legends beside themselves
// (a PWM, a quadratic equation, amplifiers) is laid out so that no block's
// legend lies over another block, its label or its legend.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "drawndiagram.h"
#include "model/drawingparts.h"
#include "model/viewcontext.h"
#include "textplaces.h"

namespace {

using namespace integration;
using drawn::Drawing;

using textplaces::Named;
using textplaces::RectText;

// The first legend that lies over another block's body, label or legend,
// told for a person; empty when none does. Connectors count as blocks.
std::string LegendOverAnother(CDorvaDoc& doc) {
    ViewContext view;
    view.pDoc = &doc;
    for (const auto& pBlock : doc.m_listObjects) {
        const DiagramRect legend = LegendRect(*pBlock, view);
        if (legend.IsEmpty()) continue;
        for (const auto& pOther : doc.m_listObjects) {
            if (pOther == pBlock) continue;
            DiagramRect body;
            pOther->GetBodyRect(body);
            const std::pair<const char*, DiagramRect> others[] = {
                {"body", body.Normalized()},
                {"label", LabelRect(*pOther, LabelOfBlock(*pOther, view))},
                {"legend", LegendRect(*pOther, view)},
            };
            for (const auto& [pszWhat, rc] : others)
                if (!rc.IsEmpty() && legend.Intersects(rc))
                    return "the legend " + RectText(legend) + " of " + Named(*pBlock) + " lies over the " +
                           pszWhat + " " + RectText(rc) + " of " + Named(*pOther);
        }
    }
    return "";
}

// Analog input, two amplifiers, a quadratic equation and a PWM in a row on
// the first rows, fed as the rebuild lays them out: the PWM's analog input
// 1 from a 2's n power that also drives the amplifiers, the quadratic
// equation's from the second amplifier.
TEST(UploadLegends, NoLegendLiesOverAnotherBlockOrItsTexts) {
    RegisterEverything();
    Drawing d(kNewerSeries);
    CBlockObj& input = d.Add(600, {30, 400});
    CBlockObj& analog = d.Add(608, {30, 500});
    CBlockObj& power = d.Add(869, {150, 60});
    CBlockObj& amp1 = d.Add(805, {300, 60});
    CBlockObj& amp2 = d.Add(805, {450, 60});
    CBlockObj& quadratic = d.Add(879, {600, 200});
    CBlockObj& pwm = d.Add(819, {600, 60});
    CBlockObj& q0 = d.Add(605, {900, 60});
    CBlockObj& aq0 = d.Add(609, {900, 200});
    ASSERT_TRUE(d.Wire(analog, 10, power, 0));
    ASSERT_TRUE(d.Wire(power, 10, amp1, 0));
    ASSERT_TRUE(d.Wire(amp1, 10, amp2, 0));
    ASSERT_TRUE(d.Wire(input, 10, pwm, 0));
    ASSERT_TRUE(d.Wire(power, 10, pwm, 1));
    ASSERT_TRUE(d.Wire(pwm, 10, q0, 0));
    ASSERT_TRUE(d.Wire(input, 10, quadratic, 0));
    ASSERT_TRUE(d.Wire(amp2, 10, quadratic, 1));
    ASSERT_TRUE(d.Wire(quadratic, 10, aq0, 0));
    const DownloadImage sent = Compile(d.doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();

    drawn::Upload up(sent);
    EXPECT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
    EXPECT_EQ(LegendOverAnother(up.target.doc), "");
    EXPECT_TRUE(drawn::PairsWhole(up.target.doc));
    EXPECT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));
}

}  // namespace

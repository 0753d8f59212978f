// An uploaded program is drawn so that a user reading it back can tell what
// feeds what: the lines of two different outputs never run along one
// another, no line passes through another net's junction dot, and no line
// runs over the label or legends of a block it does not join.
#include <gtest/gtest.h>

#include "drawndiagram.h"
#include "netcontinuation.h"
#include "netreadability.h"

namespace {

using namespace integration;
using drawn::Drawing;

// A PWM, a quadratic equation and a segment display side by side, fed by
// an input, a random number generator and an analog input: six lines into
// one column from three outputs, one of which (the input's) parts three ways.
TEST(UploadNets, PwmQuadraticAndSegmentDisplayLinesReadApart) {
    RegisterEverything();
    Drawing d(kNewerSeries);
    CBlockObj& input = d.Add(600, {30, 60});
    CBlockObj& random = d.Add(846, {30, 200});
    CBlockObj& analog = d.Add(608, {30, 400});
    CBlockObj& pwm = d.Add(819, {400, 60});
    CBlockObj& quadratic = d.Add(879, {400, 250});
    CBlockObj& display = d.Add(853, {400, 450});
    CBlockObj& q0 = d.Add(605, {800, 60});
    CBlockObj& aq0 = d.Add(609, {800, 250});
    ASSERT_TRUE(d.Wire(input, 10, pwm, 0));
    ASSERT_TRUE(d.Wire(random, 10, pwm, 1));
    ASSERT_TRUE(d.Wire(input, 10, quadratic, 0));
    ASSERT_TRUE(d.Wire(analog, 10, quadratic, 1));
    ASSERT_TRUE(d.Wire(input, 10, display, 0));
    ASSERT_TRUE(d.Wire(random, 10, display, 1));
    ASSERT_TRUE(d.Wire(pwm, 10, q0, 0));
    ASSERT_TRUE(d.Wire(quadratic, 10, aq0, 0));
    const DownloadImage sent = Compile(d.doc);
    ASSERT_TRUE(sent.IsBuilt()) << sent.strError.toStdString();

    drawn::Upload up(sent);
    ASSERT_TRUE(up.outcome.IsComplete()) << up.outcome.Describe(up.target.doc).toStdString();
    const netcheck::Faults faults = netcheck::FindFaults(up.target.doc);
    EXPECT_TRUE(faults.None()) << faults.sharedStretches.size() << " shared stretches, "
                               << faults.dotsOnOtherNets.size() << " dots on other nets, "
                               << faults.linesOverTexts.size()
                               << " lines over texts; first: " << faults.First();
    const netcontinuation::Faults ends = netcontinuation::FindFaults(up.target.doc);
    EXPECT_TRUE(ends.None()) << ends.endToEnd.size() << " places where two nets continue one another, "
                             << ends.overOwnLegend.size()
                             << " lines across their own block's legend; first: " << ends.First();
    EXPECT_TRUE(drawn::PairsWhole(up.target.doc));
    EXPECT_TRUE(drawn::SameProgram(sent, Compile(up.target.doc)));
}

}  // namespace

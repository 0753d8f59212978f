// A program read back from the emulated device simulates as the program that
// was downloaded: the upload's rebuild cuts lines that would cross blocks
// into connector pairs, analog lines among them, and a pair is the wire it
// stands for.
#include "image/drawnsimulation.h"
#include "transferfixture.h"
#include "uploadtarget.h"

namespace {

using namespace transfer;
using drawn::Drawing;

class UploadSimulation : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        rebuild::EnsureApplication();
        m_transfer.SetUploadTarget(&m_target);
        m_device.SetDeviceType(uint8_t(kNewerSeries >> 8));
        m_device.SetVersion(0xC200);
    }

    TestUploadTarget m_target;
};

// Two analog inputs each feeding blocks all over the diagram: amplifiers,
// comparators, a threshold trigger and word blocks, to outputs and flags.
void DrawAnalogFanOut(Drawing& d) {
    CBlockObj* pAi1 = d.Place(608, {40, 40});
    CBlockObj* pAi2 = d.Place(608, {40, 400});
    ASSERT_TRUE(pAi1 && pAi2);
    const int kTypes[] = {805, 803, 804, 805, 807, 862, 803, 805, 834, 866, 804, 805};
    std::vector<CBlockObj*> blocks;
    for (size_t i = 0; i < std::size(kTypes); ++i) {
        CBlockObj* p = d.Place(kTypes[i], {180 + 130 * int(i % 4), 40 + 120 * int(i / 4)});
        ASSERT_TRUE(p) << kTypes[i];
        blocks.push_back(p);
    }
    // Each block reads an analog input or the block two before it; the
    // comparators both inputs.
    for (size_t i = 0; i < blocks.size(); ++i) {
        CBlockObj& b = *blocks[i];
        CBlockObj& first =
            i >= 2 && i % 3 == 2 && b.m_nPinKind[0] == PIN_WORD ? *blocks[i - 2] : *(i % 2 ? pAi2 : pAi1);
        d.Wire(first, kFirstOutputSlot, b, 0);
        if (b.m_nType == 803) d.Wire(i % 2 ? *pAi1 : *pAi2, kFirstOutputSlot, b, 1);
    }
    // Analog output and flag from amplifiers, output and flag from a trigger and a comparator.
    const std::pair<int, size_t> kSinks[] = {{609, 11}, {610, 7}, {605, 10}, {607, 1}};
    for (size_t i = 0; i < std::size(kSinks); ++i) {
        CBlockObj* p = d.Place(kSinks[i].first, {740, 40 + 100 * int(i)});
        ASSERT_TRUE(p);
        EXPECT_TRUE(d.Wire(*blocks[kSinks[i].second], kFirstOutputSlot, *p, 0)) << kSinks[i].first;
    }
    // A word block read across the column of the amplifiers: a line the
    // rebuild cannot draw clear of them.
    EXPECT_TRUE(d.Wire(*blocks[9], kFirstOutputSlot, *blocks[8], 0));
}

// Whether a pair of the document carries an analog line: its Male is fed by a word output.
bool HasAnalogPair(const CDorvaDoc& doc) {
    for (const auto& p : doc.m_listObjects) {
        if (p->m_nType != kTypeConnectorMale) continue;
        const CConnectLineObj* pInto = doc.FindLineIntoConnector(p.get());
        if (pInto && pInto->m_pSrc && pInto->m_pSrc->m_nPinKind[kFirstOutputSlot] == PIN_WORD) return true;
    }
    return false;
}

std::vector<drawnsim::DiagramState> Simulate(rebuild::UploadTarget& d) {
    drawnsim::Simulation sim(d);
    std::vector<drawnsim::DiagramState> states;
    for (const auto& [nFirst, nSecond] : {std::pair{500, 120}, {730, 900}, {10, 640}, {999, 0}}) {
        sim.Drive(*d.doc.FindObjectByNumber(4000), nFirst);
        sim.Drive(*d.doc.FindObjectByNumber(4001), nSecond);
        sim.Tick(3);
        states.push_back(sim.State());
    }
    return states;
}

TEST_F(UploadSimulation, AnUploadedProgramSimulatesAsTheDownloadedOne) {
    Drawing sent(kNewerSeries);
    DrawAnalogFanOut(sent);
    ASSERT_TRUE(Download(sent.doc)) << m_frame.m_log.toStdString();
    m_dispatcher.OnCommRequest(6, 0);
    ASSERT_TRUE(m_target.m_pTarget) << m_frame.m_log.toStdString();
    rebuild::UploadTarget& uploaded = *m_target.m_pTarget;
    ASSERT_TRUE(HasAnalogPair(uploaded.doc)) << "the rebuild cut no analog line";

    const std::vector<drawnsim::DiagramState> asSent = Simulate(sent);
    const std::vector<drawnsim::DiagramState> asUploaded = Simulate(uploaded);
    EXPECT_TRUE(drawnsim::SameStates(asSent, asUploaded));
    // Every block came back.
    for (const auto& [nNumber, state] : asSent.back())
        EXPECT_TRUE(asUploaded.back().count(nNumber)) << nNumber << " " << drawnsim::Describe(state);
}

}  // namespace

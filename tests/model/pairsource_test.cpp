// What an input reads through connector pairs: the block that feeds the
// pair's Male, through pairs that feed pairs; nothing for a pair that lacks
// its Male or that line, or for pairs feeding each other in a ring. The
// document's search, the scan's resolved links and a block's input all
// answer alike.
#include "model/pairsource.h"

#include <gtest/gtest.h>

#include "model/connectordrawing.h"
#include "model/scanlinks.h"
#include "pairfixture.h"

namespace {

class PairSourceTest : public PairFixture {
protected:
    // A line from the output of a to input 0 of b, drawn in that order.
    void Line(CBlockObj& a, CBlockObj& b) {
        fixtures::AddLine(doc, &a, kFirstOutputSlot, &b, 0, {QPoint(), QPoint()});
        b.m_nSource[0] = a.m_nNumber;
    }
    void Clear() {
        doc.m_listLines.clear();
        doc.m_listObjects.Truncate(0);
    }
    // A driver, a reader (9001) and the pairs 1 .. nPairs between them, each
    // feeding the next.
    CBlockObj& ChainOfPairs(CBlockObj& driver, int nPairs) {
        CBlockObj* pFrom = &driver;
        for (int n = 1; n <= nPairs; ++n) {
            Line(*pFrom, Male(n));
            pFrom = &Female(n);
        }
        CBlockObj& reader = Gate(9001);
        Line(*pFrom, reader);
        return reader;
    }

    // What input 0 of the reader reads, asked of the document, of the scan's
    // links and of the block; all three must agree.
    const CBlockObj* ReadBy(const CBlockObj& reader) {
        ViewContext view;
        view.pDoc = &doc;
        const CBlockObj* pByDocument = reader.InputSource(view, 0);
        links.Update(doc);
        view.pLinks = &links;
        EXPECT_EQ(reader.InputSource(view, 0), pByDocument);
        EXPECT_EQ(links.Read(reader.m_nSource[0]), pByDocument);
        return pByDocument;
    }

    CScanLinks links;
};

TEST_F(PairSourceTest, AnInputReadsTheBlockThatFeedsThePairsBeforeIt) {
    for (const int nPairs : {1, 2, 3}) {
        SCOPED_TRACE(nPairs);
        Clear();
        CBlockObj& driver = Gate(9000);
        EXPECT_EQ(ReadBy(ChainOfPairs(driver, nPairs)), &driver);
        EXPECT_EQ(PairSource::LineFeeding(doc, *doc.FindObjectByNumber(7000 + nPairs)),
                  doc.m_listLines[0].get());
    }
}

TEST_F(PairSourceTest, APairThatCarriesNothingReadsAsOpen) {
    struct Case {
        const char* pszName;
        bool bMale;  // the Female's partner is there
        bool bRing;  // and fed by a Female whose pair this one feeds
    };
    const Case kCases[] = {
        {"no Male", false, false},
        {"no line into the Male", true, false},
        {"pairs feeding each other", true, true},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszName);
        Clear();
        CBlockObj& reader = Gate(9001);
        CBlockObj& f1 = Female(1);
        Line(f1, reader);
        if (c.bMale) {
            CBlockObj& m1 = Male(1);
            if (c.bRing) {
                CBlockObj& m2 = Male(2);
                CBlockObj& f2 = Female(2);
                Line(f2, m1);
                Line(f1, m2);
            }
        }
        EXPECT_EQ(ReadBy(reader), nullptr);
    }
}

// A Female is labelled with what an input wired to it reads: the driver,
// through the pairs that feed its Male, never a Female before it.
TEST_F(PairSourceTest, EveryFemaleOfAChainNamesTheDriver) {
    CBlockObj& driver = Gate(9005);
    ChainOfPairs(driver, 3);
    ViewContext view;
    view.pDoc = &doc;
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ConnectorLabel(*doc.FindObjectByNumber(7000 + n), view).toStdString(),
                  doc.FormatOperandName(&driver).toStdString())
            << "Female " << n;
}

TEST_F(PairSourceTest, AnyOtherSourceIsReadItself) {
    CBlockObj& driver = Gate(9000);
    CBlockObj& reader = Gate(9001);
    Line(driver, reader);
    EXPECT_EQ(ReadBy(reader), &driver);
    // A Male is no Female: nothing is read beyond it.
    CBlockObj& m = Male(1);
    EXPECT_EQ(PairSource::BlockRead(doc, &m), &m);
}

TEST_F(PairSourceTest, TheScanFollowsALineNowFedByAnotherBlock) {
    CBlockObj& first = Gate(9000);
    CBlockObj& second = Gate(9002);
    CBlockObj& reader = ChainOfPairs(first, 1);
    EXPECT_EQ(ReadBy(reader), &first);
    doc.m_listLines[0]->m_pSrc = &second;
    doc.m_listLines[0]->m_nSrcNumber = second.m_nNumber;
    EXPECT_EQ(ReadBy(reader), &second);
}

}  // namespace

// The numbers, operands and connector lines of a document resolved for the
// scans of a simulation: every lookup answers what the document's own search
// answers, and the resolution follows the document when its objects, their
// numbers or operands, or its lines change.
#include "model/scanlinks.h"

#include <gtest/gtest.h>

#include "fakeblocks.h"
#include "model/blockfemale.h"
#include "model/blockmale.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/powerbusobj.h"

namespace {

class ScanLinksTest : public ::testing::Test {
protected:
    CBlockObj& Add(int nNumber, int nOperand = 0) {
        auto p = std::make_unique<CBlockObj>(300, 2);
        p->m_nNumber = nNumber;
        p->m_nOperand = nOperand;
        doc.m_listObjects.push_back(std::move(p));
        return *doc.m_listObjects.back();
    }

    // Every number the document's search is asked for, answered alike.
    void ExpectSameAsTheDocument(std::initializer_list<int> numbers) {
        links.Update(doc);
        for (int n : numbers) EXPECT_EQ(links.Find(n), doc.FindObjectByNumber(n)) << "number " << n;
    }

    CDorvaDoc doc;
    CScanLinks links;
};

TEST_F(ScanLinksTest, NumbersAnswerAsTheDocumentsSearch) {
    Add(100);
    Add(9000);
    Add(9001);
    Add(9000);  // a second object with a number: the first one answers
    Add(-5);
    Add(2000000000);  // far from the others, as a damaged file may have it
    ExpectSameAsTheDocument({100, 9000, 9001, -5, 2000000000, 101, 8999, 0, -1});
    EXPECT_EQ(links.Find(9000), doc.m_listObjects[1].get());
}

TEST_F(ScanLinksTest, TheLadderRailIsFoundFirst) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    Add(-1);
    doc.m_listPowerRail.push_back(std::make_unique<CPowerBusObj>(kTypePowerRail));
    doc.m_listPowerRail.front()->m_nNumber = -1;
    ExpectSameAsTheDocument({-1});
    EXPECT_EQ(links.Find(-1), doc.m_listPowerRail.front().get());
    doc.m_nDiagramKind = DIAGRAM_FBD;
    ExpectSameAsTheDocument({-1});
}

TEST_F(ScanLinksTest, ChangedNumbersObjectsAndLinesAreResolvedAgain) {
    CBlockObj& a = Add(100, 21000);
    Add(101, 21000);
    Add(102, 600);
    ExpectSameAsTheDocument({100, 101, 102, 103});
    a.m_nNumber = 103;
    ExpectSameAsTheDocument({100, 101, 102, 103});
    doc.m_listObjects.erase(doc.m_listObjects.begin());
    ExpectSameAsTheDocument({100, 101, 102, 103});
    EXPECT_EQ(links.WithOperand(21000).size(), 1u);
    Add(104, 21000);
    links.Update(doc);
    ASSERT_EQ(links.WithOperand(21000).size(), 2u);
    EXPECT_EQ(links.WithOperand(21000)[1]->m_nNumber, 104) << "in list order";
    EXPECT_TRUE(links.WithOperand(7).empty());
}

TEST_F(ScanLinksTest, ConnectorLinesAndClassesAnswerAsTheDocument) {
    doc.m_listObjects.push_back(std::make_unique<CBlockMale>(900));
    CBlockObj* pMale = doc.m_listObjects.back().get();
    Add(9000);
    auto line = std::make_unique<CConnectLineObj>();
    line->m_pSrc = doc.m_listObjects.back().get();
    line->m_pDst = pMale;
    doc.AddLine(std::move(line));
    links.Update(doc);
    EXPECT_EQ(links.LineInto(pMale), doc.FindLineIntoConnector(pMale));
    ASSERT_EQ(links.OfClass("CBlockMale").size(), 1u);
    doc.m_listLines.front()->m_pDst = doc.m_listObjects.back().get();
    links.Update(doc);
    EXPECT_EQ(links.LineInto(pMale), nullptr);
    EXPECT_EQ(doc.FindLineIntoConnector(pMale), nullptr);
}

}  // namespace

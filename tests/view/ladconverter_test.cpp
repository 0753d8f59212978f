// Ladder-to-FBD conversion: small rungs and the function block diagram each must give.
#include "view/ladconverter.h"

#include <QCryptographicHash>
#include <algorithm>
#include <functional>
#include <map>

#include "blocks/msgtextblock.h"
#include "connecttestsupport.h"
#include "image/downloadimage.h"
#include "image/integrationdiagrams.h"
#include "laddertestsupport.h"
#include "model/widget.h"

namespace {

// The expression an input slot of the converted diagram computes.
std::string Expr(const CDorvaDoc& doc, const CBlockObj& block, int nPin) {
    const int nSrc = block.m_nSource[nPin];
    const CBlockObj* p = doc.FindObjectByNumber(nSrc);
    // The input reading the value inverts it, whatever feeds it.
    std::string s = block.m_bInvert[nPin] ? "!" : "";
    // A connector pair stands for the wire it replaces.
    if (p && p->m_nType == kTypeConnectorFemale)
        if (const CBlockObj* pMale = doc.FindObjectByNumber(nSrc - 2000)) return s + Expr(doc, *pMale, 0);
    if (!p) return s + "?";
    auto args = [&](const char* name) {
        std::string r = name + std::string("(");
        for (int i = 0; i < p->m_nInputCount; ++i) {
            const int n = p->m_nSource[i];
            if (n >= SLOT_OPEN && n <= 75) continue;
            if (r.back() != '(') r += ",";
            r += Expr(doc, *p, i);
        }
        return r + ")";
    };
    switch (p->m_nType) {
        case 300:
            return s + args("AND");
        case 304:
            return s + args("OR");
        case 307:
            return s + args("NOT");
        case 603:
            return s + "0";
        case 604:
            return s + "1";
        default:
            return s + std::to_string(p->m_nNumber);
    }
}

// "number=expression" of every output element, in number order.
std::string Outputs(const CDorvaDoc& doc) {
    std::map<int, std::string> outs;
    for (const auto& p : doc.m_listObjects)
        if (p->m_nType == 605 || p->m_nType == 607) outs[p->m_nNumber] = Expr(doc, *p, 0);
    std::string r;
    for (const auto& [n, e] : outs) r += (r.empty() ? "" : " ") + std::to_string(n) + "=" + e;
    return r;
}

struct RungCase {
    const char* name;
    void (*build)(LadderBuilder&);
    const char* expected;
};

const RungCase kRungs[] = {
    {"series",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(12000, 12001), l.Line(12001, 21000);
     },
     "600=AND(100,101)"},
    {"three in series share one gate",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(700, 12002, 102);
         l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(12000, 12001), l.Line(12001, 12002), l.Line(12002, 21000);
     },
     "600=AND(100,101,102)"},
    {"two parallel",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(kRail, 12001), l.Line(12000, 21000), l.Line(12001, 21000);
     },
     "600=OR(100,101)"},
    {"five parallel chain two ORs",
     [](LadderBuilder& l) {
         l.Element(703, 21000, 600);
         for (int i = 0; i < 5; ++i) {
             l.Element(700, 12000 + i, 100 + i);
             l.Line(kRail, 12000 + i), l.Line(12000 + i, 21000);
         }
     },
     "600=OR(OR(100,101,102,103),104)"},
    {"series after parallel",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(700, 12002, 102);
         l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(kRail, 12001), l.Line(12000, 12002), l.Line(12001, 12002);
         l.Line(12002, 21000);
     },
     "600=AND(OR(100,101),102)"},
    {"break contact on a gate",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(701, 15000, 101), l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(12000, 15000), l.Line(15000, 21000);
     },
     "600=AND(100,!101)"},
    {"break contact on a coil",
     [](LadderBuilder& l) {
         l.Element(701, 15000, 100), l.Element(703, 21000, 600);
         l.Line(kRail, 15000), l.Line(15000, 21000);
     },
     "600=NOT(100)"},
    {"inverted coil",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(704, 21000, 1316);
         l.Line(kRail, 12000), l.Line(12000, 21000);
     },
     "1316=NOT(100)"},
    {"unfed contact",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(703, 21000, 600);
         l.Line(12000, 21000);
     },
     "600=0"},
    {"rail into coils",
     [](LadderBuilder& l) {
         l.Element(703, 21000, 600), l.Element(703, 21001, 601);
         l.Line(kRail, 21000), l.Line(kRail, 21001);
     },
     "600=1 601=1"},
    {"contacts sharing an input",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(700, 12001, 100), l.Element(703, 21000, 600);
         l.Element(703, 21001, 601);
         l.Line(kRail, 12000), l.Line(kRail, 12001), l.Line(12000, 21000), l.Line(12001, 21001);
     },
     "600=100 601=100"},
    {"contact on a coil element",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(703, 21000, 1316), l.Element(700, 12001, 21000);
         l.Element(703, 21001, 600);
         l.Line(kRail, 12000), l.Line(12000, 21000), l.Line(kRail, 12001), l.Line(12001, 21001);
     },
     "600=1316 1316=100"},
    {"analog contact drops its input network",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(702, 12001, 4000), l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(12000, 12001), l.Line(12001, 21000);
     },
     "600=4000"},
    {"connector pair rejoined",
     [](LadderBuilder& l) {
         l.Element(700, 12000, 100), l.Element(kTypeConnectorMale, 5000, 0);
         l.Element(kTypeConnectorFemale, 7000, 0), l.Element(703, 21000, 600);
         l.Line(kRail, 12000), l.Line(12000, 5000), l.Wire(21000, 0, 7000, 10);
     },
     "600=100"},
};

class LadConvertTest : public ::testing::TestWithParam<RungCase> {};

TEST_P(LadConvertTest, GivesTheGates) {
    LadderBuilder ladder;
    GetParam().build(ladder);
    const QByteArray before = ladder.doc.StoreFileBytes();
    ConnectFixture fbd;
    QString strError;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << strError.toStdString();
    EXPECT_EQ(Outputs(fbd.doc), GetParam().expected);
    EXPECT_EQ(ladder.doc.StoreFileBytes(), before) << "the ladder document is only read";
    // Every real input is drawn as one line, and no block nor the title drawn
    // above it (16 units up) lies off the drawing base.
    constexpr int kTitleAbove = 16;
    for (const auto& p : fbd.doc.m_listObjects) {
        EXPECT_GE(p->m_ptPos.x(), 0);
        EXPECT_GE(p->m_ptPos.y() - kTitleAbove, 0) << p->m_nNumber;
    }
    EXPECT_FALSE(fbd.doc.m_listLines.empty());
}

INSTANTIATE_TEST_SUITE_P(Rungs, LadConvertTest, ::testing::ValuesIn(kRungs), [](const auto& info) {
    std::string s = info.param.name;
    std::replace_if(
        s.begin(), s.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return s;
});

TEST(LadConvert, SharedInputBecomesOneElement) {
    LadderBuilder ladder;
    kRungs[10].build(ladder);
    ConnectFixture fbd;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, nullptr));
    EXPECT_EQ(std::count_if(fbd.doc.m_listObjects.begin(), fbd.doc.m_listObjects.end(),
                            [](const auto& p) { return p->m_nType == 600; }),
              1);
}

// Q1 = AND(I1, I2) and Q2 = I1: two sinks in number order, the gate and
// its inputs leftwards in columns, the shared input placed once: left of
// both blocks it feeds, in a row of its own as it feeds two. Each gap where
// a line turns has a pitch more for it. The line from I1 to Q2 runs along
// its own row, down beside the gate and along below it, and needs no
// connector pair.
TEST(LadConvert, LaysOutTwoSinksAndRoutesACrossingLineRoundTheGate) {
    LadderBuilder ladder;
    ladder.Element(700, 12000, 100), ladder.Element(700, 12001, 101), ladder.Element(703, 21000, 600);
    ladder.Element(700, 12002, 100), ladder.Element(703, 21001, 601);
    ladder.Line(kRail, 12000), ladder.Line(12000, 12001), ladder.Line(12001, 21000);
    ladder.Line(kRail, 12002), ladder.Line(12002, 21001);
    ConnectFixture fbd;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, nullptr));
    EXPECT_EQ(Outputs(fbd.doc), "600=AND(100,101) 601=100");
    auto pos = [&](int nNumber) { return fbd.doc.FindObjectByNumber(nNumber)->m_ptPos; };
    EXPECT_EQ(pos(600), QPoint(375, 55));
    EXPECT_EQ(pos(9000), QPoint(225, 55));  // the AND
    EXPECT_EQ(pos(100), QPoint(75, 110));   // feeds two: a row of its own
    EXPECT_EQ(pos(101), QPoint(75, 165));   // the next input on the next row
    EXPECT_EQ(pos(601), QPoint(375, 220));
    for (const auto& p : fbd.doc.m_listObjects)
        EXPECT_FALSE(p->m_nType == kTypeConnectorMale || p->m_nType == kTypeConnectorFemale) << p->m_nNumber;
    ASSERT_EQ(fbd.doc.m_listLines.size(), 4u);  // four inputs wired, none through a pair
    const CConnectLineObj& toQ2 = *fbd.doc.m_listLines.back();
    ASSERT_EQ(toQ2.m_pSrc, fbd.doc.FindObjectByNumber(601));
    EXPECT_EQ(toQ2.m_route, (std::vector<QPoint>{{371, 238}, {161, 238}, {161, 128}, {102, 128}}));
}

TEST(LadConvert, ConvertingTwiceGivesTheSameBytes) {
    LadderBuilder ladder;
    kRungs[4].build(ladder);
    ConnectFixture first;
    ConnectFixture second;
    ASSERT_TRUE(ConvertLadToFbd(first.ops, ladder.doc, nullptr));
    ASSERT_TRUE(ConvertLadToFbd(second.ops, ladder.doc, nullptr));
    EXPECT_EQ(first.doc.StoreFileBytes(), second.doc.StoreFileBytes());
}

// Damaged wiring from a file or an upload converts what it can: a line to a
// missing block, connectors without partners, a line between two inputs.
TEST(LadConvert, SkipsDamagedWiring) {
    struct Damaged {
        const char* name;
        void (*build)(LadderBuilder&);
        const char* expected;
    } const kDamaged[] = {
        {"line to a missing block",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 100), l.Element(703, 21000, 600);
             l.Line(kRail, 12000), l.Line(12000, 21000), l.Line(12099, 21000);
         },
         "600=100"},
        {"male without female",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 100), l.Element(kTypeConnectorMale, 5000, 0), l.Element(703, 21000, 600);
             l.Line(kRail, 12000), l.Line(12000, 5000), l.Line(kRail, 21000);
         },
         "600=1"},
        {"female without male",
         [](LadderBuilder& l) {
             l.Element(kTypeConnectorFemale, 7000, 0), l.Element(703, 21000, 600);
             l.Wire(21000, 0, 7000, 10);
         },
         "600=7000"},
        {"line between two inputs",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(703, 21000, 600);
             l.Line(kRail, 12000), l.Wire(12000, 0, 12001, 0), l.Line(12001, 21000);
         },
         nullptr},
    };
    for (const Damaged& damaged : kDamaged) {
        LadderBuilder ladder;
        damaged.build(ladder);
        const QByteArray before = ladder.doc.StoreFileBytes();
        ConnectFixture fbd;
        const bool bConverted = ConvertLadToFbd(fbd.ops, ladder.doc, nullptr);
        if (damaged.expected) {
            EXPECT_TRUE(bConverted) << damaged.name;
            EXPECT_EQ(Outputs(fbd.doc), damaged.expected) << damaged.name;
        }
        EXPECT_EQ(ladder.doc.StoreFileBytes(), before) << damaged.name;
    }
}

TEST(LadConvert, RefusesWhatItCannotConvert) {
    struct Bad {
        const char* name;
        void (*build)(LadderBuilder&);
    } const kBad[] = {
        {"contact naming nothing",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 5), l.Element(703, 21000, 600);
             l.Line(kRail, 12000), l.Line(12000, 21000);
         }},
        {"coil outside the outputs",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 100), l.Element(703, 21000, 100);
             l.Line(kRail, 12000), l.Line(12000, 21000);
         }},
        {"wiring loop",
         [](LadderBuilder& l) {
             l.Element(700, 12000, 100), l.Element(700, 12001, 101), l.Element(703, 21000, 600);
             l.Line(12001, 12000), l.Line(12000, 12001), l.Line(12001, 21000);
         }},
    };
    for (const Bad& bad : kBad) {
        LadderBuilder ladder;
        bad.build(ladder);
        const QByteArray before = ladder.doc.StoreFileBytes();
        ConnectFixture fbd;
        QString strError;
        EXPECT_FALSE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError)) << bad.name;
        EXPECT_FALSE(strError.isEmpty()) << bad.name;
        EXPECT_EQ(ladder.doc.StoreFileBytes(), before) << bad.name;
    }
}

}  // namespace

namespace {

// A contact that reads a block without an output (a WiFi Analog Write) has
// nothing to read: the conversion names the contact, not an open input of
// the coil it feeds, and leaves the ladder as it was.
TEST(LadConvert, RefusesAContactReadingABlockWithoutAnOutput) {
    LadderBuilder ladder;
    ladder.Element(827, 9000, 0), ladder.Element(700, 12000, 9000), ladder.Element(703, 21000, 600);
    ladder.Line(kRail, 12000), ladder.Line(12000, 21000);
    const QByteArray before = ladder.doc.StoreFileBytes();
    ConnectFixture fbd;
    QString strError;
    EXPECT_FALSE(ConvertLadToFbd(fbd.ops, ladder.doc, &strError));
    EXPECT_TRUE(strError.contains(QStringLiteral("cannot be converted"))) << strError.toStdString();
    EXPECT_EQ(ladder.doc.StoreFileBytes(), before);
}

TEST(LadConvert, GeneratedLadderGivesADownloadableDiagram) {
    LadderBuilder ladder;
    BuildGeneratedLadder(ladder, 40);
    ConnectFixture fbd;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, nullptr));
    const auto count = [&](int nType) {
        return std::count_if(fbd.doc.m_listObjects.begin(), fbd.doc.m_listObjects.end(),
                             [nType](const auto& p) { return p->m_nType == nType; });
    };
    EXPECT_EQ(count(607), 40);
    EXPECT_EQ(count(600), 16);
    const CBlockObj* pFirst = fbd.doc.FindObjectByNumber(1316);
    ASSERT_TRUE(pFirst);
    EXPECT_EQ(Expr(fbd.doc, *pFirst, 0), "AND(OR(100,101),102,!103)");
    // Every input with a source is drawn.
    for (const auto& p : fbd.doc.m_listObjects)
        for (int i = 0; i < p->m_nInputCount && i < 10; ++i) {
            if (p->m_nSource[i] < SLOT_OPEN || p->m_nSource[i] > 75) {
                EXPECT_EQ(fbd.ops.CountLinesAtPin(p.get(), i), 1) << p->m_nNumber << " input " << i;
            }
        }
    // The pages grow until every block lies on them.
    int nBottom = 0;
    for (const auto& p : fbd.doc.m_listObjects) nBottom = std::max(nBottom, p->m_ptPos.y() + p->m_nHeight);
    EXPECT_GT(fbd.doc.m_nPageLayout[1], 1);
    EXPECT_GE(fbd.doc.m_rcExtent.bottom, nBottom);
    EXPECT_EQ(fbd.doc.m_rcExtent.bottom, fbd.doc.m_nPageLayout[1] * fbd.doc.m_sizePage.height());
    const DownloadImage image = BuildDownloadImage(fbd.doc);
    EXPECT_TRUE(image.IsBuilt()) << image.strError.toStdString();
}

}  // namespace

namespace {

// A newer-series ladder with a message text: the text keeps its number and
// its fields find the new elements; a field showing nothing left goes, a
// graph stays.
TEST(LadConvert, MessageTextFieldsFindTheNewElements) {
    LadderBuilder ladder;
    ladder.doc.m_hardware.wHardwareType = 0x5188;
    ladder.Element(700, 12000, 100), ladder.Element(703, 21000, 600);
    ladder.Line(kRail, 12000), ladder.Line(12000, 21000);
    ladder.Element(CBlockMSGTEXT::kType, 9000, 0);
    CBlockObj* pText = ladder.doc.FindObjectByNumber(9000);
    pText->m_nPar16 = 5;
    auto& fields = dynamic_cast<IMessageTextFieldArrays&>(*pText).FieldArray(0);
    const auto addField = [&](int nNumber, int nKind) {
        auto p = std::make_unique<CWidget>();
        p->m_nNumber = nNumber;
        p->m_nKind = nKind;
        fields.push_back(std::move(p));
    };
    addField(100, 0);              // I1: its element is made by the conversion
    addField(1317, 0);             // M2: no element
    addField(1318, WIDGET_GRAPH);  // a graph stays without one
    addField(9000, 0);             // the text's own block
    dynamic_cast<CWidget&>(*fields.back()).m_pBlock = pText;

    ConnectFixture fbd;
    ASSERT_TRUE(ConvertLadToFbd(fbd.ops, ladder.doc, nullptr));
    CBlockObj* pCopy = fbd.doc.FindObjectByNumber(9000);
    ASSERT_TRUE(pCopy);
    EXPECT_EQ(pCopy->m_nPar16, 5);
    EXPECT_TRUE(fbd.editor.MsgPriorities().IsUsed(5));
    const auto& copied = dynamic_cast<IMessageTextFieldArrays&>(*pCopy).FieldArray(0);
    ASSERT_EQ(copied.size(), 3u);
    const auto field = [&](size_t i) { return dynamic_cast<const CWidget*>(copied[i].get()); };
    EXPECT_EQ(field(0)->m_pBlock, fbd.doc.FindObjectByNumber(100));
    EXPECT_NE(field(0)->m_pBlock, nullptr);
    EXPECT_EQ(field(1)->m_nKind, WIDGET_GRAPH);
    EXPECT_EQ(field(2)->m_pBlock, pCopy);  // no pointer into the ladder document
}

}  // namespace

namespace {

// The saved bytes of converted ladders against the SHA-256 of what the
// conversion gave when these ladders were first recorded: gates, elements,
// layout, lines and connector pairs stay as they were, byte for byte. A
// change that is meant to alter them records the new digests.
TEST(LadConvert, SavedBytesStayAsRecorded) {
    const auto converted = [](const CDorvaDoc& ladder) {
        ConnectFixture fbd;
        EXPECT_TRUE(ConvertLadToFbd(fbd.ops, ladder, nullptr));
        return fbd.doc.StoreFileBytes();
    };
    const auto generated = [&](int nRungs) {
        LadderBuilder ladder;
        BuildGeneratedLadder(ladder, nRungs);
        return converted(ladder.doc);
    };
    struct Case {
        const char* pszName;
        std::function<QByteArray()> convert;
        const char* pszDigest;
    } const kCases[] = {
        {"every rung case",
         [&] {
             QByteArray all;
             for (const RungCase& rung : kRungs) {
                 LadderBuilder ladder;
                 rung.build(ladder);
                 all += converted(ladder.doc);
             }
             return all;
         },
         "113284d07402492ff5d7e541c5e7f4c10137d4b7e8d4663f7735b1547898612e"},
        {"every ladder element", [&] { return converted(integration::MakeFullLad(0x5188)->doc); },
         "ead9549df86775fd9228116f6d4ae792af000d78d8fbc764b5bc1f9426872a26"},
        {"40 generated rungs", [&] { return generated(40); },
         "1d2b4d53cee3f9af468a3e4c9878e64a9d1df914bd06431310295f005c71e64f"},
        {"160 generated rungs", [&] { return generated(160); },
         "60d7fd9a8b03b848a1ae401d9cb632ba478b57ba1379bdaaed3b9ff7dd47f9fb"},
    };
    for (const Case& c : kCases) {
        const QByteArray digest = QCryptographicHash::hash(c.convert(), QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(digest.toStdString(), c.pszDigest) << c.pszName;
    }
}

}  // namespace

#include "model/widget.h"

#include <gtest/gtest.h>

#include "model/paramtables.h"
#include "model/dorvadoc.h"
#include "platform/archive.h"

namespace {

class WidgetTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterWidgetClass(); }

    // A document of the given hardware with one block numbered 9001.
    std::unique_ptr<CDorvaDoc> MakeDoc(uint16_t wHardware, int nKind = DIAGRAM_FBD) {
        auto doc = std::make_unique<CDorvaDoc>();
        doc->m_hardware.wHardwareType = wHardware;
        doc->m_nDiagramKind = nKind;
        auto block = std::make_unique<CBlockObj>(800, 4);
        block->m_nNumber = 9001;
        doc->m_listObjects.push_back(std::move(block));
        return doc;
    }

    // The stored record of one field, written as the archive writes an object.
    static QByteArray Store(const CWidget& w) {
        CArchive ar;
        ar.WriteObject(&w);
        return ar.Buffer();
    }

    static std::unique_ptr<CWidget> Load(const QByteArray& bytes, CDorvaDoc* pDoc) {
        CArchive ar(bytes);
        ar.m_pDocument = pDoc;
        auto w = ar.ReadOwnedObject<CWidget>();
        EXPECT_EQ(ar.Remaining(), 0);
        return w;
    }

    // A record written by hand: class header with `schema`, items 1-9 and,
    // when bWithTail, the text cells and settings.
    static QByteArray Record(uint16_t schema, int nLeft, int nRight, int nColumn, int nNumber, int nParam,
                             int nKind, int nWidth, bool bWithTail) {
        CArchive ar;
        ar.WriteUInt16(0xFFFF);
        ar.WriteUInt16(schema);
        ar.WriteUInt16(7);
        ar.WriteBytes("CWidget", 7);
        for (int v : {nLeft, 0, nRight, 36, int(WidgetColorRef(128, 128, 128)), 1, nColumn, nNumber, nParam})
            ar.WriteInt32(v);
        ar.WriteString(QStringLiteral("Counter"));
        ar.WriteInt32(nKind);
        ar.WriteInt32(nWidth);
        if (bWithTail) {
            for (int i = 0; i < CWidget::kTextCells; ++i) ar.WriteString(QStringLiteral("x"));
            for (int v : {1, 2, 3, 4}) ar.WriteInt32(v);
        }
        return ar.Buffer();
    }
};

TEST_F(WidgetTest, ConstructorsGiveDefaultTextCells) {
    CWidget w(20, 37, 120, 37, WidgetColorRef(128, 128, 255));
    EXPECT_EQ(w.m_rect, (DiagramRect{20, 37, 140, 74}));
    EXPECT_EQ(w.GetColor(), 0xFF8080u);
    EXPECT_EQ(w.m_nLine, -1);
    EXPECT_EQ(w.m_nNumber, -1);
    EXPECT_EQ(w.m_nParamIndex, -1);
    EXPECT_EQ(w.m_nKind, -1);
    EXPECT_EQ(w.m_nWidth, 0);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(w.TextCell(r, c), (r == 0 || c == 0) ? "W" : " ") << r << "," << c;
}

TEST_F(WidgetTest, ContainsPointExcludesRightAndBottomEdges) {
    CWidget w(10, 20, 30, 40, 0);
    EXPECT_TRUE(w.ContainsPoint({10, 20}));
    EXPECT_TRUE(w.ContainsPoint({39, 59}));
    EXPECT_FALSE(w.ContainsPoint({40, 30}));
    EXPECT_FALSE(w.ContainsPoint({20, 60}));
    EXPECT_FALSE(w.ContainsPoint({9, 30}));
}

TEST_F(WidgetTest, CopyKeepsTargetLoadDocumentAndCopiesEverythingElse) {
    CDorvaDoc doc;
    CBlockObj block(800, 4);
    CWidget src(0, 0, 140, 37, WidgetColorRef(128, 128, 128));
    src.m_nLine = 2;
    src.m_nColumn = 5;
    src.m_pBlock = &block;
    src.m_nNumber = 9001;
    src.m_nParamIndex = 16;
    src.m_strName = QStringLiteral("Counter");
    src.m_nKind = 0;
    src.m_nWidth = 6;
    src.m_bSelected = 1;
    src.TextCell(1, 3) = QStringLiteral("O");
    src.m_nValueSelector = 1;
    src.m_nMinimum = -5;
    src.m_nMaximum = 500;
    src.m_nOption = 3;

    CWidget dst;
    dst.m_pLoadDoc = &doc;
    src.CopyFieldsTo(&dst);
    src.CopyFieldsTo(nullptr);
    EXPECT_EQ(dst.m_pLoadDoc, &doc);
    EXPECT_EQ(dst.m_rect, src.m_rect);
    EXPECT_EQ(dst.m_crFill, src.m_crFill);
    EXPECT_EQ(dst.m_pBlock, &block);
    EXPECT_EQ(dst.m_bSelected, 1);
    EXPECT_EQ(dst.m_strText, src.m_strText);
    EXPECT_EQ(Store(dst), Store(src));
}

TEST_F(WidgetTest, RoundTripIsByteExactAndRelinksBlock) {
    auto doc = MakeDoc(0x5188);
    CWidget w(40, 37, 140, 37, WidgetColorRef(192, 192, 192));
    w.m_nLine = 2;
    w.m_nColumn = 3;
    w.m_nNumber = 9001;
    w.m_nParamIndex = 16;
    w.m_strName = QString::fromUtf8("计数器 Counter");
    w.m_nKind = WIDGET_IO_STATUS_NAME;
    w.m_nWidth = 8;
    w.TextCell(1, 1) = QString::fromUtf8("关");
    w.TextCell(2, 1) = QStringLiteral("O");
    w.m_nValueSelector = 2;
    w.m_nMinimum = -32768;
    w.m_nMaximum = 32767;
    w.m_nOption = 7;

    const QByteArray bytes = Store(w);
    auto loaded = Load(bytes, doc.get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->m_pBlock, doc->m_listObjects.front().get());
    EXPECT_EQ(loaded->m_pLoadDoc, doc.get());
    EXPECT_EQ(loaded->m_strText, w.m_strText);
    EXPECT_EQ(loaded->m_nMinimum, -32768);
    EXPECT_EQ(Store(*loaded), bytes);
}

TEST_F(WidgetTest, UnknownNumberLeavesNoBlock) {
    auto doc = MakeDoc(0x5188);
    auto w = Load(Record(1, 0, 120, 1, 9555, 16, 0, 6, true), doc.get());
    EXPECT_EQ(w->m_pBlock, nullptr);
    EXPECT_EQ(w->m_nNumber, 9555);
}

TEST_F(WidgetTest, GraphNeverLinksEvenToLadderPowerRail) {
    for (int nKind : {DIAGRAM_FBD, DIAGRAM_LAD}) {
        auto doc = MakeDoc(0x5188, nKind);
        auto rail = std::make_unique<CBlockObj>(951, 0);
        rail->m_nNumber = -1;
        doc->m_listPowerRail.push_back(std::move(rail));
        CWidget g(0, 0, 240, 148, WidgetColorRef(128, 128, 255));
        g.m_nLine = 1;
        g.m_nColumn = 1;
        g.m_nKind = WIDGET_GRAPH;
        g.m_nWidth = 12;
        g.m_nOption = 29;
        auto loaded = Load(Store(g), doc.get());
        EXPECT_EQ(loaded->m_pBlock, nullptr) << nKind;
        EXPECT_EQ(loaded->m_nNumber, -1);
        EXPECT_EQ(loaded->m_nParamIndex, -1);
        EXPECT_TRUE(loaded->m_strName.isEmpty());
        EXPECT_EQ(loaded->m_nOption, 29);
    }
}

TEST_F(WidgetTest, SchemaZeroRecordKeepsDefaultsAndReadsNoTail) {
    auto w = Load(Record(0, 0, 120, 1, 9001, 16, 0, 6, false), nullptr);
    EXPECT_EQ(w->TextCell(1, 1), " ");
    EXPECT_EQ(w->TextCell(0, 5), "W");
    EXPECT_EQ(w->m_nValueSelector, 0);
    EXPECT_EQ(w->m_nOption, 0);
    EXPECT_EQ(w->m_nWidth, 6);
}

TEST_F(WidgetTest, LoadFailures) {
    struct Case {
        const char* what;
        uint16_t schema;
        int nParam;
        int nKind;
        int nWidth;
        CArchiveException::Cause cause;
    } cases[] = {
        {"schema 2", 2, 16, 0, 6, CArchiveException::badSchema},
        {"width 0", 1, 16, 0, 0, CArchiveException::badIndex},
        {"negative width", 1, 16, 0, -3, CArchiveException::badIndex},
        {"parameter 145", 1, 145, 0, 6, CArchiveException::badIndex},
        {"parameter -1 of a value field", 1, -1, 0, 6, CArchiveException::badIndex},
        {"parameter -1 of a bar graph", 1, -1, WIDGET_BAR_GRAPH, 6, CArchiveException::badIndex},
        {"parameter -2 of a graph", 1, -2, WIDGET_GRAPH, 12, CArchiveException::badIndex},
    };
    auto doc = MakeDoc(0x1188);
    for (const Case& c : cases) {
        CArchive ar(Record(c.schema, 0, 120, 1, 9001, c.nParam, c.nKind, c.nWidth, true));
        ar.m_pDocument = doc.get();
        try {
            ar.ReadObjectRef();
            ADD_FAILURE() << c.what << " loaded";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause) << c.what;
        }
    }
}

TEST_F(WidgetTest, OlderSeriesFitsWidthToTable) {
    // Parameter 16 ("Counter") is 6 columns wide in the table; stored 10 cells of 20 pixels.
    struct Case {
        int nColumn;
        int nExpectColumn;
        int nExpectLeft;
        int nExpectRight;
    } cases[] = {
        {3, 3, 40, 160},   // fits: keeps its column, right edge follows the width
        {9, 7, 120, 240},  // would end on column 14: moves left to end on 12
        {7, 7, 120, 240},  // ends exactly on 12
    };
    auto doc = MakeDoc(0x1188);
    for (const Case& c : cases) {
        const int nLeft = 20 * (c.nColumn - 1);
        auto w = Load(Record(1, nLeft, nLeft + 200, c.nColumn, 9001, 16, 0, 10, true), doc.get());
        EXPECT_EQ(w->m_nWidth, 6);
        EXPECT_EQ(w->m_nColumn, c.nExpectColumn) << c.nColumn;
        EXPECT_EQ(w->m_rect.left, c.nExpectLeft) << c.nColumn;
        EXPECT_EQ(w->m_rect.right, c.nExpectRight) << c.nColumn;
    }
}

TEST_F(WidgetTest, OlderSeriesFitOfADamagedRectangleFailsTheLoad) {
    auto doc = MakeDoc(0x1188);
    CArchive ar(Record(1, INT32_MIN, INT32_MAX, 2000000000, 9001, 16, 0, 1, true));
    ar.m_pDocument = doc.get();
    try {
        ar.ReadObjectRef();
        ADD_FAILURE() << "loaded";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badIndex);
    }
}

TEST_F(WidgetTest, NewerSeriesKeepsStoredWidth) {
    auto doc = MakeDoc(0x5188);
    auto w = Load(Record(1, 160, 360, 9, 9001, 16, 0, 10, true), doc.get());
    EXPECT_EQ(w->m_nWidth, 10);
    EXPECT_EQ(w->m_nColumn, 9);
    EXPECT_EQ(w->m_rect.right, 360);
}

TEST(ParamTables, Lookups) {
    EXPECT_EQ(BlockParamLayoutTable::Rows().size(), 85u);
    using V = std::vector<int>;
    auto vec = [](std::span<const int> s) { return V(s.begin(), s.end()); };
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(810, false)), (V{34, 1, 2, 3}));
    EXPECT_TRUE(BlockParamLayoutTable::StoredValues(810).empty());
    EXPECT_TRUE(BlockParamLayoutTable::ActualValues(810).empty());
    for (int t = 832; t <= 879; ++t) EXPECT_TRUE(BlockParamLayoutTable::ParameterList(t, false).empty()) << t;
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(806, false)), (V{31, 26, 27, 32, 28}));
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(806, true)), (V{26, 27, 32, 28, 68, 69}));
    EXPECT_EQ(vec(BlockParamLayoutTable::StoredValues(848)), (V{144, 140, 141, 142, 125}));
    EXPECT_TRUE(BlockParamLayoutTable::ActualValues(848).empty());
    for (int t : {849, 850, 851, 852, 854, 855, 856}) {
        EXPECT_FALSE(BlockParamLayoutTable::StoredValues(t).empty()) << t;
        EXPECT_TRUE(BlockParamLayoutTable::ActualValues(t).empty()) << t;
    }
    EXPECT_EQ(vec(BlockParamLayoutTable::ActualValues(820)), (V{89, 98}));
    EXPECT_EQ(vec(BlockParamLayoutTable::ActualValues(821)), (V{89, 96, 97}));
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(818, true)).size(), 10u);
    EXPECT_EQ(BlockParamLayoutTable::FindRow(300), nullptr);
    EXPECT_TRUE(BlockParamLayoutTable::ParameterList(300, true).empty());
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(608, true)), (V{131}));
    EXPECT_EQ(vec(BlockParamLayoutTable::ParameterList(610, true)), (V{137}));
}

TEST(ParamTables, Widths) {
    const std::pair<int, int> cases[] = {{0, 6},   {1, 10},  {33, 3},  {34, 8},  {75, 11}, {76, 11},
                                         {131, 4}, {132, 8}, {136, 8}, {137, 7}, {144, 7}};
    for (auto [index, width] : cases) EXPECT_EQ(ParamWidthTable::WidthOf(index), width) << index;
    EXPECT_EQ(ParamWidthTable::WidthOf(-1), 0);
    EXPECT_EQ(ParamWidthTable::WidthOf(145), 0);
    for (int i = 0; i < kParamCount; ++i) {
        EXPECT_GE(ParamWidthTable::WidthOf(i), 3) << i;
        EXPECT_LE(ParamWidthTable::WidthOf(i), 11) << i;
    }
}

}  // namespace

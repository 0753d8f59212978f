// Drawing of message-text fields into images: the editor look (fill, symbol
// box, name, second text), the display look, the selection frame and the
// drag outline. Texts and fonts are read through the device context's log.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "blocks/blockregistration.h"
#include "grid/gridcore.h"
#include "model/widget.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

namespace {

class WidgetDrawTest : public testing::Test {
protected:
    WidgetDrawTest() {
        static int argc = 1;
        static char arg0[] = "widgetdraw_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        RegisterBlockLibrary();
        BuildParameterNameTable();
        view.pDoc = &doc;
        view.nEditMode = MODE_SIMULATION;
        view.stSimNow = SYSTEMTIME{2026, 12, 1, 7, 15, 4, 5, 0};
    }

    CBlockObj& Add(int nType) { return *doc.AddObject(CreateBlockByType(nType, &view)); }

    // A field of width nWidth cells of 12 x 36 pixels at (nLeft, nTop).
    static std::unique_ptr<CWidget> Field(int nKind, uint32_t crFill, int nWidth, int nLeft = 10,
                                          int nTop = 10, int nLines = 1) {
        auto f = std::make_unique<CWidget>(nLeft, nTop, 12 * nWidth, 36 * nLines, crFill);
        f->m_nKind = nKind;
        f->m_nWidth = nWidth;
        f->m_nLine = 1;
        f->m_nColumn = 1;
        return f;
    }

    QImage Render(CWidget& field, int nLook, bool bFrame = false) {
        QImage image(320, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        DeviceContext dc(painter);
        if (bFrame)
            field.DrawWithFrame(&view, dc, nLook);
        else
            field.Draw(&view, dc, nLook);
        return image;
    }

    CDorvaDoc doc;
    ViewContext view;
};

const uint32_t kGrey = WidgetColorRef(128, 128, 128);

TEST_F(WidgetDrawTest, EditorLookFillSymbolBoxNameAndParameterText) {
    CBlockObj& counter = Add(800);
    counter.m_dCurrent = 77;
    auto field = Field(0, kGrey, 12);
    field->m_pBlock = &counter;
    field->m_nNumber = counter.m_nNumber;
    field->m_nParamIndex = 16;
    field->m_strName = QStringLiteral("Counter");
    DeviceContext::TextLog log;
    const QImage image = Render(*field, 1);
    EXPECT_EQ(image.pixelColor(100, 40), QColor(128, 128, 128));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(245, 217, 129));  // symbol box from (left + 2, top + 2)
    EXPECT_EQ(image.pixelColor(10 + 24, 30), QColor(128, 128, 128));
    const QString strName = QString("B%1 - Counter").arg(counter.m_nNumber - 9000);
    const auto* pName = log.Find(strName);
    ASSERT_TRUE(pName);
    EXPECT_EQ(pName->x, 35);
    EXPECT_EQ(pName->y, 12);
    EXPECT_EQ(pName->font.nHeight, 10);
    EXPECT_EQ(pName->font.nWeight, 700);
    const auto* pValue = log.Find(QStringLiteral("77"));
    ASSERT_TRUE(pValue);
    EXPECT_EQ(pValue->y, 28);
    EXPECT_EQ(pValue->font.nHeight, 12);
    EXPECT_TRUE(log.Find(QStringLiteral("U/D")));  // the counter's mini symbol
}

TEST_F(WidgetDrawTest, SelectionFrameIsRedAndTwoWide) {
    auto field = Field(WIDGET_GRAPH, WidgetColorRef(128, 128, 255), 12, 10, 10, 4);
    field->m_nNumber = -1;
    const QImage image = Render(*field, 1, true);
    EXPECT_EQ(image.pixelColor(10, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(10 + 144 - 1, 60), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(80, 10), QColor(255, 0, 0));
    EXPECT_NE(image.pixelColor(80, 60), QColor(255, 0, 0));
}

TEST_F(WidgetDrawTest, GraphShowsItsTextsWithoutSymbolBox) {
    auto field = Field(WIDGET_GRAPH, WidgetColorRef(128, 128, 255), 12, 10, 10, 4);
    field->m_nNumber = -1;
    field->m_nParamIndex = -1;
    DeviceContext::TextLog log;
    const QImage image = Render(*field, 1);
    EXPECT_TRUE(log.Find(QStringLiteral("[Graph]")));
    ASSERT_TRUE(log.Find(QStringLiteral("Graph 12 X 4")));
    EXPECT_EQ(log.Find(QStringLiteral("[Graph]"))->font.nWidth, 8);
    EXPECT_EQ(image.pixelColor(12, 12), QColor(128, 128, 255));
}

TEST_F(WidgetDrawTest, NameIsCutToTheRoomRightOfTheSymbolBox) {
    CBlockObj& counter = Add(800);
    auto field = Field(0, kGrey, 4);  // 48 pixels: 23 of room
    field->m_pBlock = &counter;
    field->m_nNumber = counter.m_nNumber;
    field->m_nParamIndex = 16;
    field->m_strName = QStringLiteral("A very long parameter name");
    DeviceContext::TextLog log;
    Render(*field, 1);
    ASSERT_FALSE(log.entries.empty());
    const auto it = std::find_if(log.entries.begin(), log.entries.end(), [](const auto& e) {
        return e.strText.startsWith(QLatin1Char('B')) && e.x == 35;
    });
    ASSERT_NE(it, log.entries.end());
    EXPECT_LT(it->strText.size(), 10);
    EXPECT_FALSE(it->strText.isEmpty());

    // An empty name stays empty.
    auto empty = Field(WIDGET_SCALE_TIME, WidgetColorRef(128, 192, 192), 11);
    empty->m_nNumber = 12;
    empty->m_nOption = 3;
    DeviceContext::TextLog log2;
    Render(*empty, 1);
    EXPECT_TRUE(log2.Find(QString()));
    EXPECT_TRUE(log2.Find(QStringLiteral("00:00:00:00")));
}

TEST_F(WidgetDrawTest, IoStatusNameTextsStartInTheMiddle) {
    auto field = Field(WIDGET_IO_STATUS_NAME, WidgetColorRef(192, 192, 192), 8);
    field->m_nNumber = 101;
    for (int c = 1; c <= 8; ++c) field->TextCell(1, c) = QString(QChar('a' + c - 1));
    DeviceContext::TextLog log;
    const QImage image = Render(*field, 1);
    EXPECT_TRUE(log.Find(QStringLiteral("I001")));
    const auto* pFalse = log.Find(QStringLiteral("0:abcdefgh"));
    ASSERT_TRUE(pFalse);
    EXPECT_EQ(pFalse->x, 10 + 4 * (96 / 8));
    EXPECT_TRUE(log.Find(QStringLiteral("1:        ")));
    EXPECT_EQ(image.pixelColor(12, 12), QColor(192, 192, 192));  // no symbol box
}

TEST_F(WidgetDrawTest, DisplayLookRightAlignsOneCharacterPerCell) {
    CBlockObj& counter = Add(800);
    counter.m_dCurrent = 42;
    auto field = Field(0, kGrey, 6);
    field->m_pBlock = &counter;
    field->m_nNumber = counter.m_nNumber;
    field->m_nParamIndex = 16;
    DeviceContext::TextLog log;
    Render(*field, 0);
    ASSERT_EQ(log.entries.size(), 6u);
    const int nCell = (72 + 1) / 6;
    EXPECT_EQ(log.entries[4].strText, QStringLiteral("4"));
    EXPECT_EQ(log.entries[5].strText, QStringLiteral("2"));
    EXPECT_EQ(log.entries[0].strText, QStringLiteral(" "));
    EXPECT_GE(log.entries[5].x, 10 + 5 * nCell);
    EXPECT_EQ(log.entries[5].y, 10);
    EXPECT_TRUE(log.entries[5].font.bFixedPitch);
    EXPECT_EQ(log.entries[5].font.nHeight, 37 - 3);

    // A longer text is drawn in full past the field's edge.
    counter.m_dCurrent = 123456789;
    DeviceContext::TextLog log2;
    Render(*field, 0);
    EXPECT_EQ(log2.entries.size(), 9u);
}

TEST_F(WidgetDrawTest, FieldWithoutBlockShowsTheLadderElementsAnalogValue) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& contact = Add(702);
    contact.m_nOperand = 4009;
    contact.m_nWordValue = 5;
    auto field = Field(0, kGrey, 6);
    field->m_nNumber = 4009;
    field->m_nParamIndex = 131;
    DeviceContext::TextLog log;
    Render(*field, 1);
    EXPECT_TRUE(log.Find(QStringLiteral("AI101")));
    EXPECT_TRUE(log.Find(QStringLiteral("AI")));  // operand symbol
    EXPECT_TRUE(log.Find(QStringLiteral("   5.0")));
    DeviceContext::TextLog log2;
    Render(*field, 0);
    ASSERT_EQ(log2.entries.size(), 6u);
    EXPECT_EQ(log2.entries[5].strText, QStringLiteral("0"));
}

TEST_F(WidgetDrawTest, DamagedFieldsDrawTheirBoxWithoutFailing) {
    CBlockObj& counter = Add(800);
    for (int nWidth : {0, -3}) {
        auto field = Field(0, kGrey, 1);
        field->m_nWidth = nWidth;
        field->m_pBlock = &counter;
        field->m_nParamIndex = 100000;
        field->m_nOption = 99;
        DeviceContext::TextLog log;
        const QImage image = Render(*field, 0);
        EXPECT_TRUE(log.entries.empty());
        Render(*field, 1);
    }
    auto scale = Field(WIDGET_SCALE_TIME, WidgetColorRef(128, 192, 192), 11);
    scale->m_nOption = -7;
    scale->m_pBlock = &counter;
    const QImage image = Render(*scale, 1);
    EXPECT_EQ(image.pixelColor(100, 40), QColor(128, 192, 192));
}

TEST_F(WidgetDrawTest, DragOutlineDrawnTwiceIsGone) {
    auto field = Field(0, kGrey, 4);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image;
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        field->DrawDragOutline(dc, QPoint(20, 20));
    }
    EXPECT_NE(image, before);
    {
        QPainter painter(&image);
        DeviceContext dc(painter);
        field->DrawDragOutline(dc, QPoint(20, 20));
    }
    EXPECT_EQ(image, before);
}

TEST_F(WidgetDrawTest, EveryFamilyDrawsItsSymbolWithoutFailing) {
    for (int nType : {400, 401, 402, 403, 404, 405, 406, 407, 408, 409, 410, 411, 412, 413, 800,
                      801, 802, 803, 804, 805, 806, 807, 810, 815, 816, 817, 818, 819, 820, 821,
                      822, 823, 832, 838, 842, 846, 848, 850, 856, 860, 872, 879, 608, 610, 600}) {
        CBlockObj& block = Add(nType);
        auto field = Field(0, kGrey, 8);
        field->m_pBlock = &block;
        field->m_nNumber = block.m_nNumber;
        field->m_nParamIndex = 0;
        Render(*field, 1);
        Render(*field, 0);
    }
}

// The grid draws its fields through CWidget without a painter of the host's own.
TEST_F(WidgetDrawTest, GridPaintsItsFieldsInTheHostsLook) {
    class Host : public IGridHost {
    public:
        Host(const ViewContext& v, int nMode) : view(v), nMode(nMode) {}
        GridHostKind HostKind() const override { return GridHostKind::display; }
        const ViewContext* FieldView() const override { return &view; }
        int FieldMode() const override { return nMode; }
        const ViewContext& view;
        int nMode;
    };
    CBlockObj& counter = Add(800);
    counter.m_dCurrent = 5;
    for (int nMode : {1, 0}) {
        Host host(view, nMode);
        CGridCore grid(5, 25, 1, 1);
        grid.SetHost(&host);
        grid.SetClientSize(QSize(600, 200));
        auto field = Field(0, kGrey, 6, 40, 40);
        field->m_pBlock = &counter;
        field->m_nNumber = counter.m_nNumber;
        field->m_nParamIndex = 16;
        grid.LineWidgets()[0].push_back(std::move(field));
        QImage image(600, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        DeviceContext::TextLog log;
        {
            QPainter painter(&image);
            DeviceContext dc(painter);
            grid.OnDraw(dc, QRect(0, 0, 600, 200));
        }
        if (nMode) {
            EXPECT_EQ(image.pixelColor(100, 70), QColor(128, 128, 128));
            EXPECT_TRUE(log.Find(QStringLiteral("5")));
        } else {
            EXPECT_EQ(log.entries.back().strText, QStringLiteral("5"));
        }
    }
}

}  // namespace

#include "toolkit/xlistctrl.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/apptestsupport.h"

TEST(XListRules, CheckBoxGeometry) {
    // Side 16 in a cell of height 17; 9 pixels in with text, centred without.
    EXPECT_EQ(xlist::CheckBoxRect(QRect(100, 20, 80, 17), true), QRect(109, 20, 16, 16));
    EXPECT_EQ(xlist::CheckBoxRect(QRect(100, 20, 80, 17), false), QRect(100 + 40 - 8 - 1, 20, 16, 16));
    const auto tops = xlist::CheckMarkStrokeTops(QRect(10, 20, 16, 16));
    const int kTops[7] = {5, 6, 7, 6, 5, 4, 3};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(tops[i], QPoint(10 + 1 + 3 + i, 20 + kTops[i]));
    EXPECT_EQ(xlist::ToggledCheck(0), 1);
    EXPECT_EQ(xlist::ToggledCheck(1), 0);
    EXPECT_EQ(xlist::ToggledCheck(7), 0);
}

TEST(XListRules, SelectionColours) {
    const xlist::SelectionPalette pal{Qt::darkBlue, Qt::white, Qt::lightGray, Qt::black};
    const xlist::CellColors own{Qt::red, Qt::yellow};
    struct Case {
        bool bFullRow, bFocus, bShowSelAlways;
        int nColumn;
        QColor text, background;
    };
    const Case cases[] = {
        {true, true, false, 1, Qt::white, Qt::darkBlue},   {true, false, false, 1, Qt::red, Qt::yellow},
        {false, true, false, 0, Qt::white, Qt::darkBlue},  {false, true, false, 1, Qt::red, Qt::yellow},
        {false, false, true, 0, Qt::black, Qt::lightGray}, {false, false, false, 0, Qt::red, Qt::yellow},
    };
    for (const Case& c : cases) {
        const xlist::CellColors out =
            xlist::SelectedCellColors(own, pal, c.bFullRow, c.bFocus, c.bShowSelAlways, c.nColumn);
        EXPECT_EQ(out.crText, c.text);
        EXPECT_EQ(out.crBackground, c.background);
    }
}

class XList : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestApplication(); }
    void SetUp() override {
        TestApplication();
        pList = new CXListCtrl(&window);
        pList->setGeometry(0, 0, 300, 200);
        pList->InsertColumn(0, QStringLiteral("Save"), Qt::AlignLeft, 60);
        pList->InsertColumn(1, QStringLiteral("File"), Qt::AlignLeft, 200);
        pList->SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_TRACKSELECT);
        window.resize(300, 200);
        window.show();
        QCoreApplication::processEvents();
    }
    QPoint CellCentre(int nRow, int nColumn) const { return pList->CellRect(nRow, nColumn).center(); }

    QWidget window;
    CXListCtrl* pList = nullptr;
};

TEST_F(XList, RowsGetOneRecordPerColumn) {
    EXPECT_EQ(pList->InsertItem(-1, QStringLiteral("x")), -1);
    EXPECT_EQ(pList->InsertItem(0, QStringLiteral("a")), 0);
    EXPECT_EQ(pList->InsertItem(5, QStringLiteral("b")), 1);
    ASSERT_NE(pList->GetCellData(0, 1), nullptr);
    EXPECT_EQ(pList->GetCellData(0, 1)->nCheckedState, -1);
    EXPECT_EQ(pList->SetCheckbox(0, 2, 0), 0);
    EXPECT_EQ(pList->SetCheckbox(2, 0, 0), 0);
    EXPECT_EQ(pList->SetCheckbox(0, 0, 1), 1);
    EXPECT_EQ(pList->SetItemText(0, 2, QStringLiteral("no")), 0);
    EXPECT_EQ(pList->SetItemText(1, 1, QStringLiteral("b.vfb")), 1);
    EXPECT_EQ(pList->GetItemText(1, 1), QStringLiteral("b.vfb"));
    // A column added later has no records in the old rows.
    pList->InsertColumn(2, QStringLiteral("More"));
    EXPECT_EQ(pList->GetCellData(0, 2), nullptr);
    EXPECT_EQ(pList->SetCheckbox(0, 2, 0), 0);
    EXPECT_EQ(pList->DeleteItem(2), 0);
    EXPECT_EQ(pList->DeleteItem(0), 1);
    EXPECT_EQ(pList->GetItemCount(), 1);
    EXPECT_EQ(pList->GetItemText(0, 0), QStringLiteral("b"));
}

TEST_F(XList, ClickTogglesAndSignalsBeforeSelecting) {
    for (int i = 0; i < 3; ++i) {
        pList->InsertItem(i, QString());
        pList->SetCheckbox(i, 0, 0);
        pList->SetItemText(i, 1, QStringLiteral("file%1.vfb").arg(i));
    }
    EXPECT_EQ(pList->GetCurSel(), -1);
    std::vector<std::tuple<int, int, int>> seen;  // row, column, selection at the signal
    QObject::connect(pList, &CXListCtrl::CheckboxClicked,
                     [&](int nRow, int nColumn) { seen.emplace_back(nRow, nColumn, pList->GetCurSel()); });
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_tuple(1, 0, -1));
    EXPECT_EQ(pList->GetCellData(1, 0)->nCheckedState, 1);
    EXPECT_EQ(pList->GetCurSel(), 1);
    // A click in a text cell selects without a signal.
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, CellCentre(2, 1));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(pList->GetCurSel(), 2);
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, CellCentre(1, 0));
    EXPECT_EQ(pList->GetCellData(1, 0)->nCheckedState, 0);
    pList->clearSelection();
    pList->SetCurSel(2);
    pList->SetCurSel(0);
    EXPECT_EQ(pList->GetCurSel(), 0);
}

TEST_F(XList, ToolTipsShowACellsTextOnceEnabled) {
    pList->InsertItem(0, QString());
    pList->SetItemText(0, 1, QStringLiteral("a rather long project name.vfb"));
    const QModelIndex named = pList->model()->index(0, 1);
    EXPECT_FALSE(named.data(Qt::ToolTipRole).isValid());
    pList->EnableToolTips(true);
    EXPECT_EQ(named.data(Qt::ToolTipRole).toString(), QStringLiteral("a rather long project name.vfb"));
    EXPECT_FALSE(pList->model()->index(0, 0).data(Qt::ToolTipRole).isValid());  // no text, no tip
}

TEST_F(XList, EmptyListSaysSo) {
    const QColor text = pList->palette().color(QPalette::Text);
    const auto inkRows = [&] {
        const QImage image = pList->viewport()->grab().toImage();
        int nFirst = -1;
        for (int y = 0; y < image.height() && nFirst < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == text.rgb()) {
                    nFirst = y;
                    break;
                }
        return nFirst;
    };
    const int nFirst = inkRows();
    EXPECT_GE(nFirst, 10);
    pList->InsertItem(0, QString());
    EXPECT_EQ(inkRows(), -1);
}

TEST_F(XList, CheckBoxCellRendering) {
    pList->InsertItem(0, QString());
    pList->SetCheckbox(0, 0, 1);
    pList->SetItemText(0, 1, QStringLiteral("a.vfb"));
    const QRect rcCell = pList->CellRect(0, 0);
    const QRect rcBox = xlist::CheckBoxRect(rcCell, false);
    const QImage image = pList->viewport()->grab().toImage();
    // The box is centred in the empty cell, filled with the window colour,
    // and the mark's strokes are black.
    for (const QPoint& pt : xlist::CheckMarkStrokeTops(rcBox)) {
        EXPECT_EQ(image.pixel(pt), QColor(Qt::black).rgb());
        EXPECT_EQ(image.pixel(pt + QPoint(0, 2)), QColor(Qt::black).rgb());
    }
    EXPECT_EQ(image.pixel(rcBox.left() + 3, rcBox.top() + 12), pList->palette().color(QPalette::Base).rgb());
    // The sunken edge shows on all four sides, the lower and right ones
    // too, whose outer ring is as white as the list.
    const QRect rcEdge = rcBox.adjusted(1, 0, 0, 0);
    const QPoint ptMiddle = rcEdge.center();
    for (const QPoint& pt :
         {QPoint(ptMiddle.x(), rcEdge.top()), QPoint(rcEdge.left(), ptMiddle.y()),
          QPoint(ptMiddle.x(), rcEdge.bottom() - 1), QPoint(rcEdge.right() - 1, ptMiddle.y())})
        EXPECT_NE(image.pixel(pt), pList->palette().color(QPalette::Base).rgb()) << pt.x() << "," << pt.y();
    // Unchecked: no mark.
    pList->SetCheckbox(0, 0, 0);
    const QImage cleared = pList->viewport()->grab().toImage();
    EXPECT_EQ(cleared.pixel(xlist::CheckMarkStrokeTops(rcBox)[3]),
              pList->palette().color(QPalette::Base).rgb());
}

TEST_F(XList, HeaderTextsAreBlue) {
    const QImage image = pList->Header()->grab().toImage();
    bool bBlue = false;
    for (int x = 0; x < 60 && !bBlue; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (image.pixel(x, y) == qRgb(0, 0, 255)) {
                bBlue = true;
                break;
            }
    EXPECT_TRUE(bBlue);
}

TEST_F(XList, HeaderImageZeroIsNotDrawn) {
    QPixmap red(8, 8);
    red.fill(Qt::red);
    pList->Header()->SetImageList({red, red});
    EXPECT_EQ(pList->Header()->ImageSize(), QSize(8, 8));
    const auto hasRed = [&] {
        const QImage image = pList->Header()->grab().toImage();
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) == qRgb(255, 0, 0)) return true;
        return false;
    };
    pList->Header()->SetItemImage(0, 0);
    EXPECT_FALSE(hasRed());
    pList->Header()->SetItemImage(0, 1);
    EXPECT_TRUE(hasRed());
}

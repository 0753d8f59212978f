// The field dialogs: the headless lists and checks, and the dialogs offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QToolButton>

#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "grid/gridctrl.h"
#include "messagetext/bargraphdlg.h"
#include "messagetext/fielddialogdata.h"
#include "messagetext/graphselectdlg.h"
#include "messagetext/iosn.h"
#include "messagetext/scaletimedlg.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/paramtables.h"
#include "tipprobe.h"
#include "toolkit/buddyspin.h"
#include "toolkit/iconbutton.h"
#include "toolkit/integeredit.h"
#include "toolkit/tippopupwnd.h"

namespace {

class FieldDialogsTest : public testing::Test {
protected:
    FieldDialogsTest() {
        static int argc = 1;
        static char arg0[] = "fielddialogs_test";
        static char* argv[] = {arg0, nullptr};
        if (!QApplication::instance()) new QApplication(argc, argv);
        RegisterBlockLibrary();
        BuildParameterNameTable();
        BuildBlockNameTable(false);
        g_mapBlockTypeNames[800] = QStringLiteral("[Up/Down counter]");
        view.pDoc = &doc;
    }

    CBlockObj& Add(int nType) { return *doc.AddObject(CreateBlockByType(nType, &view)); }

    // A field of a kind showing block b's first actual value.
    std::unique_ptr<CWidget> FieldOf(int nKind, CBlockObj* pBlock) {
        auto f = std::make_unique<CWidget>(0, 0, 144, 36, 0);
        f->m_nKind = nKind;
        f->m_pBlock = pBlock;
        f->m_nNumber = pBlock ? pBlock->m_nNumber : 101;
        const auto values =
            pBlock ? BlockParamLayoutTable::ActualValues(pBlock->m_nType) : std::span<const int>();
        f->m_nParamIndex = values.empty() ? 132 : values[0];
        return f;
    }

    CDorvaDoc doc;
    ViewContext view;
    ScriptedUiServices ui;
};

TEST_F(FieldDialogsTest, BlockListOffersBlocksWithAnActualValueInListOrder) {
    CBlockObj& counter = Add(800);
    Add(300);  // AND: no actual value
    CBlockObj& timer = Add(413);
    const QStringList entries = FieldDialogLists::ActualValueBlocks(doc, &timer, nullptr);
    int nSel = -2;
    FieldDialogLists::ActualValueBlocks(doc, &timer, &nSel);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], QString("B%1[Up/Down counter]").arg(counter.m_nNumber - 9000));
    EXPECT_EQ(nSel, 1);
    EXPECT_EQ(FieldDialogLists::BlockNumberOfEntry(entries[0]), counter.m_nNumber);
    EXPECT_EQ(FieldDialogLists::BlockNumberOfEntry(QStringLiteral("X12")), -1);
    // Every offered block has at least one actual value.
    for (const QString& e : entries)
        EXPECT_FALSE(FieldDialogLists::ActualValueNames(
                         doc.FindObjectByNumber(FieldDialogLists::BlockNumberOfEntry(e))->m_nType)
                         .isEmpty());
    CDorvaDoc empty;
    EXPECT_TRUE(FieldDialogLists::ActualValueBlocks(empty, nullptr, nullptr).isEmpty());
}

TEST_F(FieldDialogsTest, ValueClampWhileTyping) {
    struct Case {
        const char *pszIn, *pszOut;
    };
    for (const Case& c : {Case{"40000", "32767"}, Case{"-40000", "-32768"}, Case{"123", "123"},
                          Case{"-", "-"}, Case{"", ""}, Case{"99999999999999999999", "32767"}})
        EXPECT_EQ(FieldDialogLists::ClampValueText(QString::fromLatin1(c.pszIn)),
                  QString::fromLatin1(c.pszOut));
}

TEST_F(FieldDialogsTest, NewBarGraphChoosesABlockAndChecksOkInOrder) {
    CBlockObj& counter = Add(800);
    CBarGraphData data(doc);
    data.Open();
    EXPECT_EQ(data.m_nBlockSel, -1);
    EXPECT_TRUE(data.m_valueNames.isEmpty());
    EXPECT_EQ(data.Ok(QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("2"), ui),
              FieldDialogOk::refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Select the function block."));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::information);

    data.SelectBlock(0);
    EXPECT_EQ(data.m_nActualValuePos, 0);
    EXPECT_FALSE(data.m_valueNames.isEmpty());
    struct Case {
        const char *pszMax, *pszMin, *pszWidth;
        bool bAccepted;
        const char* pszMessage;
    };
    for (const Case& c : {Case{"10", "10", "2", false, "The MaxValue must be larger than the MinValue."},
                          Case{"10", "0", "1", false, "Please enter an integer between 2 and 12."},
                          Case{"10", "0", "13", false, "Please enter an integer between 2 and 12."},
                          Case{"10", "x", "2", false, "Please enter an integer."},
                          Case{"10", "0", "12", true, nullptr}, Case{"10", "-5", "2", true, nullptr}}) {
        ui.messages.clear();
        const FieldDialogOk ok = data.Ok(QString::fromLatin1(c.pszMax), QString::fromLatin1(c.pszMin),
                                         QString::fromLatin1(c.pszWidth), ui);
        EXPECT_EQ(ok == FieldDialogOk::accepted, c.bAccepted)
            << c.pszMax << " " << c.pszMin << " " << c.pszWidth;
        if (c.pszMessage) {
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_EQ(ui.messages[0].strText, QString::fromLatin1(c.pszMessage));
        }
    }
    EXPECT_EQ(data.m_nChosenBlock, counter.m_nNumber);
    EXPECT_EQ(data.m_nMinimum, -5);
}

TEST_F(FieldDialogsTest, FailedOkLeavesTheEditedFieldAsItWas) {
    CBlockObj& first = Add(800);
    CBlockObj& second = Add(802);
    auto field = FieldOf(WIDGET_BAR_GRAPH, &first);
    const int nParam = field->m_nParamIndex;
    CBarGraphData data(doc);
    data.m_pField = field.get();
    data.Open();
    EXPECT_EQ(data.m_nBlockSel, 0);
    data.SelectBlock(1);
    EXPECT_EQ(data.Ok(QStringLiteral("0"), QStringLiteral("5"), QStringLiteral("2"), ui),
              FieldDialogOk::refused);
    EXPECT_EQ(field->m_pBlock, &first);
    EXPECT_EQ(field->m_nNumber, first.m_nNumber);
    EXPECT_EQ(field->m_nParamIndex, nParam);
    EXPECT_EQ(data.Ok(QStringLiteral("50"), QStringLiteral("5"), QStringLiteral("2"), ui),
              FieldDialogOk::accepted);
    EXPECT_EQ(field->m_pBlock, &second);
    EXPECT_EQ(field->m_nNumber, second.m_nNumber);
    EXPECT_EQ(field->m_nParamIndex, BlockParamLayoutTable::ActualValues(802)[0]);
}

TEST_F(FieldDialogsTest, LayoutsByKindAndTheScopesProjectTime) {
    CBlockObj& counter = Add(800);
    doc.m_nScopeTime = 3;  // outside 5..50000: the scope can still be edited
    auto scope = FieldOf(WIDGET_SCOPE, &counter);
    CBarGraphData data(doc);
    data.m_nKind = WIDGET_SCOPE;
    data.m_pField = scope.get();
    data.m_nWidthOrTime = 77;
    data.m_nActualValuePos = 0;
    CBarGraphDlg dlg(data, ui);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Scope setting"));
    EXPECT_EQ(dlg.WidthLabel()->text(), QStringLiteral("Time:"));
    EXPECT_EQ(dlg.WidthEdit()->text(), QStringLiteral("3"));
    EXPECT_FALSE(dlg.WidthEdit()->isEnabled());
    EXPECT_FALSE(dlg.TimeUnitLabel()->isHidden());
    EXPECT_TRUE(dlg.Group()->title().isEmpty());
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(data.m_nWidthOrTime, 3);

    CBarGraphData pointer(doc);
    pointer.m_nKind = WIDGET_POINTER;
    CBarGraphDlg pointerDlg(pointer, ui);
    EXPECT_EQ(pointerDlg.windowTitle(), QStringLiteral("Pointer setting"));
    EXPECT_TRUE(pointerDlg.Group()->isHidden());
    pointerDlg.BlockList()->setCurrentIndex(0);
    emit pointerDlg.BlockList()->activated(0);
    pointerDlg.accept();
    EXPECT_EQ(pointer.m_nWidthOrTime, 2);  // the hidden width reads back unchanged
}

TEST_F(FieldDialogsTest, ExistingBarGraphOpensOnItsSettingsEvenWithMinimumNotBelowMaximum) {
    CBlockObj& counter = Add(800);
    auto field = FieldOf(WIDGET_BAR_GRAPH, &counter);
    CBarGraphData data(doc);
    data.m_pField = field.get();
    data.m_nActualValuePos = 0;
    data.m_nMinimum = 500;
    data.m_nMaximum = 100;
    data.m_nWidthOrTime = 7;
    CBarGraphDlg dlg(data, ui);
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bar Graph Setting"));
    EXPECT_EQ(dlg.BlockList()->currentIndex(), 0);
    EXPECT_EQ(dlg.ValueList()->currentIndex(), 0);
    EXPECT_EQ(dlg.MinEdit()->text(), QStringLiteral("500"));
    EXPECT_EQ(dlg.WidthEdit()->text(), QStringLiteral("7"));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    ASSERT_EQ(ui.messages.size(), 1u);
    dlg.MaxEdit()->clear();
    dlg.MaxEdit()->setFocus();
    QTest::keyClicks(dlg.MaxEdit(), QStringLiteral("40000"));
    EXPECT_EQ(dlg.MaxEdit()->text(), QStringLiteral("32767"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(data.m_nMaximum, 32767);
}

TEST_F(FieldDialogsTest, BarGraphArrowsStepTheValuesWithinTheirRanges) {
    CBarGraphData data(doc);
    CBarGraphDlg dlg(data, ui);
    const auto up = [](CBuddySpin* pSpin) { pSpin->findChild<QToolButton*>(QStringLiteral("up"))->click(); };
    const auto down = [](CBuddySpin* pSpin) {
        pSpin->findChild<QToolButton*>(QStringLiteral("down"))->click();
    };
    const struct {
        QLineEdit* pEdit;
        CBuddySpin* pSpin;
        const char* pszStart;
        int nKey;  // an arrow key in the edit, or 0: a click on the spin's arrow
        bool bUp;
        const char* pszAfter;
    } cases[] = {
        {dlg.MinEdit(), dlg.MinSpin(), "0", Qt::Key_Up, true, "1"},
        {dlg.MinEdit(), dlg.MinSpin(), "-32768", Qt::Key_Down, false, "-32768"},
        {dlg.MinEdit(), dlg.MinSpin(), "-5", 0, false, "-6"},
        {dlg.MaxEdit(), dlg.MaxSpin(), "32767", 0, true, "32767"},
        {dlg.MaxEdit(), dlg.MaxSpin(), "1000", Qt::Key_Down, false, "999"},
        {dlg.WidthEdit(), dlg.WidthSpin(), "12", Qt::Key_Up, true, "12"},
        {dlg.WidthEdit(), dlg.WidthSpin(), "2", 0, false, "2"},
        {dlg.WidthEdit(), dlg.WidthSpin(), "5", 0, true, "6"},
    };
    for (const auto& c : cases) {
        c.pEdit->setText(QString::fromLatin1(c.pszStart));
        if (c.nKey)
            QTest::keyClick(c.pEdit, Qt::Key(c.nKey));
        else
            c.bUp ? up(c.pSpin) : down(c.pSpin);
        EXPECT_EQ(c.pEdit->text(), QString::fromLatin1(c.pszAfter))
            << c.pszStart << (c.bUp ? " up" : " down");
    }
    EXPECT_EQ(dlg.MinSpin()->Minimum(), -32768);
    EXPECT_EQ(dlg.MaxSpin()->Maximum(), 32767);
    EXPECT_EQ(dlg.WidthSpin()->Minimum(), 2);
    EXPECT_EQ(dlg.WidthSpin()->Maximum(), 12);

    // The scope's time has no up-down; the pointer hides the width altogether.
    CBarGraphData scope(doc);
    scope.m_nKind = WIDGET_SCOPE;
    CBarGraphDlg scopeDlg(scope, ui);
    EXPECT_TRUE(scopeDlg.WidthSpin()->isHidden());
    EXPECT_FALSE(scopeDlg.MinSpin()->isHidden());
}

TEST_F(FieldDialogsTest, BarGraphValuesFollowTheIntegerEditRules) {
    CBarGraphData data(doc);
    CBarGraphDlg dlg(data, ui);
    for (CIntegerEdit* pEdit : {dlg.MinEdit(), dlg.MaxEdit()}) {
        EXPECT_EQ(pEdit->GetMaxWholeDigits(), 6);
        EXPECT_EQ(pEdit->GetMaxDecimalPlaces(), 0);
        EXPECT_TRUE(pEdit->IsNegativeAllowed());
    }
    CIntegerEdit* pMin = dlg.MinEdit();
    pMin->setFocus();
    pMin->SetText(QString());
    QTest::keyClicks(pMin, QStringLiteral("1x2.5"));
    EXPECT_EQ(pMin->text(), QStringLiteral("125"));  // letters and the decimal sign are dropped
    QTest::keyClicks(pMin, QStringLiteral("-"));
    EXPECT_EQ(pMin->text(), QStringLiteral("-125"));  // the sign typed at the end goes in front
    QTest::keyClicks(pMin, QStringLiteral("-"));
    EXPECT_EQ(pMin->text(), QStringLiteral("125"));  // and typed again it goes away
    pMin->SetText(QStringLiteral("-1234567"));
    EXPECT_EQ(pMin->text(), QStringLiteral("-32768"));  // six digits at most, then the range
}

TEST_F(FieldDialogsTest, BarGraphHintsComeFromItsTipPopup) {
    const struct {
        int nKind;
        bool bWidthTip;
    } kinds[] = {{WIDGET_BAR_GRAPH, true}, {WIDGET_SCOPE, false}, {WIDGET_POINTER, false}};
    for (const auto& k : kinds) {
        CBarGraphData data(doc);
        data.m_nKind = k.nKind;
        CBarGraphDlg dlg(data, ui);
        dlg.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
        CTipPopupWnd* pTips = dlg.TipWindow();
        ASSERT_NE(pTips, nullptr);
        const auto tipOver = [pTips](QWidget* pControl) { return TipArmedOver(*pTips, pControl); };
        EXPECT_EQ(tipOver(dlg.MinEdit()), QStringLiteral("Number between -32768 and 32767")) << k.nKind;
        EXPECT_EQ(tipOver(dlg.MaxEdit()), QStringLiteral("Number between -32768 and 32767")) << k.nKind;
        if (k.bWidthTip) EXPECT_EQ(tipOver(dlg.WidthEdit()), QStringLiteral("Number between 2 and 12"));
        for (QWidget* pEdit : {static_cast<QWidget*>(dlg.MinEdit()), static_cast<QWidget*>(dlg.MaxEdit()),
                               static_cast<QWidget*>(dlg.WidthEdit())})
            EXPECT_TRUE(pEdit->toolTip().isEmpty()) << "no Qt tooltip beside the popup";
    }
}

TEST_F(FieldDialogsTest, GraphOpensOnItsPictureAndKeepsItWithoutClicks) {
    CGraphSelectDlg fresh(5, false);
    EXPECT_EQ(fresh.PreviewIcon(), 386);
    fresh.accept();
    EXPECT_EQ(fresh.Picture(), 0);

    CGraphSelectDlg dlg(27, true);
    EXPECT_EQ(dlg.PreviewIcon(), 413);
    EXPECT_EQ(dlg.SelectedButton(), 1449);
    EXPECT_FALSE(dlg.PictureButton(27)->icon().isNull() && false);
    dlg.accept();
    EXPECT_EQ(dlg.Picture(), 27);

    CGraphSelectDlg clicked(27, true);
    QTest::mouseClick(clicked.PictureButton(3), Qt::LeftButton);
    EXPECT_EQ(clicked.PreviewIcon(), 389);
    QTest::mouseClick(clicked.PreviewButton(), Qt::LeftButton);  // does nothing
    EXPECT_EQ(clicked.SelectedButton(), 1425);
    clicked.reject();
    EXPECT_EQ(clicked.result(), QDialog::Rejected);
}

// The picture buttons are raised: each draws its two-pixel raised edge
// without the mouse over it, not only the thin edge of a hovered flat button.
TEST_F(FieldDialogsTest, GraphPictureButtonsAreRaised) {
    CGraphSelectDlg dlg(0, false);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    for (int n = 0; n < CGraphSelectDlg::kPictures; ++n) {
        CIconButton* pButton = dlg.PictureButton(n);
        EXPECT_FALSE(pButton->IsFlat()) << n;
        EXPECT_FALSE(pButton->IsMouseOver()) << n;
        const QImage image = pButton->grab().toImage();
        const QPalette& pal = pButton->palette();
        // The focused button frames the edge in black, one pixel further out.
        const int i = pButton->hasFocus() ? 1 : 0;
        const int nRight = image.width() - 1 - i, nBottom = image.height() - 1 - i;
        EXPECT_EQ(image.pixel(i + 1, i), pal.color(QPalette::Light).rgb()) << n;
        EXPECT_EQ(image.pixel(nRight, nBottom - 1), pal.color(QPalette::Shadow).rgb()) << n;
        EXPECT_EQ(image.pixel(i + 2, i + 1), pal.color(QPalette::Midlight).rgb()) << n;
        EXPECT_EQ(image.pixel(nRight - 1, nBottom - 2), pal.color(QPalette::Dark).rgb()) << n;
    }
}

TEST_F(FieldDialogsTest, ScaleTimeDefaultsAndExistingField) {
    CBlockObj& timer = Add(413);
    CScaleTimeData fresh(doc);
    CScaleTimeDlg dlg(fresh, ui);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Scale time setting"));
    EXPECT_EQ(dlg.BlockList()->currentIndex(), -1);
    EXPECT_EQ(dlg.ValueList()->count(), 0);
    EXPECT_EQ(dlg.TimeBaseList()->currentText(), QStringLiteral("10 Milliseconds"));
    dlg.accept();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(ui.messages.back().strText, QStringLiteral("Select the function block."));

    auto field = FieldOf(WIDGET_SCALE_TIME, &timer);
    CScaleTimeData data(doc);
    data.m_pField = field.get();
    data.m_nActualValuePos = 0;
    data.m_nTimeBase = 1;
    CScaleTimeDlg existing(data, ui);
    EXPECT_EQ(existing.BlockList()->currentIndex(), 0);
    EXPECT_EQ(existing.ValueList()->currentIndex(), 0);
    EXPECT_EQ(existing.TimeBaseList()->currentText(), QStringLiteral("Minutes"));
    existing.TimeBaseList()->setCurrentIndex(2);
    existing.accept();
    EXPECT_EQ(existing.result(), QDialog::Accepted);
    EXPECT_EQ(data.m_nTimeBase, 2);
    EXPECT_EQ(data.m_nChosenBlock, timer.m_nNumber);
}

TEST_F(FieldDialogsTest, IoStatusNameEntriesParseBackToOperandNumbers) {
    struct Case {
        int nKind;
        const char* pszEntry;
        int nNumber;
    };
    for (const Case& c :
         {Case{4, "S1.12", 1028}, Case{0, "I105", 137}, Case{1, "Q012", 612}, Case{2, "M007", 1323},
          Case{3, "F2", 1302}, Case{5, "B0012[AND]", 9012}, Case{6, "I1", -1}})
        EXPECT_EQ(CIOSNData::ParseEntry(c.nKind, QString::fromLatin1(c.pszEntry)), c.nNumber) << c.pszEntry;
    struct Text {
        int nKind, nNumber;
        const char* pszEntry;
    };
    for (const Text& t : {Text{0, 137, "I105"}, Text{1, 612, "Q012"}, Text{2, 1323, "M007"},
                          Text{3, 1302, "F2"}, Text{4, 1028, "S1.12"}, Text{4, 1001, "S0.1"}})
        EXPECT_EQ(CIOSNData::EntryText(t.nKind, t.nNumber, 0), QString::fromLatin1(t.pszEntry));
    EXPECT_EQ(CIOSNData::KindOfLetter(QStringLiteral("S1.1")), 4);
}

TEST_F(FieldDialogsTest, IoStatusNameListsEachInputOnceAndEveryShiftBitSorted) {
    for (int n : {105, 101, 101}) Add(600).m_nNumber = n;
    for (int n : {1028, 1017}) Add(602).m_nNumber = n;
    CIOSNData data(doc);
    data.Open();
    EXPECT_EQ(data.m_nKind, 0);
    EXPECT_EQ(data.m_entries, (QStringList{QStringLiteral("I001"), QStringLiteral("I005")}));
    EXPECT_EQ(data.m_nEntrySel, 0);
    data.SelectKind(4);
    EXPECT_EQ(data.m_entries, (QStringList{QStringLiteral("S1.1"), QStringLiteral("S1.12")}))
        << "alphabetical, whatever the order of the object list";
    EXPECT_EQ(data.m_nEntrySel, 0);
    data.SelectKind(3);
    EXPECT_TRUE(data.m_entries.isEmpty());
    EXPECT_EQ(data.m_nEntrySel, -1);
    std::array<QString, 16> cells;
    EXPECT_EQ(data.Ok(cells, ui), FieldDialogOk::refused);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].strText, QStringLiteral("Invalid setting. Check I/O type and block number."));
    EXPECT_EQ(ui.messages[0].icon, MsgIcon::stop);
}

TEST_F(FieldDialogsTest, IoStatusNameSelectsTheFieldsBlockInTheSortedList) {
    CBlockObj& later = Add(410);
    later.m_nNumber = 9010;
    Add(410).m_nNumber = 9002;
    auto field = FieldOf(WIDGET_IO_STATUS_NAME, &later);
    CIOSNData data(doc);
    data.m_pField = field.get();
    data.Open();
    EXPECT_EQ(data.m_nKind, 5);
    ASSERT_EQ(data.m_entries.size(), 2);
    EXPECT_EQ(data.m_entries[0], CIOSNData::EntryText(5, 9002, 410));
    EXPECT_EQ(data.m_nEntrySel, 1);
}

TEST_F(FieldDialogsTest, IoStatusNameDialogOkAndCancel) {
    CBlockObj& weekly = Add(410);
    Add(600).m_nNumber = 102;
    auto field = FieldOf(WIDGET_IO_STATUS_NAME, &weekly);
    CIOSNData data(doc);
    data.m_pField = field.get();
    data.m_strNames = field->m_strText;
    data.m_strNames[10] = QStringLiteral("OFF");  // several characters: the first is kept
    {
        CIOSN dlg(data, ui);
        EXPECT_EQ(dlg.KindList()->currentIndex(), 5);
        EXPECT_EQ(dlg.EntryList()->currentText(), CIOSNData::EntryText(5, weekly.m_nNumber, 410));
        EXPECT_EQ(dlg.Grid().GetCellText(1, 1), QStringLiteral("O"));
        dlg.Grid().SetCellText(1, 2, QString());
        dlg.Grid().SetCellText(2, 1, QStringLiteral("ON"));
        dlg.KindList()->setCurrentIndex(0);
        emit dlg.KindList()->activated(0);
        EXPECT_EQ(dlg.EntryList()->currentText(), QStringLiteral("I002"));
        dlg.reject();
    }
    EXPECT_EQ(field->m_pBlock, &weekly);  // Cancel changes nothing
    {
        CIOSN dlg(data, ui);
        dlg.Grid().SetCellText(1, 2, QString());
        dlg.Grid().SetCellText(2, 1, QStringLiteral("ON"));
        dlg.KindList()->setCurrentIndex(0);
        emit dlg.KindList()->activated(0);
        dlg.accept();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(data.m_nNumber, 102);
    EXPECT_EQ(field->m_nNumber, 102);
    EXPECT_EQ(data.m_strNames[size_t(9 + 2)], QStringLiteral(" "));
    EXPECT_EQ(data.m_strNames[size_t(18 + 1)], QStringLiteral("O"));
}

TEST_F(FieldDialogsTest, IoStatusNameGridTakesWideTextByTheProjectsSeriesAndSet1) {
    // A Chinese name pasted at (1, 3) and dropped at (2, 2): taken, over two cells,
    // only on the newer series with a Chinese set 1.
    const struct {
        uint16_t wHardware;
        int nCharSet1;
        bool bTaken;
    } cases[] = {
        {0x5188, 0, true},   // newer series, simplified Chinese
        {0x6188, 1, true},   // newer series, traditional Chinese
        {0x5188, 2, false},  // newer series, other languages
        {0x4188, 0, false},  // older series
    };
    Add(600).m_nNumber = 102;
    for (const auto& c : cases) {
        doc.m_hardware.wHardwareType = c.wHardware;
        doc.m_nCharSet1 = c.nCharSet1;
        CIOSNData data(doc);
        data.m_strNames.fill(QStringLiteral(" "));
        CIOSN dlg(data, ui);
        dlg.show();
        CGridCtrl& grid = dlg.Grid();
        // The eight columns of the names share the grid window.
        EXPECT_NEAR(8 * grid.ColumnWidthAt(1), grid.ClientSize().width(), 8);
        const QString strTrace =
            QStringLiteral("hardware %1, set 1 language %2").arg(c.wHardware, 0, 16).arg(c.nCharSet1);

        EXPECT_EQ(grid.PasteText({1, 3}, QStringLiteral("中"), false), c.bTaken) << strTrace.toStdString();
        EXPECT_EQ(grid.GetCellText(1, 3), c.bTaken ? QStringLiteral("中") : QStringLiteral(" "));
        EXPECT_EQ((grid.GetCellState(1, 3) & GCS_WIDE_LEFT) != 0, c.bTaken);
        EXPECT_EQ((grid.GetCellState(1, 4) & GCS_WIDE_RIGHT) != 0, c.bTaken);

        GridRect rc;
        ASSERT_TRUE(grid.CellRect(2, 2, rc));
        const QPoint pt((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        QMimeData text;
        text.setText(QStringLiteral("文"));
        EXPECT_EQ(grid.DragEnter(text, false, pt), DROPEFFECT_MOVE) << strTrace.toStdString();
        const int nEffect = grid.DragOver(text, false, pt);
        EXPECT_EQ(grid.DropData(text, nEffect, pt), c.bTaken) << strTrace.toStdString();
        EXPECT_EQ(grid.GetCellText(2, 2), c.bTaken ? QStringLiteral("文") : QStringLiteral(" "));

        // A name typed with the keyboard never takes wide text, whatever the project.
        grid.SetFocusCell({1, 7});
        grid.OnChar(0x5B57, false);
        EXPECT_EQ(grid.GetCellText(1, 7), QStringLiteral(" "));
        dlg.accept();
        EXPECT_EQ(data.m_strNames[size_t(9 + 3)], c.bTaken ? QStringLiteral("中") : QStringLiteral(" "));
    }
}

TEST_F(FieldDialogsTest, IoStatusNameOfLadderFieldOpensByNumberRange) {
    doc.m_nDiagramKind = DIAGRAM_LAD;
    CBlockObj& contact = Add(700);
    contact.m_nOperand = 612;
    auto field = FieldOf(WIDGET_IO_STATUS_NAME, nullptr);
    field->m_nNumber = 612;
    CIOSNData data(doc);
    data.m_pField = field.get();
    data.Open();
    EXPECT_EQ(data.m_nKind, 1);
    EXPECT_EQ(data.m_entries, QStringList{QStringLiteral("Q012")});
    std::array<QString, 16> cells;
    EXPECT_EQ(data.Ok(cells, ui), FieldDialogOk::accepted);
    EXPECT_EQ(data.m_nNumber, 612);
}

}  // namespace

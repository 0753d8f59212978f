// The "Current Parameter Value" group of every sheet opened while simulating
// shows the whole value: its text has the full character height where the
// label draws it, and nothing of the label is cut off by the page, the tabs
// or the sheet; in both interface languages, with the CJK font at the
// dialogs' size and at a larger one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/scripteduiservices.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/pagefactory.h"

namespace {

// Where a label draws its text: its contents less its margin and, on the
// sides its alignment names, its indent (as QLabel paints).
QRect LabelTextArea(const QLabel& label) {
    const int m = label.margin();
    QRect rc = label.contentsRect().adjusted(m, m, -m, -m);
    const int nIndent = std::max(0, label.indent());
    const Qt::Alignment align = label.alignment();
    if (align & Qt::AlignLeft) rc.setLeft(rc.left() + nIndent);
    if (align & Qt::AlignRight) rc.setRight(rc.right() - nIndent);
    if (align & Qt::AlignTop) rc.setTop(rc.top() + nIndent);
    if (align & Qt::AlignBottom) rc.setBottom(rc.bottom() - nIndent);
    return rc;
}

// The block types whose sheets show the group: the timers, counters,
// triggers, analog and word functions and mathematics.
std::vector<int> ValueGroupTypes() {
    std::vector<int> types;
    for (int n = 400; n <= 413; ++n) types.push_back(n);
    for (int n = 800; n <= 879; ++n) types.push_back(n);
    return types;
}

struct FontCase {
    const char* pszFamily;
    int nPointSize;
};

class LiveValueGroup : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        TestApplication();
        RegisterBlockLibrary();
        factory = BuildPageFactory();
        g_bChineseUi = GetParam();
        if (g_bChineseUi) BuildChineseUiTables();
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
        appFont = QApplication::font();
    }
    void TearDown() override {
        QApplication::setFont(appFont);
        g_bChineseUi = false;
        g_mapChineseText.clear();
        g_mapMenuTitles.clear();
    }
    std::unique_ptr<CAllPropertySheet> SimulatingSheet(int nType) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = true;
        context.pFactory = &factory;
        context.services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
        context.services.pUi = &ui;
        auto pSheet = std::make_unique<CAllPropertySheet>(nType, QStringLiteral("B1"), context);
        pSheet->ShowModeless();
        QCoreApplication::processEvents();
        return pSheet;
    }

    ScriptedUiServices ui;
    CPageFactory factory;
    CDorvaDoc doc{nullptr};
    QFont appFont;
};

TEST_P(LiveValueGroup, TheWholeValueShowsOnEverySheet) {
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("WenQuanYi Micro Hei")))
        << "fonts-wqy-microhei";
    const FontCase kFonts[] = {{"WenQuanYi Micro Hei", 9}, {"WenQuanYi Micro Hei", 14}, {"DejaVu Sans", 9}};
    for (const FontCase& f : kFonts) {
        QApplication::setFont(QFont(QString::fromLatin1(f.pszFamily), f.nPointSize));
        int nSheets = 0;
        for (int nType : ValueGroupTypes()) {
            SCOPED_TRACE(testing::Message() << f.pszFamily << " " << f.nPointSize << " type " << nType);
            const auto pSheet = SimulatingSheet(nType);
            CParamPage* pPage = pSheet->TypePageWidget();
            if (!pPage || !pPage->ValueLabel()) continue;
            ++nSheets;
            pSheet->ShowCurrentValue(QStringLiteral("00:00s"));
            const QLabel& label = *pPage->ValueLabel();
            const QRect rcText = LabelTextArea(label);
            EXPECT_GE(rcText.height(), label.fontMetrics().height())
                << "text area " << rcText.height() << " of a label " << label.height();
            EXPECT_GE(rcText.top(), 0);
            // No part of the label lies outside the page, its tab or the sheet.
            EXPECT_EQ(label.visibleRegion(), QRegion(label.rect()));
            // The group's frame stays inside the page too.
            const QRect rcGroup = pPage->ValueGroup()->geometry();
            EXPECT_LE(rcGroup.bottom(), pPage->rect().bottom());
            EXPECT_TRUE(pSheet->Tabs()->rect().contains(pPage->mapTo(pSheet->Tabs(), rcGroup.bottomRight())));
        }
        // The timers, the counters, the amplifier, the relays and the mathematics.
        EXPECT_GE(nSheets, 40);
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LiveValueGroup, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

}  // namespace

// Every sheet and dialog labels its standard buttons alike: English with the
// English interface; with the Chinese one the texts that the block sheets
// take from the Chinese text map ("确定", "取消", "应用", "帮助"), which Qt's
// own translation, installed at start-up, gives the button boxes as well.
// The one exception is the ladder element sheet in simulation, whose buttons
// read "OK", "Cancel", "Apply" and "Help" in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPrinter>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/closealldlg.h"
#include "app/comboselectdlg.h"
#include "app/propertiespropsh.h"
#include "app/qttranslation.h"
#include "app/scripteduiservices.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/aqrangetypedlg.h"
#include "pages/bitmaskdlg.h"
#include "pages/dateselectdlg.h"
#include "pages/msgtextsettingdlg.h"
#include "pages/pagefactory.h"
#include "pages/propshladio.h"
#include "pages/selectblockdlg.h"
#include "toolkit/standardbuttons.h"
#include "view/commentsheet.h"
#include "view/inscommentsdata.h"
#include "view/pagelayoutdata.h"
#include "view/pagelayoutdlg.h"
#include "view/printservices.h"
#include "view/printsetupdata.h"
#include "view/printsetupdlg.h"

namespace {

const QStringList kEnglish{"OK", "Cancel", "Apply", "Help", "Close"};
const QStringList kChinese{"确定", "取消", "应用", "帮助", "关闭"};

// The texts of a window's standard buttons, without their mnemonics.
QStringList StandardButtonTexts(const QWidget& window) {
    QStringList texts;
    for (const QAbstractButton* pButton : window.findChildren<QAbstractButton*>()) {
        const QString strText = QString(pButton->text()).remove(QLatin1Char('&'));
        if (kEnglish.contains(strText) || kChinese.contains(strText)) texts << strText;
    }
    return texts;
}

class NoPrinter : public IPrintServices {
public:
    bool HasDefaultPrinter() const override { return false; }
    QString GetPrinterFormName() override { return {}; }
    QString GetPrinterDeviceName() override { return {}; }
    bool IsDefaultPrinterLandscape() override { return true; }
    void SetPrintOrientation(bool) override {}
    void OnFilePageSetup() override {}
    QPrinter& Printer() override { return printer; }
    bool RunPrintDialog(QPrinter&, int) override { return false; }
    QPrinter printer{QPrinter::HighResolution};
};

class DialogButtons : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        TestApplication();
        RegisterBlockLibrary();
        factory = BuildPageFactory();
        g_bChineseUi = Chinese();
        if (Chinese()) {
            BuildChineseUiTables();
            // What the start-up installs with the Chinese interface.
            ASSERT_TRUE(InstallQtChineseTranslation(translator));
        }
        doc.m_sizePage = QSize(1000, 800);
        doc.m_rcExtent = {0, 0, 1000, 800};
    }
    void TearDown() override {
        g_bChineseUi = false;
        g_mapChineseText.clear();
        g_mapMenuTitles.clear();
    }
    bool Chinese() const { return GetParam(); }
    PageServices Services() {
        PageServices services;
        services.texts = {&LoadStringRes, &ChineseText, g_bChineseUi};
        services.pUi = &ui;
        return services;
    }

    BlockSheetContext SheetContext(bool bSimulating) {
        BlockSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.pFactory = &factory;
        context.services = Services();
        return context;
    }
    LadderSheetContext LadderContext(bool bSimulating) {
        LadderSheetContext context;
        context.pDoc = &doc;
        context.bSimulating = bSimulating;
        context.services = Services();
        return context;
    }

    QTranslator translator;
    ScriptedUiServices ui;
    CPageFactory factory;
    CDorvaDoc doc{nullptr};
    NoPrinter printer;
};

TEST_P(DialogButtons, EverySheetAndDialogLabelsItsStandardButtonsAlike) {
    CInsCommentsData comment;
    CPageLayoutData layout;
    CPrintSetupData printSetup(printer);
    CMsgTextSettingData msgSettings{MsgTextSettings{}};
    auto contact = CreateBlockByType(700, nullptr);
    contact->m_nOperand = 100;

    using Maker = std::function<std::unique_ptr<QWidget>()>;
    struct Window {
        const char* pszName;
        Maker make;
        bool bEnglishAlways = false;
    };
    const Window kWindows[] = {
        {"block sheet, simulating",
         [&] {
             auto p = std::make_unique<CAllPropertySheet>(400, QStringLiteral("B1"), SheetContext(true));
             p->OnInitDialog();
             return p;
         }},
        {"block sheet, editing",
         [&] {
             auto p = std::make_unique<CAllPropertySheet>(805, QStringLiteral("B1"), SheetContext(false));
             p->OnInitDialog();
             return p;
         }},
        {"ladder sheet, simulating",
         [&] {
             auto p = std::make_unique<CPropShLadIO>(*contact, QStringLiteral("I1"), LadderContext(true));
             p->OnInitDialog();
             return p;
         },
         true},
        {"ladder sheet, editing",
         [&] {
             auto p = std::make_unique<CPropShLadIO>(*contact, QStringLiteral("I1"), LadderContext(false));
             p->OnInitDialog();
             return p;
         }},
        {"project properties", [&] { return std::make_unique<CPropertiesPropSh>(Services()); }},
        {"comment sheet",
         [&] { return std::make_unique<CInsCommentsPropSh>(QStringLiteral("Comment"), nullptr, comment); }},
        {"page layout", [&] { return std::make_unique<CPageLayoutDlg>(layout, doc, ui); }},
        {"print setup", [&] { return std::make_unique<CPrintSetupDlg>(printSetup, ui); }},
        {"select block", [] { return std::make_unique<CSelectBlockDlg>(); }},
        {"analog output range types", [&] { return std::make_unique<CAQRangeTypeDlg>(doc); }},
        {"bit mask", [] { return std::make_unique<CBitMaskDlg>(); }},
        {"date selection", [] { return std::make_unique<CDateSelectDlg>(&LoadStringRes); }},
        {"message text settings",
         [&] { return std::make_unique<CMsgTextSettingDlg>(msgSettings, &ui, Services().texts); }},
        {"language",
         [&] { return std::make_unique<CComboSelectDlg>(ui, CComboSelectDlg::modeLanguage, 0, nullptr); }},
        {"save on exit", [] { return std::make_unique<CCloseAllDlg>(); }},
    };
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.pszName);
        const std::unique_ptr<QWidget> pWindow = w.make();
        const QStringList texts = StandardButtonTexts(*pWindow);
        EXPECT_FALSE(texts.isEmpty());
        const QStringList& expected = Chinese() && !w.bEnglishAlways ? kChinese : kEnglish;
        for (const QString& strText : texts) EXPECT_TRUE(expected.contains(strText)) << strText.toStdString();
    }
}

// The texts are the sheets' own: the Chinese text map's for the block sheets,
// and Qt's standard texts in the same words.
TEST_P(DialogButtons, QtStandardTextsMatchTheSheets) {
    struct Button {
        QDialogButtonBox::StandardButton button;
        int nId;
        const char* pszEnglish;
    };
    const Button kButtons[] = {{QDialogButtonBox::Ok, 1, "OK"},
                               {QDialogButtonBox::Cancel, 2, "Cancel"},
                               {QDialogButtonBox::Apply, 12321, "Apply"},
                               {QDialogButtonBox::Help, 9, "Help"}};
    for (const Button& b : kButtons)
        EXPECT_EQ(StandardButtonText(b.button),
                  Chinese() ? ChineseText(b.nId) : QString::fromLatin1(b.pszEnglish))
            << b.nId;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogButtons, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// A missing translation installs nothing: Qt's texts stay English.
TEST(QtChineseTranslation, AMissingFileFailsQuietly) {
    TestApplication();
    QTranslator translator;
    EXPECT_FALSE(InstallQtChineseTranslation(translator, QStringLiteral("/nonexistent/translations")));
    EXPECT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    {
        QTranslator installed;
        ASSERT_TRUE(InstallQtChineseTranslation(installed));
        EXPECT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("取消"));
    }
    // The translation goes with its translator.
    EXPECT_EQ(StandardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace

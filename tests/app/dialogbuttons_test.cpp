// The standard buttons (OK, Cancel, Apply, Help) of the program's own
// windows: the block sheets, the project Properties sheet and the Cancel and
// Help of the communication configuration take their Chinese texts with the
// Chinese interface, and so does the date selection, which its string table
// translates whole. Every other window keeps the English texts of its
// template in both interface languages, like its labels. Qt's own dialogs
// (message boxes, file dialogs) take Qt's Chinese translation, which the
// start-up installs with the Chinese interface.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPushButton>
#include <QTranslator>
#include <functional>
#include <memory>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/chineseui.h"
#include "app/closealldlg.h"
#include "app/comboselectdlg.h"
#include "app/controltextwidth.h"
#include "app/propertiespropsh.h"
#include "app/qttranslation.h"
#include "app/scripteduiservices.h"
#include "app/stringtable.h"
#include "blocks/blockregistration.h"
#include "comm/dialogs/commconfigdlg.h"
#include "messagetext/bargraphdlg.h"
#include "messagetext/fielddialogdata.h"
#include "messagetext/graphselectdlg.h"
#include "messagetext/iosn.h"
#include "messagetext/scaletimedlg.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "pages/allpropertysheet.h"
#include "pages/aqfixedvaluedlg.h"
#include "pages/aqrangetypedlg.h"
#include "pages/bitmaskdlg.h"
#include "pages/coilstatedlg.h"
#include "pages/coilstatedlgdata.h"
#include "pages/dateselectdlg.h"
#include "pages/msgtextsettingdlg.h"
#include "pages/pagefactory.h"
#include "pages/propshladio.h"
#include "pages/selectblockdlg.h"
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

// A button's text without its mnemonic.
QString PlainText(const QAbstractButton& button) { return QString(button.text()).remove(QLatin1Char('&')); }

// A window's standard buttons, in either language.
QList<QPushButton*> StandardButtons(const QWidget& window) {
    QList<QPushButton*> buttons;
    for (QPushButton* pButton : window.findChildren<QPushButton*>())
        if (kEnglish.contains(PlainText(*pButton)) || kChinese.contains(PlainText(*pButton)))
            buttons << pButton;
    return buttons;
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

    // First: the printer needs the application.
    QApplication& app = TestApplication();
    QTranslator translator;
    ScriptedUiServices ui;
    CPageFactory factory;
    CDorvaDoc doc{nullptr};
    NoPrinter printer;
};

TEST_P(DialogButtons, EachWindowLabelsItsStandardButtonsInTheLanguageOfItsOwn) {
    CInsCommentsData comment;
    CPageLayoutData layout;
    CPrintSetupData printSetup(printer);
    CMsgTextSettingData msgSettings{MsgTextSettings{}};
    CCoilStateDlgData coils;
    CBarGraphData barGraph(doc);
    CScaleTimeData scaleTime(doc);
    CIOSNData ioNames(doc);
    auto contact = CreateBlockByType(700, nullptr);
    contact->m_nOperand = 100;

    // Whether a window's buttons follow the interface language or read
    // English in both.
    enum Buttons { kAlwaysEnglish, kFollowLanguage };
    using Maker = std::function<std::unique_ptr<QWidget>()>;
    struct Window {
        const char* pszName;
        Buttons buttons;
        Maker make;
    };
    const Window kWindows[] = {
        {"block sheet, simulating", kFollowLanguage,
         [&] {
             auto p = std::make_unique<CAllPropertySheet>(400, QStringLiteral("B1"), SheetContext(true));
             p->OnInitDialog();
             return p;
         }},
        {"block sheet, editing", kFollowLanguage,
         [&] {
             auto p = std::make_unique<CAllPropertySheet>(805, QStringLiteral("B1"), SheetContext(false));
             p->OnInitDialog();
             return p;
         }},
        {"ladder sheet, simulating", kAlwaysEnglish,
         [&] {
             auto p = std::make_unique<CPropShLadIO>(*contact, QStringLiteral("I1"), LadderContext(true));
             p->OnInitDialog();
             return p;
         }},
        {"ladder sheet, editing", kAlwaysEnglish,
         [&] {
             auto p = std::make_unique<CPropShLadIO>(*contact, QStringLiteral("I1"), LadderContext(false));
             p->OnInitDialog();
             return p;
         }},
        {"project properties", kFollowLanguage,
         [&] { return std::make_unique<CPropertiesPropSh>(Services()); }},
        {"communication configuration", kFollowLanguage,
         [&] {
             auto p = std::make_unique<CCommConfigDlg>(ui, &LoadStringRes);
             p->m_pfnListPorts = [] { return std::vector<CommPort>{}; };
             if (Chinese()) p->m_pfnChineseText = &ChineseText;
             p->OnInitDialog();
             return p;
         }},
        {"date selection", kFollowLanguage, [] { return std::make_unique<CDateSelectDlg>(&LoadStringRes); }},
        {"comment sheet", kAlwaysEnglish,
         [&] { return std::make_unique<CInsCommentsPropSh>(QStringLiteral("Property"), nullptr, comment); }},
        {"page layout", kAlwaysEnglish, [&] { return std::make_unique<CPageLayoutDlg>(layout, doc, ui); }},
        {"print setup", kAlwaysEnglish, [&] { return std::make_unique<CPrintSetupDlg>(printSetup, ui); }},
        {"select block", kAlwaysEnglish, [] { return std::make_unique<CSelectBlockDlg>(); }},
        {"analog output range types", kAlwaysEnglish, [&] { return std::make_unique<CAQRangeTypeDlg>(doc); }},
        {"analog output fixed values", kAlwaysEnglish,
         [&] { return std::make_unique<CAQFixedValueDlg>(doc, Services()); }},
        {"bit mask", kAlwaysEnglish, [] { return std::make_unique<CBitMaskDlg>(); }},
        {"coil state", kAlwaysEnglish, [&] { return std::make_unique<CCoilStateDlg>(coils); }},
        {"message text settings", kAlwaysEnglish,
         [&] { return std::make_unique<CMsgTextSettingDlg>(msgSettings, &ui, Services().texts); }},
        {"bar graph", kAlwaysEnglish, [&] { return std::make_unique<CBarGraphDlg>(barGraph, ui); }},
        {"graph picture", kAlwaysEnglish, [] { return std::make_unique<CGraphSelectDlg>(0, false); }},
        {"scale time", kAlwaysEnglish, [&] { return std::make_unique<CScaleTimeDlg>(scaleTime, ui); }},
        {"I/O status names", kAlwaysEnglish, [&] { return std::make_unique<CIOSN>(ioNames, ui); }},
        {"language", kAlwaysEnglish,
         [&] { return std::make_unique<CComboSelectDlg>(ui, CComboSelectDlg::modeLanguage, 0, nullptr); }},
        {"save on exit", kAlwaysEnglish, [] { return std::make_unique<CCloseAllDlg>(); }},
    };
    for (const Window& w : kWindows) {
        SCOPED_TRACE(w.pszName);
        const std::unique_ptr<QWidget> pWindow = w.make();
        pWindow->show();
        QCoreApplication::processEvents();
        const QList<QPushButton*> buttons = StandardButtons(*pWindow);
        EXPECT_FALSE(buttons.isEmpty());
        const QStringList& expected = Chinese() && w.buttons == kFollowLanguage ? kChinese : kEnglish;
        for (QPushButton* pButton : buttons) {
            const std::string strText = PlainText(*pButton).toStdString();
            EXPECT_TRUE(expected.contains(PlainText(*pButton))) << strText;
            // Nothing cut: a shown button is wide enough for its text.
            if (pButton->isVisibleTo(pWindow.get()))
                EXPECT_GE(pButton->width(), NeededWidth(*pButton)) << strText;
        }
    }
}

// The block sheets' Chinese button texts are the words that Qt's own
// translation gives its standard buttons, so that a sheet and a message box
// over it read alike.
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
        EXPECT_EQ(QtButtonText(b.button), Chinese() ? ChineseText(b.nId) : QString::fromLatin1(b.pszEnglish))
            << b.nId;
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DialogButtons, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Chinese" : "English"; });

// A missing translation installs nothing: Qt's texts stay English.
TEST(QtChineseTranslation, AMissingFileFailsQuietly) {
    TestApplication();
    QTranslator translator;
    EXPECT_FALSE(InstallQtChineseTranslation(translator, QStringLiteral("/nonexistent/translations")));
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
    {
        QTranslator installed;
        ASSERT_TRUE(InstallQtChineseTranslation(installed));
        EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("取消"));
    }
    // The translation goes with its translator.
    EXPECT_EQ(QtButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

}  // namespace

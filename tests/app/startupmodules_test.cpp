// Start-up leaves printing, the serial port and the Information Window for
// their first use: the modules load when a printer or a port is first asked
// for, and work from there.
#include <gtest/gtest.h>
#include <link.h>

#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstring>

#include "app/appglobals.h"
#include "app/apptestsupport.h"
#include "app/dorvaapp.h"
#include "app/infowndbar.h"
#include "app/mainframe.h"
#include "app/scripteduiservices.h"
#include "platform/serialport.h"

namespace {

// Whether a shared object whose file name holds `pszName` is loaded in this process.
bool IsLoaded(const char* pszName) {
    auto visit = [](dl_phdr_info* pInfo, size_t, void* pData) {
        return pInfo->dlpi_name && std::strstr(pInfo->dlpi_name, static_cast<const char*>(pData)) ? 1 : 0;
    };
    return dl_iterate_phdr(visit, const_cast<char*>(pszName)) != 0;
}

TEST(StartUpModules, PrintAndSerialModulesLoadOnFirstUseAndTheInformationWindowWhenFirstShown) {
    TestApplication();
    QTemporaryDir dir;
    ScriptedUiServices ui;
    g_bPropertiesOnNew = false;
    auto app = std::make_unique<CDorvaApp>(&ui);
    app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                       dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
    ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
    app->MainFrame()->show();
    QCoreApplication::processEvents();

    EXPECT_FALSE(IsLoaded("libtamso_print.so"));
    EXPECT_FALSE(IsLoaded("libtamso_serialport.so"));
    EXPECT_EQ(app->MainFrame()->findChild<CInfoWndBar*>(), nullptr);

    // The first printer query loads the print module, whose printer prints.
    if (app->HasDefaultPrinter()) {
        QPrinter& printer = app->Printer();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("page.pdf")));
        EXPECT_EQ(app->GetPrinterDeviceName(), printer.printerName());
    }
    EXPECT_TRUE(IsLoaded("libtamso_print.so"));

    // The first port opened loads the serial module; a missing device fails as before.
    SerialPort port;
    EXPECT_FALSE(port.Open(dir.filePath(QStringLiteral("no-such-port"))));
    EXPECT_NE(port.LastError(), 0);
    EXPECT_TRUE(IsLoaded("libtamso_serialport.so"));

    // The transfer log makes the Information Window, hidden until asked for.
    app->MainFrame()->AppendTransferLog(QStringLiteral("Clock Setting Succeed!\n"));
    ASSERT_NE(app->MainFrame()->findChild<CInfoWndBar*>(), nullptr);
    EXPECT_FALSE(app->MainFrame()->IsInfoWindowVisible());
    EXPECT_EQ(app->MainFrame()->InfoBar()->Edit()->toPlainText(), QStringLiteral("Clock Setting Succeed!\n"));
    app->MainFrame()->OnViewInfoWindow();
    EXPECT_TRUE(app->MainFrame()->IsInfoWindowVisible());

    app.reset();
    g_bPropertiesOnNew = true;
}

}  // namespace

#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "app/appglobals.h"
#include "app/dorvaapp.h"
#include "app/scripteduiservices.h"
#include "blocks/blockregistration.h"
#include "view/dorvaview.h"
#include "viewtestsupport.h"

// The whole application, offscreen, its settings in a folder of the test's
// own and no project properties asked on File New: its project windows show
// diagram views whose message boxes go to the scripted UI services.
class ViewShell {
protected:
    // Starts the application; prepareView sets each new view up further.
    void StartShell(const std::function<void(CDorvaView&)>& prepareView = {}) {
        TestApplication();
        RegisterBlockLibrary();
        g_bPropertiesOnNew = false;
        app = std::make_unique<CDorvaApp>(&ui);
        app->ReadSettings({dir.filePath(QStringLiteral("VeltoEditor.ini")),
                           dir.filePath(QStringLiteral("Astro.Property")), dir.path()});
        app->SetViewFactory([this, prepareView](CDorvaDoc& doc, CProjectWindow&) -> QWidget* {
            auto* pView = new CDorvaView(doc);
            pView->SetUiServices(&ui);
            if (prepareView) prepareView(*pView);
            return pView;
        });
        ASSERT_TRUE(app->InitInstance({QStringLiteral("tamsoeditor")}, false));
    }
    void StopShell() {
        app.reset();
        g_bPropertiesOnNew = true;
    }

    QTemporaryDir dir;
    ScriptedUiServices ui;
    std::unique_ptr<CDorvaApp> app;
};

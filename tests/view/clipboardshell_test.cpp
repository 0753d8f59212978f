// Ctrl+C in one project window and Ctrl+V in another, through the main
// frame's shortcuts and the system clipboard, offscreen.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMimeData>
#include <QTest>

#include "app/dorvaapp.h"
#include "app/mainframe.h"
#include "app/projectwindow.h"
#include "blocks/blockregistry.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "platform/commandids.h"
#include "view/dorvaview.h"
#include "viewshell.h"
#include "viewtestsupport.h"

namespace {

class ClipboardShell : public ::testing::Test, protected ViewShell {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(StartShell());
        app->MainFrame()->resize(1200, 800);
        app->MainFrame()->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override { StopShell(); }

    CDorvaView* NewProject() {
        app->MainFrame()->OnCommand(cmd::FileNew);
        QCoreApplication::processEvents();
        return static_cast<CDorvaView*>(app->ProjectWindows().back()->ViewWidget());
    }
    // The frame enables its commands from the active view, as it does while idle.
    void Key(QWidget* pTarget, Qt::Key key) {
        pTarget->setFocus();
        app->MainFrame()->UpdateCommandUi();
        QTest::keyClick(pTarget, key, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
};

}  // namespace

TEST_F(ClipboardShell, CtrlCAndCtrlVCopyBetweenProjectsEvenAfterTheSourceCloses) {
    CDorvaView* pSource = NewProject();
    CDorvaDoc& source = pSource->Document();
    std::unique_ptr<CBlockObj> pBlock = CreateBlockOfType(300, nullptr);
    pBlock->m_ptPos = QPoint(100, 100);
    pSource->Editor().SelectBlock(*source.AddObject(std::move(pBlock)));
    Key(pSource, Qt::Key_C);
    const QMimeData* pMime = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(pMime, nullptr);
    EXPECT_TRUE(pMime->hasFormat(QString::fromLatin1(IDiagramClipboard::kArchiveMimeType)));

    // The source project goes away before the paste.
    source.SetModifiedFlag(false);
    app->MainFrame()->OnCommand(cmd::FileClose);
    QCoreApplication::processEvents();
    ASSERT_TRUE(app->ProjectWindows().empty());

    CDorvaView* pTarget = NewProject();
    const int nSnapshots = pTarget->Document().UndoStore().HighestNumber();
    Key(pTarget, Qt::Key_V);
    ASSERT_EQ(pTarget->Document().m_listObjects.size(), 1u);
    EXPECT_EQ(pTarget->Document().m_listObjects[0]->m_nType, 300);
    EXPECT_EQ(pTarget->Document().UndoStore().HighestNumber(), nSnapshots + 1);
    EXPECT_TRUE(ui.messages.empty());
}

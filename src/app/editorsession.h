#pragma once

#include <QStringList>
#include <memory>

#include "app/dorvaapp.h"
#include "simulation/simulatingviewslot.h"

class CFrameComm;
class IUiServices;

// The whole editor as the program runs it: the application shell with the
// diagram view in every project window, the simulation, the block sheets,
// the message texts, the ladder conversion and the device communication.
// The program makes one; tests of what users meet in a real window system
// start the same editor in their own process.
class CEditorSession {
public:
    // ui: the UI services to use; null makes message boxes and file dialogs of its own.
    CEditorSession(const CDorvaApp::Paths& paths, IUiServices* pUi = nullptr);
    ~CEditorSession();
    CEditorSession(const CEditorSession&) = delete;
    CEditorSession& operator=(const CEditorSession&) = delete;

    // Start-up with the command line; shows the main frame maximised unless
    // bShow is false. False when the program must end.
    bool Start(const QStringList& arguments, bool bShow = true);

    CDorvaApp& App() { return m_app; }
    // Device communication of the main frame; null before Start.
    CFrameComm* Comm() { return m_pComm.get(); }

private:
    // At most one view of the application simulates; the slot outlives every view.
    CSimulatingViewSlot m_simulatingView;
    CDorvaApp m_app;
    std::unique_ptr<CFrameComm> m_pComm;
};

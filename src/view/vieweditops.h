#pragma once

#include "view/editoperations.h"

class CDorvaDoc;
class CViewEditor;
class IUiServices;
class IViewHost;

// The editing features of one diagram view: placing blocks and comments,
// connecting, moving, connector pairs, deletion, the clipboard and the view
// commands. It implements the operations that the edit-mode machine calls
// inside a mode, and the commands the view routes to it. Each feature keeps
// its code in source files of its own; this class holds only what they share.
class CViewEditOps : public IEditOperations {
public:
    CViewEditOps(CViewEditor& editor, IViewHost& host, IUiServices& ui);
    ~CViewEditOps() override;

    CViewEditOps(const CViewEditOps&) = delete;
    CViewEditOps& operator=(const CViewEditOps&) = delete;

    CViewEditor& Editor() const { return m_editor; }
    CDorvaDoc& Doc() const;
    IViewHost& Host() const { return m_host; }
    IUiServices& Ui() const { return m_ui; }

    // Commands the view routes to the features; false when none of them owns the id.
    bool OnCommand(int nId);
    bool OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked);

    // The view's host opens the popup.
    void ShowAnalogValuePopup(CBlockObj& block) override;

private:
    CViewEditor& m_editor;
    IViewHost& m_host;
    IUiServices& m_ui;
};

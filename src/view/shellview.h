#pragma once

#include <functional>

class CDorvaDoc;

// What the main frame needs of the view shown in a project window. The
// diagram view implements it on its widget; the frame finds it by casting
// the project window's view widget. Commands reach the view before the frame
// and the application; what the view does not handle goes on to them.
class IShellView {
public:
    virtual ~IShellView() = default;

    // The view's edit mode (100 while it simulates).
    virtual int EditMode() const = 0;
    // The Power button of the Simulation Control panel is held down.
    virtual bool IsPowerButtonHeld() const { return false; }
    // Releases the Power button (the panel's button-up).
    virtual void OnPowerButtonUp() {}
    // Closes the view's analog value popup when it is open.
    virtual void CloseValuePopup() {}

    // Runs a change of the document that alters what its blocks draw beside
    // themselves (a series switch), keeping each block in its room as a
    // block sheet's OK does.
    virtual void ChangeKeepingRooms(const std::function<void()>& change) { change(); }

    // A command for the view; true when the view handled it. The palette
    // pick arrives as command 1079 with the frame's PalettePickMode() and
    // PalettePickType().
    virtual bool OnCommand(int nId) { return false; }
    // The enable and check state of a command the view handles; false when
    // the view does not handle the command (the frame's rule applies then).
    virtual bool OnUpdateCommand(int nId, bool& bEnabled, bool& bChecked) { return false; }
};

#pragma once

#include <QKeyEvent>
#include <memory>

#include "grid/gridtypes.h"

// The key rules the in-place editors share: how the character that opened
// an editor is taken, and which keys end an edit.
namespace GridInEdit {

// Character 1 (an edit begun without a key) and Enter only place the caret at the end.
inline bool StartsWithoutCharacter(uint32_t nChar) { return nChar == 1 || nChar == VK_RETURN; }

inline bool IsNavigationKey(uint32_t nChar) { return nChar >= VK_PRIOR && nChar <= VK_DOWN; }

// Tab, space and the navigation keys select the text and type nothing.
inline bool SelectsOnly(uint32_t nChar) { return nChar == VK_TAB || nChar == ' ' || IsNavigationKey(nChar); }

// A key event that types one character.
inline std::unique_ptr<QKeyEvent> CharEvent(uint32_t nChar) {
    const char32_t c = nChar;
    return std::make_unique<QKeyEvent>(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUcs4(&c, 1));
}

// The key (VK_ code) with which the event ends an edit; 0 when it does not.
// Page and arrow keys end it when arrows end the edit or Ctrl is held.
inline uint32_t EndingKey(const QKeyEvent& event, bool bExitOnArrows) {
    switch (event.key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return VK_TAB;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return VK_RETURN;
        case Qt::Key_Escape:
            return VK_ESCAPE;
        default:
            break;
    }
    if (!bExitOnArrows && !(event.modifiers() & Qt::ControlModifier)) return 0;
    switch (event.key()) {
        case Qt::Key_PageUp:
            return VK_PRIOR;
        case Qt::Key_PageDown:
            return VK_NEXT;
        case Qt::Key_Left:
            return VK_LEFT;
        case Qt::Key_Up:
            return VK_UP;
        case Qt::Key_Right:
            return VK_RIGHT;
        case Qt::Key_Down:
            return VK_DOWN;
        default:
            return 0;
    }
}

}  // namespace GridInEdit

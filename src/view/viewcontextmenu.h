#pragma once

#include <QString>
#include <vector>

// The popups of the diagram view's context menu (menu 141) and the choice
// among them. The items are command ids that the view routes as menu
// commands; Cut, Copy, Paste and Delete may be owner-drawn, that is shown
// with their toolbar images and the frame's texts.
struct ContextMenuItem {
    int nId = 0;
    QString strText;           // the menu's text ("Cu&t\tCtrl+X")
    bool bOwnerDrawn = false;  // shown with its toolbar image and OwnerDrawnText
};

struct ContextPopup {
    // Popup of menu 141: 0 "Edit", 1 "Edit1", 2 "Edit2", 3 "Clip", 4 "Join",
    // 5 "GoToPartner"; -1 when no menu is shown.
    int nIndex = -1;
    QString strName;
    std::vector<ContextMenuItem> items;

    bool IsNone() const { return nIndex < 0; }
};

namespace ContextMenu {

constexpr int kEdit = 0;
constexpr int kEdit1 = 1;
constexpr int kEdit2 = 2;
constexpr int kClip = 3;
constexpr int kJoin = 4;
constexpr int kGoToPartner = 5;

// Popup nIndex of menu 141 with its items, those the view draws itself
// marked; an index outside 0..5 gives no popup.
ContextPopup Popup(int nIndex);
// The text the frame draws an owner-drawn item with (the spaces belong to
// it); empty for an id that has none.
QString OwnerDrawnText(int nId);

}  // namespace ContextMenu

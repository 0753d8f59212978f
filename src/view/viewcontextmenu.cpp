#include "view/viewcontextmenu.h"

#include "platform/commandids.h"

namespace {

const ContextMenuItem kProperties{cmd::BlockProperties, QStringLiteral("Pr&operties...")};
const ContextMenuItem kCut{cmd::EditCut, QStringLiteral("Cu&t\tCtrl+X")};
const ContextMenuItem kCopy{cmd::EditCopy, QStringLiteral("&Copy\tCtrl+C")};
const ContextMenuItem kDelete{cmd::EditClear, QStringLiteral("&Delete\tDelete")};
const ContextMenuItem kSelectAll{cmd::EditSelectAll, QStringLiteral("Select &All\tCtrl+A")};
const ContextMenuItem kSelection{cmd::SelectionMenu, QStringLiteral("Selection\tEscape")};
const ContextMenuItem kPaste{cmd::EditPaste, QStringLiteral("&Paste\tCtrl+V")};
const ContextMenuItem kSeparate{cmd::Separate, QStringLiteral("Seperate")};
const ContextMenuItem kJoinItem{cmd::Join, QStringLiteral("Join")};
const ContextMenuItem kGoToPartnerItem{cmd::GoToPartner, QStringLiteral("Go To Partner")};

ContextMenuItem OwnerDrawn(ContextMenuItem item) {
    item.bOwnerDrawn = true;
    return item;
}

}  // namespace

namespace ContextMenu {

ContextPopup Popup(int nIndex) {
    ContextPopup popup;
    popup.nIndex = nIndex;
    switch (nIndex) {
        case kEdit:
            popup.strName = QStringLiteral("Edit");
            popup.items = {kProperties, OwnerDrawn(kCut), OwnerDrawn(kCopy), OwnerDrawn(kDelete), kSelectAll};
            break;
        case kEdit1:
            popup.strName = QStringLiteral("Edit1");
            popup.items = {OwnerDrawn(kCut), OwnerDrawn(kCopy), OwnerDrawn(kDelete), kSelectAll};
            break;
        case kEdit2:
            popup.strName = QStringLiteral("Edit2");
            popup.items = {kSelection, OwnerDrawn(kPaste), kSelectAll};
            break;
        case kClip:
            popup.strName = QStringLiteral("Clip");
            popup.items = {kSeparate, kDelete, kSelectAll};
            break;
        case kJoin:
            popup.strName = QStringLiteral("Join");
            popup.items = {kJoinItem, kDelete, kSelectAll};
            break;
        case kGoToPartner:
            popup.strName = QStringLiteral("GoToPartner");
            popup.items = {kGoToPartnerItem, kJoinItem, OwnerDrawn(kDelete), kSelectAll};
            break;
        default:
            return ContextPopup();
    }
    return popup;
}

QString OwnerDrawnText(int nId) {
    switch (nId) {
        case cmd::EditCut:
            return QStringLiteral("Cut             Ctrl+X");
        case cmd::EditCopy:
            return QStringLiteral("Copy          Ctrl+C");
        case cmd::EditPaste:
            return QStringLiteral("Paste          Ctrl+V");
        case cmd::EditClear:
            return QStringLiteral("Delete         Delete");
        default:
            return QString();
    }
}

}  // namespace ContextMenu

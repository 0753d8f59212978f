#pragma once

#include <QString>
#include <functional>

class QDialogButtonBox;
class QPushButton;

// The standard buttons of the program's sheets and dialogs, by the ids their
// templates give them.
namespace SheetButton {
constexpr int kOk = 1;
constexpr int kCancel = 2;
constexpr int kHelp = 9;
constexpr int kApply = 12321;
}  // namespace SheetButton

// A window's standard buttons keep the English texts of its template ("OK",
// "Cancel", "Help", "Apply") in both interface languages, unless the window
// translates them: such a window passes the lookup of its translated button
// texts by id (empty with the English interface), and a button the lookup
// has no text for keeps its English text.
using ButtonTextLookup = std::function<QString(int nId)>;

// The text of the standard button nId (one of SheetButton).
QString StandardButtonText(int nId, const ButtonTextLookup& translated = {});

// Adds the standard button nId to a button box with that text, in the role
// of its kind (OK accepts, Cancel rejects), named by its id.
QPushButton* AddStandardButton(QDialogButtonBox& box, int nId, const ButtonTextLookup& translated = {});

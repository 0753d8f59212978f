// Text from outside into the validating edits and a block-name field: the
// clipboard's text pasted, a text dropped, a text set by the program and
// characters typed, then the focus leaving.
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>

#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "pages/basicfunpar.h"
#include "quietservices.h"
#include "toolkit/hexedit.h"
#include "toolkit/integeredit.h"
#include "toolkit/maskedit.h"
#include "toolkit/numericedit.h"

namespace fuzz {

namespace {

// The edits of a process, made once: they live as long as their dialogs do.
struct Edits {
    Edits() : namePage(PageServices{PageTexts{}, &ui, {}, {}, nullptr}) {
        for (CValidEdit* pEdit : Validating()) pEdit->SetUiServices(&ui);
        pNameEdit = qobject_cast<QLineEdit*>(namePage.Control(PageControl::kName));
        Require(pNameEdit, "the block page has its name edit");
    }
    std::vector<CValidEdit*> Validating() { return {&numeric, &integer, &mask, &hex}; }

    QuietUi ui;
    CNumericEdit numeric;
    CIntegerEdit integer;
    CMaskEdit mask;
    CHexEdit hex;
    CBasicFunPar namePage;
    QLineEdit* pNameEdit = nullptr;
};

Edits& TheEdits() {
    static Edits edits;
    return edits;
}

void Send(QWidget& widget, QEvent& event) { QCoreApplication::sendEvent(&widget, &event); }

void PressPaste(QWidget& edit) {
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    Send(edit, paste);
}

// A drag enters before it drops, as a real one does: a drop that no drag
// entered is not delivered to the edit, and the text would never arrive.
void Drop(QWidget& edit, const QString& strText, int nX) {
    QMimeData mime;
    mime.setText(strText);
    QDragEnterEvent enter(QPoint(nX, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Send(edit, enter);
    QDropEvent drop(QPointF(nX, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    Send(edit, drop);
}

// Each key press costs Qt a shortcut check and a new text layout, so typing
// whole texts of up to 255 characters made the long inputs many times slower
// than the short ones. The edits' rules look at one character at a time against
// what is shown, which a few dozen key presses reach; the whole text still
// arrives by paste, drop and set.
constexpr qsizetype kMostTypedCharacters = 32;

void Type(QWidget& edit, const QString& strText) {
    for (QChar ch : strText.first(std::min(strText.size(), kMostTypedCharacters))) {
        QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        Send(edit, key);
    }
}

void LeaveFocus(QWidget& edit) {
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    Send(edit, focusOut);
}

// The numeric edits take their limits, flags and range from the input, the
// mask edit its mask; the hexadecimal edit is always the same.
void Configure(Edits& edits, FuzzInput& input) {
    for (CNumericEdit* pEdit : {&edits.numeric, static_cast<CNumericEdit*>(&edits.integer)}) {
        pEdit->SetMaxWholeDigits(int(input.Byte() % 19) - 9);
        if (pEdit == &edits.numeric) pEdit->SetMaxDecimalPlaces(input.Choice(7));
        const unsigned dwFlags = input.Word();
        pEdit->ModifyFlags(dwFlags, ~dwFlags);
        const double dMin = input.Int32() / 100.0, dMax = input.Int32() / 100.0;
        pEdit->SetRange(dMin, dMax);
    }
    static const QString kMasks[] = {QStringLiteral("##:##"), QString(), QStringLiteral("#:#")};
    const int nMask = input.Choice(4);
    edits.mask.SetMask(nMask < 3 ? kMasks[nMask] : input.ShortText());
}

// What the user and the program do to one edit, in the order the input gives.
void Exercise(QLineEdit& edit, CValidEdit* pValidating, FuzzInput& input) {
    const auto requireValid = [&] {
        const QString strShown = edit.text();
        if (pValidating)
            Require(strShown == pValidating->GetValidText(), "an edit shows only text its rules take");
        else
            Require(std::all_of(strShown.begin(), strShown.end(), [](QChar c) { return c.unicode() < 128; }),
                    "a block name is plain ASCII");
    };
    edit.setText(QString());
    const int nActions = 1 + input.Choice(4);
    for (int i = 0; i < nActions; ++i) {
        const int nAction = input.Choice(4);
        const QString strText = input.ShortText();
        switch (nAction) {
            case 0:
                QGuiApplication::clipboard()->setText(strText);
                edit.setSelection(0, input.Choice(int(edit.text().size()) + 1));
                PressPaste(edit);
                requireValid();
                break;
            case 1:
                Drop(edit, strText, input.Byte());
                requireValid();
                break;
            case 2:
                if (pValidating) {
                    pValidating->SetText(strText);
                    requireValid();
                }
                break;
            default:
                Type(edit, strText);
                break;
        }
    }
    LeaveFocus(edit);
}

}  // namespace

// The input: the numeric limits, flags and ranges and the mask (Configure),
// the edit (numeric, integer, mask, hexadecimal, block name), then up to
// four actions: paste, drop, set or type, each with its text.
void ValidEdit(Bytes data) {
    TheProcess();
    Edits& edits = TheEdits();
    FuzzInput input(data);
    Configure(edits, input);
    const int nEdit = input.Choice(5);
    CValidEdit* pValidating = nEdit < 4 ? edits.Validating()[size_t(nEdit)] : nullptr;
    QLineEdit& edit = pValidating ? static_cast<QLineEdit&>(*pValidating) : *edits.pNameEdit;
    Exercise(edit, pValidating, input);
    if (CNumericEdit* pNumeric = dynamic_cast<CNumericEdit*>(pValidating)) {
        pNumeric->GetDouble();
        pNumeric->GetInt();
    }
    edits.mask.GetDigits();
    if (!pValidating) edits.namePage.UpdateData(true);
    // The focus requests of the edits run, as the event loop would run them.
    RunPostedEvents();
}

}  // namespace fuzz

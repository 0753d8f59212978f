#pragma once

#include <QFont>
#include <QSize>

class QLineEdit;
class QPushButton;
class QWidget;

// Dialog units of a dialog template in pixels at the dialog's font, as the
// templates are laid out: a horizontal unit is a quarter of the font's
// average character width (that of the 52 Latin letters), a vertical unit an
// eighth of its character height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);

    int X(int nUnits) const;
    int Y(int nUnits) const;
    QSize Size(QSize units) const { return {X(units.width()), Y(units.height())}; }

private:
    int m_nBaseX;
    int m_nBaseY;
};

// Gives a window the client size of its template (`units` in dialog units at
// the window's font), or more where its layout needs more to show every control whole.
void SizeToTemplate(QWidget& window, QSize units);

// Makes an edit as wide as its frame and margins with nChars digits of its font inside.
void SizeEditForDigits(QLineEdit& edit, int nChars);

// A push button's width for its text: the text with the style's margin and
// frame, not the least width the style gives every text button (which would
// make a "..." button as wide as "Cancel").
int TextButtonWidth(const QPushButton& button);

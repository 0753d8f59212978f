#include "toolkit/standardbuttons.h"

#include <QPushButton>

QString StandardButtonText(QDialogButtonBox::StandardButton button) {
    const QDialogButtonBox box(button);
    const QPushButton* pButton = box.button(button);
    return pButton ? pButton->text() : QString();
}

#include "toolkit/hcolordialog.h"

CHColorDialog::CHColorDialog(const QString& strCaption, const QColor& clrInit,
                             QColorDialog::ColorDialogOptions options, QWidget* pParent)
    : QColorDialog(clrInit, pParent), m_strCaption(strCaption) {
    // Qt's own dialog shows the custom colours and carries the caption on
    // every platform.
    setOptions(options | QColorDialog::DontUseNativeDialog);
    if (!m_strCaption.isEmpty()) setWindowTitle(m_strCaption);
}

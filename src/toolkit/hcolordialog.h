#pragma once

#include <QColorDialog>

// The colour dialog with a caption of its own, always with the custom
// colours open.
class CHColorDialog : public QColorDialog {
    Q_OBJECT
public:
    // An empty caption keeps the dialog's default title.
    explicit CHColorDialog(const QString& strCaption, const QColor& clrInit = Qt::white,
                           QColorDialog::ColorDialogOptions options = {}, QWidget* pParent = nullptr);

    QString Caption() const { return m_strCaption; }
    // The chosen colour after OK.
    QColor GetColor() const { return selectedColor(); }

private:
    QString m_strCaption;
};

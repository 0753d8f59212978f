#pragma once

#include <QColor>

#include "toolkit/sizingcontrolbarg.h"

// A sizing bar whose strip is a window caption: the bar's title on a colour
// gradient, active while the keyboard focus is inside the bar.
class CSizingControlBarCF : public CSizingControlBarG {
    Q_OBJECT
public:
    explicit CSizingControlBarCF(const QString& strTitle, QWidget* pParent = nullptr);

    bool IsActive() const { return m_bActive; }
    QString CaptionFontFace() const { return m_strFontFace; }

    void PaintCaptionArea(QPainter& painter, const QRect& rcStrip, bool bVertical) override;

    // Whether captions are drawn as gradients (on by default); a change shows
    // at the next repaint of each caption.
    static void SetGradientCaptions(bool bOn);
    static bool GradientCaptions();
    // Colour of gradient band i (0..63) between two colours: per component
    // (start x 64 + i x (end - start)) / 64.
    static QColor CaptionBandColor(const QColor& start, const QColor& end, int i);
    // The face the caption uses: "Tahoma" when that family is installed, else "Arial".
    static QString ChooseCaptionFontFace();

    // Caption colours of the active and inactive look.
    static QColor CaptionStartColor(bool bActive);
    static QColor CaptionEndColor(bool bActive);
    static QColor CaptionTextColor(bool bActive);

protected:
    // Follows the keyboard focus: active while it is inside the bar.
    void OnFocusChanged(QWidget* pOld, QWidget* pNow);

private:
    bool m_bActive = false;
    QString m_strFontFace;
};

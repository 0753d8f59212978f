#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <array>

#include "toolkit/iconbuttonrules.h"

// A push or check button that shows an icon, a caption or both, flat by
// default (no border until the mouse is over it), with six colours and an
// optional tooltip. A checkable button is a check button: it shows its hot
// icon while checked. A double click acts as a second click.
class CIconButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CIconButton(QWidget* pParent = nullptr);

    // Icons from the resources by id (hot icon, normal icon; 0: none). Returns
    // 1 and leaves the button without icons when an icon cannot be read.
    int SetIcon(int nHotIconId, int nNormalIconId = 0);
    int SetIcon(const QPixmap& hot, const QPixmap& normal = QPixmap());
    void SetFlat(bool bFlat, bool bRedraw = true);
    bool IsFlat() const { return m_bFlat; }
    // 0 icon left of the caption, 1 above, 2 right, 3 top-left corner; 4 and
    // nothing changed for other values.
    int SetAlign(int nAlign, bool bRedraw = true);
    int GetAlign() const { return m_nAlign; }
    // Only a check button takes a check; 1 and 2 count as checked.
    void SetCheck(int nCheck, bool bRedraw = true);
    int GetCheck() const { return isChecked() ? 1 : 0; }
    // 3 for an index above 5, 5 for an offset outside -255..255, else 0.
    int OffsetColor(int nIndex, int nOffset, bool bRedraw = true);
    QColor GetColor(int nIndex) const;
    // Stores the text and shows it as the tooltip while activated; a null text does nothing.
    void SetTooltipText(const QString& strText, bool bActivate = true);
    QString TooltipText() const { return m_strTooltip; }
    void SetIconId(int nId) { m_nIconId = nId; }
    int GetIconId() const { return m_nIconId; }
    void SetDrawBorder(bool bDraw) { m_bDrawBorder = bDraw; }
    void SetFlatFocus(bool bDraw) { m_bDrawFlatFocus = bDraw; }
    // The dialog's default push button draws a black frame when not flat.
    void SetDefaultButton(bool bDefault);
    bool IsDefaultButton() const { return m_bDefault; }
    bool IsMouseOver() const { return m_bMouseOver; }
    bool HasIcons() const { return !m_pmHot.isNull(); }
    QSize IconSize() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void enterEvent(QEnterEvent* pEvent) override;
    void leaveEvent(QEvent* pEvent) override;
    void mouseMoveEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void focusOutEvent(QFocusEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;

    virtual void OnDrawBackground(QPainter& painter, QRect& rc);
    virtual void OnDrawBorder(QPainter& painter, const QRect& rc);
    virtual void DrawTheIcon(QPainter& painter, bool bHasCaption, const QRect& rcItem, QRect& rcCaption);
    virtual void DrawTheText(QPainter& painter, const QRect& rcCaption);

private:
    void MouseOver(bool bLeftDown);
    void EndHover();
    void ResetColors();
    bool IsPressedState() const { return isDown() || (isCheckable() && isChecked()); }

    bool m_bFlat = true;
    bool m_bMouseOver = false;
    bool m_bDefault = false;
    int m_nAlign = iconbutton::AlignLeft;
    bool m_bDrawBorder = true;
    bool m_bDrawFlatFocus = false;
    std::array<QColor, iconbutton::ColorCount> m_colors;
    int m_nIconId = 0;
    QString m_strTooltip;
    QPixmap m_pmHot;
    QPixmap m_pmNormal;
};

#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

#include "toolkit/iconbutton.h"

// Whether the controls of a window are wide enough for their texts: the
// width a control's text needs, and the controls of a window that cut theirs.

// The width the control's text needs; 0 for a control that shows no text of its own.
inline int NeededWidth(QWidget& w) {
    const QFontMetrics metrics = w.fontMetrics();
    const QStyle* pStyle = w.style();
    if (auto* p = qobject_cast<QLabel*>(&w))
        return p->text().isEmpty() || p->wordWrap() ? 0 : p->sizeHint().width();
    if (auto* p = qobject_cast<QCheckBox*>(&w)) return p->text().isEmpty() ? 0 : p->sizeHint().width();
    if (auto* p = qobject_cast<QRadioButton*>(&w)) return p->text().isEmpty() ? 0 : p->sizeHint().width();
    if (auto* p = qobject_cast<QPushButton*>(&w)) {
        // The text with the button's frame and margins, not the least width
        // that the style gives every text button.
        if (p->text().isEmpty()) return 0;
        return metrics.size(Qt::TextShowMnemonic, p->text()).width() +
               pStyle->pixelMetric(QStyle::PM_ButtonMargin, nullptr, p) +
               2 * pStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, p);
    }
    if (auto* p = qobject_cast<CIconButton*>(&w)) return p->text().isEmpty() ? 0 : p->sizeHint().width();
    if (auto* p = qobject_cast<QToolButton*>(&w))
        return p->text().isEmpty() || p->toolButtonStyle() == Qt::ToolButtonIconOnly ? 0
                                                                                     : p->sizeHint().width();
    if (auto* p = qobject_cast<QGroupBox*>(&w))
        return p->title().isEmpty() ? 0 : p->minimumSizeHint().width();
    if (auto* p = qobject_cast<QComboBox*>(&w)) {
        int nText = 0;
        for (int i = 0; i < p->count(); ++i)
            nText = std::max(nText, metrics.horizontalAdvance(p->itemText(i)));
        if (nText == 0) return 0;
        QStyleOptionComboBox option;
        option.initFrom(p);
        option.editable = p->isEditable();
        return pStyle->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(nText, metrics.height()), p)
            .width();
    }
    return 0;
}

inline QString TextOf(QWidget& w) {
    if (auto* p = qobject_cast<QLabel*>(&w)) return p->text();
    if (auto* p = qobject_cast<QAbstractButton*>(&w)) return p->text();
    if (auto* p = qobject_cast<QGroupBox*>(&w)) return p->title();
    if (auto* p = qobject_cast<QComboBox*>(&w)) return p->itemText(0) + QStringLiteral("...");
    return {};
}

// The controls of a window that cut their text, one line each; hidden ones
// too, with the texts they would show.
inline QStringList CutTexts(QWidget& window, const QString& strWhere) {
    QStringList cut;
    for (QWidget* p : window.findChildren<QWidget*>()) {
        const int nNeeded = NeededWidth(*p);
        if (nNeeded > p->width())
            cut << QStringLiteral("%1: %2 %3 \"%4\" is %5 wide, needs %6")
                       .arg(strWhere, QString::fromLatin1(p->metaObject()->className()), p->objectName(),
                            TextOf(*p))
                       .arg(p->width())
                       .arg(nNeeded);
    }
    return cut;
}

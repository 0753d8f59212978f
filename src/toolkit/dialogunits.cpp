#include "toolkit/dialogunits.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

namespace {

// Units times base over the divisor, rounded to the nearest pixel.
int Scale(int nUnits, int nBase, int nDivisor) {
    return static_cast<int>(std::lround(double(nUnits) * nBase / nDivisor));
}

}  // namespace

CDialogUnits::CDialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int nLetters =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_nBaseX = (nLetters / 26 + 1) / 2;
    m_nBaseY = metrics.height();
}

int CDialogUnits::X(int nUnits) const { return Scale(nUnits, m_nBaseX, 4); }

int CDialogUnits::Y(int nUnits) const { return Scale(nUnits, m_nBaseY, 8); }

void SizeToTemplate(QWidget& window, QSize units) {
    window.resize(CDialogUnits(window.font()).Size(units).expandedTo(window.minimumSizeHint()));
}

void SizeEditForDigits(QLineEdit& edit, int nChars) {
    // The text margins the edit keeps on either side of its text.
    constexpr int kTextMargin = 2;
    const QFontMetrics metrics = edit.fontMetrics();
    const QMargins text = edit.textMargins();
    const QMargins contents = edit.contentsMargins();
    const QSize inner(metrics.horizontalAdvance(QString(nChars, QLatin1Char('0'))) + 2 * kTextMargin +
                          text.left() + text.right() + contents.left() + contents.right(),
                      metrics.height());
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    edit.setFixedWidth(edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, inner, &edit).width());
}

int TextButtonWidth(const QPushButton& button) {
    const QStyle* pStyle = button.style();
    return button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width() +
           pStyle->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
           2 * pStyle->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
}

#include "pages/commentdata.h"

#include "pages/dataexchange.h"

namespace {
constexpr int kWiderWithoutRect = 120;
constexpr int kNarrowerThanRect = 25;
constexpr int kLowerThanRect = 20;
}  // namespace

void CCommentData::DoDataExchange(CDataExchange& dx) {
    // The edit breaks its lines with "\n"; a comment keeps "\r\n", where its drawing breaks them.
    const QString strBreak = QStringLiteral("\r\n");
    const QChar chEditBreak = QLatin1Char('\n');
    QString strShown = QString(m_strText).replace(strBreak, chEditBreak);
    DDX_Text(dx, kTextEdit, strShown);
    if (dx.IsSaving()) m_strText = strShown.replace(chEditBreak, strBreak);
}

QSize CCommentData::EditSize(QSize sizeDialogEdit) const {
    if (m_rect.isEmpty()) return QSize(sizeDialogEdit.width() + kWiderWithoutRect, sizeDialogEdit.height());
    return QSize(m_rect.width() - kNarrowerThanRect, m_rect.height() - kLowerThanRect);
}

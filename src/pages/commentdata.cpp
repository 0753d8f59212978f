#include "pages/commentdata.h"

#include "pages/dataexchange.h"

namespace {
constexpr int kWiderWithoutRect = 120;
constexpr int kNarrowerThanRect = 25;
constexpr int kLowerThanRect = 20;
}  // namespace

void CCommentData::DoDataExchange(CDataExchange& dx) { DDX_Text(dx, kTextEdit, m_strText); }

QSize CCommentData::EditSize(QSize sizeDialogEdit) const {
    if (m_rect.isEmpty()) return QSize(sizeDialogEdit.width() + kWiderWithoutRect, sizeDialogEdit.height());
    return QSize(m_rect.width() - kNarrowerThanRect, m_rect.height() - kLowerThanRect);
}

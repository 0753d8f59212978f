#include "pages/comment.h"

#include <QPlainTextEdit>

namespace {
const QRect kDialogEdit(12, 12, 200, 120);
}  // namespace

CComment::CComment(PageServices services, QWidget* pParent)
    : CParamPage(std::make_unique<CCommentData>(), std::move(services), pParent) {
    setWindowTitle(QStringLiteral("Comment"));
    setMinimumSize(kDialogEdit.right() + 12, kDialogEdit.bottom() + 12);
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QString::number(CCommentData::kTextEdit));
    m_pEdit->setGeometry(kDialogEdit);
    m_pEdit->setTabChangesFocus(true);
    AddControl(CCommentData::kTextEdit, m_pEdit);
    connect(m_pEdit, &QPlainTextEdit::textChanged, this, [this] {
        if (m_pEdit->hasFocus()) Page().SetModified();
    });
}

void CComment::OnInitPage() {
    // The edit keeps its place and takes the size the sheet's rectangle gives.
    m_pEdit->resize(Page().EditSize(kDialogEdit.size()));
    setMinimumSize(m_pEdit->geometry().right() + 12, m_pEdit->geometry().bottom() + 12);
    m_pEdit->show();
}

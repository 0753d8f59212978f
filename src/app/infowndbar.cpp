#include "app/infowndbar.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

CInfoWndBar::CInfoWndBar(QWidget* pParent)
    : CSizingControlBarCF(QStringLiteral("Infomation Window"), pParent) {
    setObjectName(QStringLiteral("InfoWndBar"));
    SetSizingStyle((SizingStyle() & ~SCBS_EDGEALL) | SCBS_SHOWEDGES | SCBS_SIZECHILD);
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QStringLiteral("InfoLog"));
    m_pEdit->setFrameShape(QFrame::StyledPanel);
    m_pEdit->setFrameShadow(QFrame::Sunken);
    // A multi-line edit without horizontal scrolling: long lines wrap at the edit's width.
    m_pEdit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_pEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pEdit->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    SetClientWidget(m_pEdit);
}

void CInfoWndBar::AppendLog(const QString& strText) {
    // The edit keeps its own line breaks; appending at the end keeps what the user typed.
    QTextCursor cursor(m_pEdit->document());
    cursor.movePosition(QTextCursor::End);
    QString strNormal = strText;
    strNormal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    cursor.insertText(strNormal);
    // To the top, then down by the line count less 4: the last lines stay in
    // view. The scroll unit is a displayed line, wrapped lines counted.
    QScrollBar* pBar = m_pEdit->verticalScrollBar();
    pBar->setValue(0);
    pBar->setValue(std::max(0, m_pEdit->document()->lineCount() - 4));
}

void CInfoWndBar::OnCaptionButtonUp() {
    if (IsSimulationPowerHeld() && m_fnPowerRelease) m_fnPowerRelease();
}

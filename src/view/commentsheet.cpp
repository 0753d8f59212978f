#include "view/commentsheet.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "model/commentdrawing.h"
#include "toolkit/standardbuttons.h"

namespace {

// The edit shows lines as the widget does; the comment keeps "\r\n" between them.
const QString kLineSeparator = QStringLiteral("\r\n");

bool ChooseFontAndColour(QFont& font, QColor& colour, QWidget* pParent) {
    bool bOk = false;
    const QFont chosen = QFontDialog::getFont(&bOk, font, pParent);
    if (!bOk) return false;
    font = chosen;
    const QColor chosenColour = QColorDialog::getColor(colour, pParent);
    if (chosenColour.isValid()) colour = chosenColour;
    return true;
}

}  // namespace

// ---- The page

CInsComments::CInsComments(CInsCommentsData& data, QWidget* pParent)
    : QWidget(pParent), m_data(data), m_pfnChooseFont(&ChooseFontAndColour) {
    auto* pLayout = new QVBoxLayout(this);
    m_pEdit = new QPlainTextEdit(this);
    m_pEdit->setObjectName(QStringLiteral("1000"));
    m_pEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pEdit->setTabChangesFocus(true);
    m_pEdit->installEventFilter(this);
    m_pFontButton = new QPushButton(QStringLiteral("Font..."), this);
    m_pFontButton->setObjectName(QStringLiteral("1322"));
    m_pFontButton->setAutoDefault(false);
    m_pFontButton->installEventFilter(this);
    pLayout->addWidget(m_pEdit);
    pLayout->addWidget(m_pFontButton, 0, Qt::AlignLeft);
    connect(m_pFontButton, &QPushButton::clicked, this, &CInsComments::OnFont);
}

void CInsComments::OnInitDialog() {
    m_data.OnInitDialog();
    QString strText = m_data.m_strText;
    m_pEdit->setPlainText(strText.replace(kLineSeparator, QStringLiteral("\n")));
}

void CInsComments::OnFont() {
    const int nDpi = logicalDpiY();
    QFont font = FontFromLogFont(m_data.m_lfWorkFont, nDpi);
    QColor colour = ColorFromColorRef(m_data.m_crWorkColor);
    if (!m_pfnChooseFont(font, colour, this)) return;
    m_data.m_lfWorkFont = LogFontFromFont(font, nDpi);
    m_data.m_crWorkColor = ColorRefFromColor(colour);
}

bool CInsComments::OnOK() {
    m_data.m_strText = m_pEdit->toPlainText().replace(QLatin1Char('\n'), kLineSeparator);
    return m_data.OnOK();
}

bool CInsComments::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // Esc in any control of the page ends the sheet as Cancel.
    if (pEvent->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_Escape) {
        if (auto* pSheet = qobject_cast<QDialog*>(window())) pSheet->reject();
        return true;
    }
    return QWidget::eventFilter(pWatched, pEvent);
}

// ---- The sheet

CInsCommentsPropSh::CInsCommentsPropSh(const QString& strCaption, QWidget* pParent, CInsCommentsData& data)
    : QDialog(pParent) {
    setWindowTitle(strCaption);
    auto* pLayout = new QVBoxLayout(this);
    auto* pTabs = new QTabWidget(this);
    m_pPage = new CInsComments(data, pTabs);
    pTabs->addTab(m_pPage, QStringLiteral("Comment"));
    pLayout->addWidget(pTabs);
    // OK, Cancel and Help, in English in both interface languages like the
    // page; the sheet has no Apply button, and Help does nothing.
    m_pButtons = new QDialogButtonBox(this);
    for (const int nId : {SheetButton::kOk, SheetButton::kCancel, SheetButton::kHelp})
        AddStandardButton(*m_pButtons, nId);
    pLayout->addWidget(m_pButtons);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_pPage->OnInitDialog();
    m_pPage->TextEdit()->setFocus();
}

QPushButton* CInsCommentsPropSh::Button(int nId) const {
    return m_pButtons->findChild<QPushButton*>(QString::number(nId));
}

void CInsCommentsPropSh::accept() {
    // A refused text stays in the edit for the user to shorten or cancel.
    if (m_pPage->OnOK()) QDialog::accept();
}

#include "toolkit/validedit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>

CValidEdit::CValidEdit(QWidget* pParent) : QLineEdit(pParent) {}

void CValidEdit::SetValidatorPart(CEditValidator* pValidator) {
    m_pValidator = pValidator;
    if (m_pValidator) m_pValidator->SetEdit(this);
}

void CValidEdit::Revalidate() {
    const QString strValid = GetValidText();
    if (strValid != text()) SetText(strValid);
}

QString CValidEdit::GetValidText() const { return text(); }

bool CValidEdit::AllowChar(QChar) { return true; }

void CValidEdit::SetText(const QString& strText) {
    if (m_pValidator)
        m_pValidator->RouteSetText(strText);
    else
        QLineEdit::setText(strText);
}

void CValidEdit::GetSel(int& nStart, int& nEnd) const {
    if (hasSelectedText()) {
        nStart = selectionStart();
        nEnd = selectionEnd();
    } else {
        nStart = nEnd = cursorPosition();
    }
}

void CValidEdit::SetSel(int nStart, int nEnd) {
    const int nLength = static_cast<int>(text().size());
    nStart = std::clamp(nStart, 0, nLength);
    nEnd = std::clamp(nEnd, 0, nLength);
    if (nStart == nEnd)
        setCursorPosition(nStart);
    else
        setSelection(std::min(nStart, nEnd), std::abs(nEnd - nStart));
}

void CValidEdit::DefaultChar(QChar ch) {
    if (ch == u'\b')
        QLineEdit::backspace();
    else if (ch.unicode() >= 0x20 && ch.unicode() != 0x7F)
        QLineEdit::insert(QString(ch));
}

void CValidEdit::DefaultKeyDown(int nKey) {
    if (m_pPendingKey && m_pPendingKey->key() == nKey) {
        QLineEdit::keyPressEvent(m_pPendingKey);
        return;
    }
    switch (nKey) {
        case Qt::Key_Delete:
            QLineEdit::del();
            break;
        case Qt::Key_Left:
            if (hasSelectedText())
                setCursorPosition(selectionStart());
            else
                cursorBackward(false);
            break;
        case Qt::Key_Right:
            if (hasSelectedText())
                setCursorPosition(selectionEnd());
            else
                cursorForward(false);
            break;
        default: {
            QKeyEvent event(QEvent::KeyPress, nKey, Qt::NoModifier);
            QLineEdit::keyPressEvent(&event);
            break;
        }
    }
}

void CValidEdit::DefaultKillFocus() {
    if (m_pPendingFocus) QLineEdit::focusOutEvent(m_pPendingFocus);
}

void CValidEdit::TakeFocusBack() {
    // The focus may not be taken back while it is being handed over.
    QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
}

void CValidEdit::keyPressEvent(QKeyEvent* pEvent) {
    if (!m_pValidator) {
        QLineEdit::keyPressEvent(pEvent);
        return;
    }
    pEvent->accept();
    if (pEvent == QKeySequence::Cut) {
        if (!isReadOnly()) m_pValidator->RouteCut();
        return;
    }
    if (pEvent == QKeySequence::Paste) {
        if (!isReadOnly()) m_pValidator->OnPaste();
        return;
    }
    const Qt::KeyboardModifiers modifiers = pEvent->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (pEvent->key() == Qt::Key_Delete && modifiers == Qt::NoModifier) {
        m_pValidator->OnKeyDown(Qt::Key_Delete);
        return;
    }
    if (pEvent->key() == Qt::Key_Backspace && modifiers == Qt::NoModifier) {
        m_pValidator->OnChar(u'\b');
        return;
    }
    const QString strText = pEvent->text();
    if (!strText.isEmpty() && strText[0].unicode() >= 0x20 && strText[0].unicode() != 0x7F &&
        !(modifiers & (Qt::ControlModifier | Qt::MetaModifier))) {
        for (QChar ch : strText) m_pValidator->OnChar(ch);
        return;
    }
    // Caret moves, undo, word deletions and the keys a dialog wants (Enter,
    // Esc): the edit's own processing, after which a changed text is checked.
    const QString strBefore = text();
    m_pPendingKey = pEvent;
    m_pValidator->OnKeyDown(pEvent->key());
    m_pPendingKey = nullptr;
    if (text() != strBefore) m_pValidator->Revalidate();
}

void CValidEdit::inputMethodEvent(QInputMethodEvent* pEvent) {
    if (!m_pValidator) {
        QLineEdit::inputMethodEvent(pEvent);
        return;
    }
    // Composed text arrives as characters, like typed ones.
    for (QChar ch : pEvent->commitString()) m_pValidator->OnChar(ch);
    pEvent->accept();
}

void CValidEdit::focusOutEvent(QFocusEvent* pEvent) {
    if (!m_pValidator) {
        QLineEdit::focusOutEvent(pEvent);
        return;
    }
    m_pPendingFocus = pEvent;
    m_pValidator->OnKillFocus();
    m_pPendingFocus = nullptr;
}

void CValidEdit::dropEvent(QDropEvent* pEvent) {
    QLineEdit::dropEvent(pEvent);
    if (m_pValidator) m_pValidator->Revalidate();
}

void CValidEdit::mouseReleaseEvent(QMouseEvent* pEvent) {
    const QString strBefore = text();
    QLineEdit::mouseReleaseEvent(pEvent);
    // A middle-button paste of the selection clipboard.
    if (m_pValidator && text() != strBefore) m_pValidator->Revalidate();
}

void CValidEdit::contextMenuEvent(QContextMenuEvent* pEvent) {
    if (!m_pValidator) {
        QLineEdit::contextMenuEvent(pEvent);
        return;
    }
    QPointer<QMenu> pMenu = createStandardContextMenu();
    // The menu's editing entries take the same roads as the keys.
    for (QAction* pAction : pMenu->actions()) {
        const QString strName = pAction->objectName();
        if (strName == QLatin1String("edit-cut") || strName == QLatin1String("edit-paste") ||
            strName == QLatin1String("edit-delete")) {
            QObject::disconnect(pAction, &QAction::triggered, nullptr, nullptr);
            connect(pAction, &QAction::triggered, this, [this, strName] {
                if (strName == QLatin1String("edit-cut"))
                    m_pValidator->RouteCut();
                else if (strName == QLatin1String("edit-paste"))
                    m_pValidator->OnPaste();
                else
                    m_pValidator->RouteClear();
            });
        } else if (strName == QLatin1String("edit-undo") || strName == QLatin1String("edit-redo")) {
            connect(pAction, &QAction::triggered, this, [this] { m_pValidator->Revalidate(); });
        }
    }
    pMenu->exec(pEvent->globalPos());
    delete pMenu;
}

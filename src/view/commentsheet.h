#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>

#include "view/inscommentsdata.h"

class QDialogButtonBox;
class QPlainTextEdit;
class QPushButton;

// The one page of the comment sheet (dialog 4578 "Comment"): the text in an
// edit without word wrap (1000) and the Font... button (1322) that chooses the
// comment's font and colour.
class CInsComments : public QWidget {
    Q_OBJECT
public:
    // Chooses a font and a colour, starting from the given ones; false when cancelled.
    using FontChooser = std::function<bool(QFont& font, QColor& colour, QWidget* pParent)>;

    explicit CInsComments(CInsCommentsData& data, QWidget* pParent = nullptr);

    // The page opens: the edit shows the text, and the working font and
    // colour start from the committed ones.
    void OnInitDialog();
    // Font... (1322): the font dialog, then the colour choice, on the working font and colour.
    void OnFont();
    // OK: the text back into the data, which works out the comment's size;
    // false when the data refuses it (the sheet stays open).
    bool OnOK();

    QPlainTextEdit* TextEdit() const { return m_pEdit; }
    QPushButton* FontButton() const { return m_pFontButton; }
    // Replaces the font and colour dialogs (tests script them).
    void SetFontChooser(FontChooser chooser) { m_pfnChooseFont = std::move(chooser); }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    CInsCommentsData& m_data;
    QPlainTextEdit* m_pEdit = nullptr;
    QPushButton* m_pFontButton = nullptr;
    FontChooser m_pfnChooseFont;
};

// The comment sheet: one page, OK and Cancel, a Help button without action and
// no Apply button. Esc anywhere in it cancels.
class CInsCommentsPropSh : public QDialog {
    Q_OBJECT
public:
    CInsCommentsPropSh(const QString& strCaption, QWidget* pParent, CInsCommentsData& data);

    CInsComments& Page() const { return *m_pPage; }
    // The sheet's buttons by their ids: 1 OK, 2 Cancel, 9 Help.
    QPushButton* Button(int nId) const;

    void accept() override;

private:
    CInsComments* m_pPage = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};

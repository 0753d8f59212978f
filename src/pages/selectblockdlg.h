#pragma once

#include <QDialog>

#include "pages/selectblockdata.h"

class CDorvaView;
class QLineEdit;
class QListWidget;

// The "Select Block" dialog: the document's blocks and
// I/O elements as texts in list box 1230; selecting an entry, typing its
// beginning into edit 1040 or double-clicking it centres the view on the
// block. OK and Cancel only close the dialog.
class CSelectBlockDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectBlockDlg(QWidget* pParent = nullptr);

    // Fills the list from the document (empty without one); nothing is selected.
    void OnInitDialog(const CDorvaDoc* pDoc);

    CSelectBlockData& Data() { return m_data; }
    QLineEdit* SearchEdit() const { return m_pSearch; }
    QListWidget* List() const { return m_pList; }

    // Go To Block (command 32709) of the view: runs the dialog modally
    // without a parent on the view's document, centring the view on each
    // chosen block; the dialog's result is not used.
    static void InstallGoToBlock(CDorvaView& view);

private:
    CSelectBlockData m_data;
    QLineEdit* m_pSearch = nullptr;
    QListWidget* m_pList = nullptr;
};

#pragma once

#include <QWidget>

#include "pages/proppageladiodata.h"

class QLineEdit;
class QListWidget;

// The reference page of a ladder element: the references the
// element may name in list box 1230, the current one preselected; typing the
// beginning of an entry into edit 1040 selects it. The list is built once,
// when the page first opens.
class CPropPageLadIO : public QWidget {
    Q_OBJECT
public:
    explicit CPropPageLadIO(QWidget* pParent = nullptr);

    // Fills the list from the document (empty without one) and selects the current reference.
    void OnInitDialog(const CDorvaDoc* pDoc);
    bool IsInitialised() const { return m_bInitialised; }
    // The selected entry becomes the current reference.
    void OnOK() { m_data.LadRefFromText(); }

    CPropPageLadIOData& Data() { return m_data; }
    bool IsModified() const { return m_bModified; }
    void SetModified(bool bModified) { m_bModified = bModified; }

    QLineEdit* SearchEdit() const { return m_pSearch; }
    QListWidget* List() const { return m_pList; }

signals:
    // A selection change (the sheet enables Apply).
    void modified();
    // A double click on an entry: the sheet's OK.
    void entryDoubleClicked();

private:
    void OnSearchTextChange(const QString& strText);
    void ShowSelection();

    CPropPageLadIOData m_data;
    QLineEdit* m_pSearch = nullptr;
    QListWidget* m_pList = nullptr;
    bool m_bInitialised = false;
    bool m_bModified = false;
};

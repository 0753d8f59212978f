#pragma once

#include "pages/datalogdata.h"
#include "pages/parampage.h"

class CXListCtrl;
class QListWidget;
class QPushButton;

// The data log page: the logged items in a two-column list, the operands and
// value blocks to choose from, the chosen block's parameters, Add and Remove.
// The rows live in the page's data; the widgets show them.
class CDataLog : public CParamPage {
    Q_OBJECT
public:
    explicit CDataLog(PageServices services, QWidget* pParent = nullptr);
    CDataLogData& Page() const { return static_cast<CDataLogData&>(Data()); }

    CXListCtrl* Items() const { return m_pItems; }
    QListWidget* Choices() const { return m_pChoices; }
    QListWidget* Parameters() const { return m_pParams; }

protected:
    void OnInitPage() override;

private:
    void OnChoiceChanged(int nRow);
    void OnAdd();
    void OnRemove();
    void ShowRows();
    void ShowParameters();

    CXListCtrl* m_pItems = nullptr;
    QListWidget* m_pChoices = nullptr;
    QListWidget* m_pParams = nullptr;
    QPushButton* m_pAdd = nullptr;
};

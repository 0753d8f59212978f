#pragma once

#include "grid/fielddialogs.h"

class CDorvaDoc;
class IUiServices;
class QWidget;

// The field dialogs as the grid's double-click runs them, for one project.
class CFieldDialogs : public IFieldDialogs {
public:
    CFieldDialogs(CDorvaDoc& doc, IUiServices& ui, QWidget* pParent = nullptr)
        : m_doc(doc), m_ui(ui), m_pParent(pParent) {}

    bool EditBarGraph(CWidget& field, BarGraphSettings& settings) override;
    bool EditGraph(int& nPicture) override;
    bool EditScaleTime(CWidget& field, ScaleTimeSettings& settings) override;
    bool EditIoStatusName(CWidget& field, std::array<QString, CWidget::kTextCells>& texts) override;

private:
    CDorvaDoc& m_doc;
    IUiServices& m_ui;
    QWidget* m_pParent;
};

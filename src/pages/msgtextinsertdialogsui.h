#pragma once

#include <functional>

#include "pages/msgtextinsertdialogs.h"

class CDorvaDoc;
class IUiServices;

// The insert dialogs of the message-text page over the field dialogs of
// the message-text layer; the analog operand choice comes from the shell.
class CMsgTextInsertDialogs : public IMsgTextInsertDialogs {
public:
    using OperandChooser = std::function<std::optional<int>(bool bAnalogFlag, const CDorvaDoc& doc)>;
    CMsgTextInsertDialogs(CDorvaDoc& doc, IUiServices& ui, OperandChooser chooseOperand)
        : m_doc(doc), m_ui(ui), m_chooseOperand(std::move(chooseOperand)) {}

    std::optional<int> ChooseOperand(bool bAnalogFlag) override;
    std::optional<int> ChooseIoStatusName(int nDisplayedSet,
                                          std::array<QString, CWidget::kTextCells>& names) override;
    std::optional<Graphic> ChooseGraphic(int nKind) override;
    std::optional<ScaleTime> ChooseScaleTime() override;
    std::optional<int> ChooseGraph() override;

private:
    CDorvaDoc& m_doc;
    IUiServices& m_ui;
    OperandChooser m_chooseOperand;
};

#include "pages/msgtextinsertdialogsui.h"

#include "messagetext/bargraphdlg.h"
#include "messagetext/fielddialogdata.h"
#include "messagetext/graphselectdlg.h"
#include "messagetext/iosn.h"
#include "messagetext/scaletimedlg.h"

std::optional<int> CMsgTextInsertDialogs::ChooseOperand(bool bAnalogFlag) {
    if (!m_chooseOperand) return std::nullopt;
    const std::optional<int> nOperand = m_chooseOperand(bAnalogFlag, m_doc);
    // An empty list gives no operand.
    if (nOperand && *nOperand < 0) return std::nullopt;
    return nOperand;
}

std::optional<int> CMsgTextInsertDialogs::ChooseIoStatusName(
    int, std::array<QString, CWidget::kTextCells>& names) {
    CIOSNData data(m_doc);
    data.m_strNames = names;
    CIOSN dlg(data, m_ui, nullptr);
    if (dlg.exec() != QDialog::Accepted || data.m_nNumber < 0) return std::nullopt;
    names = data.m_strNames;
    return data.m_nNumber;
}

std::optional<IMsgTextInsertDialogs::Graphic> CMsgTextInsertDialogs::ChooseGraphic(int nKind) {
    CBarGraphData data(m_doc);
    data.m_nKind = nKind;
    if (nKind == WIDGET_SCOPE) data.m_nWidthOrTime = 5;
    CBarGraphDlg dlg(data, m_ui, nullptr);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return Graphic{data.m_nChosenBlock, data.m_nActualValuePos, data.m_nMinimum, data.m_nMaximum,
                   data.m_nWidthOrTime};
}

std::optional<IMsgTextInsertDialogs::ScaleTime> CMsgTextInsertDialogs::ChooseScaleTime() {
    CScaleTimeData data(m_doc);
    CScaleTimeDlg dlg(data, m_ui, nullptr);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return ScaleTime{data.m_nChosenBlock, data.m_nActualValuePos, data.m_nTimeBase};
}

std::optional<int> CMsgTextInsertDialogs::ChooseGraph() {
    CGraphSelectDlg dlg(0, false, nullptr);
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Picture();
}

#include "messagetext/fielddialogsimpl.h"

#include "messagetext/bargraphdlg.h"
#include "messagetext/graphselectdlg.h"
#include "messagetext/iosn.h"
#include "messagetext/scaletimedlg.h"

bool CFieldDialogs::EditBarGraph(CWidget& field, BarGraphSettings& settings) {
    CBarGraphData data(m_doc);
    data.m_nKind = field.m_nKind;
    data.m_pField = &field;
    data.m_nActualValuePos = settings.nValueSelector;
    data.m_nMinimum = settings.nMinimum;
    data.m_nMaximum = settings.nMaximum;
    data.m_nWidthOrTime = settings.nWidthOrTime;
    CBarGraphDlg dlg(data, m_ui, m_pParent);
    if (dlg.exec() != QDialog::Accepted) return false;
    settings = {data.m_nActualValuePos, data.m_nMinimum, data.m_nMaximum, data.m_nWidthOrTime};
    return true;
}

bool CFieldDialogs::EditGraph(int& nPicture) {
    CGraphSelectDlg dlg(nPicture, true, m_pParent);
    if (dlg.exec() != QDialog::Accepted) return false;
    nPicture = dlg.Picture();
    return true;
}

bool CFieldDialogs::EditScaleTime(CWidget& field, ScaleTimeSettings& settings) {
    CScaleTimeData data(m_doc);
    data.m_pField = &field;
    data.m_nActualValuePos = settings.nValueSelector;
    data.m_nTimeBase = settings.nTimeBase;
    CScaleTimeDlg dlg(data, m_ui, m_pParent);
    if (dlg.exec() != QDialog::Accepted) return false;
    settings = {data.m_nActualValuePos, data.m_nTimeBase};
    return true;
}

bool CFieldDialogs::EditIoStatusName(CWidget& field, std::array<QString, CWidget::kTextCells>& texts) {
    CIOSNData data(m_doc);
    data.m_pField = &field;
    data.m_strNames = texts;
    CIOSN dlg(data, m_ui, nullptr);
    if (dlg.exec() != QDialog::Accepted) return false;
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) {
            const size_t i = size_t(r * CWidget::kTextColumns + c);
            texts[i] = data.m_strNames[i];
        }
    return true;
}

#include "app/uploadtarget.h"

#include "app/appglobals.h"
#include "app/dorvaapp.h"
#include "app/globaltables.h"
#include "app/mainframe.h"
#include "model/dorvadoc.h"
#include "model/undostore.h"
#include "view/dorvaview.h"
#include "view/viewimagereader.h"

CDorvaDoc* CUploadTarget::CreateUploadDocument() {
    if (!m_app.HasSeriesPane()) {
        m_app.AddStatusBarPane(1, kPaneKindButton);
        m_app.AddStatusBarPane(2, kPaneKindSeries);
    }
    CDorvaDoc* pBefore = m_app.ActiveDocument();
    // The uploaded project opens without the Properties sheet.
    const bool bPropertiesOnNew = g_bPropertiesOnNew;
    g_bPropertiesOnNew = false;
    m_frame.m_nNextDiagramKind = DIAGRAM_FBD;
    m_frame.SendFileNew();
    g_bPropertiesOnNew = bPropertiesOnNew;
    CDorvaDoc* pDoc = m_app.ActiveDocument();
    return pDoc != pBefore ? pDoc : nullptr;
}

ImageRebuildOutcome CUploadTarget::RebuildDocument(CDorvaCoreRule& builder, CDorvaDoc& doc) {
    auto* pView = dynamic_cast<CDorvaView*>(m_frame.ActiveViewWidget());
    if (!pView || &pView->Document() != &doc || !pView->EditOps()) {
        ImageRebuildOutcome outcome;
        outcome.stop = RebuildStop::ObjectNotMade;
        return outcome;
    }
    return RebuildUploadedDocument(builder, *pView->EditOps());
}

void CUploadTarget::FinishUploadDocument(CDorvaDoc& doc) {
    doc.UndoStore().SaveSnapshot(doc);
    doc.SetModifiedFlag(false);
    g_wHardwareType = doc.HardwareType();
    QString strSeries;
    int nVersion = 0;
    GetSeriesInfo(doc.HardwareType(), strSeries, nVersion);
    m_frame.SetSeriesPaneText(strSeries);
    m_frame.RefreshPalette();
    QWidget* pWidget = m_frame.ActiveViewWidget();
    if (auto* pView = dynamic_cast<CDorvaView*>(pWidget); pView && &pView->Document() == &doc)
        pView->ShowDiagramStart();
    if (pWidget) pWidget->update();
}

// The project document: construction, destruction and the framework steps.
#include "model/dorvadoc.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include "model/blockcomment.h"
#include "model/connectlineobj.h"
#include "model/nametables.h"
#include "model/undostore.h"
#include "platform/privatefolder.h"

namespace {

// Status-bar panes the first document adds: the bitmap-button pane at index
// 1, the series text pane at index 2.
constexpr int kPaneBitmapButtons = 4;
constexpr int kPaneSeriesText = 6;

QSize DisplayResolution() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app && QGuiApplication::primaryScreen()) return QGuiApplication::primaryScreen()->size();
    // Without a screen (tools, tests) the extent of a common display.
    return QSize(1024, 768);
}

}  // namespace

const CRuntimeClass& CDorvaDoc::classInfo() {
    static const CRuntimeClass info{"CDorvaDoc", 0, false, nullptr, {}};
    return info;
}

CDorvaDoc::CDorvaDoc(IShellServices* pShell) : m_pShell(pShell) {
    m_byHeader.fill(0xAA);
    m_byHeader[0] = m_byHeader[1] = m_byHeader[2] = 'U';
    m_bSimulating = 0;

    const QSize resolution = DisplayResolution();
    m_rcExtent = {0, 0, resolution.width(), resolution.height()};
    m_sizePage = resolution;

    m_nDiagramKind = DIAGRAM_FBD;
    m_fZoom = 1.0f;

    // Documents made without the shell (staging copies while a file or an
    // undo snapshot is read) keep the table in the language it has.
    if (m_pShell)
        BuildBlockNameTable(m_pShell->IsChineseUi());
    else if (g_mapTypeDisplayNames.empty())
        BuildBlockNameTable(false);

    if (m_pShell) {
        // The first document shows the Information Window.
        if (m_pShell->DocumentCount() == 0) m_pShell->OnViewInfoWindow();
        m_pShell->SetDocumentCount(m_pShell->DocumentCount() + 1);
        m_bPropertiesOnNew = m_pShell->PropertiesOnNew() ? 1 : 0;
        if (m_pShell->NextDiagramKind() != DIAGRAM_FBD) {
            m_nDiagramKind = m_pShell->NextDiagramKind();
            m_pShell->SetNextDiagramKind(DIAGRAM_FBD);
        }
        if (!m_pShell->HasSeriesPane()) {
            m_pShell->AddStatusBarPane(1, kPaneBitmapButtons);
            m_pShell->AddStatusBarPane(2, kPaneSeriesText);
        }
        int nVersion = 0;
        m_pShell->GetSeriesInfo(m_pShell->CurrentHardwareType(), m_hardware.strModelName, nVersion);
        m_hardware.wVersion = static_cast<uint16_t>(nVersion);
        m_hardware.wHardwareType = m_pShell->CurrentHardwareType();
    }
    m_hardware.wSpare1 = 0;
    m_hardware.wSpare2 = 0;
}

CDorvaDoc::~CDorvaDoc() {
    // Only this document's own temporary display files go, with their folder.
    m_pTempDisplayDir.reset();

    if (m_pShell) {
        m_pShell->SetDocumentCount(m_pShell->DocumentCount() - 1);
        if (m_pShell->DocumentCount() == 0 && m_pShell->IsInfoWindowVisible()) {
            m_pShell->OnViewInfoWindow();
            m_pShell->RemoveStatusBarPane(2);
            m_pShell->RemoveStatusBarPane(1);
        }
    }
    // Lines point at blocks: they go first.
    DeleteContents();
}

bool CDorvaDoc::OnNewDocument() {
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

void CDorvaDoc::DeleteContents() {
    m_listLines.clear();
    m_listObjects.clear();
    m_listComments.clear();
    m_listPowerRail.clear();
}

QString CDorvaDoc::ProposedSaveName() const {
    if (!m_strPathName.isEmpty()) return m_strPathName;
    QString strName = m_strTitle;
    const qsizetype nBad = strName.indexOf(QRegularExpression(QStringLiteral("[ #%;/\\\\]")));
    if (nBad >= 0) strName.truncate(nBad);
    strName += m_nDiagramKind == DIAGRAM_LAD ? QStringLiteral(".vld") : QStringLiteral(".vfb");
    return strName;
}

bool CDorvaDoc::DoSave(const QString& strPath, bool bReplace) {
    QString strName = strPath;
    if (strName.isEmpty()) {
        strName = ProposedSaveName();
        const QString strCaption = bReplace ? QStringLiteral("Save As") : QStringLiteral("Save Copy As");
        if (!m_pShell || !m_pShell->PromptProjectFileName(strName, strCaption, m_nDiagramKind)) return false;
    }
    // A failed save leaves the previous file in place (it is written through
    // a temporary file), so there is nothing to remove afterwards.
    if (bReplace) return OnSaveDocument(strName);
    QString strError;
    if (WriteProjectFile(strName, &strError)) return true;
    ReportError(strError);
    return false;
}

void CDorvaDoc::ReportError(const QString& strText) const {
    if (m_pShell) m_pShell->ShowError(QStringLiteral("TamsoEditor"), strText);
}

void CDorvaDoc::ApplyOpenedFile() {
    if (m_pShell) {
        m_pShell->SetCurrentHardwareType(m_hardware.wHardwareType);
        int nVersion = 0;
        m_pShell->GetSeriesInfo(m_hardware.wHardwareType, m_hardware.strModelName, nVersion);
        m_hardware.wVersion = static_cast<uint16_t>(nVersion);
        m_pShell->SetSeriesPaneText(m_hardware.strModelName);
    }
    m_byHeader[0] = 'U';
    m_byHeader[1] = 'U';
    if (m_byHeader[2] != 'U') {
        // Written before the ladder pin rule: the pin kinds are recomputed.
        m_byHeader[2] = 'U';
        for (const auto& pObj : m_listObjects) pObj->ResetPinKinds(this);
    }
    if (m_pShell && m_pShell->IsChineseUi() && !m_pShell->AreMenusTranslated()) m_pShell->TranslateMenus();
}

CPrivateFolder& CDorvaDoc::TempDisplayFolder() {
    if (!m_pTempDisplayDir)
        m_pTempDisplayDir = std::make_unique<CPrivateFolder>(QStringLiteral("tamso-lcd-"));
    return *m_pTempDisplayDir;
}

#include "view/qtdiagramclipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

namespace {

QString ArchiveType() { return QString::fromLatin1(IDiagramClipboard::kArchiveMimeType); }
QString SourceType() { return QString::fromLatin1(IDiagramClipboard::kSourceMimeType); }

}  // namespace

bool QtDiagramClipboard::HasDiagram() const {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    return pData && pData->hasFormat(ArchiveType());
}

void QtDiagramClipboard::SetDiagram(const DiagramClipData& data) {
    auto pMime = std::make_unique<QMimeData>();
    pMime->setData(ArchiveType(), data.archive);
    pMime->setData(SourceType(), data.source);
    QGuiApplication::clipboard()->setMimeData(pMime.release());  // the clipboard owns it
}

std::optional<DiagramClipData> QtDiagramClipboard::GetDiagram() const {
    const QMimeData* pData = QGuiApplication::clipboard()->mimeData();
    if (!pData || !pData->hasFormat(ArchiveType())) return std::nullopt;
    return DiagramClipData{pData->data(ArchiveType()), pData->data(SourceType())};
}

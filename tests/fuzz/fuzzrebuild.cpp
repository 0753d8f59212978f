#include "fuzzrebuild.h"

#include <QDateTime>
#include <algorithm>

#include "fuzzprocess.h"
#include "image/downloadimage.h"
#include "image/imageregions.h"
#include "image/operandmaps.h"
#include "view/viewimagereader.h"

namespace fuzz {

ImageParts ImageParts::Split(Bytes data) {
    ImageParts parts;
    FuzzInput input(data);
    parts.settings = input.Take(size_t(kSettingsImageBytes));
    const size_t nCode = input.Remaining() >= 2 ? std::min<size_t>(input.Word(), size_t(kMaxCodeBytes)) : 0;
    parts.code = input.Take(nCode);
    parts.nCodeSize = int(parts.code.size());
    parts.nRecords = int(std::min<size_t>(input.Remaining() / CDorvaCoreRule::kMsgTextRecordBytes, 16));
    parts.texts = input.Take(size_t(parts.nRecords) * CDorvaCoreRule::kMsgTextRecordBytes);
    return parts;
}

std::unique_ptr<CDorvaCoreRule> UploadedBuilder(const ImageParts& image) {
    auto pBuilder = std::make_unique<CDorvaCoreRule>();
    CDorvaCoreRule& builder = *pBuilder;
    builder.m_nCodeSize = image.nCodeSize;
    builder.m_nMsgTextBytes = image.nRecords * CDorvaCoreRule::kMsgTextRecordBytes;
    builder.AllocBuffers(CDorvaCoreRule::ALLOC_UPLOAD, image.nRecords);
    std::copy(image.settings.begin(), image.settings.end(), builder.m_pSection[0].begin());
    std::copy(image.code.begin(), image.code.end(), builder.m_pSection[1].begin());
    std::copy(image.texts.begin(), image.texts.end(), builder.m_pMsgText.begin());
    return pBuilder;
}

RebuildTarget::RebuildTarget() : editor(doc, host), ops(editor, host, ui) {
    editor.SetOperations(&ops);
    doc.m_sizePage = QSize(1100, 800);
    doc.m_rcExtent = {0, 0, 1100, 800};
}

void ReadImageObjects(CDorvaCoreRule& builder, RebuildTarget& target) {
    builder.m_pDoc = &target.doc;
    CViewImageReader view(target.ops);
    BuildOperandMaps();
    builder.ReadSettingsRegions(view);
    builder.ReadDiagramObjects(view);
    const ImageRebuildOutcome& outcome = builder.m_outcome;
    Require(outcome.IsComplete() || !outcome.Describe(target.doc).isEmpty(), "a partial read says why");
}

void Rebuild(CDorvaCoreRule& builder, RebuildTarget& target) {
    const ImageRebuildOutcome outcome = RebuildUploadedDocument(builder, target.ops);
    Require(outcome.IsComplete() || !outcome.Describe(target.doc).isEmpty(), "a partial rebuild says why");
}

void SaveReopenCompile(CDorvaDoc& doc) {
    QByteArray saved;
    try {
        saved = doc.StoreFileBytes();
    } catch (const std::exception&) {
        Broken("a rebuilt document saves");
    }
    CDorvaDoc reopened;
    QString error;
    Require(reopened.ReadProjectFile(TheProcess().Write(QStringLiteral("rebuilt.vfb"), saved), &error),
            "a rebuilt document opens again");
    DownloadImageRequest request;
    request.timeStamp = QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1));
    const DownloadImage image = BuildDownloadImage(doc, request);
    Require(image.IsBuilt() || !image.strError.isEmpty(), "a refused compilation has a message");
}

}  // namespace fuzz

// The diagram clipboard: the bytes another copy (of this program or not) put
// there, read by Paste and pasted into a function block and a ladder diagram.
#include "fuzzclipboard.h"

#include <QImage>
#include <QPainter>

#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "fuzzrebuild.h"
#include "model/blockcomment.h"
#include "model/dorvadoc.h"
#include "view/diagrampainter.h"

namespace fuzz {

namespace {

// The input: a 16-bit little-endian length, that many bytes of the object
// archive, then the record of the project they came from.
DiagramClipData ClipDataOf(Bytes data) {
    FuzzInput input(data);
    DiagramClipData clip;
    clip.archive = AsByteArray(input.Take(input.Word()));
    clip.source = AsByteArray(input.Rest());
    return clip;
}

}  // namespace

QByteArray MemoryClipboard::InputOf(const DiagramClipData& clip) {
    QByteArray bytes;
    const int nLength = int(std::min<qsizetype>(clip.archive.size(), 0xFFFF));
    bytes.append(char(nLength & 0xFF)).append(char(nLength >> 8));
    return bytes + clip.archive.left(nLength) + clip.source;
}

void Clipboard(Bytes data) {
    TheProcess();
    CViewEditOps::PastedLists pasted;
    QString strError;
    if (!CViewEditOps::ReadClipboardLists(ClipDataOf(data), pasted, strError))
        Require(!strError.isEmpty(), "refused clipboard data has a message");
}

void ClipboardPaste(Bytes data) {
    TheProcess();
    MemoryClipboard clipboard;
    clipboard.SetDiagram(ClipDataOf(data));
    for (int nKind : {DIAGRAM_FBD, DIAGRAM_LAD}) {
        RebuildTarget target;
        target.doc.m_nDiagramKind = nKind;
        // A ladder diagram's window has made its power rail by the time anything is pasted.
        QImage image(8, 8, QImage::Format_RGB32);
        QPainter painter(&image);
        DiagramPainter::DrawPowerRail(painter, target.editor, QSize(1100, 800));
        target.ops.SetDiagramClipboard(&clipboard);
        target.editor.m_ptLast = QPoint(40, 40);
        target.ops.OnEditPaste();
        try {
            target.doc.StoreFileBytes();
        } catch (const std::exception&) {
            Broken("a document with pasted objects saves");
        }
    }
}

}  // namespace fuzz

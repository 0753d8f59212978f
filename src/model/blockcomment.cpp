#include "model/blockcomment.h"

#include "model/diagramlimits.h"
#include "platform/archive.h"

IMPLEMENT_SERIAL(CBlockComment, nullptr, 1, true)

QString LogFontRecord::FaceName() const {
    qsizetype n = 0;
    while (n < qsizetype(lfFaceName.size()) && lfFaceName[n] != 0) ++n;
    return QString(reinterpret_cast<const QChar*>(lfFaceName.data()), n);
}

void LogFontRecord::SetFaceName(const QString& name) {
    lfFaceName.fill(0);
    const qsizetype n = std::min<qsizetype>(name.size(), qsizetype(lfFaceName.size()) - 1);
    for (qsizetype i = 0; i < n; ++i) lfFaceName[i] = name[i].unicode();
}

namespace {

void WritePoint(CArchive& ar, int x, int y) {
    ar.WriteInt32(x);
    ar.WriteInt32(y);
}

void SerializeFont(CArchive& ar, LogFontRecord& f, uint32_t schema) {
    if (ar.IsStoring()) {
        ar.WriteInt32(f.lfHeight);
        ar.WriteInt32(f.lfWidth);
        ar.WriteInt32(f.lfEscapement);
        ar.WriteInt32(f.lfOrientation);
        ar.WriteInt32(f.lfWeight);
        const uint8_t bytes[8] = {f.lfItalic,       f.lfUnderline,     f.lfStrikeOut, f.lfCharSet,
                                  f.lfOutPrecision, f.lfClipPrecision, f.lfQuality,   f.lfPitchAndFamily};
        ar.WriteBytes(bytes, sizeof bytes);
        for (char16_t c : f.lfFaceName) ar.WriteUInt16(c);
        return;
    }
    f.lfHeight = ar.ReadInt32();
    f.lfWidth = ar.ReadInt32();
    f.lfEscapement = ar.ReadInt32();
    f.lfOrientation = ar.ReadInt32();
    f.lfWeight = ar.ReadInt32();
    uint8_t bytes[8];
    ar.ReadBytes(bytes, sizeof bytes);
    f.lfItalic = bytes[0];
    f.lfUnderline = bytes[1];
    f.lfStrikeOut = bytes[2];
    f.lfCharSet = bytes[3];
    f.lfOutPrecision = bytes[4];
    f.lfClipPrecision = bytes[5];
    f.lfQuality = bytes[6];
    f.lfPitchAndFamily = bytes[7];
    if (schema == 0) {
        // Older comments stored 8-bit face names; each byte widens with its sign.
        for (char16_t& c : f.lfFaceName) c = char16_t(int16_t(int8_t(ar.ReadByte())));
    } else {
        for (char16_t& c : f.lfFaceName) c = ar.ReadUInt16();
    }
}

}  // namespace

void CBlockComment::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        WritePoint(ar, m_ptPos.x(), m_ptPos.y());
        WritePoint(ar, m_ptOrigPos.x(), m_ptOrigPos.y());
        WritePoint(ar, m_sizeBox.width(), m_sizeBox.height());
        ar.WriteString(m_strText);
        ar.WriteInt32(m_nLineCount);
        ar.WriteUInt32(m_crText);
        SerializeFont(ar, m_logFont, 1);
        return;
    }
    const uint32_t schema = ar.GetObjectSchema();
    if (schema > 1) throw CArchiveException(CArchiveException::badSchema, "comment record of unknown schema");
    m_ptPos.rx() = ar.ReadInt32();
    m_ptPos.ry() = ar.ReadInt32();
    m_ptOrigPos.rx() = ar.ReadInt32();
    m_ptOrigPos.ry() = ar.ReadInt32();
    m_sizeBox.rwidth() = ar.ReadInt32();
    m_sizeBox.rheight() = ar.ReadInt32();
    if (!IsDiagramPlacement(m_ptPos, m_ptOrigPos, m_sizeBox))
        throw CArchiveException(CArchiveException::badIndex, "comment placed outside any diagram");
    m_strText = ar.ReadString();
    m_nLineCount = ar.ReadInt32();
    m_crText = ar.ReadUInt32();
    SerializeFont(ar, m_logFont, schema);
}

std::array<DiagramRect, 4> CBlockComment::GetHandleRects() const {
    const int x = m_ptPos.x(), y = m_ptPos.y(), w = m_sizeBox.width(), h = m_sizeBox.height();
    auto handle = [](int cx, int cy) { return DiagramRect{cx - 4, cy - 4, cx + 4, cy + 4}; };
    return {handle(x, y), handle(x, y + h), handle(x + w, y + h), handle(x + w, y)};
}

#include "view/clipsourcerecord.h"

#include <algorithm>

#include "model/blockobj.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/loadhooks.h"
#include "platform/archive.h"

namespace {

// Leading bytes of the record, with the form's number after them.
constexpr char kMagic[4] = {'T', 'S', 'C', 'R'};
constexpr uint16_t kForm = 1;

bool IsContact(const CBlockObj& block) { return block.m_nType >= 700 && block.m_nType <= 702; }

QByteArray FieldBytes(CBlockObj& block) {
    auto* pText = dynamic_cast<IMessageTextFieldArrays*>(&block);
    if (!pText) return QByteArray();
    CArchive ar;
    for (int i = 0; i < IMessageTextFieldArrays::kFieldArrays; ++i) ar.WriteObjectList(pText->FieldArray(i));
    return ar.Buffer();
}

}  // namespace

ClipSourceRecord ClipSourceRecord::Describe(const CDorvaDoc& doc, const std::vector<CBlockObj*>& blocks,
                                            const std::vector<CConnectLineObj*>& lines) {
    ClipSourceRecord r;
    r.nDiagramKind = doc.m_nDiagramKind;
    r.wHardwareType = doc.m_hardware.wHardwareType;
    r.wVersion = doc.m_hardware.wVersion;
    r.nCharSet1 = doc.m_nCharSet1;
    r.nCharSet2 = doc.m_nCharSet2;
    for (CBlockObj* p : blocks)
        r.blocks.push_back({doc.FormatOperandName(p), IsContact(*p) && doc.FindObjectByNumber(p->m_nOperand),
                            FieldBytes(*p)});
    const CBlockObj* pRail = doc.m_listPowerRail.empty() ? nullptr : doc.m_listPowerRail.front().get();
    for (const CConnectLineObj* p : lines)
        r.lineOnRail.push_back(pRail && (p->m_pSrc == pRail || p->m_pDst == pRail) ? 1 : 0);
    return r;
}

QByteArray ClipSourceRecord::ToBytes() const {
    CArchive ar;
    ar.WriteBytes(kMagic, sizeof kMagic);
    ar.WriteUInt16(kForm);
    ar.WriteInt32(nDiagramKind);
    ar.WriteUInt16(wHardwareType);
    ar.WriteUInt16(wVersion);
    ar.WriteInt32(nCharSet1);
    ar.WriteInt32(nCharSet2);
    ar.WriteCount(uint32_t(blocks.size()));
    for (const Block& b : blocks) {
        ar.WriteString(b.strOperandName);
        ar.WriteByte(b.bElementExists ? 1 : 0);
        ar.WriteCount(uint32_t(b.fields.size()));
        ar.WriteBytes(b.fields.constData(), size_t(b.fields.size()));
    }
    ar.WriteCount(uint32_t(lineOnRail.size()));
    for (uint8_t b : lineOnRail) ar.WriteByte(b ? 1 : 0);
    return ar.Buffer();
}

std::optional<ClipSourceRecord> ClipSourceRecord::FromBytes(const QByteArray& bytes) {
    try {
        CArchive ar(bytes);
        char magic[sizeof kMagic];
        ar.ReadBytes(magic, sizeof magic);
        if (!std::equal(magic, magic + sizeof magic, kMagic) || ar.ReadUInt16() != kForm) return std::nullopt;
        ClipSourceRecord r;
        r.nDiagramKind = ar.ReadInt32();
        if (r.nDiagramKind != DIAGRAM_FBD && r.nDiagramKind != DIAGRAM_LAD) return std::nullopt;
        r.wHardwareType = ar.ReadUInt16();
        r.wVersion = ar.ReadUInt16();
        r.nCharSet1 = ar.ReadInt32();
        r.nCharSet2 = ar.ReadInt32();
        // A string takes at least one byte, its flag another, the field count a third.
        r.blocks.resize(ar.ReadCountOf(3));
        for (Block& b : r.blocks) {
            b.strOperandName = ar.ReadString();
            const uint8_t flag = ar.ReadByte();
            if (flag > 1) return std::nullopt;
            b.bElementExists = flag == 1;
            b.fields = ar.ReadBytes(ar.ReadCountOf(1));
        }
        r.lineOnRail.resize(ar.ReadCountOf(1));
        for (uint8_t& b : r.lineOnRail) {
            b = ar.ReadByte();
            if (b > 1) return std::nullopt;
        }
        if (ar.Remaining() != 0) return std::nullopt;
        return r;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}

bool ClipSourceRecord::IsNewerThan(const CDorvaDoc& target) const {
    return wVersion > target.m_hardware.wVersion;
}

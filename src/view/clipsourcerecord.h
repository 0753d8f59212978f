#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

class CBlockComment;
class CBlockObj;
class CConnectLineObj;
class CDorvaDoc;

// What Paste needs to know of the project the copied objects came from,
// taken when they are copied, so that Paste works after that project closed
// and across running instances: its diagram kind, hardware code and version
// word, the character sets of the two message-text line groups, per copied
// block its operand name, (for a ladder contact) whether the element its
// operand names exists there and (for a message text) its fields, which the
// project file keeps apart from the block's record, and per copied line
// whether it ends on the power rail. It travels on the clipboard beside the
// object archive.
struct ClipSourceRecord {
    int nDiagramKind = 0;
    uint16_t wHardwareType = 0;
    uint16_t wVersion = 0;
    int nCharSet1 = 0;
    int nCharSet2 = 0;
    struct Block {
        QString strOperandName;
        bool bElementExists = false;
        // A message text's eight field arrays as the project file stores
        // them (CWidget objects); empty for every other block.
        QByteArray fields;
    };
    std::vector<Block> blocks;
    std::vector<uint8_t> lineOnRail;

    // The record of the copied objects of the document.
    static ClipSourceRecord Describe(const CDorvaDoc& doc, const std::vector<CBlockObj*>& blocks,
                                     const std::vector<CConnectLineObj*>& lines);

    QByteArray ToBytes() const;
    // None for bytes that are not a whole record of this form.
    static std::optional<ClipSourceRecord> FromBytes(const QByteArray& bytes);

    // The source's version word is greater than the target's (unsigned 16-bit).
    bool IsNewerThan(const CDorvaDoc& target) const;
};

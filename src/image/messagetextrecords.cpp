// The message texts of the message-text blocks as the image carries them:
// the older generation's 64-byte slots in region "C" and the newer
// generation's 1280-byte records. CompileBlock calls these writers for every
// message-text block, then stores the running index in the block; the text
// layouts themselves are the message-text record writers' (msgtextrecord.h).
#include <QDebug>

#include "blocks/msgtextblock.h"
#include "image/dorvacorerule.h"
#include "image/msgtextrecord.h"

namespace {
constexpr int kOlderSlotBytes = MsgTextLayout::kOlderSlotBytes;
constexpr int kOlderTextBytes = 16 * kOlderSlotBytes;
}  // namespace

void CDorvaCoreRule::WriteMessageTextRegion(CBlockMSGTEXT& block, uint8_t* pRegionC) {
    // The slot offset runs with the message-text index: 0 for the first text,
    // 64 more for each later one. The texts take the first 1024 bytes of
    // region "C" (16 slots); a text beyond them (more texts than the editor
    // allows, possible in a loaded file) is left out with a log line.
    m_nOlderMsgTextOffset = m_nMsgTextIndex == 0 ? 0 : m_nOlderMsgTextOffset + kOlderSlotBytes;
    if (!pRegionC) return;
    if (m_nOlderMsgTextOffset + kOlderSlotBytes > kOlderTextBytes) {
        qWarning().noquote() << QStringLiteral(
                                    "Message text B%1 is left out: the device holds the texts of %2 "
                                    "message-text blocks")
                                    .arg(block.m_nNumber - kFirstBlockNumber)
                                    .arg(MsgTextLayout::kOlderMaxTexts);
        return;
    }
    WriteOlderMsgTextSlot(block, MsgTextSlotSpan(pRegionC + m_nOlderMsgTextOffset, kOlderSlotBytes));
}

void CDorvaCoreRule::WriteMessageTexts(CBlockMSGTEXT& block) {
    uint8_t* pRecord = MessageTextRecord();
    if (!pRecord || !m_pDoc) return;
    WriteMsgTextRecordCells(block, *m_pDoc, MsgTextRecordSpan(pRecord, kMsgTextRecordBytes));
    WriteMessageTextFields(block, 0);
    WriteMessageTextFields(block, 1);
}

void CDorvaCoreRule::WriteMessageTextFields(CBlockMSGTEXT& block, int nSet) {
    uint8_t* pRecord = MessageTextRecord();
    if (!pRecord || !m_pDoc) return;
    WriteMsgTextRecordFields(block, *m_pDoc, nSet, MsgTextRecordSpan(pRecord, kMsgTextRecordBytes));
}

uint8_t* CDorvaCoreRule::MessageTextRecord() {
    const size_t nOffset = size_t(m_nMsgTextIndex) * kMsgTextRecordBytes;
    if (m_nMsgTextIndex < 0 || nOffset + kMsgTextRecordBytes > m_pMsgText.size()) return nullptr;
    return m_pMsgText.data() + nOffset;
}

// The message texts of the message-text blocks as the image carries them:
// the older generation's 64-byte slots in region "C" and the newer
// generation's 1280-byte records. CompileBlock calls these writers for every
// message-text block, then stores the running index in the block; the text
// layouts themselves are the message-text record writers' (msgtextrecord.h).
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
    // allows) is not written.
    m_nOlderMsgTextOffset = m_nMsgTextIndex == 0 ? 0 : m_nOlderMsgTextOffset + kOlderSlotBytes;
    if (!pRegionC || m_nOlderMsgTextOffset + kOlderSlotBytes > kOlderTextBytes) return;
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

// The upload reader's block code part: the order of the whole rebuild, the
// record walk over section J, block names, parameter references and the
// message texts of the message-text blocks.
#include <algorithm>
#include <span>

#include "blocks/blocklogic.h"
#include "blocks/datalogblock.h"
#include "blocks/msgtextblock.h"
#include "image/dorvacorerule.h"
#include "image/imagereaderview.h"
#include "image/imageregions.h"
#include "image/lcdcharmaps.h"
#include "image/msgtextrecord.h"
#include "image/operandmaps.h"
#include "image/recordreader.h"
#include "model/drawingparts.h"

namespace {

constexpr int kMessageTextType = 810;
// Region numbers of the output regions E..H and the text regions K and L.
constexpr int kOutputRegions[] = {4, 5, 6, 7, 8};
constexpr int kProgramNameRegion = 10;
constexpr int kPasswordRegion = 11;
// Function blocks the image can number: an operand's index has 10 bits.
constexpr int kMaxRecords = 1024;

int Word(const uint8_t* p) { return p[0] | p[1] << 8; }

// Restores the view's switch when the wiring ends, however it ends.
class UndoOnConnectOff {
public:
    explicit UndoOnConnectOff(IImageReaderView& view) : m_view(view), m_bWas(view.UndoOnConnect()) {
        view.SetUndoOnConnect(0);
    }
    ~UndoOnConnectOff() { m_view.SetUndoOnConnect(m_bWas); }
    UndoOnConnectOff(const UndoOnConnectOff&) = delete;
    UndoOnConnectOff& operator=(const UndoOnConnectOff&) = delete;

private:
    IImageReaderView& m_view;
    int m_bWas;
};

}  // namespace

std::optional<int> CDorvaCoreRule::TypeOfRecord(uint8_t byOpcode, uint8_t byModifier) {
    int nLow = 0x40;
    switch (byOpcode) {
        case 0x23:
        case 0x25:
        case 0x38:
        case 0x3B:
        case 0x3C:
        case 0x47:
            nLow = 0x00;
            break;
        case 0x29:
        case 0x43:
            nLow = 0xC0;
            break;
        default:
            // Only the gates keep their modifier (0) in the key.
            if (byOpcode < 0x0B) nLow = byModifier;
            break;
    }
    return TypeOfOpcodeMapValue(uint16_t(byOpcode << 8 | nLow));
}

ImageRebuildOutcome CDorvaCoreRule::RebuildDocument(IImageReaderView& view) {
    m_mapConnected.Clear();
    const bool bRead = ReadDiagramObjects(view);
    BuildElementObjects(view);
    if (!bRead) return m_outcome;
    ReadInputSettings();
    LinkMessageTextFields();
    ResolveParameterReferences();
    // From here on the blocks only move: what each draws beside itself is
    // measured once for the layout, the routes and the connectors' spots.
    const DrawnTextsMemo texts;
    LayoutDiagram(view);
    {
        UndoOnConnectOff off(view);
        ConnectDiagram(view);
    }
    return m_outcome;
}

bool CDorvaCoreRule::ReadDiagramObjects(IImageReaderView& view) {
    m_outcome = ImageRebuildOutcome{};
    if (!m_pDoc || m_pSection[0].size() < size_t(kSettingsImageBytes)) return false;
    if (m_rebuilt.IsEmpty()) ResetRebuilt();

    for (int nRegion : kOutputRegions) ReadOutputRegion(nRegion);
    if (m_nCodeSize != 0 && ReadBlockCode(view) == 0) return false;
    ReadTextRegion(kProgramNameRegion);
    ReadTextRegion(kPasswordRegion);
    return true;
}

int CDorvaCoreRule::ReadBlockCode(IImageReaderView& view) {
    const size_t nCode = std::min(size_t(std::max(m_nCodeSize, 0)), m_pSection[1].size());
    const uint8_t* pBegin = m_pSection[1].data();
    const uint8_t* pEnd = pBegin + nCode;
    const uint8_t* p = pBegin;
    int nMessageTexts = 0;
    const auto stop = [&](RebuildStop reason, int nRecord) {
        m_outcome.stop = reason;
        m_outcome.nRecord = nRecord;
        m_outcome.nOffset = int(p - pBegin);
        return 0;
    };
    for (int nRecord = 0; p < pEnd; ++nRecord) {
        // A lone byte at the end cannot start a record: the code ends there.
        if (pEnd - p < 2 || (p[0] & p[1]) == 0xFF) break;
        const std::optional<int> type = TypeOfRecord(p[0], p[1]);
        if (!type) return stop(RebuildStop::UnknownRecord, nRecord);
        if (nRecord >= kMaxRecords) return stop(RebuildStop::TooManyBlocks, nRecord);
        std::unique_ptr<CBlockObj> pBlock = view.CreateBlockByType(*type);
        if (!pBlock) return stop(RebuildStop::ObjectNotMade, nRecord);
        CBlockObj& block = *pBlock;
        block.m_nNumber = kFirstBlockNumber + nRecord;
        SetHardwareCodeSize(block, *m_pDoc);
        // A truncated upload must not be read beyond its end.
        if (block.m_nRecordSize < 2) return stop(RebuildStop::RecordWithoutLayout, nRecord);
        if (pEnd - p < block.m_nRecordSize) return stop(RebuildStop::RecordBeyondCode, nRecord);
        RestoreBlockName(block, nRecord);
        AppendRebuilt(std::move(pBlock));
        if (*type == 825 || *type == 827) InsertObjectByNumber(block);  // the WiFi writers are sinks

        RecordReader in(*this, view, *m_pDoc, block, p + 2, p + block.m_nRecordSize, p[1]);
        ReadBlockRecord(in);
        if (*type == kMessageTextType) {
            auto* pText = dynamic_cast<CBlockMSGTEXT*>(&block);
            ++nMessageTexts;
            if (pText && !m_pDoc->IsNewerSeries()) {
                ReadOldMessageText(*pText, nMessageTexts);  // its fields show blocks alone
            } else if (pText && m_nMsgTextBytes > 0) {
                // A field may show an element read so far (an input's name, an
                // analog value): the elements are made first, for it to find.
                BuildElementObjects(view);
                ReadMessageTextCells(*pText, nMessageTexts);
            }
        }
        p += block.m_nRecordSize;
    }
    return 1;
}

void CDorvaCoreRule::RestoreBlockName(CBlockObj& block, int nIndex) {
    const ImageRegion* pA = FindImageRegion(u"A");
    const uint8_t* a = GetRegion(u"A");
    const uint8_t* b = GetRegion(u"B");
    if (!pA || !a || !b) return;
    const int nSlots = std::min<int>(pA->nSize / 2, FindImageRegion(u"B")->nSize / kNameBytes);
    // The indices of the named blocks stand in ascending order.
    int k = 0;
    for (; k < nSlots; ++k) {
        const int w = Word(a + 2 * k);
        if (w == 0xFFFF || w > nIndex) return;
        if (w == nIndex) break;
    }
    if (k == nSlots) return;
    const bool bNewer = m_pDoc && m_pDoc->IsNewerSeries();
    QString strName;
    for (int i = 0; i < kNameBytes; ++i) {
        const uint8_t by = b[kNameBytes * k + i];
        const char16_t ch = bNewer ? char16_t(by) : CharOfLcdCode(by);
        if (ch == 0) break;
        strName += QChar(ch);
    }
    while (strName.endsWith(QLatin1Char(' '))) strName.chop(1);
    block.m_strName = strName;
}

void CDorvaCoreRule::ResolveParameterReferences() {
    if (!m_pDoc) return;
    for (const auto& pObj : m_pDoc->m_listObjects) {
        CBlockObj& obj = *pObj;
        // Asked of every block of the diagram: the class records are walked,
        // much cheaper than a dynamic_cast through the families' interfaces.
        if (RuntimeCast<CBlockLogic>(&obj)) continue;
        const int nCategory = CDorvaDoc::ClassifyTypeCode(obj.m_nType);
        if (nCategory == TYPE_FUNCTION_BLOCK) {
            for (size_t k = 0; k < obj.m_bUseRef.size(); ++k)
                if (obj.m_bUseRef[k] != 0) obj.m_pRefBlock[k] = FindRebuilt(obj.m_nRefNumber[k]);
        } else if (auto* pLog = RuntimeCast<CBlockDataLog>(&obj)) {
            for (DataLogItem& item : pLog->m_arrItems)
                if (item.strName.startsWith(QLatin1Char('B'))) item.pBlock = FindRebuilt(item.nOperand);
        }
    }
}

int CDorvaCoreRule::ReadOldMessageText(CBlockMSGTEXT& block, int n) {
    const ImageRegion* pC = FindImageRegion(u"C");
    if (const uint8_t* p = GetRegion(u"C"); p && m_pDoc)
        ReadOlderMsgTextSlot(block, *m_pDoc, std::span<const uint8_t>(p, pC->nSize), n);
    return 1;
}

int CDorvaCoreRule::ReadMessageTextCells(CBlockMSGTEXT& block, int n) {
    if (!m_pDoc) return 1;
    const size_t nBytes = std::min(m_pMsgText.size(), size_t(std::max(m_nMsgTextBytes, 0)));
    ReadMsgTextRecord(block, *m_pDoc, std::span<const uint8_t>(m_pMsgText.data(), nBytes), n);
    return 1;
}

void CDorvaCoreRule::LinkMessageTextFields() {
    if (!m_pDoc) return;
    for (const auto& pObj : m_pDoc->m_listObjects)
        if (auto* pText = RuntimeCast<CBlockMSGTEXT>(pObj.get()); pText && pText->m_bSelected)
            ResolveMsgTextFields(*pText, *m_pDoc);
}

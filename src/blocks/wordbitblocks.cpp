#include "blocks/wordbitblocks.h"

#include <QPainter>
#include <cstdlib>
#include <vector>

#include "blocks/blockarithmetic.h"
#include "blocks/blockregistry.h"
#include "blocks/blocksupport.h"
#include "blocks/valuebox.h"
#include "model/dorvadoc.h"
#include "model/scanlinks.h"
#include "platform/crc16.h"
#include "platform/datetime.h"

using BlockArithmetic::ToWord;

namespace {

// Operand areas of the statistic and CRC blocks: first element number, number of elements, element class.
struct OperandArea {
    int nBase;
    int nSize;
    const char* pszClass;
};
constexpr OperandArea kAreas[3] = {
    {4288, 512, "CBlockAnalogFlag"},  // AM
    {4230, 32, "CBlockAnalogOut"},    // AQ
    {4000, 64, "CBlockAnalogIn"},     // AI
};

// The word values of the area's elements numbered nFirst .. nFirst + nCount - 1,
// in object-list order; places without an element stay 0.
std::vector<int16_t> CollectAreaWords(const ViewContext& view, const OperandArea& area, int64_t nFirst,
                                      int64_t nCount) {
    std::vector<int16_t> values(size_t(std::max<int64_t>(nCount, 0)), 0);
    if (!view.pDoc) return values;
    size_t nNext = 0;
    const int64_t nLast = nFirst + nCount - 1;
    auto collect = [&](const CBlockObj& obj) {
        if (obj.m_nNumber >= nFirst && obj.m_nNumber <= nLast)
            values[nNext++] = static_cast<int16_t>(ToWord(obj.m_nWordValue));
    };
    if (view.pLinks) {
        for (const CBlockObj* pObj : view.pLinks->OfClass(area.pszClass)) {
            if (nNext >= values.size()) break;
            collect(*pObj);
        }
        return values;
    }
    for (const auto& pObj : view.pDoc->m_listObjects) {
        if (nNext >= values.size()) break;
        if (pObj->IsKindOfClass(area.pszClass)) collect(*pObj);
    }
    return values;
}

// The count of a range that starts at nStart within an area of nSize
// elements: cut at the area's end, and never more than one area even for a
// start below it (a damaged record); 0 or less when nothing is left.
int64_t CountWithinArea(int64_t nStart, int64_t nCount, int64_t nSize) {
    if (nStart + nCount > nSize) nCount = nSize - nStart;
    return std::min(nCount, nSize);
}

uint16_t RotateLeft(uint16_t u, int n) {
    n &= 15;
    return n == 0 ? u : uint16_t(u << n | u >> (16 - n));
}

}  // namespace

CWordBitBlock::CWordBitBlock(int nType, const ViewContext* pView)
    : CBlockObj(nType, BlockSupport::InputCountOf(nType), pView) {
    BlockSupport::ApplyTypeConstants(*this);
    m_nSimState = -1;
    if ((nType >= 834 && nType <= 837) || nType == 846) m_nPar9 = 1;
    if (nType == 844 || nType == 856) m_nPar14 = 1;
    if (nType == 838) m_strExtra = QStringLiteral("0000");
}

bool CWordBitBlock::ReferenceValue(int k, double& dValue) const {
    if (!m_pRefBlock[k]) return false;
    dValue = 0.0;
    GetReferenceValue(m_pRefBlock[k], dValue);
    return true;
}

void CWordBitBlock::DetectChange(int nParam, int nWord1, int nWord2) {
    if (nParam == m_nWork1 && nWord1 == m_nWork2 && nWord2 == m_nWork3) {
        m_nSimState = 0;
        return;
    }
    m_nWork1 = nParam;
    m_nWork2 = nWord1;
    m_nWork3 = nWord2;
    m_nSimState = 1;
}

int CWordBitBlock::ShiftCount() const {
    double d = 0.0;
    if (!ReferenceValue(0, d)) return m_nPar9;
    if (d > 15) return 15;
    if (d < 1) return 0;
    return int(BlockArithmetic::Truncate(d));
}

int CWordBitBlock::Mode() const {
    double d = 0.0;
    if (!ReferenceValue(0, d)) return m_nPar9;
    return BlockArithmetic::LimitAndTruncate(d, 0, 2);
}

bool CWordBitBlock::SimulateTrigger(const ViewContext& view) {
    ReadInputs(view);
    if (m_bChanged[1]) {
        if (m_nValue[1] == 1) {
            m_strValueText.clear();
            m_nValue[kFirstOutputSlot] = 0;
        }
        m_bChanged[1] = 0;
    }
    if (m_bChanged[0]) {
        if (m_nValue[1] == 0 && m_nValue[0] == 1) {
            m_strValueText = FormatSimDateTime(view.stSimNow, false, 3);
            m_nValue[kFirstOutputSlot] = 1;
        }
        m_bChanged[0] = 0;
    }
    return true;
}

bool CWordBitBlock::SimulateArrayStatistic(const ViewContext& view) {
    const int nMode = Mode();
    int nCount = m_nPar14;
    double d = 0.0;
    if (ReferenceValue(1, d)) nCount = BlockArithmetic::LimitAndTruncate(d, 1, 32);
    // A range that holds no element slot (start at or beyond the area, no
    // count, an unknown area) answers 0 instead of dividing by its count.
    if (m_nPar8 < 0 || m_nPar8 > 2) {
        m_dCurrent = 0;
        return true;
    }
    const OperandArea& area = kAreas[m_nPar8];
    const int64_t nCut = CountWithinArea(m_nPar13, nCount, area.nSize);
    if (m_nPar13 >= area.nSize || nCut <= 0) {
        m_dCurrent = 0;
        return true;
    }
    nCount = int(nCut);
    const std::vector<int16_t> values = CollectAreaWords(view, area, int64_t(area.nBase) + m_nPar13, nCount);
    int nResult = values.front();
    switch (nMode) {
        case 0:
            for (int16_t v : values) nResult = std::max<int>(nResult, v);
            break;
        case 1:
            for (int16_t v : values) nResult = std::min<int>(nResult, v);
            break;
        case 2: {
            // The device adds in a 16-bit accumulator: the sum wraps.
            int16_t nSum = 0;
            for (int16_t v : values) nSum = static_cast<int16_t>(ToWord(nSum + v));
            nResult = nSum / nCount;
            break;
        }
        default:
            break;
    }
    m_dCurrent = ToWord(nResult);
    return true;
}

bool CWordBitBlock::SimulateRandom() {
    // One generator for the whole application, reseeded with its own next value.
    std::srand(unsigned(std::rand()));
    int nMax = m_nPar9;
    double d = 0.0;
    if (ReferenceValue(0, d)) nMax = BlockArithmetic::LimitAndTruncate(d, 1, 32767);
    // A stored maximum of 0 or less would divide by zero: it counts as 1.
    if (nMax <= 0) nMax = 1;
    m_dCurrent = (std::rand() & 0x7FFF) % nMax;
    return true;
}

bool CWordBitBlock::SimulateCrc(const ViewContext& view) {
    ReadInputs(view);
    if (m_nValue[0] == 0) {
        m_dCurrent = 0;
        return true;
    }
    const OperandArea& am = kAreas[0];
    // The CRC never covers more than the AM area, nor a negative count.
    const int64_t nCount = std::max<int64_t>(CountWithinArea(m_nPar13, m_nPar14, am.nSize), 0);
    const std::vector<int16_t> words = CollectAreaWords(view, am, int64_t(am.nBase) + m_nPar13, nCount);
    std::vector<uint8_t> bytes;
    bytes.reserve(words.size() * 2);
    for (int16_t w : words) {
        bytes.push_back(uint8_t(uint16_t(w) & 0xFF));
        bytes.push_back(uint8_t(uint16_t(w) >> 8));
    }
    m_dCurrent = CalcCrc16(bytes.data(), uint16_t(bytes.size()));
    return true;
}

bool CWordBitBlock::Simulate(const ViewContext& view) {
    const int w = GetWordInput(view, 0);
    double d = 0.0;
    switch (m_nType) {
        case 831:
            return SimulateTrigger(view);
        case 832:
        case 833: {
            const int nWord = m_nType == 833 ? int(uint16_t(w)) : w;
            if (nWord == m_nWork2) {
                m_nSimState = 0;
                return false;
            }
            m_nWork2 = nWord;
            m_nSimState = 1;
            if (m_nType == 832)
                m_dCurrent = BinToBcd(nWord > 9999 ? nWord % 10000 : nWord < 0 ? 0 : nWord);
            else
                m_dCurrent = BcdToBin(nWord);
            return true;
        }
        case 834:
        case 835:
        case 836:
        case 837: {
            const int n = ShiftCount();
            DetectChange(n, w, m_nWork3);
            const auto u = uint16_t(w);
            int nResult = 0;
            if (m_nType == 834)
                nResult = RotateLeft(u, n);
            else if (m_nType == 835)
                nResult = RotateLeft(u, 16 - (n & 15));
            else if (m_nType == 836)
                nResult = n >= 16 ? 0 : n <= 0 ? u : (u << n);
            else
                nResult = n >= 16 ? (w < 0 ? -1 : 0) : n <= 0 ? w : (w >> n);
            m_dCurrent = ToWord(nResult);
            return m_nSimState == 1;
        }
        case 838:
        case 839:
        case 840:
        case 841:
        case 842:
        case 843: {
            int m = m_nPar9;
            if (m_nType != 840 && ReferenceValue(0, d))
                m = BlockArithmetic::LimitAndTruncate(d, INT32_MIN, INT32_MAX);
            DetectChange(m_nType == 840 ? m_nWork1 : m, w, m_nWork3);
            int nResult = 0;
            switch (m_nType) {
                case 838:
                    nResult = w & m;
                    break;
                case 839:
                    nResult = w | m;
                    break;
                case 840:
                    nResult = ~w;
                    break;
                case 841:
                    nResult = ~(w & m);
                    break;
                case 842:
                    nResult = ~(w | m);
                    break;
                default:
                    nResult = w ^ m;
                    break;
            }
            m_dCurrent = ToWord(nResult);
            return m_nSimState == 1;
        }
        case 844:
            return SimulateArrayStatistic(view);
        case 845: {
            const int b = GetWordInput(view, 1);
            const int nMode = Mode();
            DetectChange(nMode, w, b);
            // An unknown stored mode answers the first input, as the array statistic does.
            const int nResult = nMode == 0   ? std::max(w, b)
                                : nMode == 1 ? std::min(w, b)
                                : nMode == 2 ? (w + b) / 2
                                             : w;
            m_dCurrent = ToWord(nResult);
            return m_nSimState == 1;
        }
        case 846:
            return SimulateRandom();
        case 856:
            return SimulateCrc(view);
        default:
            return true;
    }
}

void CWordBitBlock::SimulateAndDraw(const ViewContext& view, DeviceContext* pDc) {
    CBlockObj::SimulateAndDraw(view, pDc);
    if (view.pServices) view.pServices->RefreshLiveValues(*this);
}

void CWordBitBlock::DrawScanState(const ViewContext& view, DeviceContext& dc) {
    QColor colour(Qt::black);
    if (m_nType == 831) colour = OutputValue() == 1 ? QColor(255, 0, 0) : QColor(0, 0, 255);
    Draw(view, dc, 1, colour);
    DrawValueText(view, dc);
}

void CWordBitBlock::DrawValueText(const ViewContext& view, DeviceContext& dc) {
    if (view.nEditMode != MODE_SIMULATION) return;
    const int nValue = int(BlockArithmetic::Truncate(m_dCurrent));
    QString strText;
    int nHalfWidths = 3;
    switch (m_nType) {
        case 831:
            if (m_strValueText.isEmpty()) return;
            strText = m_strValueText;
            nHalfWidths = 6;
            break;
        case 832:
        case 856:
            strText = QString::asprintf("0x%04X", unsigned(nValue) & 0xFFFF);
            break;
        case 833:
            strText = QString::asprintf("%-4d", nValue);
            break;
        case 844:
        case 845:
            strText = QString::asprintf("%d", nValue);
            break;
        case 846:
            strText = QString::asprintf("%d", nValue);
            nHalfWidths = 5;
            break;
        default:
            strText = QString::asprintf("%-6d", nValue);
            break;
    }
    DrawValueBox(dc, *this, nHalfWidths, {strText});
}

#define TAMSO_IMPLEMENT_WORDBIT_CLASS(ClassName)                                   \
    IMPLEMENT_SERIAL(ClassName, &CBlockObj::classInfo(), 1, true)                  \
    ClassName::ClassName() { m_byCapability = BlockSupport::CapabilityOf(kType); } \
    ClassName::ClassName(int nType, const ViewContext* pView) : CWordBitBlock(nType, pView) {}

TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockTDT)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockBCD)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockBIN)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockROL)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockROR)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockSHL)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockSHR)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockANDM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockORM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockNOTM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockNANDM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockNORM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockXORM)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockARRMXIV)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockACMXIV)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockRAND)
TAMSO_IMPLEMENT_WORDBIT_CLASS(CBlockCRC16)

#undef TAMSO_IMPLEMENT_WORDBIT_CLASS

void RegisterWordBitBlocks() {
    RegisterBlockClass<CBlockTDT>({831});
    RegisterBlockClass<CBlockBCD>({832});
    RegisterBlockClass<CBlockBIN>({833});
    RegisterBlockClass<CBlockROL>({834});
    RegisterBlockClass<CBlockROR>({835});
    RegisterBlockClass<CBlockSHL>({836});
    RegisterBlockClass<CBlockSHR>({837});
    RegisterBlockClass<CBlockANDM>({838});
    RegisterBlockClass<CBlockORM>({839});
    RegisterBlockClass<CBlockNOTM>({840});
    RegisterBlockClass<CBlockNANDM>({841});
    RegisterBlockClass<CBlockNORM>({842});
    RegisterBlockClass<CBlockXORM>({843});
    RegisterBlockClass<CBlockARRMXIV>({844});
    RegisterBlockClass<CBlockACMXIV>({845});
    RegisterBlockClass<CBlockRAND>({846});
    RegisterBlockClass<CBlockCRC16>({856});
}

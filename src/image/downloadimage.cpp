#include "image/downloadimage.h"

#include <algorithm>
#include <vector>

#include "blocks/blockio.h"
#include "blocks/commblocks.h"
#include "blocks/msgtextblock.h"
#include "image/imagebytes.h"
#include "image/imagechecksum.h"
#include "image/imageregions.h"
#include "image/operandmaps.h"
#include "image/startuplogo.h"
#include "model/dorvadoc.h"
#include "platform/uitexts.h"

namespace {

constexpr int kLogoOffset = 2;
constexpr int kLogoFlagOffset = 0x3FE;
constexpr int kMsgWordsOffset = 0x3F2;
constexpr int kMsgSumOffset = 0x3F4;
constexpr int kChecksumOffset = 0x3F8;
constexpr int kMasterMode = 1;

// The objects of one compile list in ascending block number.
using ObjectList = std::vector<CBlockObj*>;

void SortByNumber(ObjectList& list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const CBlockObj* a, const CBlockObj* b) { return a->m_nNumber < b->m_nNumber; });
}

bool CompileList(CDorvaCoreRule& builder, CDorvaDoc& doc, const ObjectList& list) {
    for (CBlockObj* pObj : list)
        if (builder.CompileObject(*pObj, doc) <= 0) return false;
    return true;
}

// A function block of a class that has a record in the image; the plain
// block objects of types without a class (601, 811) are not compiled.
bool IsCompiledFunctionBlock(const CBlockObj& obj) {
    return CDorvaDoc::ClassifyTypeCode(obj.m_nType) == TYPE_FUNCTION_BLOCK &&
           obj.GetRuntimeClass() != &CBlockObj::classInfo();
}

void PutLogo(CDorvaCoreRule& builder, const CDorvaDoc& doc, const DownloadImageRequest& request) {
    uint8_t* pLC = builder.GetRegion(u"LC");
    if (request.pConvertedLogo) {
        const bool bInvert = doc.m_bInvertLogo != 0;
        for (int i = 0; i < kLogoBytes; ++i) {
            const uint8_t by = (*request.pConvertedLogo)[size_t(i)];
            pLC[kLogoOffset + i] = bInvert ? uint8_t(~by) : by;
        }
        pLC[kLogoFlagOffset] = 1;
    } else if (doc.m_bHasLogo && doc.m_pLogo && doc.m_strProperty[kLogoPathProperty].isEmpty()) {
        std::copy(doc.m_pLogo->begin(), doc.m_pLogo->end(), pLC + kLogoOffset);
        pLC[kLogoFlagOffset] = 1;
    }
}

QString FailureMessage(ImageFailure failure, const CDorvaDoc& doc) {
    switch (failure) {
        case ImageFailure::CodeAreaExceeded:
            return InsufficientResourcesMessage();
        case ImageFailure::TooManyNamedBlocks:
            return TooManyNamedBlocksMessage(doc.CountNamedBlocks());
        default:
            return InternalErrorMessage();
    }
}

}  // namespace

QString ModbusPortNotMasterMessage(int nBlockNumber) {
    return QString::asprintf("Error!, Modbus Block B%d's Port Setting Should be Master, Please Check!",
                             nBlockNumber - CDorvaCoreRule::kFirstBlockNumber);
}

QString InsufficientResourcesMessage() {
    return UiText(612, QStringLiteral("Insufficient Resources to create/paste the blocks."));
}

QString TooManyNamedBlocksMessage(int nNamedBlocks) {
    return UiText(30195,
                  QStringLiteral("Too many named blocks: %1 blocks have a name, the device holds at most "
                                 "%2. Please remove some block names!"))
        .arg(nNamedBlocks)
        .arg(CDorvaCoreRule::kMaxNamedBlocks);
}

QString InternalErrorMessage() {
    return UiText(604, QStringLiteral("Internal error,Please notify the engineer!"));
}

bool BuildProgramImage(CDorvaCoreRule& builder, CDorvaDoc& doc) {
    ObjectList blocks, outputs, flags, openConnectors, analogOutputs, analogFlags, inputs;
    // The element lists by class, in the order the classes are tested.
    const std::pair<const CRuntimeClass*, ObjectList*> elementLists[] = {
        {&CBlockOut::classInfo(), &outputs},
        {&CBlockFlag::classInfo(), &flags},
        {&CBlockOpenX::classInfo(), &openConnectors},
        {&CBlockAnalogOut::classInfo(), &analogOutputs},
        {&CBlockAnalogFlag::classInfo(), &analogFlags},
        {&CBlockIn::classInfo(), &inputs},
    };
    for (const auto& pObj : doc.m_listObjects) {
        CBlockObj* p = pObj.get();
        if (IsCompiledFunctionBlock(*p)) {
            blocks.push_back(p);
            continue;
        }
        for (const auto& [pClass, pList] : elementLists)
            if (p->IsKindOf(pClass)) {
                pList->push_back(p);
                break;
            }
    }
    for (ObjectList* pList :
         {&blocks, &outputs, &flags, &openConnectors, &analogOutputs, &analogFlags, &inputs})
        SortByNumber(*pList);
    analogOutputs.insert(analogOutputs.end(), analogFlags.begin(), analogFlags.end());

    BuildOperandMaps();
    bool bOk = CompileList(builder, doc, blocks) && CompileList(builder, doc, outputs) &&
               CompileList(builder, doc, flags);
    if (bOk) {
        bOk = CompileList(builder, doc, openConnectors) && CompileList(builder, doc, analogOutputs);
        builder.WriteHeaderRegions(doc);
        if (bOk) bOk = CompileList(builder, doc, inputs);
        builder.WriteSettingsRegions();
    }
    return bOk;
}

DownloadImage BuildDownloadImage(CDorvaDoc& doc, const DownloadImageRequest& request) {
    DownloadImage image;
    if (doc.IsLadder()) {  // the caller converts a ladder diagram first
        image.strError = InternalErrorMessage();
        return image;
    }
    std::array<int, 3> nCapabilityCount{};
    int nMsgTexts = 0;
    for (const auto& pObj : doc.m_listObjects) {
        if (const auto* pModbus = RuntimeCast<CBlockMR>(pObj.get())) {
            const int nPort = pModbus->m_nPort;
            if (nPort < 0 || nPort >= int(doc.m_ports.size()) ||
                doc.m_ports[size_t(nPort)].nMode != kMasterMode) {
                image.strError = ModbusPortNotMasterMessage(pModbus->m_nNumber);
                return image;
            }
            continue;
        }
        if (CDorvaDoc::ClassifyTypeCode(pObj->m_nType) == TYPE_FUNCTION_BLOCK) {
            nCapabilityCount[0] += (pObj->m_byCapability >> 2) & 1;
            nCapabilityCount[1] += (pObj->m_byCapability >> 1) & 1;
            nCapabilityCount[2] += pObj->m_byCapability & 1;
        }
        if (doc.IsNewerSeries() && pObj->IsKindOf(&CBlockMSGTEXT::classInfo())) ++nMsgTexts;
    }
    doc.FixupCodeSizes();
    // Refused before anything is built: records that cannot all fit into the
    // code area, more blocks than an operand can name, and more names than
    // the device holds.
    if (doc.GetCodeSize() > kMaxCodeBytes || doc.CountFunctionBlocks() > CDorvaCoreRule::kMaxFunctionBlocks) {
        image.strError = InsufficientResourcesMessage();
        return image;
    }
    if (const int nNamed = doc.CountNamedBlocks(); nNamed > CDorvaCoreRule::kMaxNamedBlocks) {
        image.strError = TooManyNamedBlocksMessage(nNamed);
        return image;
    }

    auto pBuilder = std::make_unique<CDorvaCoreRule>();
    CDorvaCoreRule& builder = *pBuilder;
    builder.m_pDoc = &doc;
    builder.m_nCapabilityCount = nCapabilityCount;
    builder.m_timeStamp = request.timeStamp;
    builder.AllocBuffers(CDorvaCoreRule::ALLOC_DOWNLOAD, nMsgTexts);
    PutLogo(builder, doc, request);
    if (!BuildProgramImage(builder, doc)) {
        image.strError = FailureMessage(builder.m_failure, doc);
        return image;
    }

    std::vector<uint8_t>& settings = builder.m_pSection[0];
    const std::vector<uint8_t>& code = builder.m_pSection[1];
    PutLong(settings.data() + kChecksumOffset, ImageChecksum(settings, code));
    if (doc.IsNewerSeries()) {
        const int nMsgBytes = int(builder.m_pMsgText.size());
        PutWord(settings.data() + kMsgWordsOffset, nMsgBytes / 2);
        PutLong(settings.data() + kMsgSumOffset, SumOfLongWords(builder.m_pMsgText));
        MakeWireCopy(builder.m_pMsgText, builder.m_pMsgTextWire);
    }
    MakeWireCopy(settings, builder.m_pWire[0]);
    MakeWireCopy(code, builder.m_pWire[1]);
    image.pBuilder = std::move(pBuilder);
    return image;
}

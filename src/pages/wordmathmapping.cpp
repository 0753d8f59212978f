#include "pages/wordmathmapping.h"

#include "model/dorvadoc.h"
#include "pages/blocksheet.h"
#include "pages/maskdata.h"
#include "pages/matherrdata.h"
#include "pages/maxmindata.h"
#include "pages/memdata.h"
#include "pages/quaddata.h"

namespace {

template <class Page>
Page* PageOf(IBlockSheet& sheet) {
    return dynamic_cast<Page*>(sheet.TypePage());
}

// Reference 1 of the block into the page's only slot, and back; these
// families keep no parameter index word.
void FillFirstReference(const CBlockObj& block, const CDorvaDoc& doc, CParamPageData& page) {
    FillReference(block, 1, doc, false, 0, page.m_refs[0]);
}
void WriteFirstReference(CBlockObj& block, const CParamPageData& page) {
    int nUnused = 0;
    WriteReference(block, 1, page.m_refs[0], nUnused);
}

}  // namespace

// ---- Quadratic equation

void CQuadMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc&, bool) const {
    auto* pPage = PageOf<CQuadData>(sheet);
    if (!pPage) return;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_strName = block.m_strName;
    pPage->m_nDirection = block.m_nPar10;
    pPage->m_nA = block.m_nPar9;
    pPage->m_nB = block.m_nPar14;
    pPage->m_nC = block.m_nPar19;
    pPage->m_dAmplification = block.m_dExtra;
    pPage->m_nBlockNumber = block.m_nNumber;
}

void CQuadMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CQuadData>(sheet);
    if (!pPage) return;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_strName = pPage->m_strName;
    block.m_nPar10 = pPage->m_nDirection;
    block.m_nPar9 = pPage->m_nA;
    block.m_nPar14 = pPage->m_nB;
    block.m_nPar19 = pPage->m_nC;
    block.m_dExtra = pPage->m_dAmplification;
}

// ---- Max/min page family

void CMaxMinMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = PageOf<CMaxMinData>(sheet);
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nValue = block.m_nPar9;
    if (block.m_nType != CMaxMinData::kRand) {
        pPage->m_nReset = block.m_nPar17;
        pPage->m_nRetentivity = block.m_nPar0;
    }
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillFirstReference(block, doc, *pPage);
}

void CMaxMinMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CMaxMinData>(sheet);
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar9 = pPage->m_nValue;
    if (block.m_nType != CMaxMinData::kRand) {
        block.m_nPar17 = pPage->m_nReset;
        block.m_nPar0 = pPage->m_nRetentivity;
    }
    block.m_nPar1 = pPage->m_nProtection;
    WriteFirstReference(block, *pPage);
}

// ---- Masks

void CMaskMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = PageOf<CMaskData>(sheet);
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_strMask = CMaskData::MaskText(block.m_nPar9);
    pPage->m_nMask = block.m_nPar9;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillFirstReference(block, doc, *pPage);
}

void CMaskMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CMaskData>(sheet);
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar9 = pPage->m_nMask;
    block.m_nPar1 = pPage->m_nProtection;
    WriteFirstReference(block, *pPage);
}

// ---- Math error detection

void CMathErrMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = PageOf<CMathErrData>(sheet);
    if (!pPage) return;
    pPage->m_nAutoReset = block.m_nPar17;
    pPage->m_nProtection = block.m_nPar1;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_nListIndex = block.m_nPar9;
    pPage->m_strName = block.m_strName;
    pPage->m_nErrorKind = block.m_nPar8;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillFirstReference(block, doc, *pPage);
}

void CMathErrMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CMathErrData>(sheet);
    if (!pPage) return;
    block.m_nPar17 = pPage->m_nAutoReset;
    block.m_nPar1 = pPage->m_nProtection;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_nPar9 = pPage->m_nListIndex;
    block.m_strName = pPage->m_strName;
    block.m_nPar8 = pPage->m_nErrorKind;
    WriteFirstReference(block, *pPage);
}

// ---- Memory block

void CMemMapping::Fill(const CBlockObj& block, IBlockSheet& sheet, const CDorvaDoc& doc, bool) const {
    auto* pPage = PageOf<CMEMData>(sheet);
    if (!pPage) return;
    pPage->m_strName = block.m_strName;
    pPage->m_nRetentivity = block.m_nPar0;
    pPage->m_nBlockIndex = block.m_nPar9;
    pPage->m_nValueIndex = block.m_nPar8;
    pPage->m_nBlockNumber = block.m_nNumber;
    FillFirstReference(block, doc, *pPage);
}

void CMemMapping::WriteBack(CBlockObj& block, IBlockSheet& sheet, IBlockPropertiesHost&) const {
    auto* pPage = PageOf<CMEMData>(sheet);
    if (!pPage) return;
    block.m_strName = pPage->m_strName;
    block.m_nPar0 = pPage->m_nRetentivity;
    block.m_nPar9 = pPage->m_nBlockIndex;
    block.m_nPar8 = pPage->m_nValueIndex;
    WriteFirstReference(block, *pPage);
}

// Documents for the image builder tests, built through the model's own
// functions: blocks come from the block library's factory and are numbered
// and appended by CDorvaDoc::AddObject, wires are source numbers in the pin
// slots (and lines into connectors).
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "image/dorvacorerule.h"
#include "image/downloadimage.h"
#include "image/imageregions.h"
#include "image/operandmaps.h"
#include "model/blockfactory.h"
#include "model/connectlineobj.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"

class ImageFixture : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterBlockLibrary(); }

    ImageFixture() {
        view.pDoc = &doc;
        SetHardware(0x5188);
    }

    void SetHardware(uint16_t wCode) { doc.m_hardware.wHardwareType = wCode; }

    // A block of the type, numbered and appended by the document.
    template <class T = CBlockObj>
    T& Add(int nType) {
        CBlockObj* pObj = doc.AddObject(CreateBlockByType(nType, &view));
        EXPECT_NE(pObj, nullptr) << nType;
        T* pTyped = dynamic_cast<T*>(pObj);
        EXPECT_NE(pTyped, nullptr) << nType;
        return *pTyped;
    }

    static void Wire(CBlockObj& dst, int nSlot, const CBlockObj& src, bool bInvert = false) {
        dst.m_nSource[size_t(nSlot)] = src.m_nNumber;
        dst.m_bInvert[size_t(nSlot)] = bInvert ? 1 : 0;
    }

    // A line from src (output slot 10) to dst's pin, as a drawn wire.
    CConnectLineObj* AddLine(CBlockObj& src, CBlockObj& dst, int nDstPin) {
        auto pLine = std::make_unique<CConnectLineObj>();
        pLine->m_pSrc = &src;
        pLine->m_pDst = &dst;
        pLine->m_nSrcNumber = src.m_nNumber;
        pLine->m_nDstNumber = dst.m_nNumber;
        pLine->m_nSrcPin = kFirstOutputSlot;
        pLine->m_nDstPin = nDstPin;
        pLine->m_pDoc = &doc;
        return doc.AddLine(std::move(pLine));
    }

    // A builder allocated for a download of the document, maps built.
    std::unique_ptr<CDorvaCoreRule> Builder(int nMsgTexts = 0) {
        auto pBuilder = std::make_unique<CDorvaCoreRule>();
        pBuilder->m_pDoc = &doc;
        pBuilder->AllocBuffers(CDorvaCoreRule::ALLOC_DOWNLOAD, nMsgTexts);
        BuildOperandMaps();
        return pBuilder;
    }

    // The bytes of section J from the record offset.
    static QByteArray CodeBytes(const CDorvaCoreRule& builder, int nOffset, int nCount) {
        return QByteArray(reinterpret_cast<const char*>(builder.m_pSection[1].data()) + nOffset, nCount);
    }

    // The bytes of a region of section 0.
    static QByteArray RegionBytes(CDorvaCoreRule& builder, const char16_t* pszName, int nOffset, int nCount) {
        return QByteArray(reinterpret_cast<const char*>(builder.GetRegion(pszName)) + nOffset, nCount);
    }

    static QByteArray Hex(const char* pszHex) { return QByteArray::fromHex(pszHex); }

    CDorvaDoc doc;
    ViewContext view;
};

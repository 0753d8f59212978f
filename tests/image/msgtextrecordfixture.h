// Documents and message-text blocks for the message-text record tests, built
// through the model's own functions; warnings are collected so that a test
// can see the log line of a field that was left out or dropped.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

#include "blocks/blockregistration.h"
#include "blocks/msgtextblock.h"
#include "image/msgtextrecord.h"
#include "model/paramtables.h"
#include "model/widget.h"
#include "model/blockfactory.h"
#include "model/dorvadoc.h"
#include "model/nametables.h"
#include "model/viewcontext.h"

// A field placed on a line of a set as the editor places it: the cells under
// it on its first line are emptied.
inline CWidget& PlaceMessageTextField(CBlockMSGTEXT& text, int nSet, int nLine, int nColumn, int nWidth,
                                      int nKind, CBlockObj* pBlock, int nParamIndex) {
    auto pField = std::make_unique<CWidget>(20 * (nColumn - 1), 37 * (nLine - 1), 20 * nWidth, 37, 0);
    pField->m_nLine = nLine;
    pField->m_nColumn = nColumn;
    pField->m_nWidth = nWidth;
    pField->m_nKind = nKind;
    pField->m_pBlock = pBlock;
    pField->m_nNumber = pBlock ? pBlock->m_nNumber : -1;
    pField->m_nParamIndex = nParamIndex;
    CWidget& field = *pField;
    text.AddField(nSet * 4 + nLine - 1, std::move(pField));
    auto& cells = nSet == 0 ? text.m_strCells1 : text.m_strCells2;
    for (int c = nColumn; c < nColumn + nWidth && c < CBlockMSGTEXT::kGridColumns; ++c)
        cells[size_t(CBlockMSGTEXT::CellIndex(nLine, c))].clear();
    return field;
}

class MsgTextRecordFixture : public testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterBlockLibrary();
        BuildParameterNameTable();
    }

    MsgTextRecordFixture() {
        view.pDoc = &doc;
        doc.m_hardware.wHardwareType = 0x5188;
        s_pLog = &log;
        m_previousHandler = qInstallMessageHandler(&MsgTextRecordFixture::CollectMessage);
    }

    ~MsgTextRecordFixture() override {
        qInstallMessageHandler(m_previousHandler);
        s_pLog = nullptr;
    }

    // A block of the type with the given number, appended to the document.
    template <class T = CBlockObj>
    T& Add(int nType, int nNumber) {
        CBlockObj* pObj = doc.AddObject(CreateBlockByType(nType, &view));
        EXPECT_NE(pObj, nullptr) << nType;
        pObj->m_nNumber = nNumber;
        T* pTyped = dynamic_cast<T*>(pObj);
        EXPECT_NE(pTyped, nullptr) << nType;
        return *pTyped;
    }

    static CWidget& Place(CBlockMSGTEXT& text, int nSet, int nLine, int nColumn, int nWidth, int nKind,
                          CBlockObj* pBlock, int nParamIndex) {
        return PlaceMessageTextField(text, nSet, nLine, nColumn, nWidth, nKind, pBlock, nParamIndex);
    }

    static QString& Cell(CBlockMSGTEXT& text, int nSet, int nLine, int nColumn) {
        auto& cells = nSet == 0 ? text.m_strCells1 : text.m_strCells2;
        return cells[size_t(CBlockMSGTEXT::CellIndex(nLine, nColumn))];
    }

    // Characters from a column on, one per cell.
    static void Text(CBlockMSGTEXT& text, int nSet, int nLine, int nColumn, const QString& str) {
        for (int i = 0; i < str.size(); ++i) Cell(text, nSet, nLine, nColumn + i) = str.mid(i, 1);
    }

    static QByteArray Bytes(std::span<const uint8_t> bytes, int nOffset, int nCount) {
        return QByteArray(reinterpret_cast<const char*>(bytes.data()) + nOffset, nCount);
    }
    static QByteArray Hex(const char* pszHex) { return QByteArray::fromHex(pszHex); }

    bool Logged(const char* pszText) const {
        for (const QString& str : log)
            if (str.contains(QLatin1String(pszText))) return true;
        return false;
    }

    CDorvaDoc doc;
    ViewContext view;
    QStringList log;

private:
    static inline QStringList* s_pLog = nullptr;
    QtMessageHandler m_previousHandler = nullptr;

    static void CollectMessage(QtMsgType, const QMessageLogContext&, const QString& str) {
        if (s_pLog) s_pLog->append(str);
    }
};

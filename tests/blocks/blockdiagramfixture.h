#pragma once

// A small simulated diagram for the analog, word and mathematical block
// tests: blocks are placed with chosen numbers, sources deliver words through
// m_dCurrent (as any block without a word class does) or bits through their
// first output.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "platform/archive.h"
#include "platform/dc.h"

class BlockDiagramFixture : public testing::Test {
protected:
    BlockDiagramFixture() {
        view.pDoc = &doc;
        view.nEditMode = MODE_SIMULATION;
    }

    template <class T>
    T& Add(std::unique_ptr<T> pBlock, int nNumber) {
        pBlock->m_nNumber = nNumber;
        T& block = *pBlock;
        doc.m_listObjects.push_back(std::move(pBlock));
        return block;
    }

    // A block of class T with its type-code constructor, numbered 9000 and up.
    template <class T>
    T& Block(int nType) {
        return Add(std::make_unique<T>(nType, &view), m_nNextBlock++);
    }

    // A source whose word (GetWordInput) is the truncated value.
    CBlockObj& WordSource(double dValue) {
        auto pSource = std::make_unique<CBlockObj>(601, 4);
        pSource->m_dCurrent = dValue;
        return Add(std::move(pSource), m_nNextSource++);
    }

    // A source whose first output is the bit.
    CBlockObj& BitSource(int nValue) {
        auto pSource = std::make_unique<CBlockObj>(601, 4);
        pSource->m_nValue[kFirstOutputSlot] = nValue;
        return Add(std::move(pSource), m_nNextSource++);
    }

    static void Wire(CBlockObj& block, int nSlot, const CBlockObj& source) {
        block.m_nSource[nSlot] = source.m_nNumber;
    }

    // Stores the object into an archive and loads it back as a new object.
    static std::unique_ptr<CObject> RoundTrip(const CObject& obj) {
        CArchive out;
        out.WriteObject(&obj);
        CArchive in(out.Buffer());
        CArchive::ObjectRef ref = in.ReadObjectRef();
        EXPECT_EQ(in.Remaining(), 0);
        return std::move(ref.owned);
    }

    // Runs the block's simulate-and-draw on an image and returns the image;
    // text needs a GUI application, which this makes once.
    QImage Paint(CBlockObj& block) {
        static int argc = 1;
        static char arg0[] = "blocks_test";
        static char* argv[] = {arg0, nullptr};
        static QGuiApplication* pApp =
            QGuiApplication::instance() ? nullptr : new QGuiApplication(argc, argv);
        (void)pApp;
        QImage image(160, 160, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            block.SimulateAndDraw(view, &dc);
        }
        return image;
    }

    // The geometry of the value-box checks: at (20, 20), 20 wide, 36 high.
    static CBlockObj& Placed(CBlockObj& block) {
        block.m_ptPos = QPoint(20, 20);
        block.m_nWidth = 20;
        block.m_nHeight = 36;
        return block;
    }

    // Paints a placed block and checks its value box: the text at the box's
    // top left, 2 below the block, and the box nBoxWidth pixels wide.
    void ExpectValueBox(CBlockObj& block, const char* pszText, int nBoxWidth) {
        DeviceContext::TextLog log;
        const QImage image = Paint(Placed(block));
        const DeviceContext::TextLog::Entry* pEntry = log.Find(QString::fromLatin1(pszText));
        ASSERT_TRUE(pEntry) << pszText;
        EXPECT_EQ(QPoint(pEntry->x, pEntry->y), QPoint(20, 20 + 36 + 2));
        EXPECT_EQ(image.pixelColor(20 + nBoxWidth - 1, 20 + 36 + 13), QColor(255, 255, 204));
        EXPECT_EQ(image.pixelColor(20 + nBoxWidth, 20 + 36 + 13), QColor(Qt::white));
    }

    CDorvaDoc doc;
    ViewContext view;

private:
    int m_nNextBlock = 9000;
    int m_nNextSource = 200;
};

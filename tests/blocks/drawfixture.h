#pragma once

// Drawing of real block classes into images: a document with the whole block
// library registered, blocks made by type code and placed as the view places
// them, and painting into a white QImage.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <memory>

#include "blocks/blockregistration.h"
#include "model/blockfactory.h"
#include "model/blockobj.h"
#include "model/dorvadoc.h"
#include "model/viewcontext.h"
#include "platform/dc.h"

class DrawFixture : public testing::Test {
protected:
    DrawFixture() {
        static int argc = 1;
        static char arg0[] = "draw_test";
        static char* argv[] = {arg0, nullptr};
        if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
        RegisterBlockLibrary();
        view.pDoc = &doc;
    }

    // A block of the type, sized and placed at (x, y), numbered by the document.
    CBlockObj& Place(int nType, int x, int y) {
        std::unique_ptr<CBlockObj> pBlock = CreateBlockByType(nType, &view);
        pBlock->m_ptPos = QPoint(x, y);
        pBlock->m_ptOrigPos = pBlock->m_ptPos;
        return *doc.AddObject(std::move(pBlock));
    }

    static QImage Blank(int w = 200, int h = 160) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }

    QImage DrawOne(CBlockObj& block, QColor colour = Qt::black, int w = 200, int h = 160) {
        QImage image = Blank(w, h);
        QPainter painter(&image);
        {
            DeviceContext dc(painter);
            block.Draw(view, dc, 1, colour);
        }
        return image;
    }

    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y); }

    CDorvaDoc doc;
    ViewContext view;
};

inline const QColor kBlack(0, 0, 0);
inline const QColor kRed(255, 0, 0);
inline const QColor kBlue(0, 0, 255);
inline const QColor kWhite(255, 255, 255);
inline const QColor kBodyFill(255, 222, 140);
inline const QColor kValueBoxFill(255, 255, 204);

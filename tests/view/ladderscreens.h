#pragma once

// Ladders converted on the screens users have: the page grid of a converted
// diagram follows the screen's size.
#include <gtest/gtest.h>

#include "connecttestsupport.h"
#include "image/downloadimage.h"
#include "model/pagelimit.h"
#include "view/ladconverter.h"

struct Screen {
    const char* pszName;
    QSize page;
};
constexpr Screen kScreens[] = {{"800 x 600", QSize(800, 600)}, {"1366 x 768", QSize(1366, 768)}};

// A new diagram made on the screen: its pages and drawing area are the screen's.
inline void MadeOnScreen(CDorvaDoc& doc, QSize screen) {
    doc.m_sizePage = screen;
    doc.m_rcExtent = {0, 0, screen.width(), screen.height()};
}

// What became of one conversion and the program image of its diagram.
struct Outcome {
    bool bConverted = false;
    QString strError;  // the conversion's refusal, else the image's
    bool bCompiled = false;
};

inline Outcome ConvertAndCompile(const CDorvaDoc& ladder, QSize screen) {
    ConnectFixture fbd;
    MadeOnScreen(fbd.doc, screen);
    Outcome outcome;
    outcome.bConverted = ConvertLadToFbd(fbd.ops, ladder, &outcome.strError);
    if (!outcome.bConverted) return outcome;
    EXPECT_TRUE(IsAcceptedPageGrid(QSize(fbd.doc.m_nPageLayout[0], fbd.doc.m_nPageLayout[1])));
    const DownloadImage image = BuildDownloadImage(fbd.doc);
    outcome.bCompiled = image.IsBuilt();
    outcome.strError = image.strError;
    return outcome;
}

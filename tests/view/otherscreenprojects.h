#pragma once

#include <QPoint>

#include "model/diagramrect.h"
#include "model/dorvadoc.h"

// Projects as made where the pages had another size than the 1000 x 800 that
// the view tests give their documents: two pages across of 1200 x 900, whose
// block lies beyond the second page here, and one page of 800 x 600, whose
// drawing area is smaller than one page here.
struct OtherScreenProject {
    const char* what;
    int nAcross;
    DiagramRect rcMade;
    QPoint ptBlock;  // where its block lies

    // The document takes the project's pages and drawing area (its block is the test's to place).
    void GiveTo(CDorvaDoc& doc) const {
        doc.m_nPageLayout[0] = nAcross;
        doc.m_nPageLayout[1] = 1;
        doc.m_rcExtent = rcMade;
    }
};

inline const OtherScreenProject kMadeOnLargerScreen{
    "two pages of 1200 x 900", 2, {0, 0, 2400, 900}, {2300, 100}};
inline const OtherScreenProject kMadeOnSmallerScreen{
    "one page of 800 x 600", 1, {0, 0, 800, 600}, {700, 100}};

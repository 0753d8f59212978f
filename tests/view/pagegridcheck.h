#pragma once

// The page grid as the tests tell it, and Page Layout's OK with the counts
// a diagram has.

#include <QSize>
#include <algorithm>
#include <string>
#include <vector>

#include "app/scripteduiservices.h"
#include "model/dorvadoc.h"
#include "view/pagelayoutdata.h"

inline QSize Pages(const CDorvaDoc& doc) { return QSize(doc.m_nPageLayout[0], doc.m_nPageLayout[1]); }

// Pages across x down, told.
inline std::string Grid(QSize pages) {
    return std::to_string(pages.width()) + " x " + std::to_string(pages.height());
}

// Pages across x down that the laid-out objects need at the page size.
inline int PagesNeeded(const CDorvaDoc& doc, QSize page) {
    int nRight = 0, nBottom = 0;
    for (const auto& p : doc.m_listObjects) {
        nRight = std::max(nRight, p->m_ptPos.x() + p->m_nWidth + CDorvaDoc::kOutputPinReach);
        nBottom = std::max(nBottom, p->m_ptPos.y() + p->m_nHeight);
    }
    return (nRight / page.width() + 1) * (nBottom / page.height() + 1);
}

// OK in Page Layout with the counts as they are: the messages it shows, and
// whether it closed with OK.
inline std::vector<std::string> PageLayoutUnchanged(const CDorvaDoc& doc, bool* pbAccepted) {
    ScriptedUiServices ui;
    CPageLayoutData data;
    data.m_nPagesAcross = doc.m_nPageLayout[0];
    data.m_nPagesDown = doc.m_nPageLayout[1];
    bool bCancel = false;
    *pbAccepted = data.OnOK(doc, ui, &bCancel);
    return ui.TakeTexts();
}

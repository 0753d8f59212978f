#include "messagetext/displaypages.h"

#include "blocks/msgtextblock.h"
#include "model/dorvadoc.h"

namespace DisplayPages {

namespace {

const CBlockMSGTEXT* TextOf(const CDorvaDoc& doc, int nBlockNumber) {
    return dynamic_cast<const CBlockMSGTEXT*>(doc.FindObjectByNumber(nBlockNumber));
}

int PriorityOf(const CBlockMSGTEXT& text) { return text.m_nPar16; }

// A text counts while its output is on or its acknowledgement is pending.
bool IsActive(const CBlockMSGTEXT& text) { return text.OutputValue() == 1 || text.m_bAckPending != 0; }

}  // namespace

// The titles "0" to "30" are the priorities' decimal numbers; any other
// priority is written the same way.
QString Title(int nPriority) { return QString::number(nPriority); }

void InsertByPriority(std::vector<CBlockMSGTEXT*>& texts, CBlockMSGTEXT* pText) {
    for (auto it = texts.begin(); it != texts.end(); ++it)
        if (PriorityOf(**it) > PriorityOf(*pText)) {
            texts.insert(it, pText);
            return;
        }
    texts.push_back(pText);
}

std::vector<CBlockMSGTEXT*> SortedTexts(const CDorvaDoc& doc) {
    std::vector<CBlockMSGTEXT*> texts;
    for (const auto& pObj : doc.m_listObjects)
        if (auto* pText = dynamic_cast<CBlockMSGTEXT*>(pObj.get())) InsertByPriority(texts, pText);
    return texts;
}

int FirstShownPage(const CDorvaDoc& doc, const std::vector<int>& pages) {
    int nShown = 0;
    for (size_t i = 0; i < pages.size(); ++i)
        if (const CBlockMSGTEXT* pText = TextOf(doc, pages[i]); pText && pText->m_nValue[0] == 1)
            nShown = int(i);
    return nShown;
}

int PageAfterChange(const CDorvaDoc& doc, const std::vector<int>& pages, int nActive, int nMode,
                    int nBlockNumber) {
    // The top page: the active text of greatest priority, later pages winning ties.
    int nTopPriority = 0;
    int nTopPage = 0;
    for (size_t i = 0; i < pages.size(); ++i) {
        const CBlockMSGTEXT* pText = TextOf(doc, pages[i]);
        if (pText && IsActive(*pText) && PriorityOf(*pText) >= nTopPriority) {
            nTopPriority = PriorityOf(*pText);
            nTopPage = int(i);
        }
    }
    const CBlockMSGTEXT* pChanged = TextOf(doc, nBlockNumber);
    if (!pChanged) return nActive;
    if (nMode == 1) return PriorityOf(*pChanged) == nTopPriority ? nTopPage : nActive;
    if (nMode == 2) {
        const bool bShownPage =
            nActive >= 0 && size_t(nActive) < pages.size() && pages[size_t(nActive)] == nBlockNumber;
        return !pChanged->m_bAckPending && bShownPage ? nTopPage : nActive;
    }
    return nActive;
}

}  // namespace DisplayPages

#include "view/pastedpairnumbers.h"

#include <algorithm>

#include "model/blockmale.h"
#include "model/dorvadoc.h"
#include "model/pairsource.h"

namespace {

bool IsMale(const CBlockObj& block) { return block.IsMaleConnector(); }
using PairSource::IsFemale;

}  // namespace

std::vector<int> PastedConnectorNumbers(const CDorvaDoc& doc,
                                        const std::vector<std::unique_ptr<CBlockObj>>& blocks) {
    std::vector<int> numbers(blocks.size(), -1);
    const ElementNumbers males = doc.ElementNumbersInUse(kTypeConnectorMale);
    const ElementNumbers females = doc.ElementNumbersInUse(kTypeConnectorFemale);
    // A pair number is taken when either half's number is.
    std::vector<bool> taken(std::min(males.Count(), females.Count()));
    for (size_t i = 0; i < taken.size(); ++i) taken[i] = males.IsUsed(i) || females.IsUsed(i);
    size_t nNext = 0;
    for (size_t k = 0; k < blocks.size(); ++k) {
        const CBlockObj& connector = *blocks[k];
        const bool bMale = IsMale(connector);
        if ((!bMale && !IsFemale(connector)) || numbers[k] >= 0) continue;
        while (nNext < taken.size() && taken[nNext]) ++nNext;
        if (nNext == taken.size()) break;
        const int nPartner =
            connector.m_nNumber + (bMale ? kConnectorPartnerOffset : -kConnectorPartnerOffset);
        numbers[k] = (bMale ? males.Base() : females.Base()) + int(nNext);
        for (size_t j = k + 1; j < blocks.size(); ++j) {
            const CBlockObj& other = *blocks[j];
            if (numbers[j] < 0 && other.m_nNumber == nPartner && (bMale ? IsFemale(other) : IsMale(other))) {
                numbers[j] = (bMale ? females.Base() : males.Base()) + int(nNext);
                break;
            }
        }
        taken[nNext] = true;
    }
    return numbers;
}

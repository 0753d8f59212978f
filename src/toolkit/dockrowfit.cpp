#include "toolkit/dockrowfit.h"

std::vector<int> FitRowsToLength(const std::vector<int>& minLengths, int nLength, int nSeparator) {
    std::vector<int> rows;
    rows.reserve(minLengths.size());
    int nRow = 0;
    int nUsed = -1;  // length taken in the present row; -1 while it is empty
    for (const int nMin : minLengths) {
        if (nUsed >= 0 && nUsed + nSeparator + nMin > nLength) {
            ++nRow;
            nUsed = -1;
        }
        nUsed = nUsed < 0 ? nMin : nUsed + nSeparator + nMin;
        rows.push_back(nRow);
    }
    return rows;
}

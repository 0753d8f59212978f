#include "comm/transferprogress.h"

#include <algorithm>

namespace {
// The waiting phase shows its time as a share of 30 s.
constexpr int kWaitSpanMs = 30000;

// A progress bar keeps its position within its range.
int ClampToBar(int nValue) { return std::clamp(nValue, 0, 100); }

QString Percent(const char* pszPrefix, int nValue) {
    return QString::fromLatin1(pszPrefix) + QString::number(nValue) + QLatin1Char('%');
}
}  // namespace

void TransferProgressView::Init() { strPercent = Percent("Writing Program - ", nBar); }

void TransferProgressView::Apply(int nValue, int nPhase, const std::function<QString(int)>& loadString) {
    switch (nPhase) {
        case PHASE_WAITING:
            strStatus = loadString(progresstext::Waiting) + QStringLiteral("%1 S").arg(nValue / 1000);
            nBar = ClampToBar(static_cast<int>(static_cast<long long>(nValue) * 100 / kWaitSpanMs));
            break;
        case PHASE_START:
            strStatus = loadString(progresstext::Start);
            break;
        case PHASE_PERCENT:
            nBar = ClampToBar(nValue);
            strCaption = loadString(progresstext::Download);
            strPercent = Percent("It's writing or Factory Resetting - ", nValue);
            break;
        case PHASE_COMMUNICATION:
            strStatus = loadString(progresstext::Communication);
            nBar = ClampToBar(nValue);
            strCaption = Percent("Communication - ", nValue);
            break;
        case PHASE_UPLOAD:
            nBar = ClampToBar(nValue);
            strCaption = loadString(progresstext::Upload);
            strPercent = Percent("UpLoading Program - ", nValue);
            break;
        case PHASE_DOWNLOAD:
            nBar = ClampToBar(nValue);
            strCaption = loadString(progresstext::Download);
            strPercent = Percent("DownLoading Program - ", nValue);
            break;
        case PHASE_READ_DISPLAY:
            strStatus = loadString(progresstext::ReadDisplay);
            nBar = ClampToBar(nValue);
            strCaption = Percent("Reading LCD Program - ", nValue);
            break;
        case PHASE_WRITE_DISPLAY:
            strStatus = loadString(progresstext::WriteDisplay);
            nBar = ClampToBar(nValue);
            strCaption = Percent("Writing LCD Program - ", nValue);
            break;
        case PHASE_FAILURE:
            strStatus = loadString(progresstext::Failure);
            break;
        default:
            break;
    }
}

#include "image/imagerebuildoutcome.h"

#include "model/dorvadoc.h"
#include "platform/uitexts.h"

QString ImageRebuildOutcome::Describe(const CDorvaDoc& doc) const {
    QString strReason;
    switch (stop) {
        case RebuildStop::None:
            break;
        case RebuildStop::UnknownRecord:
            strReason = UiText(30160, QStringLiteral("its operation code names no block"));
            break;
        case RebuildStop::RecordBeyondCode:
            strReason = UiText(30161, QStringLiteral("it runs past the end of the block code"));
            break;
        case RebuildStop::RecordWithoutLayout:
            strReason = UiText(30162, QStringLiteral("the device program holds no record of its block"));
            break;
        case RebuildStop::TooManyBlocks:
            strReason = UiText(30163, QStringLiteral("there are more records than block numbers"));
            break;
        case RebuildStop::ObjectNotMade:
            strReason = UiText(30164, QStringLiteral("its block could not be made"));
            break;
        case RebuildStop::TooManyPages:
            break;
    }
    QString strText;
    if (stop == RebuildStop::TooManyPages)
        strText =
            UiText(30165, QStringLiteral("The diagram does not fit on 100 pages however it is laid out: "
                                         "nothing is placed."));
    else if (stop != RebuildStop::None)
        strText = UiText(30166, QStringLiteral("The program stops at block record %1 (byte %2): %3."))
                      .arg(nRecord)
                      .arg(nOffset)
                      .arg(strReason);
    if (!refused.empty()) {
        if (!strText.isEmpty()) strText += QLatin1Char(' ');
        strText +=
            UiText(30167,
                   QStringLiteral("%1 connection(s) could not be drawn, the first into input %2 of %3."))
                .arg(refused.size())
                .arg(refused.front().nSlot + 1)
                .arg(doc.FormatOperandName(doc.FindObjectByNumber(refused.front().nSink)));
    }
    return strText.isEmpty() ? UiText(30168, QStringLiteral("The program was rebuilt completely.")) : strText;
}

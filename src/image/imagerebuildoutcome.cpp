#include "image/imagerebuildoutcome.h"

#include "model/dorvadoc.h"

QString ImageRebuildOutcome::Describe(const CDorvaDoc& doc) const {
    QString strReason;
    switch (stop) {
        case RebuildStop::None:
            break;
        case RebuildStop::UnknownRecord:
            strReason = QStringLiteral("its operation code names no block");
            break;
        case RebuildStop::RecordBeyondCode:
            strReason = QStringLiteral("it runs past the end of the block code");
            break;
        case RebuildStop::RecordWithoutLayout:
            strReason = QStringLiteral("the device program holds no record of its block");
            break;
        case RebuildStop::TooManyBlocks:
            strReason = QStringLiteral("there are more records than block numbers");
            break;
        case RebuildStop::ObjectNotMade:
            strReason = QStringLiteral("its block could not be made");
            break;
        case RebuildStop::TooManyPages:
            break;
    }
    QString strText;
    if (stop == RebuildStop::TooManyPages)
        strText = QStringLiteral(
            "The diagram does not fit on 100 pages however it is laid out: nothing is placed.");
    else if (stop != RebuildStop::None)
        strText = QStringLiteral("The program stops at block record %1 (byte %2): %3.")
                      .arg(nRecord)
                      .arg(nOffset)
                      .arg(strReason);
    if (!refused.empty()) {
        if (!strText.isEmpty()) strText += QLatin1Char(' ');
        strText += QStringLiteral("%1 connection(s) could not be drawn, the first into input %2 of %3.")
                       .arg(refused.size())
                       .arg(refused.front().nSlot + 1)
                       .arg(doc.FormatOperandName(doc.FindObjectByNumber(refused.front().nSink)));
    }
    return strText.isEmpty() ? QStringLiteral("The program was rebuilt completely.") : strText;
}

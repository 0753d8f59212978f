#include "pages/commpageexchange.h"

#include "model/hextext.h"
#include "pages/dataexchange.h"
#include "pages/pagetexts.h"

namespace {
constexpr int kHexWordRangeId = 4574001;
constexpr int kHexByteRangeId = 4590001;
}  // namespace

void DDV_HexText(CDataExchange& dx, const QString& strValue, const QString& strMessage) {
    if (dx.Failed() || !dx.IsSaving()) return;
    if (!HexTextToWord(strValue)) dx.Fail(dx.LastControl(), strMessage);
}

QString HexWordRangeText(const PageTexts& texts) {
    return texts.Load(kHexWordRangeId, QStringLiteral("Number(Hex) between 0x0000 and 0xFFFF"));
}

QString HexByteRangeText(const PageTexts& texts) {
    return texts.Load(kHexByteRangeId, QStringLiteral("Number(Hex) between 0x00 and 0xFF"));
}

QString HexText(unsigned nValue) { return QString::number(nValue, 16).toUpper(); }

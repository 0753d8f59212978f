#include "model/legendformat.h"

#include <algorithm>
#include <cstdint>

#include "model/decimaltext.h"

std::optional<QString> PlainlyFormatted(const char* pszFormat, std::span<const LegendFormatArg> args) {
    using Kind = LegendFormatArg::Kind;
    QString strText;
    strText.reserve(32);
    size_t nArg = 0;
    for (const char* p = pszFormat; *p != '\0'; ++p) {
        // asprintf reads the format as UTF-8: only its ASCII part is copied here one to one.
        if (static_cast<unsigned char>(*p) >= 0x80) return std::nullopt;
        if (*p != '%') {
            strText.append(QLatin1Char(*p));
            continue;
        }
        if (nArg == args.size()) return std::nullopt;
        const LegendFormatArg& arg = args[nArg++];
        ++p;
        // "%d", or one with a width of one digit, padded with spaces or (flag "0") zeros after the sign.
        const bool bZeros = *p == '0';
        if (bZeros) ++p;
        int nWidth = 0;
        if (*p >= '1' && *p <= '9') nWidth = *p++ - '0';
        if (*p == 'd' && arg.kind == Kind::kInt) {
            // The digits and the padding (at most 9 wide) are appended from
            // buffers of their own, not made strings first.
            const int64_t n = arg.n;
            const DecimalText digits(n < 0 ? -n : n);
            const int nPad = std::max(0, nWidth - int(digits.View().size()) - (n < 0 ? 1 : 0));
            if (!bZeros) strText.append(QLatin1String("         ", nPad));
            if (n < 0) strText.append(QLatin1Char('-'));
            if (bZeros) strText.append(QLatin1String("000000000", nPad));
            strText.append(digits.View());
        } else if (*p == 's' && !bZeros && nWidth == 0 && arg.kind == Kind::kText && arg.psz) {
            strText.append(QString::fromUtf8(arg.psz));
        } else {
            return std::nullopt;
        }
    }
    if (nArg != args.size()) return std::nullopt;
    return strText;
}

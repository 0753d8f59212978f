#pragma once

#include <QString>
#include <array>
#include <optional>
#include <span>

// The texts of the parameter legends, made as QString::asprintf makes them
// from their formats. A block's legends are measured for every block of an
// upload, and most of their formats hold only numbers ("%d", "%2d", "%02d")
// and texts ("%s"): those are put together directly, far cheaper than a full
// printf; any other format goes to asprintf.
struct LegendFormatArg {
    enum class Kind { kInt, kText, kOther };
    Kind kind = Kind::kOther;
    int n = 0;
    const char* psz = nullptr;
};

inline LegendFormatArg LegendArgOf(int n) { return {LegendFormatArg::Kind::kInt, n, nullptr}; }
inline LegendFormatArg LegendArgOf(const char* psz) { return {LegendFormatArg::Kind::kText, 0, psz}; }
template <class T>
LegendFormatArg LegendArgOf(T) {
    return {};
}

// The format's text where it holds only "%d" conversions of ints (plain, or
// "%Nd" and "%0Nd" with one digit N) and plain "%s" conversions of texts,
// one for each argument in order; nothing else.
std::optional<QString> PlainlyFormatted(const char* pszFormat, std::span<const LegendFormatArg> args);

QString LegendText(const char* pszFormat, auto... args) {
    const std::array<LegendFormatArg, sizeof...(args)> plain{LegendArgOf(args)...};
    if (std::optional<QString> text = PlainlyFormatted(pszFormat, plain)) return *std::move(text);
    return QString::asprintf(pszFormat, args...);
}

#pragma once

#include <QLatin1String>
#include <charconv>
#include <cstdint>

// A number in decimal as QString::number writes it, in a buffer of its own:
// appended to a text, or put together with other parts by QStringBuilder,
// it costs no string of its own. The labels and legends of every block are
// made again each time a layout or a spot search measures them.
class DecimalText {
public:
    explicit DecimalText(int64_t n)
        : m_nLength(int(std::to_chars(m_text, m_text + sizeof m_text, n).ptr - m_text)) {}

    QLatin1String View() const { return QLatin1String(m_text, m_nLength); }

private:
    char m_text[20];  // the longest: "-9223372036854775808"
    int m_nLength;
};

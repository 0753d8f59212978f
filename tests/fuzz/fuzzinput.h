#pragma once

// A fuzz input taken apart from its start: choices and small numbers first,
// then the bytes the readers get. Whatever the input lacks reads as 0 (or as
// nothing), so every input is a valid one.
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz {

using Bytes = std::span<const uint8_t>;

class FuzzInput {
public:
    explicit FuzzInput(Bytes data) : m_data(data) {}

    uint8_t Byte() { return m_at < m_data.size() ? m_data[m_at++] : 0; }
    uint16_t Word() {
        const uint8_t byLow = Byte();
        return uint16_t(byLow | Byte() << 8);
    }
    int32_t Int32() {
        const uint16_t wLow = Word();
        return int32_t(uint32_t(wLow) | uint32_t(Word()) << 16);
    }
    bool Flag() { return Byte() & 1; }
    // A number 0..nCount-1 (0 when nCount is 0).
    int Choice(int nCount) { return nCount > 0 ? Byte() % nCount : 0; }
    // The next n bytes, fewer at the end.
    Bytes Take(size_t n) {
        const Bytes part = m_data.subspan(m_at, std::min(n, m_data.size() - m_at));
        m_at += part.size();
        return part;
    }
    // A length byte, then that many bytes as UTF-16 code units (pairs, low byte first).
    QString ShortText() {
        const Bytes units = Take(2 * size_t(Byte()));
        QString strText;
        for (size_t i = 0; i + 1 < units.size(); i += 2)
            strText += QChar(char16_t(units[i] | units[i + 1] << 8));
        return strText;
    }
    Bytes Rest() { return Take(m_data.size()); }
    size_t Remaining() const { return m_data.size() - m_at; }

private:
    Bytes m_data;
    size_t m_at = 0;
};

// UTF-16 code units (pairs, low byte first) of all the bytes; an odd last byte is dropped.
inline QString Utf16Text(Bytes bytes) {
    QString strText;
    strText.reserve(qsizetype(bytes.size() / 2));
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) strText += QChar(char16_t(bytes[i] | bytes[i + 1] << 8));
    return strText;
}

}  // namespace fuzz

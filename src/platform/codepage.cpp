#include "platform/codepage.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr const char* kUtf16 = "UTF-16LE";
#else
constexpr const char* kUtf16 = "UTF-16BE";
#endif

// glibc's names for the Windows code pages (CP936 is its GBK, CP950 its BIG5).
const char* IconvName(CodePage cp) { return cp == CodePage::Gbk ? "CP936" : "CP950"; }

}  // namespace

// Owns one iconv conversion descriptor.
class CIconv {
public:
    CIconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
        }
    }
    ~CIconv() { iconv_close(m_cd); }
    CIconv(const CIconv&) = delete;
    CIconv& operator=(const CIconv&) = delete;

    // Returns the converter to its initial shift state, so that a conversion
    // cut short by invalid input leaves nothing behind for the next one.
    void Reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

    // Converts as much of [*in, *in + *inLeft) as it can into `out`, growing it.
    // Returns 0 when all input is consumed, else the errno that stopped it
    // (EILSEQ: unconvertible or invalid sequence at *in; EINVAL: incomplete
    // sequence at the end).
    int Convert(const char** in, size_t* inLeft, QByteArray& out) {
        while (*inLeft > 0) {
            const qsizetype used = out.size();
            const size_t room = *inLeft * 4 + 16;
            out.resize(used + static_cast<qsizetype>(room));
            char* dst = out.data() + used;
            size_t dstLeft = room;
            char* src = const_cast<char*>(*in);
            const size_t rc = iconv(m_cd, &src, inLeft, &dst, &dstLeft);
            const int err = errno;
            *in = src;
            out.resize(used + static_cast<qsizetype>(room - dstLeft));
            if (rc != static_cast<size_t>(-1)) break;
            if (err != E2BIG) return err;
        }
        return 0;
    }

private:
    iconv_t m_cd;
};

QByteArray UnicodeToCodePage(const QString& text, CodePage cp) {
    CIconv conv(IconvName(cp), kUtf16);
    QByteArray out;
    out.reserve(text.size() * 2);
    const char* in = reinterpret_cast<const char*>(text.utf16());
    size_t left = static_cast<size_t>(text.size()) * sizeof(char16_t);
    while (left > 0) {
        if (conv.Convert(&in, &left, out) == 0) break;
        // Skip the character iconv stopped at: a surrogate pair is one character.
        const char16_t unit = *reinterpret_cast<const char16_t*>(in);
        size_t skip = sizeof(char16_t);
        if (QChar::isHighSurrogate(unit) && left >= 2 * sizeof(char16_t) &&
            QChar::isLowSurrogate(*reinterpret_cast<const char16_t*>(in + sizeof(char16_t)))) {
            skip = 2 * sizeof(char16_t);
        }
        out.append('?');
        in += skip;
        left -= skip;
    }
    return out;
}

QString CodePageToUnicode(const QByteArray& bytes, CodePage cp) {
    return CCodePageDecoder(cp).Decode(bytes.constData(), bytes.size());
}

CCodePageDecoder::CCodePageDecoder(CodePage cp) : m_pConv(std::make_unique<CIconv>(kUtf16, IconvName(cp))) {}

CCodePageDecoder::~CCodePageDecoder() = default;

QString CCodePageDecoder::Decode(const char* pBytes, qsizetype nBytes) {
    m_pConv->Reset();
    m_utf16.resize(0);
    m_utf16.reserve(nBytes * 2);
    const char* in = pBytes;
    size_t left = static_cast<size_t>(nBytes);
    static constexpr char16_t kReplacement = 0xFFFD;
    while (left > 0) {
        const int err = m_pConv->Convert(&in, &left, m_utf16);
        if (err == 0) break;
        m_utf16.append(reinterpret_cast<const char*>(&kReplacement), sizeof(kReplacement));
        if (err == EINVAL) break;  // a lead byte without its trail byte at the end
        ++in;
        --left;
    }
    return QString(reinterpret_cast<const QChar*>(m_utf16.constData()), m_utf16.size() / 2);
}

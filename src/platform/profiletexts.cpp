#include "platform/profiletexts.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringList>

namespace {

bool IsSpace(char ch) { return ch == ' ' || ch == '\t'; }

int HexValue(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

// One logical line: from the first non-blank character to the line break, a
// ';' outside quotes (a comment follows) or the end. A backslash takes the
// next character with it, so an escaped line break continues the line, and
// line breaks inside quotes belong to the line. `equals` is the first '='
// outside quotes, -1 when there is none.
struct IniLine {
    qsizetype start = 0;
    qsizetype length = 0;
    qsizetype equals = -1;
};

bool NextLine(QByteArrayView data, qsizetype& pos, IniLine& line) {
    const qsizetype n = data.size();
    for (;;) {
        while (pos < n && (IsSpace(data[pos]) || data[pos] == '\n' || data[pos] == '\r')) ++pos;
        if (pos < n && data[pos] == ';') {
            while (pos < n && data[pos] != '\n' && data[pos] != '\r') ++pos;
            continue;
        }
        break;
    }
    line = IniLine{pos, 0, -1};
    bool bInQuotes = false;
    qsizetype i = pos;
    while (i < n) {
        const char ch = data[i];
        if ((ch == '\n' || ch == '\r' || ch == ';') && !bInQuotes) break;
        ++i;
        if (ch == '=' && !bInQuotes && line.equals < 0) {
            line.equals = i - 1;
        } else if (ch == '"') {
            bInQuotes = !bInQuotes;
        } else if (ch == '\\' && i < n) {
            const char next = data[i++];
            if (i < n && ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n'))) ++i;
        }
    }
    pos = i;
    line.length = i - line.start;
    return line.length > 0;
}

// A key or group name (UTF-8): '\' stands for '/', %XX and %UXXXX for characters.
QString UnescapedKey(QByteArrayView key) {
    const QString strDecoded = QString::fromUtf8(key);
    QString strKey;
    for (qsizetype i = 0; i < strDecoded.size(); ++i) {
        const QChar ch = strDecoded[i];
        if (ch == u'\\') {
            strKey += u'/';
            continue;
        }
        if (ch == u'%') {
            const bool bWide = i + 1 < strDecoded.size() && strDecoded[i + 1] == u'U';
            const qsizetype nDigits = bWide ? 4 : 2, nFirst = bWide ? i + 2 : i + 1;
            bool bHex = nFirst + nDigits <= strDecoded.size();
            char16_t code = 0;
            for (qsizetype k = 0; bHex && k < nDigits; ++k) {
                const QChar digit = strDecoded[nFirst + k];
                const int nDigit = digit.unicode() < 0x80 ? HexValue(char(digit.unicode())) : -1;
                bHex = nDigit >= 0;
                code = char16_t(code << 4 | nDigit);
            }
            if (bHex) {
                strKey += QChar(code);
                i = nFirst + nDigits - 1;
                continue;
            }
        }
        strKey += ch;
    }
    return strKey;
}

// A value: quoted parts, backslash escapes (the C ones, octal, \x hex and an
// escaped line break), UTF-8 elsewhere; spaces before the value and after an
// unquoted value dropped. A ',' outside quotes makes it a list: false then.
bool UnescapedValue(QByteArrayView value, QString& strText) {
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    QStringDecoder fromUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    bool bInQuotes = false, bQuoted = false;
    qsizetype i = 0;
    qsizetype nKeep = 0;  // the text up to here keeps its trailing spaces
    const auto skipSpaces = [&] {
        while (i < value.size() && IsSpace(value[i])) ++i;
    };
    // A number escape ends at the first character that is no digit of its base.
    const auto numberEscape = [&](int nBase) {
        char16_t code = 0;
        while (i < value.size()) {
            const int digit = HexValue(value[i]);
            if (digit < 0 || digit >= nBase) break;
            code = char16_t(code * nBase + digit);
            ++i;
        }
        strText += QChar(code);
    };
    skipSpaces();
    while (i < value.size()) {
        const char ch = value[i];
        if (ch == '\\') {
            ++i;
            // A backslash at the end ends the value as it is.
            if (i >= value.size()) return true;
            const char code = value[i++];
            bool bDone = false;
            for (const auto& escape : kEscapes)
                if (code == escape[0]) {
                    strText += QLatin1Char(escape[1]);
                    bDone = true;
                }
            if (bDone) {
                nKeep = strText.size();
                continue;
            }
            if (code == 'x') {
                if (i < value.size() && HexValue(value[i]) >= 0) numberEscape(16);
            } else if (code >= '0' && code <= '7') {
                --i;
                numberEscape(8);
            } else if ((code == '\n' || code == '\r') && i < value.size() &&
                       (value[i] == '\n' || value[i] == '\r') && value[i] != code) {
                ++i;
            }
            nKeep = strText.size();
        } else if (ch == '"') {
            ++i;
            bQuoted = true;
            bInQuotes = !bInQuotes;
            if (!bInQuotes) skipSpaces();
        } else if (ch == ',' && !bInQuotes) {
            return false;
        } else {
            qsizetype j = i + 1;
            while (j < value.size() && value[j] != '\\' && value[j] != '"' && value[j] != ',') ++j;
            strText += fromUtf8(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!bQuoted) {
        qsizetype nEnd = strText.size();
        while (nEnd > nKeep && (strText[nEnd - 1] == u' ' || strText[nEnd - 1] == u'\t')) --nEnd;
        strText.truncate(nEnd);
    }
    return true;
}

// The text of a value as QSettings reads it: the forms in which it writes
// values of other types (when they end with ')') are none; a text holding a
// zero character comes as @String(...), one beginning with '@' with a second
// '@' in front.
std::optional<QString> TextOfValue(const QString& strValue) {
    if (!strValue.startsWith(u'@')) return strValue;
    if (strValue.endsWith(u')')) {
        if (strValue.startsWith(QLatin1String("@String("))) return strValue.sliced(8).chopped(1);
        for (const char* pszForm :
             {"@ByteArray(", "@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
            if (strValue.startsWith(QLatin1String(pszForm))) return std::nullopt;
    }
    if (strValue.startsWith(QLatin1String("@@"))) return strValue.sliced(1);
    return strValue;
}

}  // namespace

ProfileTexts ProfileTexts::ReadFile(const QString& strPath) {
    QFile file(strPath);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return FromBytes(file.readAll());
}

ProfileTexts ProfileTexts::FromBytes(QByteArrayView bytes) {
    ProfileTexts texts;
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes = bytes.sliced(3);
    // The keys before the first section belong to no group.
    QString strGroup;
    qsizetype sectionStart = 0, pos = 0;
    IniLine line;
    while (true) {
        const qsizetype lineStart = pos;
        const bool bLine = NextLine(bytes, pos, line);
        if (bLine && bytes[line.start] != '[') continue;
        texts.ReadSection(bytes.sliced(sectionStart, (bLine ? line.start : lineStart) - sectionStart),
                          strGroup);
        if (!bLine) break;
        const QByteArrayView header = bytes.sliced(line.start + 1, line.length - 1);
        const qsizetype close = header.indexOf(']');
        const QByteArray name = (close < 0 ? header : header.first(close)).toByteArray().trimmed();
        if (name.compare("general", Qt::CaseInsensitive) == 0)
            strGroup.clear();
        else if (name.compare("%general", Qt::CaseInsensitive) == 0)
            strGroup = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
        else
            strGroup = UnescapedKey(name) + QLatin1Char('/');
        sectionStart = pos;
    }
    return texts;
}

void ProfileTexts::ReadSection(QByteArrayView bytes, const QString& strGroup) {
    qsizetype pos = 0;
    IniLine line;
    while (NextLine(bytes, pos, line)) {
        if (line.equals < 0) continue;
        qsizetype keyEnd = line.equals;
        while (keyEnd > line.start && IsSpace(bytes[keyEnd - 1])) --keyEnd;
        const QString strKey = strGroup + UnescapedKey(bytes.sliced(line.start, keyEnd - line.start));
        QString strValue;
        const qsizetype valueStart = line.equals + 1;
        const bool bSingle =
            UnescapedValue(bytes.sliced(valueStart, line.start + line.length - valueStart), strValue);
        // A later line of the same key replaces an earlier one, also with a value that is no text.
        const std::optional<QString> text = bSingle ? TextOfValue(strValue) : std::nullopt;
        if (text)
            m_texts.insert(strKey, *text);
        else
            m_texts.remove(strKey);
    }
}

std::optional<QString> ProfileTexts::Text(const QString& strKey) const {
    const auto it = m_texts.constFind(strKey);
    if (it == m_texts.constEnd()) return std::nullopt;
    return *it;
}

#include "platform/codepage.h"

#include <gtest/gtest.h>

namespace {

QByteArray Bytes(std::initializer_list<unsigned char> bytes) {
    QByteArray out;
    for (unsigned char b : bytes) out.append(static_cast<char>(b));
    return out;
}

TEST(CodePage, RoundTrips) {
    struct Case {
        CodePage cp;
        QString text;
    };
    const Case cases[] = {
        {CodePage::Gbk, QStringLiteral("简体中文测试：温度传感器 ABC 123 €")},
        {CodePage::Big5, QStringLiteral("繁體中文測試：溫度感測器 臺灣 ABC 123 €")},
        {CodePage::Gbk, QStringLiteral("Plain ASCII ~!@#$%^&*()_+")},
        {CodePage::Big5, QStringLiteral("Plain ASCII ~!@#$%^&*()_+")},
        {CodePage::Gbk, QString()},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = UnicodeToCodePage(c.text, c.cp);
        EXPECT_FALSE(bytes.contains('?')) << c.text.toStdString();
        EXPECT_EQ(CodePageToUnicode(bytes, c.cp), c.text);
    }
    // Long text crosses the converter's buffer growth.
    const QString longText = QStringLiteral("中文AB").repeated(20000);
    EXPECT_EQ(CodePageToUnicode(UnicodeToCodePage(longText, CodePage::Gbk), CodePage::Gbk), longText);
}

TEST(CodePage, KnownBytes) {
    EXPECT_EQ(UnicodeToCodePage(QStringLiteral("中文A"), CodePage::Gbk),
              Bytes({0xD6, 0xD0, 0xCE, 0xC4, 'A'}));
    EXPECT_EQ(UnicodeToCodePage(QStringLiteral("中文A"), CodePage::Big5),
              Bytes({0xA4, 0xA4, 0xA4, 0xE5, 'A'}));
    EXPECT_EQ(UnicodeToCodePage(QStringLiteral("臺"), CodePage::Gbk), Bytes({0xC5, 0x5F}));
    EXPECT_EQ(UnicodeToCodePage(QStringLiteral("臺"), CodePage::Big5), Bytes({0xBB, 0x4F}));
    EXPECT_EQ(CodePageToUnicode(Bytes({0xA4, 0x41}), CodePage::Big5), QStringLiteral("乙"));
}

TEST(CodePage, MissingCharactersBecomeQuestionMarks) {
    struct Case {
        CodePage cp;
        QString text;
        QByteArray expected;
    };
    const Case cases[] = {
        // Hangul and an emoji (a surrogate pair, one character) are in neither code page.
        {CodePage::Gbk, QStringLiteral("A한B😀C"), "A?B?C"},
        {CodePage::Big5, QStringLiteral("A한B😀C"), "A?B?C"},
        // A simplified character missing from the traditional code page.
        {CodePage::Big5, QStringLiteral("简中"), Bytes({'?', 0xA4, 0xA4})},
        // Unpaired surrogates.
        {CodePage::Gbk, QString(QChar(0xD800)) + QLatin1Char('x'), "?x"},
        {CodePage::Gbk, QLatin1String("x") + QChar(0xDC00), "x?"},
        {CodePage::Big5, QLatin1String("x") + QChar(0xD83D), "x?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToCodePage(c.text, c.cp), c.expected) << c.text.toStdString();
    }
}

TEST(CodePage, InvalidBytesBecomeReplacementCharacters) {
    const QChar bad(0xFFFD);
    struct Case {
        CodePage cp;
        QByteArray bytes;
        QString expected;
    };
    const Case cases[] = {
        // A lead byte with an invalid trail: only the lead is replaced.
        {CodePage::Gbk, Bytes({0x81, 0x20, 'A'}), QString(bad) + QStringLiteral(" A")},
        {CodePage::Gbk, Bytes({'A', 0xFF, 'B'}), QStringLiteral("A") + bad + QStringLiteral("B")},
        // A lead byte cut off at the end.
        {CodePage::Gbk, Bytes({'A', 0xD6}), QStringLiteral("A") + bad},
        {CodePage::Big5, Bytes({0xA4, 0xA4, 0xA4}), QStringLiteral("中") + bad},
        {CodePage::Big5, Bytes({0xFF, 0xA4, 0xA4}), QString(bad) + QStringLiteral("中")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodePageToUnicode(c.bytes, c.cp), c.expected) << c.bytes.toHex().toStdString();
    }
}

TEST(CodePage, ReusedDecoderMatchesFreshConversion) {
    // Cut-off and invalid sequences between sound ones: nothing of an earlier
    // text may carry over into the next one.
    const QByteArray texts[] = {
        Bytes({0xD6}),       Bytes({0xD0}),       Bytes({0xD6, 0xD0}), Bytes({0x81, 0x20}),
        Bytes({0xCE, 0xC4}), Bytes({0xFF}),       Bytes({0xA4, 0x41}), Bytes({'A', 0xD6}),
        Bytes({0xA4, 0xA4}), QByteArray(),        Bytes({0x80}),       Bytes({0xD6, 0xD0, 0xCE}),
        Bytes({0xC4, 'x'}),  Bytes({0xA1, 0xA1}), Bytes({0xFE, 0xFE}), Bytes({0x81, 0x7F}),
    };
    for (const CodePage cp : {CodePage::Gbk, CodePage::Big5}) {
        CCodePageDecoder decoder(cp);
        for (int nRound = 0; nRound < 2; ++nRound) {
            for (const QByteArray& bytes : texts) {
                EXPECT_EQ(decoder.Decode(bytes.constData(), bytes.size()), CodePageToUnicode(bytes, cp))
                    << bytes.toHex().toStdString();
            }
        }
    }
    CCodePageDecoder gbk(CodePage::Gbk);
    EXPECT_EQ(gbk.Decode("\xD6", 1), QString(QChar(0xFFFD)));
    EXPECT_EQ(gbk.Decode("\xD0", 1), QString(QChar(0xFFFD)));  // not the trail of the lead before
    EXPECT_EQ(gbk.Decode("\xD6\xD0", 2), QStringLiteral("中"));
}

}  // namespace

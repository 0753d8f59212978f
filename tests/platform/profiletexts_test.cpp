// The profile's texts read without QSettings: what QSettings writes reads
// back the same, and values of any other form read as missing, without
// being decoded.
#include "platform/profiletexts.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace {

TEST(ProfileTexts, TextsWrittenByQSettingsReadBackTheSame) {
    const QString texts[] = {
        QStringLiteral("/home/user/projects/pump.vfb"),
        QStringLiteral("C:\\Projects\\a b\\c.vld"),
        QStringLiteral("  spaces around  "),
        QStringLiteral("comma, semicolon; equals= hash# quote\" and 'single'"),
        QStringLiteral("@starts with at"),
        QStringLiteral("@@two"),
        QStringLiteral("@Variant(not one"),
        QString::fromUtf16(u"\u4e2d\u6587/\u00e9t\u00e9.vfb"),
        QStringLiteral("tab\tnew\nline\r\x01 bell\a"),
        QStringLiteral("zero") + QChar(0) + QStringLiteral("inside"),
        QStringLiteral("%20 and %U0041 stay"),
        QStringLiteral("\\x41 \\101"),
        QString(),
    };
    QTemporaryDir dir;
    const QString strPath = dir.filePath(QStringLiteral("profile.conf"));
    {
        QSettings settings(strPath, QSettings::IniFormat);
        for (size_t i = 0; i < std::size(texts); ++i)
            settings.setValue(QStringLiteral("Recent File List/File%1").arg(i), texts[i]);
        settings.setValue(QStringLiteral("Top"), texts[0]);
    }
    const ProfileTexts profile = ProfileTexts::ReadFile(strPath);
    for (size_t i = 0; i < std::size(texts); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(profile.Text(QStringLiteral("Recent File List/File%1").arg(i)), texts[i]);
    }
    EXPECT_EQ(profile.Text(QStringLiteral("Top")), texts[0]);
    EXPECT_FALSE(profile.Text(QStringLiteral("Recent File List/File99")));
}

TEST(ProfileTexts, ValuesOfOtherFormsReadAsMissingAndAreNotDecoded) {
    // File1 holds a string list that claims two thousand million entries:
    // decoded, it asks for about fifty gigabytes.
    const QByteArray bytes =
        "; a damaged profile\n"
        "[Recent%20File%20List]\n"
        "File1=@Variant(\\0\\0\\0\\v\\x7f\\xff\\xff\\xff)\n"
        "File2=@ByteArray(/b.vfb)\n"
        "File3=@Invalid()\n"
        "File4=a.vfb, b.vfb\n"
        "File5=\"quoted, with comma\"\n"
        "File6=first\n"
        "File6=@DateTime(\\0\\0\\0\\x10\\0)\n"
        "no equals sign here\n"
        "[DeviceDefaults\n"
        "WifiPassword = secret ; the rest is a comment\n";
    const ProfileTexts profile = ProfileTexts::FromBytes(bytes);
    for (int n : {1, 2, 3, 4, 6})
        EXPECT_FALSE(profile.Text(QStringLiteral("Recent File List/File%1").arg(n))) << n;
    EXPECT_EQ(profile.Text(QStringLiteral("Recent File List/File5")), QStringLiteral("quoted, with comma"));
    EXPECT_EQ(profile.Text(QStringLiteral("DeviceDefaults/WifiPassword")), QStringLiteral("secret"));
}

TEST(ProfileTexts, ADeeplyNestedVariantIsNotDecoded) {
    // Two hundred thousand lists, each holding the next: decoded, the
    // recursion overflows the stack.
    QByteArray bytes = "[Recent%20File%20List]\nFile1=@Variant(";
    for (int i = 0; i < 200000; ++i) bytes += "\\0\\0\\0\\t\\0\\0\\0\\x01";
    bytes += ")\nFile2=/b.vfb\n";
    const ProfileTexts profile = ProfileTexts::FromBytes(bytes);
    EXPECT_FALSE(profile.Text(QStringLiteral("Recent File List/File1")));
    EXPECT_EQ(profile.Text(QStringLiteral("Recent File List/File2")), QStringLiteral("/b.vfb"));
}

}  // namespace

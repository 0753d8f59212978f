#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <optional>

// The texts of the user's profile, a settings file in the INI layout that
// QSettings writes, read without QSettings. QSettings turns a value written
// as @Variant(...) or @DateTime(...) into an object of whatever type and size
// its bytes name, so a damaged profile could make the program allocate
// gigabytes, or fail, as it starts. Only plain texts are read here: a value
// of any other form (those, @ByteArray(...), @Rect(...) and the like, or a
// list) reads as missing. A plain text reads exactly as QSettings would read it.
class ProfileTexts {
public:
    // The texts of a file; none when it cannot be read.
    static ProfileTexts ReadFile(const QString& strPath);
    static ProfileTexts FromBytes(QByteArrayView bytes);

    // The text of a key ("Group/Key"; a key of the group "General" has no
    // group); none when the profile has no such key or its value is no text.
    std::optional<QString> Text(const QString& strKey) const;

private:
    void ReadSection(QByteArrayView bytes, const QString& strGroup);

    QHash<QString, QString> m_texts;
};

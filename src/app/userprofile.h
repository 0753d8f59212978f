#pragma once

#include <QString>
#include <QStringList>

class ProfileTexts;
class QSettings;

// The user's profile as the program reads it at start and writes it as it
// goes: the recent-file list of the File menus and the folder the Open
// dialog starts in. (The device dialogs' defaults come from it too:
// comm/devicedefaults.h.) The profile is the user's file: it is read as
// texts alone (platform/profiletexts.h), and a value that is missing or no
// text reads as empty.

// Entries of the recent-file list (commands cmd::FileMru1 and the three after it).
constexpr int kMaxRecentFiles = 4;

// The recent files, most recent first: the entries "File1".."File4" of the
// group "Recent File List" that are not empty.
QStringList ReadRecentFiles(const ProfileTexts& profile);
// Writes the first four files and removes the entries beyond them.
void WriteRecentFiles(QSettings& profile, const QStringList& files);

QString ReadOpenFolder(const ProfileTexts& profile);
void WriteOpenFolder(QSettings& profile, const QString& strFolder);

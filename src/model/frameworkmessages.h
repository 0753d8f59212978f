#pragma once

#include <QString>

class CArchiveException;

// The messages the application framework shows for failures while a project
// file is opened or saved, and for archive failures reported as they are
// (undo snapshots).

// Opening or saving a document failed with an archive exception.
QString LoadSaveErrorText(const CArchiveException& e, bool bSaving);
// Opening or saving a document failed on the file itself.
enum class FileFailure { notFound, accessDenied, ioError, diskFull, tooLarge, outOfMemory };
QString FileErrorText(FileFailure failure, const QString& strPath, bool bSaving);
// The archive exception's own message for the file strPath (empty: an unnamed file).
QString ArchiveErrorText(const CArchiveException& e, const QString& strPath);

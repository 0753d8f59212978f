#include "model/frameworkmessages.h"

#include "platform/archive.h"

QString LoadSaveErrorText(const CArchiveException& e, bool bSaving) {
    switch (e.m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            return QStringLiteral("Unexpected file format.");
        default:
            return bSaving ? QStringLiteral("Failed to save document.")
                           : QStringLiteral("Failed to open document.");
    }
}

QString FileErrorText(FileFailure failure, const QString& strPath, bool bSaving) {
    switch (failure) {
        case FileFailure::notFound:
            return QStringLiteral("%1\nCannot find this file.\nVerify the path and file name are correct.")
                .arg(strPath);
        case FileFailure::accessDenied:
            return bSaving
                       ? QStringLiteral("Unable to write to %1, it is read-only or opened by someone else.")
                             .arg(strPath)
                       : QStringLiteral("Unable to read from %1, it is opened by someone else.").arg(strPath);
        case FileFailure::diskFull:
            return QStringLiteral("Destination disk drive is full.");
        case FileFailure::tooLarge:
            return QStringLiteral("The file is too large to open.");
        case FileFailure::outOfMemory:
            return QStringLiteral("Insufficient memory to perform operation.");
        case FileFailure::ioError:
            break;
    }
    return bSaving ? QStringLiteral("An unexpected error occurred while writing %1.").arg(strPath)
                   : QStringLiteral("An unexpected error occurred while reading %1.").arg(strPath);
}

QString ArchiveErrorText(const CArchiveException& e, const QString& strPath) {
    const QString name = strPath.isEmpty() ? QStringLiteral("an unnamed file") : strPath;
    switch (e.m_cause) {
        case CArchiveException::endOfFile:
            return QStringLiteral("An attempt was made to access %1 past its end.").arg(name);
        case CArchiveException::badIndex:
            return QStringLiteral("%1 has a bad format.").arg(name);
        case CArchiveException::badClass:
            return QStringLiteral("%1 contained an unexpected object.").arg(name);
        case CArchiveException::badSchema:
            return QStringLiteral("%1 contains an incorrect schema.").arg(name);
        default:
            return QStringLiteral("An unknown error occurred while accessing %1.").arg(name);
    }
}

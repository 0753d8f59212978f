#include "model/frameworkmessages.h"

#include "platform/archive.h"
#include "platform/uitexts.h"

QString LoadSaveErrorText(const CArchiveException& e, bool bSaving) {
    switch (e.m_cause) {
        case CArchiveException::endOfFile:
        case CArchiveException::badIndex:
        case CArchiveException::badClass:
        case CArchiveException::badSchema:
            return UiText(30170, QStringLiteral("Unexpected file format."));
        default:
            return bSaving ? UiText(30171, QStringLiteral("Failed to save document."))
                           : UiText(30172, QStringLiteral("Failed to open document."));
    }
}

QString FileErrorText(FileFailure failure, const QString& strPath, bool bSaving) {
    switch (failure) {
        case FileFailure::notFound:
            return UiText(30173,
                          QStringLiteral(
                              "%1\nCannot find this file.\nVerify the path and file name are correct."))
                .arg(strPath);
        case FileFailure::accessDenied:
            return bSaving ? UiText(30174,
                                    QStringLiteral(
                                        "Unable to write to %1, it is read-only or opened by someone else."))
                                 .arg(strPath)
                           : UiText(30175,
                                    QStringLiteral("Unable to read from %1, it is opened by someone else."))
                                 .arg(strPath);
        case FileFailure::diskFull:
            return UiText(30176, QStringLiteral("Destination disk drive is full."));
        case FileFailure::tooLarge:
            return UiText(30177, QStringLiteral("The file is too large to open."));
        case FileFailure::outOfMemory:
            return UiText(30178, QStringLiteral("Insufficient memory to perform operation."));
        case FileFailure::ioError:
            break;
    }
    return bSaving
               ? UiText(30179, QStringLiteral("An unexpected error occurred while writing %1.")).arg(strPath)
               : UiText(30180, QStringLiteral("An unexpected error occurred while reading %1.")).arg(strPath);
}

QString ArchiveErrorText(const CArchiveException& e, const QString& strPath) {
    const QString name = strPath.isEmpty() ? UiText(30181, QStringLiteral("an unnamed file")) : strPath;
    switch (e.m_cause) {
        case CArchiveException::endOfFile:
            return UiText(30182, QStringLiteral("An attempt was made to access %1 past its end.")).arg(name);
        case CArchiveException::badIndex:
            return UiText(30183, QStringLiteral("%1 has a bad format.")).arg(name);
        case CArchiveException::badClass:
            return UiText(30184, QStringLiteral("%1 contained an unexpected object.")).arg(name);
        case CArchiveException::badSchema:
            return UiText(30185, QStringLiteral("%1 contains an incorrect schema.")).arg(name);
        default:
            return UiText(30186, QStringLiteral("An unknown error occurred while accessing %1.")).arg(name);
    }
}

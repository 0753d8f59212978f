#pragma once

#include <QString>

#include "comm/commport.h"

class CDorvaDoc;

// String 631: what to check when the device does not answer.
constexpr int kCheckCableText = 631;
// A ladder diagram cannot be downloaded while no conversion is installed.
constexpr int kNoLadderConversionText = 5494001;

// What the device request dispatcher needs of the main frame: its log, its
// string table, the Communication Configuration dialog, the active project and
// its commands. The shell implements it; tests use fakes.
class ICommFrame {
public:
    virtual ~ICommFrame() = default;

    // Appends to the Information Window's log; lines end with "\r\n".
    virtual void AppendLog(const QString& strText) = 0;
    // A text of the string table in the interface language.
    virtual QString LoadString(int nId) const = 0;
    // Runs the Communication Configuration dialog modally with `port` preset (a
    // number of 0 for none); true when it ended with OK, `port` then holds the
    // choice (number 0 when nothing was selected).
    virtual bool RunCommConfigDialog(CommPort& port) = 0;
    // The document of the active view; null when no project is open.
    virtual CDorvaDoc* ActiveDocument() const = 0;
    // Runs a command of the frame at once (Convert to FBD, File/New, Close).
    virtual void SendCommand(int nId) = 0;
    // Whether Convert to FBD is installed, so that a ladder diagram can be downloaded.
    virtual bool CanConvertToFbd() const = 0;
};

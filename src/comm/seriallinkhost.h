#pragma once

class QString;

// What the serial link needs of the window that owns it besides the message
// boxes (those go through IUiServices): the main frame implements it; tests use
// a fake that records the calls.
class ISerialLinkHost {
public:
    virtual ~ISerialLinkHost() = default;
    // Appends to the transfer log; "\n" ends a line.
    virtual void AppendTransferLog(const QString& text) = 0;
    // The progress reporter (kind 2: percentage of a long wait).
    virtual void ReportProgress(int kind, int value) = 0;
};

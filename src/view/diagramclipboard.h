#pragma once

#include <QByteArray>
#include <optional>

// What Copy puts on the system clipboard and Paste takes from it: the object
// archive of the copied blocks, lines and comments, and beside it the record
// of what Paste needs to know of the project they came from.
struct DiagramClipData {
    QByteArray archive;
    QByteArray source;  // empty when the clipboard holds no record
};

// The system clipboard as the diagram's Copy and Paste see it. The widget
// layer puts the bytes on QClipboard under two private MIME types; tests use
// an in-memory fake.
class IDiagramClipboard {
public:
    // Named after the program's private clipboard format.
    static constexpr const char* kArchiveMimeType = "application/x-sulenfablogic";
    static constexpr const char* kSourceMimeType = "application/x-sulenfablogic-source";

    virtual ~IDiagramClipboard() = default;
    // The clipboard offers diagram objects.
    virtual bool HasDiagram() const = 0;
    // Replaces the clipboard's content by the diagram data.
    virtual void SetDiagram(const DiagramClipData& data) = 0;
    // The diagram data on the clipboard; none when it offers no archive.
    virtual std::optional<DiagramClipData> GetDiagram() const = 0;
};

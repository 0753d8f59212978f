#pragma once

// The diagram clipboard in memory, for the clipboard entries and the seeds
// the replay test writes for them.
#include <QByteArray>
#include <optional>

#include "view/diagramclipboard.h"

namespace fuzz {

class MemoryClipboard : public IDiagramClipboard {
public:
    bool HasDiagram() const override { return m_data.has_value(); }
    void SetDiagram(const DiagramClipData& data) override { m_data = data; }
    std::optional<DiagramClipData> GetDiagram() const override { return m_data; }

    // The clipboard data as the clipboard entries take it.
    static QByteArray InputOf(const DiagramClipData& clip);

private:
    std::optional<DiagramClipData> m_data;
};

}  // namespace fuzz

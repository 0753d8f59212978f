#pragma once

#include <optional>

#include "view/diagramclipboard.h"

// The clipboard of the tests: one slot in memory, shared by every project.
class MemoryClipboard : public IDiagramClipboard {
public:
    bool HasDiagram() const override { return data.has_value(); }
    void SetDiagram(const DiagramClipData& d) override { data = d; }
    std::optional<DiagramClipData> GetDiagram() const override { return data; }
    std::optional<DiagramClipData> data;
};

#pragma once

#include "view/diagramclipboard.h"

// The diagram clipboard on the system clipboard (QClipboard): the archive
// and the source record under the two private MIME types.
class QtDiagramClipboard : public IDiagramClipboard {
public:
    bool HasDiagram() const override;
    void SetDiagram(const DiagramClipData& data) override;
    std::optional<DiagramClipData> GetDiagram() const override;
};

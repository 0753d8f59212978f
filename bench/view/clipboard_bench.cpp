// Copy of a whole 1024-block diagram with 1500 lines, and its paste into an
// empty project.
#include "view/memoryclipboard.h"
#include "viewbenchdiagram.h"

namespace {

using namespace viewbench;

void SelectEverything(Diagram& d) {
    for (const auto& p : d.doc.m_listObjects) d.editor.SelectBlock(*p);
    for (const auto& p : d.doc.m_listLines) d.editor.SelectLine(*p);
}

void CopyAll(benchmark::State& state) {
    MemoryClipboard clip;
    Diagram d(DIAGRAM_FBD);
    d.ops.SetDiagramClipboard(&clip);
    SelectEverything(d);
    for (auto _ : state) d.ops.OnEditCopy();
    if (!clip.data) state.SkipWithError("nothing was copied");
}

// An empty project as large as the source diagram.
struct EmptyProject {
    EmptyProject() : editor(doc, host), ops(editor, host, ui) {
        doc.m_rcExtent = {0, 0, 32 * 90 + 200, 33 * 70 + 200};
        doc.m_sizePage = QSize(doc.m_rcExtent.right, doc.m_rcExtent.bottom);
        editor.SetOperations(&ops);
        editor.OnInitialUpdate();
    }
    CDorvaDoc doc;
    NullHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

void PasteIntoEmptyProject(benchmark::State& state) {
    MemoryClipboard clip;
    {
        Diagram d(DIAGRAM_FBD);
        d.ops.SetDiagramClipboard(&clip);
        SelectEverything(d);
        d.ops.OnEditCopy();
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto target = std::make_unique<EmptyProject>();
        target->ops.SetDiagramClipboard(&clip);
        // The undo store (its private folder) is made first; the paste with its snapshot is measured.
        target->doc.UndoStore();
        state.ResumeTiming();
        target->ops.OnEditPaste();
        state.PauseTiming();
        if (target->doc.m_listObjects.size() != 1024 || target->doc.m_listLines.size() != 1500)
            state.SkipWithError("the paste was not complete");
        target.reset();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(CopyAll)->Unit(benchmark::kMillisecond);
BENCHMARK(PasteIntoEmptyProject)->Unit(benchmark::kMillisecond)->Iterations(10);

#include "headlesseditor.h"

#include "blocks/blockregistration.h"

namespace benchscene {

HeadlessEditor::HeadlessEditor(std::optional<DiagramRect> extent) : editor(doc, host), ops(editor, host, ui) {
    RegisterBlockLibrary();
    if (extent) doc.m_rcExtent = *extent;
    editor.SetOperations(&ops);
    editor.OnInitialUpdate();
}

}  // namespace benchscene

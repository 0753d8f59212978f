#pragma once

// A document with the editing features of a headless view over it, for the
// benchmarks that edit a diagram without a widget.

#include <optional>

#include "model/diagramrect.h"
#include "model/dorvadoc.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace benchscene {

struct HeadlessEditor {
    // extent, when given, is the drawing area the view first shows.
    explicit HeadlessEditor(std::optional<DiagramRect> extent = std::nullopt);
    HeadlessEditor(const HeadlessEditor&) = delete;
    HeadlessEditor& operator=(const HeadlessEditor&) = delete;

    CDorvaDoc doc;
    QuietHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

}  // namespace benchscene

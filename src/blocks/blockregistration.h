#pragma once

// Registers every class of the block library (and the model's diagram
// classes) with the archive's class registry and installs the block factory
// in the model, so that project files, undo snapshots and the clipboard can
// recreate blocks by class name and the view can create them by type code.
// Call once at start-up, before any document is opened; calling it again is
// harmless.
void RegisterBlockLibrary();

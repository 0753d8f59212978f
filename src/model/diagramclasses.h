#pragma once

// Registers the diagram classes of the model (blocks' base class, lines,
// comments, connectors, power rail) with the run-time class registry, so
// that project files and undo snapshots can recreate them by name.
void RegisterDiagramClasses();

#pragma once

// Keeps the memory the program frees for its next allocations instead of
// handing it back to the system at once. Rebuilding or converting a large
// diagram fills indexes of several megabytes and frees them at the end;
// handed back, the next command takes every page of them from the system
// anew, a page fault each, zeroed by the kernel. Call once at start.
void KeepFreedMemoryForReuse();

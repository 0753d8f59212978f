#pragma once

// The waits of the device requests keep the program painting: the progress
// window, the main window and every other window repaint and queued calls
// are delivered, while user input waits until the request has ended. Nothing
// happens without an application object.

// Processes the events waiting now, except user input.
void KeepPainting();
// Waits `nMs` milliseconds on a monotonic clock, painting meanwhile.
void PaintingPause(int nMs);

#pragma once

// The waits of a device request keep the program painting: the progress
// window, the main window and every other window repaint and queued calls
// are delivered. The user's input is not: a request holds the port and a
// project until it has ended, so what the user does meanwhile (mouse and
// keys, drops, and the window manager's requests to close a window) is
// dropped and never replayed once the request has ended. Nothing happens
// without an application object.

// Processes the events waiting now; user input among them is dropped and a
// window's close request is refused.
void KeepPainting();
// Waits `nMs` milliseconds on a monotonic clock, painting meanwhile.
void PaintingPause(int nMs);

// The same for a modal window's own waits (the I/O status overview's polls):
// there the user's input is kept queued and reaches the modal window, the
// only one that takes input, once the wait is over.
void KeepPaintingInputQueued();
void PaintingPauseInputQueued(int nMs);

#pragma once

class CDorvaDoc;

// Why a diagram cannot be downloaded.
enum DownloadRefusal : int {
    DOWNLOAD_ACCEPTED = 0,
    DOWNLOAD_NO_BLOCKS = 1,      // nothing but connector blocks
    DOWNLOAD_NOT_CONNECTED = 2,  // an open output, a contact or block going nowhere, or no sink
};

// The diagram check before a download. A function block diagram needs a sink
// (output, flag, open connector, data log, WiFi output) and every other object
// with all its outputs connected; a ladder diagram needs a coil, analog output
// or data log and contacts that lead somewhere, and each function block named
// as the operand of a contact that passes its result on.
DownloadRefusal CheckDiagramForDownload(const CDorvaDoc& doc);

#pragma once

// An uploaded image as the image reader's entries and the upload entries
// take it, and the new document an upload rebuilds it into through the real
// editing logic of a diagram view (a window that ignores everything and
// message boxes answered with OK).
#include <memory>

#include "fuzzinput.h"
#include "image/dorvacorerule.h"
#include "model/dorvadoc.h"
#include "quietservices.h"
#include "view/vieweditops.h"
#include "view/vieweditor.h"

namespace fuzz {

// The parts of an image input: the settings image (the first 10240 bytes),
// a 16-bit little-endian code size (at most 0x6000) with that many bytes of
// block code, then whole 1280-byte message-text records (at most 16); all in
// working byte order. What the input lacks is missing.
struct ImageParts {
    Bytes settings;
    Bytes code;
    Bytes texts;
    int nCodeSize = 0;  // as the input gives it, cut to what the input holds
    int nRecords = 0;

    static ImageParts Split(Bytes data);
};

// A builder as the upload leaves it for the rebuild: buffers of the image's
// sizes, filled from the parts (0xFF where the settings are short).
std::unique_ptr<CDorvaCoreRule> UploadedBuilder(const ImageParts& image);

struct RebuildTarget {
    RebuildTarget();
    RebuildTarget(const RebuildTarget&) = delete;
    RebuildTarget& operator=(const RebuildTarget&) = delete;

    CDorvaDoc doc;
    QuietHost host;
    QuietUi ui;
    CViewEditor editor;
    CViewEditOps ops;
};

// Rebuilds the new document; a partial rebuild must say why.
void Rebuild(CDorvaCoreRule& builder, RebuildTarget& target);
// The reader's part of the rebuild: everything the image holds is read into
// the document (settings, blocks with their inputs' sources, names, texts,
// references), but not laid out or wired.
void ReadImageObjects(CDorvaCoreRule& builder, RebuildTarget& target);
// A rebuilt document saves, opens again from what was saved and compiles (or
// is refused with a message).
void SaveReopenCompile(CDorvaDoc& doc);

}  // namespace fuzz

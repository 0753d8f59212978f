// Uploaded program images: the rebuild, and what the rebuilt document goes through.
#include "fuzzentries.h"
#include "fuzzprocess.h"
#include "fuzzrebuild.h"

namespace fuzz {

void ImageReader(Bytes data) {
    TheProcess();
    const std::unique_ptr<CDorvaCoreRule> pBuilder = UploadedBuilder(ImageParts::Split(data));
    RebuildTarget target;
    ReadImageObjects(*pBuilder, target);
}

void ImageUse(Bytes data) {
    TheProcess();
    const std::unique_ptr<CDorvaCoreRule> pBuilder = UploadedBuilder(ImageParts::Split(data));
    RebuildTarget target;
    Rebuild(*pBuilder, target);
    SaveReopenCompile(target.doc);
}

}  // namespace fuzz

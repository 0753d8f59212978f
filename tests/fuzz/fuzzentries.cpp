#include "fuzzentries.h"

namespace fuzz {

Entry EntryByName(std::string_view name) {
    struct Named {
        std::string_view name;
        Entry entry;
    };
    static constexpr Named kEntries[] = {
        {"projectfile", ProjectFile},
        {"projectuse", ProjectUse},
        {"archive", Archive},
        {"messagetext", MessageTextRecord},
        {"clipboard", Clipboard},
        {"clipboardpaste", ClipboardPaste},
        {"imagereader", ImageReader},
        {"imageuse", ImageUse},
        {"modbus", ModbusReply},
        {"devicerecords", DeviceRecords},
        {"devicedialogs", DeviceDialogs},
        {"iostatus", IoStatus},
        {"upload", Upload},
        {"uploadrebuild", UploadRebuild},
        {"griddrop", GridDrop},
        {"validedit", ValidEdit},
        {"settings", SettingsFile},
        {"places", PlacesFile},
        {"profile", Profile},
        {"profilewrite", ProfileWrite},
    };
    for (const Named& e : kEntries)
        if (e.name == name) return e.entry;
    return nullptr;
}

}  // namespace fuzz

// Linked into every test executable. The system's font libraries keep caches
// for the life of the process, and so does the D-Bus library that Qt's X11
// platform loads; the leak checker is told not to report them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libfreetype\nleak:libdbus-1\n";
}

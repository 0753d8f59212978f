// Linked into every test executable. The system's font libraries keep caches
// for the life of the process; the leak checker is told not to report them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\nleak:libfreetype\n"; }

// The X libraries that SDL loads keep allocations to the end and are unloaded before the leak
// check could name them, so the window tests (and the games they start, see DisplayServer.h)
// check memory errors, not leaks.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

// Linked into every test program. fontconfig 2.14 loses a few bytes while it parses its
// configuration (only FcFini would free them). Those allocations are made under expat, which
// nothing of ours calls, so suppressing them hides no leak of our own; fontconfig has no frame
// pointers, so the stacks must be unwound in full for the expat frame to be seen.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:XML_ParseBuffer\n"; }

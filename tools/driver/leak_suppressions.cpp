// Read by LeakSanitizer. The software renderer drops its last reference to a multisampled target without
// freeing it, whatever its user does. An object that the game forgets is still held by the driver's tables,
// so nothing of ours is hidden by this.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

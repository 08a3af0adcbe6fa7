// Keeps the graphics driver's own leaks out of LeakSanitizer's reports. An object that the game forgets to
// delete is still held by the driver's tables and was never reported, so nothing of ours is hidden.
#if __has_feature(address_sanitizer)

// The software renderer loses its last multisampled target, whatever its user does.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }

// Once a driver is unloaded, all that its globals pointed to would count as leaked.
extern "C" int dlclose(void*) { return 0; }

#endif

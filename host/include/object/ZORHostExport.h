#pragma once
// Export macro of the stand-in host library (libZORHost.so). Everything the
// host offers to the module, the host program and the tests carries it.
#if defined(ZOR_HOST_BUILD)
#define ZOR_HOST_EXPORT __attribute__((visibility("default")))
#else
#define ZOR_HOST_EXPORT __attribute__((visibility("default")))
#endif

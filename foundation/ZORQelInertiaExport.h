#pragma once
// Export macro of the module library ZORQelInertia: marks what the module
// offers to other applications of the host (its exported classes, functions
// and interface factories). Everything else stays hidden.
#define ZOR_QEL_EXPORT __attribute__((visibility("default")))

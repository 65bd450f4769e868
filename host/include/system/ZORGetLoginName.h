#pragma once
#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// Copies the session's login name into buffer[0..size): always
// zero-terminated, cut to size-1 bytes. The login name is the one a test set,
// else the USER variable, else LOGNAME, else "user" (read when the session
// first asks). Answers 0, or E_FAIL for a null buffer or size < 1.
ZOR_HOST_EXPORT ZORResult ZORGetLoginName(char* buffer, int size);

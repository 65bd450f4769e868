#pragma once
#include <string>

#include "object/ZORResult.h"

// Writes `bytes` to the file `path` (UTF-8) as one step: the bytes go to a new
// temporary file in the same directory, which is then renamed over `path`.
// Readers see either the old file or the whole new one, never a part.
// Answers S_OK, or E_FAIL when the path is null or empty or when the
// directory cannot be written, the temporary file cannot be written in full,
// or the rename fails; the temporary file is removed and the old file, if
// any, stays as it was. A replaced file keeps its permission bits.
ZORResult ZORWriteFileAtomically(const char* path, const std::string& bytes);

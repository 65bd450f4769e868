#pragma once
#include <string>

#include "object/ZORResult.h"

// Writes `bytes` to the file `path` (UTF-8) as one step: the bytes go to a new
// temporary file in the same directory, which is then renamed over `path`.
// Readers see either the old file or the whole new one, never a part.
//
// A symbolic link is followed: the file it names is replaced and the link
// stays. An existing target must be a regular file the process may write;
// anything else (a directory, a pipe, a device, a read-only file, a link to
// nothing) is refused and left as it is.
//
// Answers S_OK, or E_FAIL when the path is null or empty, the target is
// refused as above, the directory cannot be written, the temporary file cannot
// be written in full, or the rename fails; the temporary file is removed, the
// old file, if any, stays as it was, and errno tells the cause. A replaced
// file keeps its permission bits.
ZORResult ZORWriteFileAtomically(const char* path, const std::string& bytes);

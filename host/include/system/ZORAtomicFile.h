#pragma once
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"

// The one way the system writes a file (documents, graphical-representation
// files, settings, reports): `bytes` go to a new temporary file created
// exclusively in the target's directory (nothing that already exists there,
// a file or a link, is ever opened), flushed to disk, then renamed over
// `path`. Readers see either the old file or the whole new one, never a part.
//
// A symbolic link at `path` is followed: the file it names is replaced and the
// link stays. An existing target must be a regular file the process may write;
// anything else (a directory, a pipe, a device, a read-only file, a link to
// nothing) is refused and left as it is.
//
// Answers S_OK, or E_FAIL when the path is null or empty, the target is
// refused as above, the directory cannot be written, the temporary file cannot
// be written in full, or the rename fails; the temporary file is removed, the
// old file, if any, stays as it was, and errno tells the cause. A replaced
// file keeps its permission bits. On failure `reason` (when given) receives
// "cannot write PATH: " and the text of the cause.
ZOR_HOST_EXPORT ZORResult ZORWriteFileAtomically(const char* path, const std::string& bytes,
                                                 std::string* reason = nullptr);

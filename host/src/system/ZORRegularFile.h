#pragma once
#include <cstddef>
#include <string>

namespace zorhost {

// Reads the whole of the regular file `path`, of at most `limit` bytes. The
// file is opened without blocking (a pipe named like the file never blocks
// the reader) and the opened file itself is checked: a pipe, a device or a
// directory is refused, and so is a file above the limit, before any byte is
// read. False with `reason` set ("not a regular file: PATH", "cannot open
// PATH: cause", "file too large: PATH", "cannot read PATH: cause").
bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& reason);

} // namespace zorhost

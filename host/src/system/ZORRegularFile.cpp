/*
 * Reads a whole file into memory under a size limit, testing the opened descriptor and not the
 * path, so the file tested is the file read.
 */
#include "system/ZORRegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zorhost {

bool ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes,
                     std::string& reason) {
  bytes.clear();
  // Without O_NONBLOCK, opening a pipe that has no writer would wait here.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    reason = "cannot open " + path + ": " + std::strerror(errno);
    return false;
  }
  // Closes the descriptor on each later return.
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    reason = "not a regular file: " + path;
    return false;
  }
  if (st.st_size < 0 || static_cast<unsigned long long>(st.st_size) > limit) {
    reason = "file too large: " + path;
    return false;
  }
  // The size is only a hint for the allocation; the loop below reads until the end of the file.
  bytes.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      reason = "cannot read " + path + ": " + std::strerror(errno);
      // The bytes read so far are dropped, so a failed call leaves no partial content.
      bytes.clear();
      return false;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same limit.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) {
      reason = "file too large: " + path;
      bytes.clear();
      return false;
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return true;
}

} // namespace zorhost

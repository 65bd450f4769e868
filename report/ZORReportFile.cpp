#include "ZORReportFile.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The directory part of `path` with its final "/", or "" for a bare name.
std::string DirectoryOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string BaseNameOf(const std::string& path) {
  const std::string::size_type slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool WriteAll(int fd, const std::string& bytes) {
  const char* data = bytes.data();
  std::string::size_type left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, left);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= static_cast<std::string::size_type>(written);
  }
  return true;
}

} // namespace

ZORResult ZORWriteFileAtomically(const char* path, const std::string& bytes) {
  if (!path || !*path) return E_FAIL;
  const std::string target(path);
  if (BaseNameOf(target).empty()) return E_FAIL;

  // A fresh name next to the target, created exclusively so that nothing that
  // already exists (a file or a link placed there) is ever written through.
  static std::atomic<unsigned> counter{0};
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = DirectoryOf(target) + "." + BaseNameOf(target) + ".tmp" +
                std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return E_FAIL;
  }
  if (fd < 0) return E_FAIL;

  struct stat existing {};
  if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    // Best effort: a mode that cannot be copied leaves the new file's default.
    const int copied = ::fchmod(fd, existing.st_mode & 07777);
    static_cast<void>(copied);
  }

  bool ok = WriteAll(fd, bytes);
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return E_FAIL;
  }
  return S_OK;
}

#include "system/ZORAtomicFile.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Room left in the temporary file's name for the copy of the target's name:
// the dot, ".tmp", the process id and the counter fit in the rest.
constexpr std::string::size_type kNameRoom = 200;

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

ZORResult Fail(int error) {
  errno = error;
  return E_FAIL;
}

// The file that `path` names once symbolic links are followed: `path` itself
// when it is no link. False, with errno set, for a link that leads nowhere.
bool ResolveLinks(const std::string& path, std::string& resolved) {
  struct stat entry {};
  if (::lstat(path.c_str(), &entry) != 0 || !S_ISLNK(entry.st_mode)) {
    resolved = path;
    return true;
  }
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                         &std::free);
  if (!real) return false;
  resolved = real.get();
  return true;
}

ZORResult WriteAtomically(const char* path, const std::string& bytes) {
  if (!path || !*path) return Fail(EINVAL);
  if (BaseNameOf(path).empty()) return Fail(EISDIR);
  std::string target;
  if (!ResolveLinks(path, target)) return Fail(errno);

  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  if (!exists && errno != ENOENT) return Fail(errno);
  if (exists && !S_ISREG(existing.st_mode))
    return Fail(S_ISDIR(existing.st_mode) ? EISDIR : EINVAL);
  // A file the user cannot write is not replaced behind their back.
  if (exists && ::access(target.c_str(), W_OK) != 0) return Fail(errno);

  // A fresh name next to the target, created exclusively so that nothing that
  // already exists (a file or a link placed there) is ever written through.
  static std::atomic<unsigned> counter{0};
  std::string stem(".");
  stem.append(BaseNameOf(target).substr(0, kNameRoom)).append(".tmp");
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary =
        DirectoryOf(target) + stem + std::to_string(::getpid()) + "." + std::to_string(counter++);
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Fail(errno);
  }
  if (fd < 0) return Fail(EEXIST);

  if (exists) {
    // Best effort: a mode that cannot be copied leaves the new file's default.
    const int copied = ::fchmod(fd, existing.st_mode & 07777);
    static_cast<void>(copied);
  }

  int error = 0;
  if (!WriteAll(fd, bytes)) error = errno;
  if (::fsync(fd) != 0 && error == 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return Fail(error);
  }
  return S_OK;
}

} // namespace

ZORResult ZORWriteFileAtomically(const char* path, const std::string& bytes, std::string* reason) {
  const ZORResult rc = WriteAtomically(path, bytes);
  if (rc != S_OK) {
    const int error = errno;
    if (reason)
      *reason = std::string("cannot write ") + (path ? path : "") + ": " + std::strerror(error);
    errno = error;
  }
  return rc;
}

/*
 * Answers whether a path exists (mode 0) or can be written (mode 2) as 0 or -1, once an injected
 * fault has had the chance to throw or to supply the result.
 */
#include "system/ZORFileAccess.h"

#include <unistd.h>

#include <filesystem>
#include <string>

#include "object/ZORError.h"
#include "system/ZORSystemHooks.h"

int ZORFileAccess(const char* path, int mode) {
  std::string p = path ? path : "";
  zhost::detail::SystemFault f = zhost::detail::SystemFaultAt("file.access", p);
  if (f.kind == zhost::detail::SystemFaultKind::Throw)
    throw ZORError("injected fault: file.access");
  if (f.kind == zhost::detail::SystemFaultKind::Code) return f.code;
  if (f.kind != zhost::detail::SystemFaultKind::None) return -1;
  if (p.empty()) return -1;
  std::error_code ec;
  if (mode == 0) return std::filesystem::exists(p, ec) ? 0 : -1;
  if (mode != 2) return -1;
  // Creating an entry in a directory takes search permission as well as write permission.
  if (std::filesystem::is_directory(p, ec)) return access(p.c_str(), W_OK | X_OK) == 0 ? 0 : -1;
  if (!std::filesystem::exists(p, ec)) return -1;
  return access(p.c_str(), W_OK) == 0 ? 0 : -1;
}

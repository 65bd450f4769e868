/*
 * Copies a login name, cut to fit and terminated, into the caller's buffer. The name is picked
 * once and kept in the shared system state.
 */
#include "system/ZORGetLoginName.h"

#include <cstdlib>
#include <cstring>

#include "system/ZORSystemState.h"

ZORResult ZORGetLoginName(char* buffer, int size) {
  if (!buffer || size < 1) return E_FAIL;
  zorhost::SystemState& s = zorhost::System();
  if (!s.loginName) {
    const char* user = std::getenv("USER");
    if (!user || !*user) user = std::getenv("LOGNAME");
    s.loginName = (user && *user) ? user : "user";
  }
  std::size_t n = s.loginName->size();
  // With size 5, "operator" becomes "oper" and the terminator.
  if (n > static_cast<std::size_t>(size - 1)) n = static_cast<std::size_t>(size - 1);
  std::memcpy(buffer, s.loginName->data(), n);
  buffer[n] = '\0';
  return S_OK;
}

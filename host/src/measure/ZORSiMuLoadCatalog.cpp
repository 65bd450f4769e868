/*
 * Loads nothing: the call is only logged, with its mode as text.
 */
#include "measure/ZORSiMuLoadCatalog.h"

#include <string>

#include "zhost/Log.h"

void ZORSiMuLoadCatalog(int mode) {
  zhost::detail::AppendLog("measure", "ZORSiMuLoadCatalog", std::string(), std::to_string(mode));
}

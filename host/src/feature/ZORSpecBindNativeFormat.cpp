/*
 * Logs a type name, followed by a space and the format if one is given; a null type name fails.
 */
#include "feature/ZORSpecBindNativeFormat.h"

#include "zhost/Log.h"

ZORResult SpecBindNativeFormat(const char* typeName, const char* format) {
  if (!typeName) return E_FAIL;
  std::string detail = typeName;
  if (format) {
    detail += " ";
    detail += format;
  }
  zhost::detail::AppendLog("feature", "SpecBindNativeFormat", nullptr, detail);
  return S_OK;
}

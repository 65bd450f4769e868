#pragma once
#include <map>
#include <string>

#include "object/ZORHostExport.h"
#include "object/ZORResult.h"
#include "system/ZORUnicodeString.h"

// A resource catalog (icon names and other resources, by key): the file
// <catalog directory>/<name>.zrsc, in the form of the message catalogs,
// together with the entries a test set, which win over the file.
class ZOR_HOST_EXPORT ZORRscCatalog {
public:
  // (Re-)reads the catalog `name`. Answers 0 when it exists, else E_FAIL
  // (also for a name that is not [A-Za-z0-9_.]+ or holds "..").
  ZORResult LoadRscCatalog(const char* name);

  // Sets `text` to the resource of `key`: 0 when found, else E_FAIL with "".
  ZORResult GetCatalogRsc(const char* key, ZORUnicodeString& text) const;

private:
  std::string name_;
  std::map<std::string, ZORUnicodeString> entries_;
};

#pragma once
#include <map>
#include <string>

#include "system/ZORUnicodeString.h"
#include "zhost/Session.h"

namespace zorhost {

using CatalogEntries = std::map<std::string, ZORUnicodeString>;

// Catalogs of one session: the catalog directory, the entries set by tests
// (by catalog name, then key) and the load counts.
struct CatalogState : zhost::SessionState {
  static constexpr const char* kName = "catalogs";
  CatalogState();
  std::string directory;
  std::map<std::string, CatalogEntries> messageOverrides;
  std::map<std::string, CatalogEntries> resourceOverrides;
  std::map<std::string, int> messageLoads;
  std::map<std::string, int> resourceLoads;
};

CatalogState& Catalogs(); // of the current session; raises ZORError without one

// Reads the catalog file `path` into `entries` (replacing them). False when
// the file cannot be opened.
bool ReadCatalogFile(const std::string& path, CatalogEntries& entries);

// Loads catalog `name` of the given extension: file entries, then the test
// entries over them. False when neither the file nor a test entry exists, or
// the name is not a safe file name.
bool LoadCatalog(const std::string& name, const char* extension,
                 const std::map<std::string, CatalogEntries>& overrides, CatalogEntries& entries);

} // namespace zorhost

/*
 * Loads a ".zrsc" catalog and looks its texts up by key; an unknown key fails and leaves an empty
 * text.
 */
#include "system/ZORRscCatalog.h"

#include "system/ZORCatalogState.h"

ZORResult ZORRscCatalog::LoadRscCatalog(const char* name) {
  zorhost::CatalogState& state = zorhost::Catalogs();
  name_ = name ? name : "";
  // Counted before loading, so failed loads count too.
  ++state.resourceLoads[name_];
  return zorhost::LoadCatalog(name_, ".zrsc", state.resourceOverrides, entries_) ? S_OK : E_FAIL;
}

ZORResult ZORRscCatalog::GetCatalogRsc(const char* key, ZORUnicodeString& text) const {
  text = ZORUnicodeString();
  if (!key) return E_FAIL;
  auto it = entries_.find(key);
  if (it == entries_.end()) return E_FAIL;
  text = it->second;
  return S_OK;
}
